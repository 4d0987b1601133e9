/*
 * Warms the renderer up, then logs one frame's SDL commands so that later calls can draw the scene
 * and reissue those commands on the same target. Both paths begin with an opaque black clear and
 * end in a render flush, which keeps their timings comparable. The replay reads commands_, which
 * is filled by the constructor and by drawOursAndKeep; after a plain drawOurs it still shows the
 * older frame.
 */
#include "DrawComparison.h"

#include <SDL.h>

#include "SceneBenchWorld.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/nodes/StillLayer.h"
#include "engine/render/View.h"

DrawComparison::DrawComparison()
    : renderer_(
          engine::SdlRenderer::createOffscreen(SceneBenchWorld::kWidth, SceneBenchWorld::kHeight)),
      raw_(renderer_->getSdlRenderer()) {
    renderer_->fitToView(*engine::Director::getInstance().getView());
    // Textures uploaded, text laid out and any still layer's picture made before the frame is
    // kept.
    for (int frame = 0; frame <= engine::StillLayer::kSteadyFrames; ++frame) drawOurs();
    renderer_->setCommandLog(&commands_);
    drawOurs();
    renderer_->setCommandLog(nullptr);
}

void DrawComparison::drawOurs() {
    renderer_->clear(engine::Color4B(0, 0, 0, 255));
    engine::Director::getInstance().drawScene(*renderer_);
    finishFrame();
}

void DrawComparison::drawKept(engine::Node& scene) {
    renderer_->clear(engine::Color4B(0, 0, 0, 255));
    scene.visit(*renderer_, engine::AffineTransform::identity());
    finishFrame();
}

void DrawComparison::finishFrame() {
    // SDL may batch draw calls, so without this flush part of the frame's work could fall into the
    // span timed next.
    SDL_RenderFlush(raw_);
    engine::AutoreleasePool::getInstance().clear();
}

void DrawComparison::drawOursAndKeep() {
    commands_.clear();
    renderer_->setCommandLog(&commands_);
    drawOurs();
    renderer_->setCommandLog(nullptr);
}

void DrawComparison::drawReplay() {
    // A clip left over from the frame before would cut the first replayed draws.
    SDL_RenderSetClipRect(raw_, nullptr);
    SDL_SetRenderDrawColor(raw_, 0, 0, 0, 255);
    SDL_RenderClear(raw_);
    for (const engine::SdlDrawCommand& command : commands_) command.issue(raw_);
    SDL_RenderFlush(raw_);
}

long DrawComparison::differingPixels() {
    drawOurs();
    SDL_Surface* ours = renderer_->readPixels();
    drawReplay();
    SDL_Surface* replay = renderer_->readPixels();
    // Minus one means that a picture could not be read. It also stops the loop before it touches a
    // null surface, and callers that compare with zero take it for a failure.
    long differing = ours == nullptr || replay == nullptr ? -1 : 0;
    for (int y = 0; differing >= 0 && y < ours->h; ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(ours->pixels) + y * ours->pitch);
        const auto* b = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(replay->pixels) + y * replay->pitch);
        for (int x = 0; x < ours->w; ++x) differing += a[x] != b[x] ? 1 : 0;
    }
    SDL_FreeSurface(ours);
    SDL_FreeSurface(replay);
    return differing;
}
