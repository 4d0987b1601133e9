// The cost of one frame of 200 textured sprites (scaled, a quarter of them turned, a third
// tinted) and 20 labels at 640 x 1136 on the software target: drawn through the scene graph,
// and drawn by a plain SDL loop that copies the same textures to the same places.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSprites = 200;
constexpr int kLabels = 20;
constexpr int kPictures = 4;
constexpr int kPictureSize = 64;
constexpr int kFontSize = 24;

// One picture on the screen: its centre (design points, y up), drawn size, clockwise turn
// and tint.
struct Quad {
    int picture;
    float x, y, width, height, degrees;
    engine::Color4B tint;
};

// Draws a gradient, red growing to the right and green downwards, whose seed shifts the red and
// sets the blue, so that each picture differs. The caller frees the surface.
SDL_Surface* makePicture(int seed) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kPictureSize, kPictureSize, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kPictureSize; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kPictureSize; ++x) {
            uint32_t alpha = (x + y) % 3 == 0 ? 0 : 255;  // some transparency to blend
            // Red is masked because it can pass a byte: x = 63 with seed 3 gives 252 + 180 = 432,
            // kept as 176. Green ends at 252. Blue has no mask, so seeds must stay at 5 or below,
            // or it would spill into green.
            row[x] = (alpha << 24) | ((x * 4 + seed * 60) & 0xFF) << 16 | (y * 4) << 8 | seed * 50;
        }
    }
    return s;
}

// The one list from which both sides are built, so a change here alters the two frames together.
std::vector<Quad> spriteQuads() {
    std::vector<Quad> quads;
    for (int i = 0; i < kSprites; ++i) {
        // Five sizes in turn, from 32 to 96 pixels in steps of 16.
        float scale = 0.5f + (i % 5) * 0.25f;
        engine::Color4B tint =
            i % 3 == 0 ? engine::Color4B(200, 160, 255, 220) : engine::Color4B(255, 255, 255, 255);
        // Ten to a row and twenty rows, the last centred at y = 1066. Sprite 23 has picture 3 and
        // centre (226, 148), is 80 pixels wide and is neither turned nor tinted; sprite 12 is
        // turned by 444 % 360 = 84 degrees.
        quads.push_back({i % kPictures, 40.0f + (i % 10) * 62, 40.0f + (i / 10) * 54,
                         kPictureSize * scale, kPictureSize * scale,
                         i % 4 == 0 ? static_cast<float>((i * 37) % 360) : 0.0f, tint});
    }
    return quads;
}

std::string labelText(int i) {
    // The number at the end makes each text different, so no two labels can share one rendered
    // text. Japanese and Latin take turns.
    return i % 2 == 0 ? "ざっぼと犬のジーが町をきれいに " + std::to_string(i)
                      : "Zabbo and zi clean up the town " + std::to_string(i);
}

// Keeps the same picture twice: as a scene of sprites and labels for drawOurs, and as SDL textures
// with their rectangles for drawRaw. Nothing moves, so one fixture can draw any number of equal
// frames.
class FrameFixture {
  public:
    FrameFixture()
        : renderer_(engine::SdlRenderer::createOffscreen(kWidth, kHeight)),
          raw_(renderer_->getSdlRenderer()),
          quads_(spriteQuads()) {
        scene_ = engine::Scene::create();
        // The scene is held here because the pool is cleared at the end of the constructor, which
        // would otherwise release it. The textures are retained for the same reason, and the
        // destructor gives both back.
        scene_->retain();
        for (int p = 0; p < kPictures; ++p) {
            SDL_Surface* picture = makePicture(p);
            textures_.push_back(engine::Texture2D::createWithSurface(picture));
            textures_.back()->retain();
            // Made from the same surface as the engine's texture, so both sides blend the same
            // pixels.
            rawTextures_.push_back(SDL_CreateTextureFromSurface(raw_, picture));
            SDL_FreeSurface(picture);
        }
        for (const Quad& q : quads_) {
            // Sprites join the scene in list order, the order in which the raw loop copies them,
            // so overlapping ones cover each other alike.
            engine::Sprite* sprite = engine::Sprite::createWithTexture(textures_[q.picture]);
            sprite->setPosition({q.x, q.y});
            // One scale serves both axes, because the quads are as wide as they are high.
            sprite->setScale(q.width / kPictureSize);
            sprite->setRotation(q.degrees);
            sprite->setColor(q.tint.rgb());
            sprite->setOpacity(q.tint.a);
            scene_->addChild(sprite);
        }
        TTF_Font* font = engine::FontCache::getInstance().getFont(
            engine::FontCache::fallbackFontPath(), kFontSize);
        for (int i = 0; i < kLabels; ++i) {
            engine::Label* label = engine::Label::createWithTTF(
                labelText(i), engine::FontCache::fallbackFontPath(), kFontSize);
            // With the anchor in the lower left corner, the position is that corner and does not
            // depend on the text's size.
            label->setAnchorPoint({0, 0});
            label->setPosition({20, 600.0f + i * 26});
            scene_->addChild(label);
            SDL_Surface* text =
                TTF_RenderUTF8_Blended(font, labelText(i).c_str(), SDL_Color{255, 255, 255, 255});
            // SDL wants the upper edge, so the text's height comes off as well. Label 2 with a
            // text 30 pixels high lands at 1136 - 600 - 52 - 30 = 454.
            labelRects_.push_back({20, kHeight - 600 - i * 26 - text->h, text->w, text->h});
            rawLabels_.push_back(SDL_CreateTextureFromSurface(raw_, text));
            SDL_FreeSurface(text);
        }
        drawOurs();  // labels lay out their text once, on their first frame
        engine::AutoreleasePool::getInstance().clear();
    }
    ~FrameFixture() {
        // The SDL textures go first, while their renderer is still alive; the members are
        // destroyed after this body.
        for (SDL_Texture* t : rawTextures_) SDL_DestroyTexture(t);
        for (SDL_Texture* t : rawLabels_) SDL_DestroyTexture(t);
        for (engine::Texture2D* t : textures_) t->release();
        scene_->release();
        engine::AutoreleasePool::getInstance().clear();
    }

