#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/LocationNativeBridge.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/HostSettings.h"
#include "host/RecordingScene.h"
#include "host/ScratchDirectory.h"
#include "host/SettingsPanel.h"

namespace {

using Calls = std::vector<std::string>;
using Key = SettingsPanel::Key;
using Row = SettingsPanel::Row;

// A headless run with a recording scene on screen, a desktop host and the settings panel of a
// scratch data folder. start() can be called again to start over on the same folder, as the
// next launch of the program does.
class HostSettingsPanel : public testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(dataDir.path().string());
        files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
        files.setSearchPaths({"sd/cmn"});
    }
    void TearDown() override {
        stop();
        engine::FileUtils::getInstance().setWritablePath("");
    }

    void start(std::optional<std::string> area = std::nullopt, bool ask = true) {
        stop();
        runner = std::make_unique<engine::HeadlessRunner>();
        scene = RecordingScene::create();
        engine::Director::getInstance().runWithScene(scene);
        runner->stepFrame();
        host = std::make_unique<DesktopHost>(DesktopHost::Settings{area, false}, console);
        HostActivity::setCurrent(host.get());
        settings = std::make_unique<HostSettings>(dataDir.path().string() + "/");
        panel = std::make_unique<SettingsPanel>(*settings, "en", /*showGear=*/false);
        panel->serveTownsFor(*host, ask);
    }
    void stop() {
        panel.reset();
        settings.reset();
        HostActivity::setCurrent(nullptr);
        host.reset();
        runner.reset();
    }

    bool shows(const std::string& text) const {
        const std::vector<std::string> texts = panel->shownTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    ScratchDirectory dataDir;
    std::ostringstream console;
    std::unique_ptr<engine::HeadlessRunner> runner;
    RecordingScene* scene = nullptr;
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<HostSettings> settings;
    std::unique_ptr<SettingsPanel> panel;
};

}  // namespace

TEST_F(HostSettingsPanel,
       TheFirstLocationRequestAsksAndTheTypedTownAnswersAndIsRememberedNextTime) {
    start();
    LocationNativeBridge::getCurrentLocation();
    ASSERT_TRUE(panel->isAskingForTown());
    EXPECT_TRUE(shows("Which town are you in?"));
    // The input method's composition shows beside what is already typed, apart from it.
    panel->typeText("世田");
    panel->setComposition("やく");
    EXPECT_TRUE(shows("世田"));
    EXPECT_TRUE(shows("やく"));
    panel->setComposition("");
    panel->typeText("谷区");
    EXPECT_TRUE(shows("世田谷区"));
    runner->advance(1);
    EXPECT_EQ(scene->calls, Calls{}) << "answered before the player said";
    panel->pressKey(Key::Activate);
    runner->stepFrame();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(scene->calls, Calls{"location [世田谷区]"});

    // The next launch answers at once with the remembered town, asking nothing.
    start();
    LocationNativeBridge::getCurrentLocation();
    EXPECT_FALSE(panel->isOpen());
    runner->advance(DesktopHost::kLocationAnswerSeconds + 0.1);
    EXPECT_EQ(scene->calls, Calls{"location [世田谷区]"});

    // An area given on the command line still wins.
    start("渋谷区");
    LocationNativeBridge::getCurrentLocation();
    runner->advance(DesktopHost::kLocationAnswerSeconds + 0.1);
    EXPECT_EQ(scene->calls, Calls{"location [渋谷区]"});
}

TEST_F(HostSettingsPanel, ATownNotGivenAnswersTheLocationErrorAndAnEmptyOneIsRefusedWithANotice) {
    start();
    LocationNativeBridge::getCurrentLocation();
    LocationNativeBridge::getCurrentLocation();  // a second request while asking waits too
    panel->typeText("  ");
    panel->pressKey(Key::Activate);
    EXPECT_TRUE(panel->isAskingForTown());
    EXPECT_TRUE(shows("Type the name of your town"));
    // Erasing takes whole characters.
    panel->typeText("港");
    panel->pressKey(Key::Erase);
    EXPECT_EQ(panel->typedTown(), "  ");
    panel->pressKey(Key::Close);
    runner->stepFrame();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(scene->calls, (Calls{"location []", "location []"}));
    EXPECT_FALSE(settings->town());

    // Without anybody to ask (a headless run) the error answers as before.
    start(std::nullopt, /*ask=*/false);
    LocationNativeBridge::getCurrentLocation();
    EXPECT_FALSE(panel->isOpen());
    runner->advance(1);
    EXPECT_EQ(scene->calls, Calls{"location []"});
}

