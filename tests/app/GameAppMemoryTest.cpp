#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "data/GameObject.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/ScratchDirectory.h"
#include "save/FieldObjData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldObjIconView.h"
#include "scenes/field/FieldObjPlaceLayer.h"
#include "scenes/field/FieldScene.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/title/TopMainLayer.h"
#include "scenes/title/TopScene.h"

namespace {

constexpr int kRounds = 200;
constexpr long kAllowedGrowth = 1 << 20;
// The scenes freed every round leave room in pages already resident, where a growing record
// can hide for hundreds of rounds; the bytes the allocator hands out show it at once. A
// record of every sound call grew them by about 1 MB over these rounds; what still grows
// (caches filling up) stays near 0.2 MB.
constexpr long kAllowedHeapGrowth = 512 << 10;
constexpr int kDustType = 1;
constexpr double kStepSeconds = 0.1;
constexpr int kLongestWaitSteps = 50;
constexpr double kTimeAwayForDust = 600;
constexpr double kAreaKnownSeconds = 1;

long residentBytes() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return -1;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(statm);
    return resident * sysconf(_SC_PAGESIZE);
}

long heapBytesInUse() {
    return static_cast<long>(mallinfo2().uordblks);
}

template <class SceneType>
SceneType* running() {
    return dynamic_cast<SceneType*>(engine::Director::getInstance().getRunningScene());
}

// The game as the program runs it headless, with a host that answers the location with one
// area and says nothing.
struct RoundWorld {
    RoundWorld() : host({"渋谷区", /*launchBrowser=*/false}, quiet), runner(settings()) {
        engine::FileUtils::getInstance().setWritablePath(scratch.path().string());
        engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
        HostActivity::setCurrent(&host);
        EXPECT_TRUE(runner.launch(app));
        runner.stepFrame();
        // The story has been told and the how-to pages read: every round goes the same way.
        SaveData& save = *app.saveData;
        for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
            save.finishedEventIDList.insert(id);
        }
        save.finishedHowto.insert({"0", "1"});
    }
    // The sound settings the scenes changed go back to their defaults for the next test.
    ~RoundWorld() {
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        audio.stopBackgroundMusic();
        audio.setBackgroundMusicVolume(1);
        audio.setEffectsVolume(1);
        HostActivity::setCurrent(nullptr);
    }
    static engine::HeadlessRunner::Settings settings() {
        engine::HeadlessRunner::Settings settings;
        settings.startTime = 1767225600;
        settings.seed = 5;
        return settings;
    }

    // Title → field → dust game → field → title; false (with a failure) where it went
    // elsewhere.
    bool playRound() {
        TopScene* title = running<TopScene>();
        if (title == nullptr) return fail("the round does not start on the title");
        auto* buttons = static_cast<TopMainLayer*>(title->getChildByTag(TopScene::kTagMainLayer));
        const engine::Rect start = buttons->getButtonRect(TopMainLayer::kTagStart);
        runner.tap({start.getMidX(), start.getMidY()});
        FieldScene* field = waitFor<FieldScene>();
        if (field == nullptr) return fail("Start did not lead to the field");
        FieldObjIconView* dust = dustIcon(*field);
        if (dust == nullptr) {
            // The first time, once the field knows its area, ten minutes away bring dust
            // (nothing is thrown, so it stays).
            runner.advance(kAreaKnownSeconds);
            runner.moveClock(kTimeAwayForDust);
            for (int step = 0; step < kLongestWaitSteps && dust == nullptr; ++step) {
                runner.advance(kStepSeconds);
                dust = dustIcon(*field);
            }
        }
        if (dust == nullptr) return fail("no dust on the field");
        const engine::Size& size = dust->getContentSize();
        runner.tap(dust->convertToWorldSpace({size.width / 2, size.height / 2}));
        if (waitFor<MainGameScene>() == nullptr) return fail("the dust did not start the game");
        runner.pressBack();
        if (waitFor<FieldScene>() == nullptr) return fail("back did not return to the field");
        runner.pressBack();
        if (waitFor<TopScene>() == nullptr) return fail("back did not return to the title");
        return true;
    }

    // Steps until a scene of the type runs, for a few seconds at most.
    template <class SceneType>
    SceneType* waitFor() {
        for (int step = 0; step < kLongestWaitSteps; ++step) {
            runner.advance(kStepSeconds);
            if (auto* scene = running<SceneType>()) return scene;
        }
        return nullptr;
    }

    FieldObjIconView* dustIcon(FieldScene& field) {
        for (FieldObjIconView* icon : field.getMainLayer()->getPlaceLayer()->getFieldObjIcons()) {
            if (icon->getObjData()->gameObject->gameObjType == kDustType) return icon;
        }
        return nullptr;
    }

    bool fail(const char* what) {
        ADD_FAILURE() << what;
        return false;
    }

    std::ostream quiet{nullptr};
    ScratchDirectory scratch;
    DesktopHost host;
    GameApp app;
    engine::HeadlessRunner runner;
};

TEST(GameAppMemory, TwoHundredRoundsThroughTheDustGameKeepResidentMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: resident memory grows";
#endif
    RoundWorld world;
    ASSERT_TRUE(world.playRound());
    const long afterFirst = residentBytes();
    const long heapFirst = heapBytesInUse();
    ASSERT_GT(afterFirst, 0);
    for (int round = 2; round <= kRounds; ++round) {
        ASSERT_TRUE(world.playRound()) << "round " << round;
    }
    const long afterLast = residentBytes();
    EXPECT_LE(afterLast - afterFirst, kAllowedGrowth)
        << "resident " << afterFirst / 1024 << " kB after the first round, " << afterLast / 1024
        << " kB after round " << kRounds;
    EXPECT_LE(heapBytesInUse() - heapFirst, kAllowedHeapGrowth)
        << "bytes in use grew by " << (heapBytesInUse() - heapFirst) / 1024 << " kB";
}

}  // namespace
