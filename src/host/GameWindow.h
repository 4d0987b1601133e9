#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/TouchPhase.h"
#include "engine/render/WindowRendering.h"

namespace engine {
class Application;
class SdlRenderer;
class SessionObserver;
}  // namespace engine

// What every window that shows the game has, whatever drives its frames (the desktop's loop,
// the browser's animation frames): the SDL window and its renderer showing the design area by
// the view's fit; the mouse as one finger (button down, move, up: touch began, moved, ended) and
// each finger of a touch screen as a touch of its own; the wheel as the engine's scroll input;
// Escape or Backspace as the back key; hidden as going to the background. Sound goes to the
// sound device when one opens.
//
// Others hook into the loop: frame callbacks run each frame before the game steps, underlay
// drawers draw behind the game's frame and overlay drawers over it, key callbacks see every
// key press and release first.
class GameWindow {
  public:
    using FrameCallback = std::function<void(double dt)>;
    using OverlayDrawer = std::function<void(engine::SdlRenderer& renderer)>;
    // Answers true when it used the key, which then goes no further.
    using KeyCallback = std::function<bool(const SDL_KeyboardEvent& key)>;
    using WheelCallback = std::function<void(const SDL_MouseWheelEvent& wheel)>;
    // Sees the mouse's touches (in design points) before the game; answers true when it takes
    // the touch that begins, whose moves and end then come to it alone: neither the game nor
    // the recorder sees them.
    using PointerCallback =
        std::function<bool(engine::TouchPhase phase, const engine::Vec2& point)>;
    // Sees every other event (game controllers, ...) while the window is in the foreground.
    using EventCallback = std::function<void(const SDL_Event& event)>;

    virtual ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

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
    void addPointerCallback(PointerCallback callback) {
        pointerCallbacks_.push_back(std::move(callback));
    }
    void addEventCallback(EventCallback callback) {
        eventCallbacks_.push_back(std::move(callback));
    }

    // Input from other devices goes to the game through these, as the mouse and keys do, so
    // that it is recorded with them: one phase of the one finger, the back key and the wheel.
    void sendTouch(engine::TouchPhase phase, const engine::Vec2& point);
    void sendBackKey();
    // The key that goes on (Return, Enter or the space bar) going down or coming up; a change
    // of what is held only.
    void sendEnterKey(bool down);
    // The wheel turned `notches` (positive: away from the user) over `point`.
    void sendScroll(const engine::Vec2& point, float notches);
    // A finger is down (the mouse button held, or a touch sent and not yet ended).
    bool isFingerDown() const { return fingerDown_; }

    // Told of every frame and input from now on (not owned; nullptr: nobody).
    void setObserver(engine::SessionObserver* observer) { observer_ = observer; }
    // Runs the game on a frame clock, as a headless run does: each frame steps exactly 1/60 s
    // of a virtual wall clock that starts at `startSeconds`, and time spent in the background
    // moves that clock on by the real time away (unless `countTimeAway` is false: the demo's
    // road stays the same road however long the window was minimised). A session run so
    // replays headless frame for frame.
    void useFrameClock(double startSeconds, bool countTimeAway = true);
    bool usesFrameClock() const { return frameClock_; }

    // Sends the game to the background as closing the window does, and lets go of the renderer
    // and the sound device.
    void stop(engine::Application& app);
    // Off: the mouse, the keys and the wheel no longer reach the game (the demo plays by
    // itself); Escape then closes the window.
    void setPlayerInput(bool enabled) { playerInput_ = enabled; }
    // Held: the mouse, the fingers, the keys and the wheel are dropped until let go (a page
    // whose files are still arriving).
    void holdInput(bool held) { inputHeld_ = held; }
    // What each frame starts from before anything is drawn: opaque black, or see-through where
    // the game draws nothing (a page showing the camera's picture behind its canvas).
    void setSeeThrough(bool seeThrough) { seeThrough_ = seeThrough; }

    // The window covers its display (without a frame), or is a window again.
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const;

    SDL_Window* getSdlWindow() const { return window_; }
    engine::SdlRenderer* getRenderer() const { return renderer_.get(); }

  protected:
    GameWindow();

    // Takes `window` (owned from now on) and makes its renderer; false with `error` set.
    bool attach(SDL_Window* window, engine::WindowRendering rendering, std::string& error);
    // Gives the app the window's view, opens the sound and launches the app; false when its
    // launch failed.
    bool launch(engine::Application& app);
    // Every event waiting; false when the loop should end.
    bool handlePendingEvents(engine::Application& app);
    // false when the loop should end.
    bool handleEvent(const SDL_Event& event, engine::Application& app);
    // A frame drawn, or only stepped when `shown` is false.
    void runGameFrame(double dt, bool shown);
    // The frame as it stands drawn again, no game time passing.
    void drawWithoutStepping();
    bool isInBackground() const { return inBackground_; }
    void enterBackground(engine::Application& app);
    void enterForeground(engine::Application& app);
    // The window moved to another display.
    virtual void onDisplayChanged() {}

  private:
    void handleWindowEvent(const SDL_WindowEvent& event, engine::Application& app);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    // The wheel over the game: the scroll views under the pointer move.
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    void handleKey(const SDL_KeyboardEvent& key);
    // A point of the window's own coordinates (the mouse's) in design points.
    engine::Vec2 designPointOfWindow(int x, int y) const;
    void drawFrame(double dt);
    // Draws the frame: behind the game, `beforeScene`, the game's scene, over it.
    void paint(const std::function<void()>& beforeScene);
    // A frame the game runs without drawing it.
    void stepFrameUnseen(double dt);
    // Every finger still down ends as cancelled, and a held Enter key is let go.
    void cancelHeldInput();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::vector<FrameCallback> frameCallbacks_;
    std::vector<OverlayDrawer> underlayDrawers_;
    std::vector<OverlayDrawer> overlayDrawers_;
    std::vector<KeyCallback> keyCallbacks_;
    std::vector<WheelCallback> wheelCallbacks_;
    std::vector<PointerCallback> pointerCallbacks_;
    // The pointer callback (an index of pointerCallbacks_) that took the mouse's touch in
    // progress; -1 while none did.
    int pointerTaker_ = -1;
    std::vector<EventCallback> eventCallbacks_;
    std::string renderingNote_;
    bool fingerDown_ = false;
    bool enterKeyDown_ = false;
    // The fingers of a touch screen that are down, by SDL's id, with the game's touch id.
    std::map<SDL_FingerID, int> fingers_;
    bool inBackground_ = false;
    engine::SessionObserver* observer_ = nullptr;
    bool frameClock_ = false;
    bool countTimeAway_ = true;
    bool playerInput_ = true;
    bool inputHeld_ = false;
    bool seeThrough_ = false;
    std::chrono::steady_clock::time_point backgroundSince_;
};
