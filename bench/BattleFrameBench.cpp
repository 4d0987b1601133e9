// One battle frame with a party of five at 640 x 1136 on the software target: the control
// step (every member's turn, the ring's projection, the feed, the gauges, the yells) and the
// drawing of the scene, against that same frame's SDL calls replayed straight through SDL
// right after it. The player is invincible throughout, so that the party's blows only
// comment and the battle never ends while it is measured.
#include <benchmark/benchmark.h>

#include <chrono>

#include "DrawComparison.h"
#include "SceneBenchWorld.h"
#include "engine/core/Director.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"

namespace {

// Longer than any measurement.
constexpr int kEndlessSteps = 1 << 30;

void BM_BattleFrameAgainstReplay(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    SceneBenchWorld world;
    world.showBattleParty();
    auto* battle = dynamic_cast<GameScene*>(engine::Director::getInstance().getRunningScene());
    if (battle == nullptr || battle->getMainLayer()->getEnemyObjects().size() != 5) {
        state.SkipWithError("no battle with a party of five");
        return;
    }
    battle->gamePause();  // the measurement steps the battle itself
    battle->startMutekiAction(kEndlessSteps);
    DrawComparison frame;
    const long differing = frame.differingPixels();
    if (differing != 0) {
        state.SkipWithError("the replay differs from the battle's frame");
        return;
    }
    double ours = 0, replay = 0;
    size_t calls = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        battle->actionCtrl(0.1f);
        frame.drawOursAndKeep();
        const auto middle = Clock::now();
        frame.drawReplay();
        const auto end = Clock::now();
        const double oursThisTime = std::chrono::duration<double>(middle - start).count();
        ours += oursThisTime;
        replay += std::chrono::duration<double>(end - middle).count();
        calls += frame.commands().size();
        state.SetIterationTime(oursThisTime);
    }
    if (battle->getIsGameEnd()) state.SkipWithError("the battle ended while it was measured");
    const double frames = static_cast<double>(state.iterations());
    state.counters["sdl_calls"] = static_cast<double>(calls) / frames;
    state.counters["enemy_views"] =
        static_cast<double>(battle->getMainLayer()->getEnemyViews().size());
    state.counters["ours_ms"] = ours * 1000 / frames;
    state.counters["replay_ms"] = replay * 1000 / frames;
    state.counters["ratio"] = ours / replay;
}
BENCHMARK(BM_BattleFrameAgainstReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
