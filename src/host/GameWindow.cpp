/*
 * Stands between a derived class's loop and the engine's Director, turning SDL events into
 * touches, keys and scrolls and running the frames. attach() has to come before launch(), which
 * reads the renderer's size, and the view launch() provides is what later turns pointer positions
 * into design points. Events go through handleEvent() to the hooks and handlers; the send methods
 * tell the observer first and the dispatcher second. A frame runs its callbacks, moves the virtual
 * clock if there is one, steps the Director and then reports to the observer. The background flag
 * gates both input and the app's notices.
 */
#include "host/GameWindow.h"

#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/WallClock.h"
#include "engine/headless/SessionObserver.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/View.h"

namespace {

// The mouse's touch; the fingers of a touch screen take the ids after it.
constexpr int kMouseTouchId = 0;

// The event types holdInput() drops. Quit and window events are left out, so a held window can
// still be closed, resized or sent to the background.
bool isPlayerInput(Uint32 type) {
    switch (type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEWHEEL:
            return true;
        default:
            return false;
    }
}

}  // namespace

GameWindow::GameWindow() = default;

// The renderer draws into the window, so it must go first; left to the member's own destruction,
// it would outlive the window.
GameWindow::~GameWindow() {
    renderer_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::attach(SDL_Window* window, engine::WindowRendering rendering, std::string& error) {
    // Stored before anything can fail, so the destructor destroys the window even after a failed
    // attach.
    window_ = window;
    renderer_ = engine::SdlRenderer::createForWindow(window_, rendering, renderingNote_, error);
    if (renderer_ == nullptr) {
        error = "cannot draw in the window: " + error;
        return false;
    }
    // Making the renderer may have hidden and shown the window again (SDL recreates it for
    // OpenGL): that is no trip to the background.
    SDL_PumpEvents();
    // A flush drops what is already in SDL's queue, hence the pump before it. Events of other
    // types stay queued for the loop.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    return true;
}

void GameWindow::useFrameClock(double startSeconds, bool countTimeAway) {
    frameClock_ = true;
    countTimeAway_ = countTimeAway;
    // From here the engine's time moves by advanceFrame() in a frame and by advance() on return
    // from the background.
    engine::WallClock::getInstance().useVirtual(startSeconds);
}

bool GameWindow::launch(engine::Application& app) {
    engine::Director& director = engine::Director::getInstance();
    engine::Size frame(static_cast<float>(renderer_->getTargetWidth()),
                       static_cast<float>(renderer_->getTargetHeight()));
    // A view set earlier is kept. A new one takes its frame from the renderer's pixels, the unit
    // the pointer conversions also use.
    if (director.getView() == nullptr) {
        director.setView(std::make_unique<engine::View>("mofuta", frame));
    }
    std::string audioError;
    // A sound device that doesn't open is no failure: the launch goes on without setting a
    // backend.
    if (auto device = engine::SdlMixerAudioBackend::open(audioError)) {
        engine::AudioEngine::getInstance().setBackend(std::move(device));
    }
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) return false;
    // Handed over after a successful launch; when the launch fails, the Director isn't given this
    // renderer here.
    director.setRenderer(renderer_.get());
    return true;
}

void GameWindow::stop(engine::Application& app) {
    engine::Director& director = engine::Director::getInstance();
    // Taken away before the app is told of the background, so the Director no longer holds this
    // window's renderer. A window already in the background doesn't notify the app twice, and an
    // ended Director skips the notice. The sound backend goes last, still in place while the app
    // handles it.
    director.setRenderer(nullptr);
    if (!director.isEnded()) enterBackground(app);
    engine::AudioEngine::getInstance().setBackend(nullptr);
}

void GameWindow::runGameFrame(double dt, bool shown) {
    if (shown) {
        drawFrame(dt);
    } else {
        stepFrameUnseen(dt);
    }
}

void GameWindow::stepFrameUnseen(double dt) {
    // The same order as in drawFrame(): callbacks, clock, step, observer. A hidden frame therefore
    // counts in a recording just as a drawn one does.
    for (auto& callback : frameCallbacks_) callback(dt);
    if (frameClock_) engine::WallClock::getInstance().advanceFrame();
    // Stepped as a headless frame is, with nothing to draw on: nobody would see it.
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(nullptr);
    director.stepFrame(dt);
    director.setRenderer(renderer_.get());
    if (observer_ != nullptr) observer_->onFrame();
}

