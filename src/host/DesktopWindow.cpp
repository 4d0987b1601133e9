/*
 * Runs the game in an SDL window, from opening it to shutting down. open() must succeed before
 * run(), which starts the application, repeats runFrame() until the window closes or the director
 * ends, and then stops. A frame first handles the waiting events, sleeps while the window is in
 * the background, and then steps the game. Mouse, wheel and keys become touches, scrolls and back
 * keys; the observer hears of each before the game does, so a recording has them in the order they
 * took effect. inBackground_ and fingerDown_ decide which input still counts.
 */
#include "host/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>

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

// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr double kLongestFrameSeconds = 0.25;
// The window takes at most this share of the desktop.
constexpr float kDesktopShare = 0.9f;
// The mouse acts as one finger, so its touches share one id from press to release.
constexpr int kFingerId = 0;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value != nullptr && *value != '\0';
}

// The video drivers that show a window to someone: SDL's own list without the ones that draw
// nowhere (which SDL would otherwise fall back to, drawing for nobody) and without Wayland
// when there is no place to find its socket (it would only complain).
std::string displayDrivers() {
    // The names are joined by commas in SDL's own order, the form its driver hint takes. From x11,
    // wayland and dummy, with neither Wayland variable set, just "x11" is left.
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !isSet("WAYLAND_DISPLAY") && !isSet("XDG_RUNTIME_DIR")) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    return drivers;
}

// Starts SDL's video on a real display; one chosen by hand through SDL_VIDEODRIVER is taken
// as it is (the tests' offscreen windows).
bool initVideo(std::string& error) {
    // The hint has to be set before the call below, which is where SDL picks its driver.
    if (!isSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    // With a display named, SDL's own reason says most; without one, the message points to the way
    // to run without a window.
    error = isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")
                ? std::string("cannot reach the display: ") + SDL_GetError()
                : "no display to open a window on (DISPLAY is not set); "
                  "--headless --script FILE runs without one";
    return false;
}

engine::Size windowSizeFor(const engine::Size& screen) {
    SDL_Rect usable;
    // When the desktop's size is unknown the window gets the full screen size asked for.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
    // One scale for both sides keeps the shape, and the 1 keeps the window from growing. A 640 by
    // 1000 screen on a usable 1920 by 1000 gets min(1, 2.7, 0.9), a window of 576 by 900.
    float scale = std::min(
        {1.0f, kDesktopShare * usable.w / screen.width, kDesktopShare * usable.h / screen.height});
    return {std::round(screen.width * scale), std::round(screen.height * scale)};
}

}  // namespace

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
    // The renderer draws into the window, so it goes first, then the window, and SDL's video last.
    renderer_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopWindow::open(const std::string& title, const engine::Size& screenSize,
                         engine::WindowRendering rendering, std::string& error) {
    if (!initVideo(error)) return false;
    // SDL reads this when a texture is made, so it is set before the renderer exists to make one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    engine::Size size = windowSizeFor(screenSize);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_RESIZABLE);
    // Here and below, what was already made is left in the members for the destructor to take
    // down.
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = engine::SdlRenderer::createForWindow(window_, rendering, renderingNote_, error);
    if (renderer_ == nullptr) {
        error = "cannot draw in the window: " + error;
        return false;
    }
    // Making the renderer may have hidden and shown the window again (SDL recreates it for
    // OpenGL): that is no trip to the background.
    SDL_PumpEvents();
    // Flushing drops what is already in SDL's queue; the pump before it brings in what the system
    // still held. A hide left over would send the game to the background on its first frame.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    return true;
}

// From here on this window moves the game's clock by hand: a fixed step for each frame and, with
// `countTimeAway`, the time spent in the background on return.
void DesktopWindow::useFrameClock(double startSeconds, bool countTimeAway) {
    frameClock_ = true;
    countTimeAway_ = countTimeAway;
    engine::WallClock::getInstance().useVirtual(startSeconds);
}

int DesktopWindow::run(engine::Application& app) {
    // When the application does not launch, the result is 1 and neither a frame nor stop() runs.
    if (!start(app)) return 1;
    while (runFrame(app)) {
    }
    stop(app);
    return 0;
}

bool DesktopWindow::start(engine::Application& app) {
    engine::Director& director = engine::Director::getInstance();
    engine::Size frame(static_cast<float>(renderer_->getTargetWidth()),
                       static_cast<float>(renderer_->getTargetHeight()));
    // A view the director already has is kept.
    if (director.getView() == nullptr) {
        director.setView(std::make_unique<engine::View>("mofuta", frame));
    }
    std::string audioError;
    // A missing sound device does not stop the start; the audio engine just gets no backend from
    // here.
    if (auto device = engine::SdlMixerAudioBackend::open(audioError)) {
        engine::AudioEngine::getInstance().setBackend(std::move(device));
    }
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) return false;
    director.setRenderer(renderer_.get());
    updateFrameInterval();
    // Taken after launching, so that the time spent loading does not count in the first frame.
    lastFrame_ = FramePacer::Clock::now();
    pacer_.restart(lastFrame_);
    return true;
}

