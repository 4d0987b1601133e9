#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/ScratchDirectory.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/title/TopMainLayer.h"
#include "scenes/title/TopScene.h"
#include "util/LocalizedString.h"
#include "util/LocalizedStringTable.h"

namespace {

constexpr double kStepSeconds = 0.1;
constexpr int kLongestWaitSteps = 50;
// A text of both strings tables, and the title's logo, drawn with the words of each language.
constexpr const char* kKey = "ADConfirmMsgRest";
constexpr const char* kJapaneseText = "今日はあと%d回見られるで";
constexpr const char* kEnglishText = "%d left today";
constexpr const char* kLogo = "system/title_text01.png";

template <class SceneType>
SceneType* running() {
    return dynamic_cast<SceneType*>(engine::Director::getInstance().getRunningScene());
}

// The game launched in English with the story already told, so that the back key leads from
// the field to the title at once.
class GameAppLanguage : public testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(scratch.path().string());
        files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
        HostActivity::setCurrent(&host);
        // Texts another test left in the shared table would answer instead of the files.
        LocalizedStringTable::getInstance().forget();
        app.setCurrentLanguageCode("en");
        ASSERT_TRUE(runner.launch(app));
        runner.stepFrame();
        for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
            app.saveData->finishedEventIDList.insert(id);
        }
        app.saveData->finishedHowto.insert({"0", "1"});
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setReadObserver(nullptr);
        LocalizedStringTable::getInstance().forget();
        HostActivity::setCurrent(nullptr);
    }

    void toTheField() {
        auto* title = running<TopScene>();
        ASSERT_NE(title, nullptr);
        auto* buttons = static_cast<TopMainLayer*>(title->getChildByTag(TopScene::kTagMainLayer));
        const engine::Rect start = buttons->getButtonRect(TopMainLayer::kTagStart);
        runner.tap({start.getMidX(), start.getMidY()});
        ASSERT_TRUE(waitFor<FieldScene>()) << "Start did not lead to the field";
    }
    void backToTheTitle() {
        runner.pressBack();
        ASSERT_TRUE(waitFor<TopScene>()) << "back did not return to the title";
    }
    template <class SceneType>
    bool waitFor() {
        for (int step = 0; step < kLongestWaitSteps; ++step) {
            runner.advance(kStepSeconds);
            if (running<SceneType>() != nullptr) return true;
        }
        return false;
    }
    // Records the files read from now on.
    void watchReads() {
        engine::FileUtils::getInstance().setReadObserver(
            [this](const std::string& path) { reads.push_back(path); });
    }
    bool read(const std::string& folderAndName) const {
        return std::any_of(reads.begin(), reads.end(), [&](const std::string& path) {
            return path.size() >= folderAndName.size() &&
                   path.compare(path.size() - folderAndName.size(), std::string::npos,
                                folderAndName) == 0;
        });
    }

    std::ostream quiet{nullptr};
    ScratchDirectory scratch;
    DesktopHost host{{"渋谷区", /*launchBrowser=*/false}, quiet};
    GameApp app;
    engine::HeadlessRunner runner;
    std::vector<std::string> reads;
};

}  // namespace

TEST_F(GameAppLanguage, ALanguageChosenOnTheFieldTakesOverAtTheNextTitleWithItsTextsAndPictures) {
    ASSERT_STREQ(LocalizedString(kKey, ""), kEnglishText);
    const std::string writable = engine::FileUtils::getInstance().getWritablePath();
    ASSERT_NO_FATAL_FAILURE(toTheField());

    app.requestLanguage("ja");
    runner.advance(1);
    // The field that is shown keeps its language.
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
    EXPECT_STREQ(LocalizedString(kKey, ""), kEnglishText);

    watchReads();
    ASSERT_NO_FATAL_FAILURE(backToTheTitle());
    EXPECT_EQ(app.getCurrentLanguageCode(), "ja");
    EXPECT_STREQ(LocalizedString(kKey, ""), kJapaneseText);
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(),
              (std::vector<std::string>{"sda/cmn", "sd/jpn", "sd/cmn", writable, "ja.lproj"}))
        << "the English folders are still searched";
    // The logo drawn in English at launch is in the texture cache; the title reads the
    // Japanese one.
    EXPECT_TRUE(read(std::string("sd/jpn/") + kLogo));
    EXPECT_FALSE(read(std::string("sd/eng/") + kLogo));

    // Back in English on the next visit, from the English logo cached at launch.
    ASSERT_NO_FATAL_FAILURE(toTheField());
    app.requestLanguage("en");
    reads.clear();
    ASSERT_NO_FATAL_FAILURE(backToTheTitle());
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
    EXPECT_STREQ(LocalizedString(kKey, ""), kEnglishText);
    EXPECT_FALSE(read(std::string("sd/jpn/") + kLogo));
}

TEST_F(GameAppLanguage, AskingForTheLanguageInUseWithdrawsAnEarlierRequest) {
    ASSERT_NO_FATAL_FAILURE(toTheField());
    app.requestLanguage("ja");
    app.requestLanguage("en");
    ASSERT_NO_FATAL_FAILURE(backToTheTitle());
    EXPECT_EQ(app.getCurrentLanguageCode(), "en");
    EXPECT_STREQ(LocalizedString(kKey, ""), kEnglishText);
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths()[1], "sd/eng");
}