    void drawOurs() {
        renderer_->clear(engine::Color4B(0, 0, 0, 255));
        scene_->visit(*renderer_, engine::AffineTransform::identity());
        SDL_RenderFlush(raw_);
    }

    void drawRaw() {
        SDL_SetRenderDrawColor(raw_, 0, 0, 0, 255);
        SDL_RenderClear(raw_);
        for (const Quad& q : quads_) {
            SDL_Texture* texture = rawTextures_[q.picture];
            // Two hundred quads share four textures, and a texture keeps its modulation, so an
            // untinted quad must set full white again after a tinted one.
            SDL_SetTextureColorMod(texture, q.tint.r, q.tint.g, q.tint.b);
            SDL_SetTextureAlphaMod(texture, q.tint.a);
            // From a centre with y up to an upper left corner with y down: centre (226, 148) and
            // size 80 give left 186 and top 1136 - 148 - 40 = 948.
            SDL_FRect dst{q.x - q.width / 2, kHeight - q.y - q.height / 2, q.width, q.height};
            // Upright quads take the plain copy, so the raw side does not pay for a rotation it
            // does not need.
            if (q.degrees == 0) {
                SDL_RenderCopyF(raw_, texture, nullptr, &dst);
            } else {
                // A null centre turns the quad about the middle of its target, and SDL's angle is
                // clockwise, as the quad's is.
                SDL_RenderCopyExF(raw_, texture, nullptr, &dst, q.degrees, nullptr, SDL_FLIP_NONE);
            }
        }
        // Labels come after all sprites, as they do in the scene.
        for (size_t i = 0; i < rawLabels_.size(); ++i) {
            SDL_RenderCopy(raw_, rawLabels_[i], nullptr, &labelRects_[i]);
        }
        SDL_RenderFlush(raw_);
    }

  private:
    std::unique_ptr<engine::SdlRenderer> renderer_;
    SDL_Renderer* raw_;
    std::vector<Quad> quads_;
    engine::Scene* scene_ = nullptr;
    std::vector<engine::Texture2D*> textures_;
    std::vector<SDL_Texture*> rawTextures_;
    std::vector<SDL_Texture*> rawLabels_;
    // Goes by the same index as rawLabels_; both grow by one for each label.
    std::vector<SDL_Rect> labelRects_;
};

void BM_RawSdlFrame(benchmark::State& state) {
    FrameFixture frame;
    for (auto _ : state) frame.drawRaw();
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);

void BM_SceneFrame(benchmark::State& state) {
    FrameFixture frame;
    for (auto _ : state) frame.drawOurs();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

// Both frames in turn, so that the machine's load weighs on them alike; the time counted is
// ours, and `ratio` is ours over the raw loop's.
void BM_SceneFrameAgainstRaw(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    FrameFixture frame;
    double raw = 0, ours = 0;
    // The raw frame goes first in each pass. Each side flushes at its end, so its own clock takes
    // in all of its work.
    for (auto _ : state) {
        auto start = Clock::now();
        frame.drawRaw();
        auto middle = Clock::now();
        frame.drawOurs();
        auto end = Clock::now();
        raw += std::chrono::duration<double>(middle - start).count();
        double oursThisTime = std::chrono::duration<double>(end - middle).count();
        ours += oursThisTime;
        state.SetIterationTime(oursThisTime);
    }
    state.counters["raw_ms"] = raw * 1000 / state.iterations();
    state.counters["ours_ms"] = ours * 1000 / state.iterations();
    state.counters["ratio"] = ours / raw;
}
BENCHMARK(BM_SceneFrameAgainstRaw)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