void GameWindow::drawFrame(double dt) {
    engine::Director& director = engine::Director::getInstance();
    // What frame callbacks send comes between two frames, before the clock moves on, as a
    // script's lines do between its waits.
    for (auto& callback : frameCallbacks_) callback(dt);
    if (frameClock_) engine::WallClock::getInstance().advanceFrame();
    // The step runs inside paint(), after the clear and the underlays, so what the Director draws
    // lands over them and under the overlays.
    paint([&director, dt] { director.stepFrame(dt); });
    if (observer_ != nullptr) observer_->onFrame();
}

void GameWindow::drawWithoutStepping() {
    // A running director draws as it steps, a stopped one is drawn by paint() itself.
    engine::Director& director = engine::Director::getInstance();
    paint([this, &director] {
        if (director.isAnimating()) director.drawScene(*renderer_);
    });
}

void GameWindow::paint(const std::function<void()>& beforeScene) {
    engine::Director& director = engine::Director::getInstance();
    // Fitted anew at each paint, so a frame size changed by a window event takes effect with the
    // next picture.
    renderer_->fitToView(*director.getView());
    renderer_->clear(engine::Color4B(0, 0, 0, seeThrough_ ? 0 : 255));
    for (auto& drawer : underlayDrawers_) drawer(*renderer_);
    beforeScene();
    // Asked after beforeScene(), because the step may itself have changed whether the Director is
    // animating.
    if (!director.isAnimating()) director.drawScene(*renderer_);
    for (auto& drawer : overlayDrawers_) drawer(*renderer_);
    renderer_->present();
}

bool GameWindow::handlePendingEvents(engine::Application& app) {
    SDL_Event event;
    // Stops at the event that ends the loop; later ones stay in the queue.
    while (SDL_PollEvent(&event)) {
        if (!handleEvent(event, app)) return false;
    }
    return true;
}

bool GameWindow::handleEvent(const SDL_Event& event, engine::Application& app) {
    // Dropped ahead of the hooks too, so key, wheel and pointer callbacks see nothing while input
    // is held. True keeps the loop running.
    if (inputHeld_ && isPlayerInput(event.type)) return true;
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window, app);
            return true;
        // Button and motion events keep `which` at the same place, so reading it through
        // event.button serves all three types.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            // A touch screen's fingers come as fingers; SDL's mouse copy of them is dropped.
            if (!inBackground_ && playerInput_ && event.button.which != SDL_TOUCH_MOUSEID) {
                handleMouse(event);
            }
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (!inBackground_ && playerInput_) handleFinger(event.tfinger);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Without the player's input, Escape still closes the window.
            if (!playerInput_) return event.key.keysym.sym != SDLK_ESCAPE;
            if (!inBackground_) handleKey(event.key);
            return true;
        case SDL_MOUSEWHEEL:
            if (!inBackground_ && playerInput_) {
                // Wheel callbacks can't use up the event: the game scrolls as well.
                for (auto& callback : wheelCallbacks_) callback(event.wheel);
                handleWheel(event.wheel);
            }
            return true;
        default:
            // playerInput_ isn't asked here, so a controller's events still reach their callbacks
            // when the mouse and keys are switched off.
            if (!inBackground_) {
                for (auto& callback : eventCallbacks_) callback(event);
            }
            return true;
    }
}

void GameWindow::handleWindowEvent(const SDL_WindowEvent& event, engine::Application& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size is read from the renderer, in pixels; the event itself carries the window's
            // points.
            engine::Director::getInstance().getView()->setFrameSize(
                {static_cast<float>(renderer_->getTargetWidth()),
                 static_cast<float>(renderer_->getTargetHeight())});
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            onDisplayChanged();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Minimising and hiding may both be reported for one departure; the second finds
            // inBackground_ set and does nothing.
            enterBackground(app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Shown again while still minimised is not back yet: the restore follows.
            if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0) {
                enterForeground(app);
            }
            break;
        default:
            break;
    }
}

