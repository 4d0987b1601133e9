// Start-up to the first title frame, in the process, against reading the same files.
//
// Ours: the application object built and launched headless (master tables, the save data
// read from its store, the title scene built) and its first frame drawn at 640 x 1136 on
// a software target made beforehand (as the window is open before the game starts), with the
// texture and font caches emptied before, as in a new process.
// Floor: the files that start-up read (every one that went through the file utilities, and
// the stored save), read whole into memory; `decode_ms` adds decoding the pictures among
// them with the same image library, for the part of start-up no loader can skip.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/FontCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool isPicture(const std::string& path) {
    return path.ends_with(".png") || path.ends_with(".jpg");
}

class StartupFixture {
  public:
    StartupFixture() {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
        files.setWritablePath(scratch_.string());
        // A player who has played before: start-up reads a stored save.
        GameApp app;
        engine::HeadlessRunner runner;
        runner.launch(app);
        runner.stepFrame();
        runner.enterBackground();
    }
    ~StartupFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }

    // One start-up from empty caches; answers its seconds and leaves the files it read.
    double startOnce() {
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FontCache::getInstance().clear();
        filesRead_.clear();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setReadObserver([this](const std::string& path) { filesRead_.insert(path); });
        const std::string save = engine::SettingsStore::getInstance().getFilePath();
        if (std::filesystem::exists(save)) filesRead_.insert(save);
        double seconds = 0;
        {
            const Clock::time_point start = Clock::now();
            GameApp app;
            engine::HeadlessRunner runner;
            runner.launch(app);
            runner.stepFrame();
            engine::Director& director = engine::Director::getInstance();
            target_->fitToView(*director.getView());
            target_->clear(engine::Color4B(0, 0, 0, 255));
            director.drawScene(*target_);
            SDL_RenderFlush(target_->getSdlRenderer());
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        files.setReadObserver(nullptr);
        engine::AutoreleasePool::getInstance().clear();
        return seconds;
    }

    // Reads the files of the last start-up; with `decode`, decodes the pictures too.
    double readFiles(bool decode) const {
        const Clock::time_point start = Clock::now();
        for (const std::string& path : filesRead_) {
            std::string bytes = readWhole(path);
            if (!decode || !isPicture(path)) {
                benchmark::DoNotOptimize(bytes.data());
                continue;
            }
            SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            SDL_FreeSurface(IMG_Load_RW(stream, 1));
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    size_t fileCount() const { return filesRead_.size(); }

  private:
    static std::filesystem::path makeScratchDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mofuta-startup-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    std::filesystem::path scratch_ = makeScratchDirectory();
    std::unique_ptr<engine::SdlRenderer> target_ = engine::SdlRenderer::createOffscreen(640, 1136);
    std::set<std::string> filesRead_;
};

void BM_StartupAgainstReadingItsFiles(benchmark::State& state) {
    StartupFixture fixture;
    double ours = 0, read = 0, decode = 0;
    for (auto _ : state) {
        const double oursThisTime = fixture.startOnce();
        ours += oursThisTime;
        read += fixture.readFiles(false);
        decode += fixture.readFiles(true);
        state.SetIterationTime(oursThisTime);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["files"] = static_cast<double>(fixture.fileCount());
    state.counters["ours_ms"] = ours * 1000 / runs;
    state.counters["read_ms"] = read * 1000 / runs;
    state.counters["decode_ms"] = decode * 1000 / runs;
    state.counters["ratio"] = ours / read;
    state.counters["ratio_to_decode"] = ours / decode;
}
BENCHMARK(BM_StartupAgainstReadingItsFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
