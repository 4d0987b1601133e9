/*
 * Launches GameApp through a headless runner and checks what launching, backgrounding and
 * foregrounding do to stored save data, volatile flags, view layout, search paths and ad
 * registration. Each test points the FileUtils singleton at its own scratch directory before the
 * app is built, since singletons carry state from one test to the next. The runner delivers the
 * life cycle events, and the results are read from the app's data members, the Director and the
 * settings store.
 */
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/View.h"
#include "host/BuildSettings.h"
#include "host/ImobileSdkAds.h"
#include "host/ScratchDirectory.h"
#include "save/SaveData.h"
#include "save/VolatileData.h"

namespace {

engine::HeadlessRunner::Settings screen(float width, float height) {
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = {width, height};
    return settings;
}

std::string storedSaveData() {
    return engine::SettingsStore::getInstance().getStringForKey(SaveData::kStoreKey);
}

}  // namespace

TEST(SaveGameApp, FirstRunStateReachesStorageInTheBackgroundAndReadsBackUnchanged) {
    ScratchDirectory dataDir;
    engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
    // Declared outside both scopes so that the text saved by the first app can be compared with
    // what the second one loads.
    std::string firstDocument;
    {
        // The first app and its runner are destroyed at the end of this scope, so the second app
        // cannot share their memory and has to get its state from storage.
        GameApp app;
        engine::HeadlessRunner runner;
        ASSERT_TRUE(runner.launch(app));
        runner.stepFrame();
        ASSERT_NE(engine::Director::getInstance().getRunningScene(), nullptr);
        EXPECT_FALSE(engine::Director::getInstance().isDisplayStats());
        EXPECT_DOUBLE_EQ(engine::Director::getInstance().getAnimationInterval(), 1.0 / 60);
        EXPECT_EQ(storedSaveData(), "");  // nothing is written before the background
        EXPECT_EQ(app.saveData->staminaMaxPoint, 100);
        EXPECT_EQ(app.saveData->availableEnemies, std::set<std::string>{"a01"});

        runner.enterBackground();
        firstDocument = storedSaveData();
        EXPECT_EQ(firstDocument, app.saveData->convertToJsonString());
        EXPECT_EQ(firstDocument.rfind(R"({"achievedCapsuleIDList":"[]","achievedPrizeIDList":"[]",)"
                                      R"("appID":"","availableEnemies":"[\"a01\"]",)",
                                      0),
                  0u);
    }
    {
        GameApp app;
        engine::HeadlessRunner runner;
        ASSERT_TRUE(runner.launch(app));
        EXPECT_EQ(app.saveData->convertToJsonString(), firstDocument);
        // The instance pointer must follow the app that is alive now, not the one destroyed with
        // the first scope.
        EXPECT_EQ(GameApp::getInstance(), &app);
    }
}

TEST(SaveGameApp, ForegroundClearsTheFlagsAndAdTapsCountWithoutSaving) {
    ScratchDirectory dataDir;
    engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
    GameApp app;
    engine::HeadlessRunner runner;
    ASSERT_TRUE(runner.launch(app));
    runner.enterBackground();
    EXPECT_FALSE(engine::Director::getInstance().isAnimating());

    // The flags are raised first, so reading false after the foreground event proves a reset and
    // not just a default value.
    app.volatileData->setGameStatusSend(true);
    app.volatileData->setAppVerChecked(true);
    app.volatileData->setDecoGetSend(true);
    runner.enterForeground();
    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
    EXPECT_FALSE(app.volatileData->getGameStatusSend());
    EXPECT_FALSE(app.volatileData->getAppVerChecked());
    EXPECT_FALSE(app.volatileData->getDecoGetSend());

    // Taken after the background save, so an unchanged text afterwards shows that the taps altered
    // the counters in memory alone.
    const std::string before = storedSaveData();
    app.onTupAdMobBanner();
    app.onTupAdMobInterstitial();
    app.onTupAdMobInterstitial();
    EXPECT_EQ(app.saveData->bannerTupCount, 1);
    EXPECT_EQ(app.saveData->interstitialTupCount, 2);
    EXPECT_EQ(storedSaveData(), before);
    // This call does write. Counters are stored as quoted strings, so two interstitial taps appear
    // as "2" in the text.
    app.beforeFinishProcess();
    EXPECT_NE(storedSaveData().find(R"("bannerTupCount":"1")"), std::string::npos);
    EXPECT_NE(storedSaveData().find(R"("interstitialTupCount":"2")"), std::string::npos);
}