engine::Vec2 GameWindow::designPointOfWindow(int x, int y) const {
    // The window's coordinates are its own points; the view's frame is the renderer's pixels,
    // more of them on a high-density screen.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // A window 800 points wide drawn with 1600 pixels gives a scale of 2, so x = 100 becomes 200
    // in the view's frame. A size of zero falls back to 1 instead of dividing by it.
    const float scaleX = width > 0 ? renderer_->getTargetWidth() / static_cast<float>(width) : 1;
    const float scaleY = height > 0 ? renderer_->getTargetHeight() / static_cast<float>(height) : 1;
    return engine::Director::getInstance().getView()->frameToDesign(
        {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY});
}

void GameWindow::handleMouse(const SDL_Event& event) {
    // True while either the game or a pointer callback has the button's touch. Without it a move
    // is mere hovering and a release has no beginning, so both are dropped.
    const bool held = fingerDown_ || pointerTaker_ >= 0;
    engine::TouchPhase phase;
    engine::Vec2 point;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        phase = engine::TouchPhase::Began;
        point = designPointOfWindow(event.button.x, event.button.y);
    } else if (event.type == SDL_MOUSEMOTION && held) {
        phase = engine::TouchPhase::Moved;
        point = designPointOfWindow(event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && held) {
        phase = engine::TouchPhase::Ended;
        point = designPointOfWindow(event.button.x, event.button.y);
    } else {
        return;
    }
    if (phase == engine::TouchPhase::Began) {
        pointerTaker_ = -1;
        // Callbacks are asked in the order they were added, and the first to answer true ends the
        // search; those after it don't hear of the press.
        for (size_t i = 0; pointerTaker_ < 0 && i < pointerCallbacks_.size(); ++i) {
            if (pointerCallbacks_[i](phase, point)) pointerTaker_ = static_cast<int>(i);
        }
        if (pointerTaker_ >= 0) return;
    } else if (pointerTaker_ >= 0) {
        // The answer is ignored here: the taker was settled at the press and keeps the touch until
        // its end.
        pointerCallbacks_[pointerTaker_](phase, point);
        if (phase == engine::TouchPhase::Ended) pointerTaker_ = -1;
        return;
    }
    sendTouch(phase, point);
}

