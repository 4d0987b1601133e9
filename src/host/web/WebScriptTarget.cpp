/*
 * Plays script commands directly on the page's window. Only advance(), and drag() through it,
 * steps frames; the other commands act at once between frames, on the window, the engine's event
 * dispatcher or its wall clock.
 */
#include "host/web/WebScriptTarget.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/WallClock.h"
#include "host/web/WebWindow.h"

void WebScriptTarget::advance(double seconds) {
    // Rounded to the nearest whole frame: with frames of 1/60 s, 0.5 s plays 30, and less than
    // half a frame plays none.
    const long long frames = std::llround(seconds / engine::WallClock::kFrameSeconds);
    // The end is checked before each frame, so a game that ends midway gets no more steps.
    for (long long i = 0; i < frames && !hasEnded(); ++i) window_.stepFrame(app_);
}

void WebScriptTarget::touch(engine::TouchPhase phase, const engine::Vec2& point) {
    window_.sendTouch(phase, point);
}

void WebScriptTarget::tap(const engine::Vec2& point) {
    window_.sendTouch(engine::TouchPhase::Began, point);
    window_.sendTouch(engine::TouchPhase::Ended, point);
}

void WebScriptTarget::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    // Only ever given whole frames by the queue in front of it, which splits drags itself.
    touch(engine::TouchPhase::Began, from);
    // The finger rests at `from` for the whole time, then reaches `to` in a single move.
    advance(seconds);
    touch(engine::TouchPhase::Moved, to);
    touch(engine::TouchPhase::Ended, to);
}

void WebScriptTarget::pressBack() {
    window_.sendBackKey();
}

void WebScriptTarget::holdEnterKey(bool down) {
    engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
    down ? dispatcher.handleKeyDown(engine::KeyCode::Enter)
         : dispatcher.handleKeyUp(engine::KeyCode::Enter);
}

void WebScriptTarget::scroll(const engine::Vec2& point, float notches) {
    window_.sendScroll(point, notches);
}

void WebScriptTarget::moveClock(double seconds) {
    // Moves the time without stepping a frame.
    engine::WallClock::getInstance().advance(seconds);
}

void WebScriptTarget::enterBackground() {
    window_.setPageHidden(app_, true);
}

void WebScriptTarget::enterForeground() {
    window_.setPageHidden(app_, false);
}

bool WebScriptTarget::isInBackground() const {
    // Asks the window rather than keeping a flag, so hiding by the page itself counts too.
    return window_.isInBackground();
}

bool WebScriptTarget::hasEnded() const {
    return engine::Director::getInstance().isEnded();
}
