/*
 * Checks the title scene of a launched game: its layout on two screen heights, the version label,
 * the back key, the start and review buttons, the full-screen ad and the reply that brings the app
 * ID. Each test builds a TitleWorld, which launches the game with a fixed seed and a host that
 * records addresses instead of opening them. Buttons are pressed by tapping the middle of their
 * rectangles, and results are read from the running scene, the save, the host or the recorded ad
 * calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "host/BuildSettings.h"
#include "host/ImobileSdkAds.h"
#include "host/ScratchDirectory.h"
#include "net/GameServerApi.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/title/TopMainLayer.h"
#include "scenes/title/TopScene.h"

namespace {

// A host that only remembers the addresses it was asked to open.
class BrowserRecordingHost : public HostActivity {
  public:
    // The host registers itself for as long as it lives. The destructor clears the registration,
    // so no pointer to a destroyed host stays behind for the next test.
    BrowserRecordingHost() { HostActivity::setCurrent(this); }
    ~BrowserRecordingHost() override { HostActivity::setCurrent(nullptr); }
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        // Reports success as if a browser had opened, so the caller carries on along its normal
        // path.
        return true;
    }
    std::optional<std::string> getVersionNo() override { return "1.2.0"; }
    std::vector<std::string> opened;
};

// The launched game on a screen of `width` × `height`, showing the title.
struct TitleWorld {
    explicit TitleWorld(float width = 640, float height = 1136) : runner(settings(width, height)) {
        engine::FileUtils::getInstance().setWritablePath(scratch.path().string());
        EXPECT_TRUE(runner.launch(app));
        // The launch alone is not enough: a frame is run before the tests ask for the running
        // scene.
        runner.stepFrame();
    }
    // The audio engine is a singleton and outlives this world, so music and volumes are put back
    // for the next test.
    ~TitleWorld() {
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        audio.stopBackgroundMusic();
        audio.setBackgroundMusicVolume(1);
        audio.setEffectsVolume(1);
    }
    static engine::HeadlessRunner::Settings settings(float width, float height) {
        engine::HeadlessRunner::Settings settings;
        settings.frameSize = {width, height};
        settings.seed = 3;
        return settings;
    }
    TopScene* title() const {
        // Null when another scene is running, for example after the start button. buttons() and
        // press() do not check for that, so they may be used only while the title shows.
        return dynamic_cast<TopScene*>(engine::Director::getInstance().getRunningScene());
    }
    TopMainLayer* buttons() const {
        return static_cast<TopMainLayer*>(title()->getChildByTag(TopScene::kTagMainLayer));
    }
    void press(int buttonTag) {
        // The rectangle {160, 600, 307, 91} is tapped at (313.5, 645.5).
        const engine::Rect rect = buttons()->getButtonRect(buttonTag);
        runner.tap({rect.getMidX(), rect.getMidY()});
    }

    // Members are built in this order and destroyed in reverse. The host is therefore registered
    // before the constructor launches the game, and the runner goes before the app it was given.
    BrowserRecordingHost host;
    ScratchDirectory scratch;
    GameApp app;
    engine::HeadlessRunner runner;
};

}  // namespace

TEST(TitleScene, TheLaunchEndsOnTheTitleLaidOutForEachScreenKind) {
    struct LayoutCase {
        float screenHeight;
        float logoY;
        engine::Rect start;
        engine::Rect revue;
    };
    // The width stays at 640 and only the height differs. The shorter screen has smaller buttons
    // as well as lower ones, so sizes are compared along with places.
    const LayoutCase cases[] = {
        {1136, 778, {160, 600, 307, 91}, {540, 600, 84, 120}},
        {854, 496, {214, 400, 203, 60}, {575, 380, 56, 80}},
    };
    for (const LayoutCase& c : cases) {
        TitleWorld world(640, c.screenHeight);
        TopScene* title = world.title();
        ASSERT_NE(title, nullptr) << c.screenHeight;
        EXPECT_EQ(title->getMode(), TopScene::kModeLaunch);
        const engine::Node* version = title->getChildByTag(TopScene::kTagVersion);
        EXPECT_EQ(version->getPosition(), TopScene::kVersionPlace) << c.screenHeight;
        // Clear of the logo, the buttons and the credit line.
        for (const engine::Node* child : title->getChildren()) {
            if (child == version || child->getTag() == TopScene::kTagBack) continue;
            // The layer is checked button by button, because its own box does not tell where the
            // buttons are.
            if (child->getTag() == TopScene::kTagMainLayer) {
                for (const engine::Node* button : child->getChildren()) {
                    EXPECT_FALSE(version->getBoundingBox().intersectsRect(
                        button->getBoundingBox()))
                        << c.screenHeight;
                }
                continue;
            }
            EXPECT_FALSE(version->getBoundingBox().intersectsRect(child->getBoundingBox()))
                << c.screenHeight << " tag " << child->getTag();
        }
        // The logo is recognised by its tag together with x = 40. The flag makes the test fail
        // when no child matches; otherwise the height check would be skipped unnoticed.
        bool logoFound = false;
        for (const engine::Node* child : title->getChildren()) {
            if (child->getTag() == TopScene::kTagLogo && child->getPositionX() == 40) {
                EXPECT_EQ(child->getPositionY(), c.logoY) << c.screenHeight;
                logoFound = true;
            }
        }
        EXPECT_TRUE(logoFound);
        EXPECT_EQ(world.buttons()->getButtonRect(TopMainLayer::kTagStart), c.start);
        EXPECT_EQ(world.buttons()->getButtonRect(TopMainLayer::kTagRevue), c.revue);
    }
}

TEST(TitleScene, TheVersionLabelShowsTheHostsVersionName) {
    TitleWorld world;
    auto* version =
        dynamic_cast<engine::Label*>(world.title()->getChildByTag(TopScene::kTagVersion));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "ver 1.2.0");
}

TEST(TitleScene, TheBackKeySavesAndEndsTheApp) {
    TitleWorld world;
    // Changed only in memory, so finding it in the store afterwards proves that the back key
    // saved.
    world.app.saveData->syscoinNum = 4321;
    world.runner.pressBack();
    EXPECT_TRUE(world.runner.hasEnded());
    const std::string stored =
        engine::SettingsStore::getInstance().getStringForKey(SaveData::kStoreKey);
    // The number is stored as a string, hence the quotes around 4321 in the pattern.
    EXPECT_NE(stored.find(R"("syscoinNum":"4321")"), std::string::npos);
}

TEST(TitleScene, TheStartButtonLeadsToTheField) {
    TitleWorld world;
    world.press(TopMainLayer::kTagStart);
    // Gives the change of scene time to finish before the running scene is looked at.
    world.runner.advance(1);
    EXPECT_NE(dynamic_cast<FieldScene*>(engine::Director::getInstance().getRunningScene()),
              nullptr);
}

TEST(TitleScene, OnlyTheFirstReviewVisitMakesTheReviewPrizeReady) {
    TitleWorld world;
    SaveData& save = *world.app.saveData;
    std::string revuePrize;
    // The prize is found by its condition type instead of a fixed ID. If the master data has none,
    // the assertion below stops the test before an empty ID is used.
    for (const GamePrizeData* prize : world.app.mainData->prizes) {
        if (prize->conditionType == 91) {
            revuePrize = prize->serialId;
            break;
        }
    }
    ASSERT_FALSE(revuePrize.empty());

    world.press(TopMainLayer::kTagRevue);
    // Compares the whole set, so any other prize made ready by the visit would fail too.
    EXPECT_EQ(save.readyPrizeIDList, std::set<std::string>{revuePrize});
    EXPECT_TRUE(save.revueExecuted);

    // Announced on the field meanwhile.
    save.readyPrizeIDList.clear();
    // With the prize moved from ready to achieved, the second visit must not make it ready again,
    // though it still opens the page.
    save.achievedPrizeIDList.insert(revuePrize);
    world.press(TopMainLayer::kTagRevue);
    EXPECT_TRUE(save.readyPrizeIDList.empty());
    // Fatal, because the check below reads the second address and needs it to exist.
    ASSERT_EQ(world.host.opened.size(), 2u);
    EXPECT_NE(world.host.opened[1].find("zabbo/revue_page.php"), std::string::npos);
}

TEST(TitleScene, OnlyTheWayBackFromTheFieldShowsTheFullScreenAd) {
    const std::pair<int, bool> cases[] = {
        {TopScene::kModeLaunch, false},
        {TopScene::kModeFromField, true},
        {TopScene::kModeFromCollection, false},
        {TopScene::kModeFromRareCollection, false},
    };
    for (const auto& [mode, shown] : cases) {
        TitleWorld world;
        // The launch has already shown a title of its own, so its ad calls are dropped before the
        // scene under test is made.
        ImobileSdkAds::reset();
        TopScene* title = TopScene::create();
        title->initScene(mode);
        engine::Director::getInstance().replaceScene(title);
        world.runner.stepFrame();
        bool fullScreen = false;
        for (const std::string& call : ImobileSdkAds::calls()) {
            // rfind with position 0 matches only at the start of the call, which makes this a
            // prefix test. One matching call among all those recorded is enough.
            fullScreen |=
                call.rfind(std::string("show ") + BuildSettings::kFullScreenSpotId, 0) == 0;
        }
        EXPECT_EQ(fullScreen, shown) << "mode " << mode;
    }
}

TEST(TitleScene, TheAppIdReplyBecomesTheInstallationsId) {
    TitleWorld world;
    const std::string reply = R"({"Body":{"Items":{"app_id":"A-1234"}}})";
    // The reply is handed straight to the scene, with no network. Both calls carry the same body,
    // so the tag alone decides whether the ID is taken.
    world.title()->DuvNetWorkerResponseBack(GameServerApi::kTagVersionCheck, reply);
    EXPECT_EQ(world.app.saveData->appID, "");  // not the title's reply
    world.title()->DuvNetWorkerResponseBack(GameServerApi::kTagAppId, reply);
    EXPECT_EQ(world.app.saveData->appID, "A-1234");
}
