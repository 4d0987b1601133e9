// What each scene of the game costs a frame, measured two ways in one process:
//
// BM_EngineFrame/<scene>: the engine's own work for one frame (scene switch, scheduled steps
// and actions, the walk of the scene graph with every draw call worked out) with a renderer
// that writes the calls down and draws nothing. Reported in microseconds against a budget.
//
// BM_DrawAgainstReplay/<scene>: the scene drawn through our renderer at 640 x 1136 on the
// software target, against the same frame's SDL calls (as our renderer made them, polygons,
// blend modes and clips included) replayed straight through SDL. Before timing, the replay's
// frame is checked pixel for pixel against the scene's own; the run fails if they differ.
//
// BM_ResultAgainstTitle: the result's frame, its dialog listing every reward and its sign
// bobbing, against the title's, both drawn through our renderer on one target in turn (the
// game stepped between frames, untimed). The result should cost no more than twice the title.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "DrawComparison.h"
#include "SceneBenchWorld.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/StillLayer.h"
#include "engine/render/DrawCallRecorder.h"
#include "engine/render/SdlDrawCommand.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/View.h"
#include "scenes/battle/ResultScene.h"

namespace {

// The engine's cost of a frame that the game means to stay within.
constexpr double kEngineBudgetMicroseconds = 50;
// Frames of the engine benchmark: twenty seconds of the scene.
constexpr int kEngineFrames = 1200;

struct SceneCase {
    const char* name;
    void (SceneBenchWorld::*show)();
};

const SceneCase kScenes[] = {
    {"title", &SceneBenchWorld::showTitle},
    {"field", &SceneBenchWorld::showField},
    {"maingame", &SceneBenchWorld::showMainGame},
    {"battle", &SceneBenchWorld::showBattle},
    {"result", &SceneBenchWorld::showResult},
    {"collection", &SceneBenchWorld::showCollection},
    {"rarecollection", &SceneBenchWorld::showRareCollection},
    {"shop", &SceneBenchWorld::showShop},
    {"bonus", &SceneBenchWorld::showBonus},
};

void engineFrame(benchmark::State& state, const SceneCase& scene) {
    SceneBenchWorld world;
    (world.*scene.show)();
    engine::Director& director = engine::Director::getInstance();
    const std::type_info& shown = typeid(*director.getRunningScene());
    engine::DrawCallRecorder recorder;
    director.setRenderer(&recorder);
    size_t calls = 0;
    for (auto _ : state) {
        recorder.clear();
        world.getRunner().stepFrame();
        calls += recorder.calls().size();
    }
    director.setRenderer(nullptr);
    if (typeid(*director.getRunningScene()) != shown) {
        state.SkipWithError("the scene changed while it was measured");
        return;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = static_cast<double>(calls) / frames;
    state.counters["budget_us"] = kEngineBudgetMicroseconds;
}

void drawAgainstReplay(benchmark::State& state, const SceneCase& scene) {
    using Clock = std::chrono::steady_clock;
    SceneBenchWorld world;
    (world.*scene.show)();
    DrawComparison frame;
    const long differing = frame.differingPixels();
    if (differing != 0) {
        state.SkipWithError(("the replay differs from the scene's frame in " +
                             std::to_string(differing) + " pixels")
                                .c_str());
        return;
    }
    double ours = 0, replay = 0;
    // Both in turn, so that the machine's load weighs on them alike; the time counted is ours.
    for (auto _ : state) {
        const auto start = Clock::now();
        frame.drawReplay();
        const auto middle = Clock::now();
        frame.drawOurs();
        const auto end = Clock::now();
        replay += std::chrono::duration<double>(middle - start).count();
        const double oursThisTime = std::chrono::duration<double>(end - middle).count();
        ours += oursThisTime;
        state.SetIterationTime(oursThisTime);
    }
    int polygons = 0, additive = 0;
    for (const engine::SdlDrawCommand& command : frame.commands()) {
        if (command.kind == engine::SdlDrawCommand::Kind::Triangles && command.texture == nullptr)
            ++polygons;
        if (command.kind != engine::SdlDrawCommand::Kind::Clip &&
            command.blend == SDL_BLENDMODE_ADD)
            ++additive;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["sdl_calls"] = static_cast<double>(frame.commands().size());
    state.counters["polygons"] = polygons;
    state.counters["additive"] = additive;
    state.counters["ours_ms"] = ours * 1000 / frames;
    state.counters["replay_ms"] = replay * 1000 / frames;
    state.counters["ratio"] = ours / replay;
}

// The result's frame may cost this many times the title's.
constexpr double kResultAgainstTitleTarget = 2;

void resultAgainstTitle(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    SceneBenchWorld world;
    world.showTitle();
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* title = director.getRunningScene();
    title->retain();
    world.showResult();
    auto* result = dynamic_cast<ResultScene*>(director.getRunningScene());
    if (result == nullptr) {
        title->release();
        state.SkipWithError("the result scene is not running");
        return;
    }
    DrawComparison frame;
    frame.drawKept(*title);  // its textures uploaded to this target before it is timed
    double titleSeconds = 0, resultSeconds = 0;
    bool fromPicture = true;
    for (auto _ : state) {
        world.getRunner().stepFrame();
        const auto start = Clock::now();
        frame.drawKept(*title);
        const auto middle = Clock::now();
        frame.drawOurs();
        const auto end = Clock::now();
        fromPicture = fromPicture && result->getStillLayer()->isDrawnFromPicture();
        titleSeconds += std::chrono::duration<double>(middle - start).count();
        const double resultThisTime = std::chrono::duration<double>(end - middle).count();
        resultSeconds += resultThisTime;
        state.SetIterationTime(resultThisTime);
    }
    title->release();
    if (!fromPicture) {
        state.SkipWithError("a result frame was drawn piece by piece, not from its kept picture");
        return;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["title_ms"] = titleSeconds * 1000 / frames;
    state.counters["result_ms"] = resultSeconds * 1000 / frames;
    state.counters["ratio"] = resultSeconds / titleSeconds;
    state.counters["target"] = kResultAgainstTitleTarget;
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_ResultAgainstTitle", resultAgainstTitle)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const SceneCase& scene : kScenes) {
        benchmark::RegisterBenchmark(
            (std::string("BM_EngineFrame/") + scene.name).c_str(),
            [&scene](benchmark::State& state) { engineFrame(state, scene); })
            ->Iterations(kEngineFrames)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("BM_DrawAgainstReplay/") + scene.name).c_str(),
            [&scene](benchmark::State& state) { drawAgainstReplay(state, scene); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
