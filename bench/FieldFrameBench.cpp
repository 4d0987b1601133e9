// The cost of one field frame at 640 x 1136 on the software target: the control step (icon
// animation, stamina and appearance check, comment feed) and the drawing of the scene with
// ten object icons, the falling snow (about thirty flakes) and three comment bubbles, against a
// plain SDL loop that copies the same textures to the same places, as many quads as the field drew.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldSnowFlakePasteLayer.h"
#include "ui/FieldCommentPastLayer.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kIcons = 10;
// Twenty flakes at first, one more each step, each living thirty steps: about thirty.
constexpr int kSnowWarmUpSteps = 40;
constexpr int kBubbles = 3;
// Bubbles that outlive the measurement.
constexpr int kBubbleLifetime = 1 << 30;

// Writes down the textured quads of one frame, as world rectangles, instead of drawing them.
class QuadRecorder : public engine::Renderer {
  public:
    // The texture is borrowed from the scene, so a recorded quad is used only while the scene
    // still holds it. The source is in the texture's own coordinates, the world rectangle in
    // design points with y up.
    struct Quad {
        const engine::Texture2D* texture;
        engine::Rect source;
        engine::Rect world;
        engine::Color4B tint;
    };
    // Filled polygons leave no quad, so the raw loop has no counterpart for them and the quad
    // count leaves them out.
    void fillPolygon(const engine::Vec2*, int, const engine::Color4B&) override {}
    void drawTexture(const engine::Texture2D& texture, const engine::Rect& source,
                     const engine::AffineTransform& quadToWorld, const engine::Size& quadSize,
                     const engine::Color4B& tint, engine::BlendMode) override {
        // A rectangle holds no angle, so a turned quad is kept as an upright one. The blend mode
        // is dropped too.
        quads.push_back({&texture, source, quadToWorld.applyToRect({{0, 0}, quadSize}), tint});
    }
    // Clips are ignored: a quad that the field would cut is recorded whole.
    void pushClipRect(const engine::Rect&) override {}
    void popClipRect() override {}
    std::vector<Quad> quads;
};

// Holds one live field and a fixed list of the quads it drew at setup. stepAndDrawOurs moves the
// field on at each call, while drawRaw repeats that first list, so the two pictures drift apart
// but their loads stay close.
class FieldFrameFixture {
  public:
    FieldFrameFixture()
        : runner_(settings()),
          renderer_(engine::SdlRenderer::createOffscreen(kWidth, kHeight)),
          raw_(renderer_->getSdlRenderer()) {
        // Set before the launch, so that whatever the app loads while starting is looked up under
        // the test assets.
        engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
        runner_.launch(app_);
        runner_.stepFrame();
        SaveData& save = *app_.saveData;
        for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05"}) {
            save.finishedEventIDList.insert(id);
        }
        auto* stage = new FieldStageData();
        stage->areaName = "渋谷区";
        stage->id = save.getFieldStageNextID();
        save.stageList.push_back(stage);

        field_ = FieldScene::create();
        field_->setFieldStageData(stage);
        field_->initScene(FieldScene::kEntryTitle);
        engine::Director::getInstance().replaceScene(field_);
        runner_.stepFrame();
        field_->gamePause();  // the measurement steps the field itself
        putDust(stage);
        addSnow();
        auto* feed =
            static_cast<FieldCommentPastLayer*>(field_->getChildByTag(FieldScene::kTagComment));
        for (int i = 0; i < kBubbles; ++i)
            feed->addCommentView("ざっぼ「きれいにするでぇ」", kBubbleLifetime, 10);
        // A first frame outside the measurement takes the one-time costs of drawing, such as
        // texture uploads.
        drawOurs();
        engine::AutoreleasePool::getInstance().clear();

