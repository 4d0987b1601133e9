/*
 * Runs the game frame by frame by driving process-wide singletons: the wall clock, the random
 * source and the director. The constructor puts them in a known state, launch hands over the app,
 * and after that the caller alone decides when a frame passes or an input arrives. Inputs go
 * straight to the director's event dispatcher, and the observer hears of each one before the game
 * does.
 */
#include "engine/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/WallClock.h"
#include "engine/headless/SessionObserver.h"
#include "engine/network/HttpClient.h"
#include "engine/render/View.h"

namespace engine {

HeadlessRunner::HeadlessRunner(const Settings& settings) {
    // Back to real time first, so that the default start is the real time and not what a virtual
    // clock left behind.
    WallClock& clock = WallClock::getInstance();
    clock.useReal();
    clock.useVirtual(settings.startTime.value_or(clock.now()));
    if (settings.seed) RandomSource::getInstance().seed(*settings.seed);
    Director& director = Director::getInstance();
    director.reset();
    director.setView(std::make_unique<View>("mofuta", settings.frameSize));
}

HeadlessRunner::~HeadlessRunner() {
    Director& director = Director::getInstance();
    // The reset comes before the view goes, so the scenes are torn down while there is still a
    // view.
    director.reset();
    director.setView(nullptr);
    WallClock::getInstance().useReal();
}

bool HeadlessRunner::launch(Application& app) {
    // Kept, not owned, and set even when the launch fails; the background and foreground calls
    // need it.
    app_ = &app;
    app.initGLContextAttrs();
    return app.applicationDidFinishLaunching();
}

void HeadlessRunner::stepFrame() {
    // Transfers take real time while frames take almost none: the frame waits until every
    // transfer under way has completed or timed out, so that its completion runs in this
    // frame on any machine, idle or loaded. The virtual clock stands still meanwhile.
    HttpClient::waitForTransfersInFlight();
    // The clock moves first, so code run by this frame already reads the frame's new time.
    WallClock::getInstance().advanceFrame();
    Director::getInstance().stepFrame(kFrameSeconds);
    if (observer_ != nullptr) observer_->onFrame();
}

void HeadlessRunner::stepFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) stepFrame();
}

void HeadlessRunner::advance(double seconds) {
    // Rounds to the nearest count: 0.02 s is 1.2 frames and steps one. A negative time steps none.
    stepFrames(std::llround(seconds / kFrameSeconds));
}

void HeadlessRunner::touch(TouchPhase phase, const Vec2& point, int touchId) {
    if (observer_ != nullptr) observer_->onTouch(phase, point);
    Director::getInstance().getEventDispatcher().handleTouch(phase, touchId, point);
}

void HeadlessRunner::tap(const Vec2& point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void HeadlessRunner::drag(const Vec2& from, const Vec2& to, double seconds) {
    // The default 0.2 s makes 12 frames; at least one is kept, so t never divides by zero.
    int64_t frames = std::max<int64_t>(1, std::llround(seconds / kFrameSeconds));
    touch(TouchPhase::Began, from);
    for (int64_t i = 1; i <= frames; ++i) {
        stepFrame();
        float t = static_cast<float>(i) / static_cast<float>(frames);
        // The last move uses `to` itself, free of rounding error, and the release follows in the
        // same frame at the same point.
        touch(TouchPhase::Moved, i == frames ? to : from + (to - from) * t);
    }
    touch(TouchPhase::Ended, to);
}

void HeadlessRunner::pressBack() {
    if (observer_ != nullptr) observer_->onBackKey();
    Director::getInstance().getEventDispatcher().handleKey(KeyCode::Back);
}

void HeadlessRunner::holdEnterKey(bool down) {
    if (observer_ != nullptr) observer_->onEnterKey(down);
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    down ? dispatcher.handleKeyDown(KeyCode::Enter) : dispatcher.handleKeyUp(KeyCode::Enter);
}

void HeadlessRunner::scroll(const Vec2& point, float notches) {
    if (observer_ != nullptr) observer_->onScroll(point, notches);
    Director::getInstance().getEventDispatcher().handleScroll(point, notches);
}

void HeadlessRunner::moveClock(double seconds) {
    if (observer_ != nullptr) observer_->onClockMoved(seconds);
    // No frame is stepped, so scheduled callbacks and actions do not advance with this jump.
    WallClock::getInstance().advance(seconds);
}

void HeadlessRunner::enterBackground() {
    inBackground_ = true;
    if (observer_ != nullptr) observer_->onBackground();
    if (app_ != nullptr) app_->applicationDidEnterBackground();
}

void HeadlessRunner::enterForeground() {
    inBackground_ = false;
    if (observer_ != nullptr) observer_->onForeground();
    if (app_ != nullptr) app_->applicationWillEnterForeground();
}

bool HeadlessRunner::hasEnded() const {
    return Director::getInstance().isEnded();
}

}  // namespace engine
