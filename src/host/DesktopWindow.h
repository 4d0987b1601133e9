#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/TouchPhase.h"
#include "engine/render/WindowRendering.h"
#include "host/FramePacer.h"

namespace engine {
class Application;
class SdlRenderer;
class SessionObserver;
}  // namespace engine

// The desktop's stand-in for the phone's screen: a resizable window that shows the design
// area by the view's fit, with the mouse as one finger (button down, move, up: touch began,
// moved, ended) and its wheel as the engine's scroll input, Escape or Backspace as the back
// key, minimising as going to the background and closing as going to the background and
// quitting. Sound goes to the sound device when one opens. Frames come at most as often as the
// display refreshes (60 a second where it does not say); a hidden or minimised window runs
// none and sleeps until it is shown again.
//
// Others hook into the loop: frame callbacks run each frame before the game steps, underlay
// drawers draw behind the game's frame and overlay drawers over it, key callbacks see every
// key press and release first.
class DesktopWindow {
  public:
    using FrameCallback = std::function<void(double dt)>;
    using OverlayDrawer = std::function<void(engine::SdlRenderer& renderer)>;
    // Answers true when it used the key, which then goes no further.
    using KeyCallback = std::function<bool(const SDL_KeyboardEvent& key)>;
    using WheelCallback = std::function<void(const SDL_MouseWheelEvent& wheel)>;
    // Sees every other event (game controllers, ...) while the window is in the foreground.
    using EventCallback = std::function<void(const SDL_Event& event)>;

    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // A window for a phone screen of `screenSize` pixels, shrunk (keeping its shape) when the
    // desktop is smaller, drawn as `rendering` says. false with `error` set (one line) when
    // there is no display or no way to draw on it.
    bool open(const std::string& title, const engine::Size& screenSize,
              engine::WindowRendering rendering, std::string& error);
    // What the player should know about how the window draws (an accelerated renderer asked
    // for and not found); empty when all went as asked.
    const std::string& getRenderingNote() const { return renderingNote_; }

    void addFrameCallback(FrameCallback callback) {
        frameCallbacks_.push_back(std::move(callback));
    }
    void addUnderlayDrawer(OverlayDrawer drawer) { underlayDrawers_.push_back(std::move(drawer)); }
    void addOverlayDrawer(OverlayDrawer drawer) { overlayDrawers_.push_back(std::move(drawer)); }
    void addKeyCallback(KeyCallback callback) { keyCallbacks_.push_back(std::move(callback)); }
    void addWheelCallback(WheelCallback callback) {
        wheelCallbacks_.push_back(std::move(callback));
    }
    void addEventCallback(EventCallback callback) {
        eventCallbacks_.push_back(std::move(callback));
    }

    // Input from other devices goes to the game through these, as the mouse and keys do, so
    // that it is recorded with them: one phase of the one finger, and the back key.
    void sendTouch(engine::TouchPhase phase, const engine::Vec2& point);
    void sendBackKey();
    // A finger is down (the mouse button held, or a touch sent and not yet ended).
    bool isFingerDown() const { return fingerDown_; }

    // Told of every frame and input from now on (not owned; nullptr: nobody).
    void setObserver(engine::SessionObserver* observer) { observer_ = observer; }
    // Runs the game on a frame clock, as a headless run does: each frame steps exactly 1/60 s
    // of a virtual wall clock that starts at `startSeconds`, at most 60 frames a second, and
    // time spent in the background moves that clock on by the real time away (unless
    // `countTimeAway` is false: the demo's road stays the same road however long the window
    // was minimised). A session run so replays headless frame for frame.
    void useFrameClock(double startSeconds, bool countTimeAway = true);

    // Gives the app the window's view, launches it and runs frames until the window is
    // closed or the game ends; answers the exit status.
    int run(engine::Application& app);
    // The same loop a frame at a time, for whoever drives the game itself (the demo):
    // start() launches the app (false when its launch failed); runFrame() handles the waiting
    // events and runs one frame, drawn and paced when `shown`, else only stepped (false when
    // the window was closed or the game ended); stop() sends the game to the background as
    // closing the window does.
    bool start(engine::Application& app);
    bool runFrame(engine::Application& app, bool shown = true);
    void stop(engine::Application& app);
    // Off: the mouse, the keys and the wheel no longer reach the game (the demo plays by
    // itself); Escape then closes the window.
    void setPlayerInput(bool enabled) { playerInput_ = enabled; }

    SDL_Window* getSdlWindow() const { return window_; }
    engine::SdlRenderer* getRenderer() const { return renderer_.get(); }

  private:
    // Every event waiting; false when the loop should end.
    bool handlePendingEvents(engine::Application& app);
    // Sleeps on the event queue until the window is back or closed; false when it was closed.
    bool waitInBackground(engine::Application& app);
    // false when the loop should end.
    bool handleEvent(const SDL_Event& event, engine::Application& app);
    void handleWindowEvent(const SDL_WindowEvent& event, engine::Application& app);
    void handleMouse(const SDL_Event& event);
    // The wheel over the game: the scroll views under the pointer move.
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    void handleKey(const SDL_KeyboardEvent& key);
    void enterBackground(engine::Application& app);
    void enterForeground(engine::Application& app);
    void drawFrame(double dt);
    // A frame the game runs without drawing it.
    void stepFrameUnseen(double dt);
    // The interval the pacer keeps, from the display's refresh and the game's frame interval.
    void updateFrameInterval();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::vector<FrameCallback> frameCallbacks_;
    std::vector<OverlayDrawer> underlayDrawers_;
    std::vector<OverlayDrawer> overlayDrawers_;
    std::vector<KeyCallback> keyCallbacks_;
    std::vector<WheelCallback> wheelCallbacks_;
    std::vector<EventCallback> eventCallbacks_;
    std::string renderingNote_;
    FramePacer pacer_;
    bool fingerDown_ = false;
    bool inBackground_ = false;
    engine::SessionObserver* observer_ = nullptr;
    bool frameClock_ = false;
    bool countTimeAway_ = true;
    bool playerInput_ = true;
    FramePacer::Clock::time_point lastFrame_;
    std::chrono::steady_clock::time_point backgroundSince_;
};
