/*
 * Plays a script's touches, keys and time into a real window, and draws marks where the finger is
 * or was lifted. Time passes only in stepFrame(), which advance() and drag() call for each frame;
 * touches are sent between frames. Once the window reports that it has closed, `closed_` stays set
 * and further steps and touches do nothing.
 */
#include "host/WindowScriptTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/WallClock.h"
#include "engine/render/SdlRenderer.h"
#include "host/DesktopWindow.h"
#include "host/PointerMark.h"

namespace {

constexpr double kFrameSeconds = engine::WallClock::kFrameSeconds;
// A lifted finger's ring grows to this many times the dot.
constexpr float kRingGrowth = 1.2f;
const engine::Color4B kFingerColour(255, 200, 60, 230);

}  // namespace

WindowScriptTarget::WindowScriptTarget(DesktopWindow& window, engine::Application& app)
    : window_(window), app_(app) {
    // The window keeps `this`, so the object must outlive the frames it draws.
    window_.addOverlayDrawer([this](engine::SdlRenderer& renderer) { drawMarks(renderer); });
}

void WindowScriptTarget::stepFrame() {
    if (closed_) return;
    ++framesRun_;
    for (FadingMark& mark : fading_) ++mark.age;
    std::erase_if(fading_, [](const FadingMark& mark) { return mark.age > kMarkFadeFrames; });
    // The game runs every frame but is shown only on multiples of the constant: were it 2, frames
    // 2, 4 and 6.
    const bool shown = framesRun_ % kGameFramesPerShownFrame == 0;
    closed_ = !window_.runFrame(app_, shown);
}

void WindowScriptTarget::advance(double seconds) {
    // Rounds to whole frames: 2.6 frames' worth of seconds runs 3, and less than half a frame runs
    // none.
    for (long long i = std::llround(seconds / kFrameSeconds); i > 0 && !closed_; --i) stepFrame();
}

void WindowScriptTarget::touch(engine::TouchPhase phase, const engine::Vec2& point) {
    if (closed_) return;
    fingerDown_ = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
    finger_ = point;
    // Any phase other than Began or Moved lifts the finger and leaves a ring, which stepFrame()
    // ages and removes.
    if (!fingerDown_) fading_.push_back({point, 0});
    window_.sendTouch(phase, point);
}

void WindowScriptTarget::tap(const engine::Vec2& point) {
    touch(engine::TouchPhase::Began, point);
    touch(engine::TouchPhase::Ended, point);
}

void WindowScriptTarget::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    // Frame for frame as the headless runner drags.
    const long long frames = std::max<long long>(1, std::llround(seconds / kFrameSeconds));
    touch(engine::TouchPhase::Began, from);
    for (long long i = 1; i <= frames; ++i) {
        stepFrame();
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // With 4 frames the moves land at 0.25, 0.5 and 0.75 of the way, then on `to` itself, so
        // float rounding cannot shift the end point.
        touch(engine::TouchPhase::Moved, i == frames ? to : from + (to - from) * t);
    }
    touch(engine::TouchPhase::Ended, to);
}

void WindowScriptTarget::pressBack() {
    if (!closed_) window_.sendBackKey();
}

void WindowScriptTarget::holdEnterKey(bool down) {
    if (!closed_) window_.sendEnterKey(down);
}

void WindowScriptTarget::scroll(const engine::Vec2& point, float notches) {
    engine::Director::getInstance().getEventDispatcher().handleScroll(point, notches);
}

// Shifts the wall clock without running a frame, unlike advance().
void WindowScriptTarget::moveClock(double seconds) {
    engine::WallClock::getInstance().advance(seconds);
}

void WindowScriptTarget::enterBackground() {
    inBackground_ = true;
    app_.applicationDidEnterBackground();
}

void WindowScriptTarget::enterForeground() {
    inBackground_ = false;
    app_.applicationWillEnterForeground();
}

bool WindowScriptTarget::hasEnded() const {
    return closed_ || engine::Director::getInstance().isEnded();
}

void WindowScriptTarget::drawMarks(engine::Renderer& renderer) const {
    for (const FadingMark& mark : fading_) {
        // The cast keeps the fraction: halfway through its fade a mark has share 0.5, so it is
        // drawn with 1.6 and 0.5. stepFrame() drops older marks, so the share never passes 1.
        const float share = static_cast<float>(mark.age) / kMarkFadeFrames;
        PointerMark::draw(renderer, mark.point, kFingerColour, 1 + kRingGrowth * share, 1 - share);
    }
    if (fingerDown_) PointerMark::draw(renderer, finger_, kFingerColour);
}