bool DesktopWindow::runFrame(engine::Application& app, bool shown) {
    using Clock = FramePacer::Clock;
    // After a stay in the background the loop goes round again, to handle what came in meanwhile
    // and to see whether the window is still in front before a frame is made.
    for (;;) {
        if (engine::Director::getInstance().isEnded() || !handlePendingEvents(app)) return false;
        if (!inBackground_) break;
        if (!waitInBackground(app)) return false;
        // The first frame back is a frame long, not the time away.
        lastFrame_ = Clock::now();
        pacer_.restart(lastFrame_);
    }
    Clock::time_point now = Clock::now();
    // A recorded session steps whole frames of its own clock, however long they took.
    double dt = frameClock_ ? engine::WallClock::kFrameSeconds
                            : std::min(std::chrono::duration<double>(now - lastFrame_).count(),
                                       kLongestFrameSeconds);
    lastFrame_ = now;
    // An unseen frame does not wait for the pacer, so a run of them goes as fast as the game can
    // step.
    if (!shown) {
        stepFrameUnseen(dt);
        return true;
    }
    drawFrame(dt);
    pacer_.waitForNextFrame(Clock::now());
    return true;
}

void DesktopWindow::stop(engine::Application& app) {
    engine::Director& director = engine::Director::getInstance();
    // The director lets go of the renderer here; the object itself lives on until the destructor.
    director.setRenderer(nullptr);
    // Closing counts as going to the background, so the application gets that call before the end;
    // if it is already there, nothing happens twice. The audio backend goes afterwards, so it is
    // still set during the call.
    if (!director.isEnded()) enterBackground(app);
    engine::AudioEngine::getInstance().setBackend(nullptr);
}

// Keeps drawFrame()'s order of callbacks, clock, step and observer, so the game moves on alike
// whether or not the frame is shown. A change to one order belongs in both.
void DesktopWindow::stepFrameUnseen(double dt) {
    for (auto& callback : frameCallbacks_) callback(dt);
    if (frameClock_) engine::WallClock::getInstance().advanceFrame();
    engine::Director::getInstance().stepFrame(dt);
    if (observer_ != nullptr) observer_->onFrame();
}

void DesktopWindow::drawFrame(double dt) {
    engine::Director& director = engine::Director::getInstance();
    // What frame callbacks send comes between two frames, before the clock moves on, as a
    // script's lines do between its waits.
    for (auto& callback : frameCallbacks_) callback(dt);
    if (frameClock_) engine::WallClock::getInstance().advanceFrame();
    // Fitted on each drawn frame, so a new view size takes effect on the next one.
    renderer_->fitToView(*director.getView());
    renderer_->clear(engine::Color4B(0, 0, 0, 255));
    // Underlays come after the clear and before the scene, overlays after the scene, so each keeps
    // its place behind or in front of the game.
    for (auto& drawer : underlayDrawers_) drawer(*renderer_);
    director.stepFrame(dt);
    // The frame was cleared above, so the scene of a director that is not animating is drawn here
    // before it is presented.
    if (!director.isAnimating()) director.drawScene(*renderer_);
    for (auto& drawer : overlayDrawers_) drawer(*renderer_);
    renderer_->present();
    if (observer_ != nullptr) observer_->onFrame();
}

void DesktopWindow::updateFrameInterval() {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    // Stays 0 when the display or its mode cannot be read, and intervalFor() then has the
    // director's own interval to go by.
    int refreshRate =
        display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    pacer_.setInterval(FramePacer::intervalFor(
        refreshRate, engine::Director::getInstance().getAnimationInterval()));
}

bool DesktopWindow::handlePendingEvents(engine::Application& app) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Closing ends the loop at once and leaves later events unread.
        if (!handleEvent(event, app)) return false;
    }
    return true;
}

bool DesktopWindow::waitInBackground(engine::Application& app) {
    // With a controller plugged in SDL would look at it every millisecond instead of sleeping;
    // nothing reads it while away.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "0");
    SDL_Event event;
    // SDL_WaitEvent sleeps until something arrives. Coming back to the front ends the loop with
    // `open` true; a close or a failed wait makes it false, which ends the run. The hints are put
    // back in either case.
    bool open = true;
    while (open && inBackground_) open = SDL_WaitEvent(&event) != 0 && handleEvent(event, app);
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "1");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "1");
    return open;
}