TEST(SaveGameApp, ScreenShapePicksTheDesignSizeAndFit) {
    const struct {
        float width;
        float height;
        float designHeight;
        engine::ResolutionPolicy policy;
    } cases[] = {
        {1080, 1920, 1136, engine::ResolutionPolicy::ShowAll},
        {768, 1024, 854, engine::ResolutionPolicy::FixedWidth},
        {640, 960, 960, engine::ResolutionPolicy::ShowAll},
    };
    // The design width stays 640 and the height follows the screen shape. For example 768x1024
    // scaled to a width of 640 is 853.3 high, matched by 854 with FixedWidth, while 640x960 fits
    // 960 exactly and uses ShowAll.
    for (const auto& c : cases) {
        ScratchDirectory dataDir;
        engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
        GameApp app;
        engine::HeadlessRunner runner(screen(c.width, c.height));
        ASSERT_TRUE(runner.launch(app));
        EXPECT_EQ(app.mainData->designHeight, static_cast<int>(c.designHeight)) << c.width;
        engine::View* view = engine::Director::getInstance().getView();
        EXPECT_EQ(view->getResolutionPolicy(), c.policy) << c.width;
        EXPECT_EQ(view->getDesignResolutionSize().width, 640) << c.width;
    }
}

TEST(SaveGameApp, SearchPathsFollowTheDeviceLanguage) {
    // "fr" stands for a language without its own folder and has to fall back to the English one.
    for (const char* language : {"ja", "en", "fr"}) {
        ScratchDirectory dataDir;
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(dataDir.path().string());
        GameApp app;
        engine::HeadlessRunner runner;
        // The language is set before launch, because the search paths are expected to be in place
        // as soon as launch returns.
        app.setCurrentLanguageCode(language);
        ASSERT_TRUE(runner.launch(app));
        const std::string second = std::string(language) == "ja" ? "sd/jpn" : "sd/eng";
        EXPECT_EQ(files.getSearchPaths(),
                  (std::vector<std::string>{"sda/cmn", second, "sd/cmn", files.getWritablePath()}))
            << language;
    }
}

TEST(SaveGameApp, LaunchRegistersBothAdvertisingSpotsOutOfTestMode) {
    ScratchDirectory dataDir;
    engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
    // The recorded calls are static and shared by the tests in this process, so they are reset
    // before the launch whose calls are compared by position.
    ImobileSdkAds::reset();
    GameApp app;
    engine::HeadlessRunner runner;
    ASSERT_TRUE(runner.launch(app));
    const std::string ids =
        std::string(BuildSettings::kAdPublisherId) + " " + BuildSettings::kAdMediaId + " ";
    const std::vector<std::string> expected = {
        "setTestMode 0",
        "registerSpotInline " + ids + BuildSettings::kBannerSpotId,
        "registerSpotFullScreen " + ids + BuildSettings::kFullScreenSpotId,
    };
    // The size has to be asserted first, since begin() plus three would run past the end of a
    // shorter list. Calls after the first three are allowed and not compared.
    ASSERT_GE(ImobileSdkAds::calls().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(ImobileSdkAds::calls().begin(),
                                       ImobileSdkAds::calls().begin() + expected.size()),
              expected);
    EXPECT_FALSE(ImobileSdkAds::isTestMode());
}
