// Start-up to the first title frame, in the process, against doing its unavoidable work raw.
//
// Ours: the application object built and launched headless (master tables, the save data
// read from its store, the title scene built) and its first frame drawn at 640 x 1136 on
// a software target made beforehand (as the window is open before the game starts), with the
// texture and font caches emptied before, as in a new process.
// Floors, on the files that start-up read (every one that went through the file utilities,
// and the stored save): `read_ms` reads them whole into memory; `floor_ms` reads them, decodes
// the pictures among them with the same image library, makes each a texture of the same
// target and draws it there once, and opens the fonts among them with the same font library:
// what no start-up of this title can skip. `ratio` is ours against that floor.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

bool isFont(const std::string& path) {
    return path.ends_with(".ttf") || path.ends_with(".TTF");
}

// The title's labels' size, near enough: opening a font reads the same tables at any size.
constexpr int kFontSize = 28;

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

    // Reads the files of the last start-up; answers its seconds.
    double readFiles() const {
        const Clock::time_point start = Clock::now();
        for (const std::string& path : filesRead_) {
            std::string bytes = readWhole(path);
            benchmark::DoNotOptimize(bytes.data());
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    // Reads the files of the last start-up, decodes each picture, makes it a texture and draws
    // it once, and opens each font; answers its seconds (letting go of them after).
    double doItsWorkRaw() const {
        SDL_Renderer* renderer = target_->getSdlRenderer();
        std::vector<SDL_Texture*> textures;
        std::vector<TTF_Font*> fonts;
        const Clock::time_point start = Clock::now();
        for (const std::string& path : filesRead_) {
            std::string bytes = readWhole(path);
            SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            if (isPicture(path)) {
                SDL_Surface* picture = IMG_Load_RW(stream, 1);
                if (picture == nullptr) continue;
                SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
                // Drawn at its own size, blended, in the top-left corner.
                const SDL_Rect place{0, 0, picture->w, picture->h};
                SDL_FreeSurface(picture);
                if (texture == nullptr) continue;
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(renderer, texture, nullptr, &place);
                textures.push_back(texture);
            } else if (isFont(path)) {
                // Opening reads the font's tables; its glyphs are drawn later, as ours draws
                // its labels.
                if (TTF_Font* font = TTF_OpenFontRW(stream, 1, kFontSize)) fonts.push_back(font);
            } else {
                SDL_RWclose(stream);
            }
        }
        SDL_RenderFlush(renderer);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
        for (TTF_Font* font : fonts) TTF_CloseFont(font);
        return seconds;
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

void BM_StartupAgainstItsWorkDoneRaw(benchmark::State& state) {
    StartupFixture fixture;
    if (TTF_WasInit() == 0) TTF_Init();
    double ours = 0, read = 0, floor = 0;
    for (auto _ : state) {
        const double oursThisTime = fixture.startOnce();
        ours += oursThisTime;
        read += fixture.readFiles();
        floor += fixture.doItsWorkRaw();
        state.SetIterationTime(oursThisTime);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["files"] = static_cast<double>(fixture.fileCount());
    state.counters["ours_ms"] = ours * 1000 / runs;
    state.counters["read_ms"] = read * 1000 / runs;
    state.counters["floor_ms"] = floor * 1000 / runs;
    state.counters["ratio"] = ours / floor;
}
BENCHMARK(BM_StartupAgainstItsWorkDoneRaw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