void GameWindow::setFullScreen(bool fullScreen) {
    if (isFullScreen() == fullScreen) return;
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GameWindow::isFullScreen() const {
    // SDL's desktop full-screen flag contains the plain full-screen bit, so a non-zero result
    // covers both kinds.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::handleFinger(const SDL_TouchFingerEvent& finger) {
    auto known = fingers_.find(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        // A second press from a finger already down would begin its touch twice.
        if (known != fingers_.end()) return;
        // The smallest id no finger holds, as a phone numbers its touches.
        int id = kMouseTouchId + 1;
        auto taken = [this](int candidate) {
            for (const auto& [sdlId, gameId] : fingers_) {
                if (gameId == candidate) return true;
            }
            return false;
        };
        while (taken(id)) ++id;
        // With ids 1 and 2 down, lifting the first frees 1, and the next finger gets 1 again
        // rather than 3.
        known = fingers_.emplace(finger.fingerId, id).first;
    } else if (known == fingers_.end()) {
        // A finger not in the map, such as one cancelled by going to the background, is ignored
        // until it is put down anew.
        return;
    }
    // SDL gives finger positions as shares of the window, so they scale straight to pixels: 0.5
    // across 1600 pixels is 800.
    const engine::Vec2 point = engine::Director::getInstance().getView()->frameToDesign(
        {finger.x * renderer_->getTargetWidth(), finger.y * renderer_->getTargetHeight()});
    const engine::TouchPhase phase = finger.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                                     : finger.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                                   : engine::TouchPhase::Moved;
    // Copied out because erasing the entry invalidates `known`. The finger is out of the map
    // before the game hears of its end.
    const int touchId = known->second;
    if (phase == engine::TouchPhase::Ended) fingers_.erase(known);
    if (observer_ != nullptr) observer_->onTouch(phase, point);
    engine::Director::getInstance().getEventDispatcher().handleTouch(phase, touchId, point);
}

void GameWindow::cancelHeldInput() {
    if (pointerTaker_ >= 0) {
        // The taker is cleared before its callback runs, so the touch is already free during the
        // call. A cancelled touch carries no real position.
        pointerCallbacks_[std::exchange(pointerTaker_, -1)](engine::TouchPhase::Cancelled,
                                                            engine::Vec2());
    }
    // Cancelled is neither Began nor Moved, so sendTouch() also clears fingerDown_.
    if (fingerDown_) sendTouch(engine::TouchPhase::Cancelled, engine::Vec2());
    sendEnterKey(false);
    for (const auto& [sdlId, touchId] : fingers_) {
        engine::Director::getInstance().getEventDispatcher().handleTouch(
            engine::TouchPhase::Cancelled, touchId, engine::Vec2());
    }
    fingers_.clear();
}

void GameWindow::handleWheel(const SDL_MouseWheelEvent& wheel) {
    int x = 0;
    int y = 0;
    // The position comes from SDL's mouse state, in window points as for mouse events.
    SDL_GetMouseState(&x, &y);
    // A flipped wheel reports its sign reversed: y = -1 with that direction becomes 1 notch, away
    // from the user.
    const float notches =
        static_cast<float>(wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y);
    sendScroll(designPointOfWindow(x, y), notches);
}

void GameWindow::sendScroll(const engine::Vec2& point, float notches) {
    if (observer_ != nullptr) observer_->onScroll(point, notches);
    engine::Director::getInstance().getEventDispatcher().handleScroll(point, notches);
}

void GameWindow::sendTouch(engine::TouchPhase phase, const engine::Vec2& point) {
    // Updated before anyone is told, so isFingerDown() already holds the new state while the touch
    // is handled.
    fingerDown_ = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
    if (observer_ != nullptr) observer_->onTouch(phase, point);
    engine::Director::getInstance().getEventDispatcher().handleTouch(phase, kMouseTouchId, point);
}

void GameWindow::handleKey(const SDL_KeyboardEvent& key) {
    for (auto& callback : keyCallbacks_) {
        // The first callback to use the key ends its way, for releases as well as presses.
        if (callback(key)) return;
    }
    SDL_Keycode code = key.keysym.sym;
    // Back is sent on the first press alone: holding Escape down doesn't go back repeatedly, and
    // its release sends nothing.
    if (key.type == SDL_KEYDOWN && key.repeat == 0 &&
        (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK)) {
        sendBackKey();
    }
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_SPACE) {
        // Repeated presses are passed on as they come; sendEnterKey() filters them.
        sendEnterKey(key.type == SDL_KEYDOWN);
    }
}

void GameWindow::sendEnterKey(bool down) {
    // Held keys repeat their presses: only a change of what is held is a new input.
    if (enterKeyDown_ == down) return;
    enterKeyDown_ = down;
    if (observer_ != nullptr) observer_->onEnterKey(down);
    engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
    down ? dispatcher.handleKeyDown(engine::KeyCode::Enter)
         : dispatcher.handleKeyUp(engine::KeyCode::Enter);
}

void GameWindow::sendBackKey() {
    if (observer_ != nullptr) observer_->onBackKey();
    engine::Director::getInstance().getEventDispatcher().handleKey(engine::KeyCode::Back);
}

void GameWindow::enterBackground(engine::Application& app) {
    if (inBackground_) return;
    inBackground_ = true;
    backgroundSince_ = std::chrono::steady_clock::now();
    // Held touches and keys end before the app is told, so it goes to the background with nothing
    // pressed.
    cancelHeldInput();
    if (observer_ != nullptr) observer_->onBackground();
    app.applicationDidEnterBackground();
}

void GameWindow::enterForeground(engine::Application& app) {
    if (!inBackground_) return;
    inBackground_ = false;
    if (frameClock_ && countTimeAway_) {
        // Measured on the steady clock, which changes to the system's time don't affect. After
        // 12.5 seconds away, the virtual clock moves on by 12.5.
        double away =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - backgroundSince_)
                .count();
        // The observer gets the jump and the clock is moved before the app is told it is back, so
        // its handler already sees the later time.
        if (observer_ != nullptr) observer_->onClockMoved(away);
        engine::WallClock::getInstance().advance(away);
    }
    if (observer_ != nullptr) observer_->onForeground();
    app.applicationWillEnterForeground();
}
