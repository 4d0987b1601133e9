/*
 * Draws one of two scenes with a full-screen quad of colour on top. A callback scheduled on entry
 * sums the frame time, and that sum picks both the scene shown and the opacity of the quad. Once
 * it reaches the duration, the director is asked to finish the transition; onExit() then takes the
 * old scene through its exit and cleanup.
 */
#include "engine/core/TransitionFade.h"

#include <algorithm>

#include "engine/base/FrameTime.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade();
    return autoreleaseIfInitialised(transition, transition->initWithScene(duration, scene, color));
}

bool TransitionFade::initWithScene(float duration, Scene* scene, const Color3B& color) {
    // Both checks come before the retain, so a failed init leaves inScene_ null and the destructor
    // skips it.
    if (scene == nullptr || !Scene::init()) return false;
    inScene_ = scene;
    inScene_->retain();
    color_ = color;
    duration_ = std::max(0.0f, duration);
    return true;
}

TransitionFade::~TransitionFade() {
    if (outScene_ != nullptr) outScene_->release();
    if (inScene_ != nullptr) inScene_->release();
}

void TransitionFade::setOutScene(Scene* scene) {
    // Retaining before releasing keeps a scene alive when it is set again and this was its last
    // reference.
    if (scene != nullptr) scene->retain();
    if (outScene_ != nullptr) outScene_->release();
    outScene_ = scene;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    if (outScene_ != nullptr) outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    elapsed_ = 0;
    schedule([this](float dt) { advance(dt); }, 0, "transition");
}

void TransitionFade::advance(float dt) {
    elapsed_ += dt;
    if (FrameTime::reached(elapsed_, duration_)) Director::getInstance().finishTransition(this);
}

void TransitionFade::onExit() {
    Scene::onExit();
    if (outScene_ != nullptr) {
        outScene_->onExit();
        outScene_->cleanup();
    }
    inScene_->onEnterTransitionDidFinish();
    // Drops the reference only now, after the old scene's exit and cleanup have run on it.
    setOutScene(nullptr);
}

uint8_t TransitionFade::getCoverOpacity() const {
    // Also keeps the divisions by half below from dividing by zero.
    if (duration_ <= 0) return 255;
    double half = duration_ / 2;
    // Rises to 1 at the midpoint, where the scenes swap unseen, then falls: for 1 s, both 0.25 s
    // and 0.75 s give 0.5, which rounds to 128.
    double cover = showsInScene() ? 1 - (elapsed_ - half) / half : elapsed_ / half;
    return static_cast<uint8_t>(std::clamp(cover, 0.0, 1.0) * 255 + 0.5);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* shown = showsInScene() ? inScene_ : outScene_;
    if (shown != nullptr) shown->visit(renderer, parentToWorld);
    Director& director = Director::getInstance();
    Vec2 origin = director.getVisibleOrigin();
    Size size = director.getVisibleSize();
    Vec2 quad[4] = {origin, origin + Vec2(size.width, 0), origin + Vec2(size.width, size.height),
                    origin + Vec2(0, size.height)};
    renderer.fillPolygon(quad, 4, Color4B(color_, getCoverOpacity()));
}

}  // namespace engine