// False asks for the run to end; events that are ignored still return true.
bool DesktopWindow::handleEvent(const SDL_Event& event, engine::Application& app) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window, app);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            // Input that arrives in the background is dropped rather than kept for later.
            if (!inBackground_ && playerInput_) handleMouse(event);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Without the player's input, Escape still closes the window.
            if (!playerInput_) return event.key.keysym.sym != SDLK_ESCAPE;
            if (!inBackground_) handleKey(event.key);
            return true;
        case SDL_MOUSEWHEEL:
            if (!inBackground_ && playerInput_) {
                // The callbacks and the game both get the wheel; unlike a key callback, none of
                // these can keep the event to itself.
                for (auto& callback : wheelCallbacks_) callback(event.wheel);
                handleWheel(event.wheel);
            }
            return true;
        default:
            if (!inBackground_) {
                // Events without a case of their own go to the callbacks even when the player's
                // input is off.
                for (auto& callback : eventCallbacks_) callback(event);
            }
            return true;
    }
}

void DesktopWindow::handleWindowEvent(const SDL_WindowEvent& event, engine::Application& app) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size comes from the renderer, as in start(), so the view is measured the same
            // way before and after a resize.
            engine::Director::getInstance().getView()->setFrameSize(
                {static_cast<float>(renderer_->getTargetWidth()),
                 static_cast<float>(renderer_->getTargetHeight())});
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The other display may refresh at a different rate.
            updateFrameInterval();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Being both minimised and hidden does no harm: enterBackground() ignores the second
            // call.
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

void DesktopWindow::handleMouse(const SDL_Event& event) {
    engine::Director& director = engine::Director::getInstance();
    // Turns a position in the window into the game's own coordinates, which touches use.
    auto designPoint = [&](int x, int y) {
        return director.getView()->frameToDesign({static_cast<float>(x), static_cast<float>(y)});
    };
    // A move counts while the left button is held, so plain hovering sends nothing. A release
    // without a touch under way is ignored, such as one whose touch was cancelled by going to the
    // background.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        sendTouch(engine::TouchPhase::Began, designPoint(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && fingerDown_) {
        sendTouch(engine::TouchPhase::Moved, designPoint(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT &&
               fingerDown_) {
        sendTouch(engine::TouchPhase::Ended, designPoint(event.button.x, event.button.y));
    }
}

void DesktopWindow::handleWheel(const SDL_MouseWheelEvent& wheel) {
    int x = 0;
    int y = 0;
    // The position comes from SDL's current mouse state, since a scroll needs the point it happens
    // at.
    SDL_GetMouseState(&x, &y);
    // A flipped wheel reports the opposite sign; undoing that makes a notch mean the same either
    // way, so a flipped -1 counts as 1.
    const float notches =
        static_cast<float>(wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y);
    engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 point =
        director.getView()->frameToDesign({static_cast<float>(x), static_cast<float>(y)});
    if (observer_ != nullptr) observer_->onScroll(point, notches);
    director.getEventDispatcher().handleScroll(point, notches);
}

void DesktopWindow::sendTouch(engine::TouchPhase phase, const engine::Vec2& point) {
    // Set before the touch is passed on, so code that runs during the touch finds it up to date.
    // Ended and cancelled touches clear it.
    fingerDown_ = phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved;
    if (observer_ != nullptr) observer_->onTouch(phase, point);
    engine::Director::getInstance().getEventDispatcher().handleTouch(phase, kFingerId, point);
}

void DesktopWindow::handleKey(const SDL_KeyboardEvent& key) {
    // The first callback that returns true keeps the key: later callbacks and the back key below
    // do not see it.
    for (auto& callback : keyCallbacks_) {
        if (callback(key)) return;
    }
    SDL_Keycode code = key.keysym.sym;
    // Repeats are left out, so holding Escape goes back one step and not many.
    if (key.type == SDL_KEYDOWN && key.repeat == 0 &&
        (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK)) {
        sendBackKey();
    }
}

void DesktopWindow::sendBackKey() {
    if (observer_ != nullptr) observer_->onBackKey();
    engine::Director::getInstance().getEventDispatcher().handleKey(engine::KeyCode::Back);
}

void DesktopWindow::enterBackground(engine::Application& app) {
    if (inBackground_) return;
    inBackground_ = true;
    backgroundSince_ = std::chrono::steady_clock::now();
    // The button may be released while the window is away, so the touch is cancelled now;
    // otherwise the game would be left with a finger still down. This comes before the observer
    // and the application hear of the background.
    if (fingerDown_) {
        sendTouch(engine::TouchPhase::Cancelled, engine::Vec2());
    }
    if (observer_ != nullptr) observer_->onBackground();
    app.applicationDidEnterBackground();
}

void DesktopWindow::enterForeground(engine::Application& app) {
    if (!inBackground_) return;
    inBackground_ = false;
    // The frame clock stood still meanwhile, so the real time away is added here: five minutes
    // move it by 300 seconds. The observer is told the amount, and the clock moves before the
    // application is called, so the game comes back to the new time.
    if (frameClock_ && countTimeAway_) {
        double away =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - backgroundSince_)
                .count();
        if (observer_ != nullptr) observer_->onClockMoved(away);
        engine::WallClock::getInstance().advance(away);
    }
    if (observer_ != nullptr) observer_->onForeground();
    app.applicationWillEnterForeground();
}