TEST_F(HostSettingsPanel, KeysAndTapsChangeEachSettingAndTheChangeIsToldAndStored) {
    start();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        scene->calls.push_back("touch");
        return true;
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, scene);
    int told = 0;
    panel->setChangeListener([&told] { ++told; });
    std::vector<std::string> languages;
    panel->setLanguageListener(
        [&languages](const std::string& code) { languages.push_back(code); });
    EXPECT_FALSE(panel->pressKey(Key::Down)) << "a closed panel takes no key";
    panel->open();
    // Music is the first row: left lowers it a step.
    panel->pressKey(Key::Left);
    panel->pressKey(Key::Left);
    EXPECT_EQ(settings->musicPercent(), 80);
    EXPECT_TRUE(shows("80%"));
    // Taps reach the panel ahead of the scene, which sees none of them.
    runner->tap(panel->minusOf(Row::Effects));
    runner->tap(panel->minusOf(Row::Effects));
    runner->tap(panel->plusOf(Row::Effects));
    EXPECT_EQ(settings->effectsPercent(), 90);
    runner->tap(panel->centreOf(Row::Mute));
    EXPECT_TRUE(settings->isMuted());
    EXPECT_TRUE(shows("Muted"));
    // The tapped row is the selected one; the keys go on from there.
    EXPECT_EQ(panel->selectedRow(), Row::Mute);
    panel->pressKey(Key::Down);
    panel->pressKey(Key::Activate);
    EXPECT_TRUE(settings->isFullScreen());
    panel->pressKey(Key::Down);
    panel->pressKey(Key::Right);
    EXPECT_EQ(settings->language(), "ja");
    EXPECT_EQ(languages, std::vector<std::string>{"ja"});
    // The panel speaks the language picked at once; the game takes it up at its next title.
    EXPECT_TRUE(shows("言語はタイトルに戻ると変わります"));
    EXPECT_TRUE(shows("日本語"));
    EXPECT_EQ(told, 2 + 3 + 1 + 1 + 1);
    // The town row asks, and goes back to the settings.
    panel->pressKey(Key::Down);
    panel->pressKey(Key::Activate);
    ASSERT_TRUE(panel->isAskingForTown());
    panel->typeText("Minato");
    panel->pressKey(Key::Activate);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_FALSE(panel->isAskingForTown());
    EXPECT_TRUE(shows("Minato"));
    runner->tap(panel->centreOf(Row::Close));
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(scene->calls, Calls{}) << "the scene heard a touch meant for the panel";
    runner->tap(panel->centreOf(Row::Close));
    EXPECT_EQ(scene->calls, Calls{"touch"}) << "a closed panel kept a touch";

    HostSettings stored(dataDir.path().string() + "/");
    EXPECT_EQ(stored.musicPercent(), 80);
    EXPECT_EQ(stored.effectsPercent(), 90);
    EXPECT_TRUE(stored.isMuted());
    EXPECT_TRUE(stored.isFullScreen());
    EXPECT_EQ(stored.language(), "ja");
    EXPECT_EQ(stored.town(), "Minato");
}

TEST_F(HostSettingsPanel, ATownThatCannotBeStoredStillAnswersAndTheSettingsSaySo) {
    start();
    // A folder where the settings' temporary file would go: every write fails.
    std::filesystem::create_directory(dataDir.path() /
                                      (std::string(HostSettings::kFileName) + ".tmp"));
    LocationNativeBridge::getCurrentLocation();
    panel->typeText("港区");
    panel->pressKey(Key::Activate);
    runner->stepFrame();
    EXPECT_EQ(scene->calls, Calls{"location [港区]"});
    ASSERT_TRUE(panel->isOpen());
    EXPECT_FALSE(panel->isAskingForTown());
    const std::vector<std::string> texts = panel->shownTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.rfind("Not saved: ", 0) == 0;
    }));
    EXPECT_FALSE(HostSettings(dataDir.path().string() + "/").town());
}