        // A visit with the recorder walks the same tree as a real draw but yields quads, which are
        // then turned into SDL rectangles in drawing order, so that overlaps come out alike.
        QuadRecorder recorder;
        field_->visit(recorder, engine::AffineTransform::identity());
        for (const QuadRecorder::Quad& quad : recorder.quads) {
            // The map inserts a null for a texture it has not met, and the reference lets the
            // upload fill that entry. Quads that share a texture thus share one SDL copy, as they
            // do in the field.
            SDL_Texture*& raw = rawTextures_[quad.texture];
            if (raw == nullptr)
                raw = SDL_CreateTextureFromSurface(raw_, quad.texture->getSurface());
            // The recorder keeps no blend mode, so the raw side uses plain alpha blending for
            // every quad.
            SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
            // The casts drop any fraction, since SDL takes source rectangles in whole pixels.
            const SDL_Rect source{static_cast<int>(quad.source.origin.x),
                                  static_cast<int>(quad.source.origin.y),
                                  static_cast<int>(quad.source.size.width),
                                  static_cast<int>(quad.source.size.height)};
            // The world's y runs up and SDL's runs down, so the top edge is measured from the
            // screen's height. A quad 64 high with its bottom at 100 has its upper edge at 164 and
            // lands at 1136 - 164 = 972.
            const SDL_FRect target{quad.world.origin.x, kHeight - quad.world.getMaxY(),
                                   quad.world.size.width, quad.world.size.height};
            rawQuads_.push_back({raw, source, target, quad.tint});
        }
    }
    ~FieldFrameFixture() {
        // The SDL copies have to go while their renderer still exists; this body runs before
        // renderer_ is destroyed.
        for (auto& [texture, raw] : rawTextures_) SDL_DestroyTexture(raw);
        std::filesystem::remove_all(scratch_);
    }

    int quadCount() const { return static_cast<int>(rawQuads_.size()); }
    int flakeCount() const { return flakeCount_; }

    // The control step comes first, so the frame shows the state that this step produced, and both
    // parts fall within the measured time.
    void stepAndDrawOurs() {
        field_->actionCtrl(FieldScene::kStepSeconds);
        drawOurs();
    }

    void drawRaw() {
        SDL_SetRenderDrawColor(raw_, 0, 0, 0, 255);
        SDL_RenderClear(raw_);
        for (const RawQuad& quad : rawQuads_) {
            // Colour and alpha modulation belong to the texture, not to the copy, so they are set
            // before each copy; otherwise a quad would take the tint of the last one that used the
            // same texture.
            SDL_SetTextureColorMod(quad.texture, quad.tint.r, quad.tint.g, quad.tint.b);
            SDL_SetTextureAlphaMod(quad.texture, quad.tint.a);
            SDL_RenderCopyF(raw_, quad.texture, &quad.source, &quad.target);
        }
        // SDL may batch its draws. Without the flush the clock would stop with work still queued,
        // and the next frame would pay for it.
        SDL_RenderFlush(raw_);
    }

  private:
    struct RawQuad {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect target;
        engine::Color4B tint;
    };

    static std::filesystem::path makeScratchDirectory() {
        // mkdtemp writes the chosen name over the six X's, so it needs a buffer of its own that
        // can be changed.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mofuta-bench-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    static engine::HeadlessRunner::Settings settings() {
        engine::HeadlessRunner::Settings settings;
        // A fixed start time and seed let separate runs begin from the same state.
        settings.startTime = 1767225600;
        settings.seed = 11;
        return settings;
    }

    void drawOurs() {
        renderer_->clear(engine::Color4B(0, 0, 0, 255));
        field_->visit(*renderer_, engine::AffineTransform::identity());
        SDL_RenderFlush(raw_);
        // Objects autoreleased during the frame are let go here, so they do not pile up over the
        // iterations, and their release counts as part of the field's cost.
        engine::AutoreleasePool::getInstance().clear();
    }

    void putDust(FieldStageData* stage) {
        const std::vector<GameDustData*>& dusts = app_.mainData->dusts;
        for (int i = 0; i < kIcons; ++i) {
            auto* object = new FieldObjData();
            // The index wraps round, so fewer than ten kinds of dust still give ten icons: with
            // four kinds, the fifth icon takes the first kind again. The list must not be empty,
            // as the remainder would divide by zero.
            GameDustData* dust = dusts[i % dusts.size()];
            object->gameObject = dust;
            object->iconImages = dust->iconImages;
            object->iconFrameDurations = dust->iconFrameDurations;
            object->dispCountMax = -1;
            // Ids run from 1 to 10, one for each icon on this new stage.
            object->id = i + 1;
            field_->setFieldObjPosition(object);
            stage->Objs.push_back(object);
            field_->getMainLayer()->createFieldObjIcon(object);
        }
    }

    // The decoration's falling snow, from a drawn pattern (the server sends the real one),
    // stepped until as many flakes come as go.
    void addSnow() {
        SDL_Surface* pattern =
            SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 32; ++y) {
            // Rows are found by the pitch in bytes, which may be larger than 32 pixels of 4 bytes.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pattern->pixels) +
                                                    y * pattern->pitch);
            for (int x = 0; x < 32; ++x) {
                const int dx = x - 16, dy = y - 16;
                // White inside a circle of radius 14 (196 is 14 squared), clear outside. On the
                // middle row x = 29 gives 169 and is white; x = 30 gives exactly 196 and is clear.
                row[x] = dx * dx + dy * dy < 196 ? 0xFFFFFFFFu : 0;
            }
        }
        // The snow layer takes its picture as a path, so the pattern goes through a file in the
        // scratch directory.
        const std::string path = (scratch_ / "deco_snow_pattern01.png").string();
        IMG_SavePNG(pattern, path.c_str());
        SDL_FreeSurface(pattern);
        FieldSnowFlakePasteLayer* snow = FieldSnowFlakePasteLayer::create();
        snow->setContentSize(field_->getContentSize());
        snow->initView(path);
        field_->addChild(snow, FieldScene::kTagSnowLayer, FieldScene::kTagSnowLayer);
        for (int step = 0; step < kSnowWarmUpSteps; ++step) snow->action();
        // Counted once, after the warm-up. The number of flakes can move a little while the
        // measurement steps the snow.
        flakeCount_ = static_cast<int>(snow->getFlakes().size());
    }

    // Members are built in this order, whatever the initialiser list says. The scratch directory
    // has to exist before the constructor's body writes the snow picture, and renderer_ has to
    // come before raw_, which is taken from it.
    std::filesystem::path scratch_ = makeScratchDirectory();
    GameApp app_;
    engine::HeadlessRunner runner_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    SDL_Renderer* raw_;
    FieldScene* field_ = nullptr;
    // Owns the SDL copies; the entries of rawQuads_ only point to them.
    std::map<const engine::Texture2D*, SDL_Texture*> rawTextures_;
    std::vector<RawQuad> rawQuads_;
    int flakeCount_ = 0;
};

// Both frames in turn, so that the machine's load weighs on them alike; the time counted is
// the field's, and `ratio` is the field's over the raw loop's.
void BM_FieldFrameAgainstRaw(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // Built before the loop, so launching the app and filling the field are not timed.
    FieldFrameFixture frame;
    double raw = 0, ours = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        frame.drawRaw();
        const auto middle = Clock::now();
        frame.stepAndDrawOurs();
        const auto end = Clock::now();
        raw += std::chrono::duration<double>(middle - start).count();
        const double oursThisTime = std::chrono::duration<double>(end - middle).count();
        ours += oursThisTime;
        // With manual time the library sees only this figure, so the raw frame drawn in the same
        // iteration does not count towards the result.
        state.SetIterationTime(oursThisTime);
    }
    state.counters["quads"] = frame.quadCount();
    state.counters["flakes"] = frame.flakeCount();
    state.counters["raw_ms"] = raw * 1000 / state.iterations();
    state.counters["field_ms"] = ours * 1000 / state.iterations();
    // The ratio is taken from the two sums, not averaged over the frames: 6 ms against 4 ms gives
    // 1.5.
    state.counters["ratio"] = ours / raw;
}
BENCHMARK(BM_FieldFrameAgainstRaw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
