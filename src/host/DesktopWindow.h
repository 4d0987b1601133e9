#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"

namespace engine {
class Application;
class SdlRenderer;
}  // namespace engine

// The desktop's stand-in for the phone's screen: a resizable window that shows the design
// area by the view's fit, with the mouse as one finger (button down, move, up: touch began,
// moved, ended), Escape or Backspace as the back key, minimising as going to the background
// and closing as going to the background and quitting. Sound goes to the sound device when
// one opens.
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

    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // A window for a phone screen of `screenSize` pixels, shrunk (keeping its shape) when the
    // desktop is smaller. false with `error` set when there is no display.
    bool open(const std::string& title, const engine::Size& screenSize, std::string& error);

    void addFrameCallback(FrameCallback callback) {
        frameCallbacks_.push_back(std::move(callback));
    }
    void addUnderlayDrawer(OverlayDrawer drawer) { underlayDrawers_.push_back(std::move(drawer)); }
    void addOverlayDrawer(OverlayDrawer drawer) { overlayDrawers_.push_back(std::move(drawer)); }
    void addKeyCallback(KeyCallback callback) { keyCallbacks_.push_back(std::move(callback)); }
    void addWheelCallback(WheelCallback callback) {
        wheelCallbacks_.push_back(std::move(callback));
    }

    // Gives the app the window's view, launches it and runs frames until the window is
    // closed or the game ends; answers the exit status.
    int run(engine::Application& app);

    SDL_Window* getSdlWindow() const { return window_; }
    engine::SdlRenderer* getRenderer() const { return renderer_.get(); }

  private:
    // false when the loop should end.
    bool handleEvent(const SDL_Event& event, engine::Application& app);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    // Lists under the pointer scroll; the wheel callbacks hear the turn as well.
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    void enterBackground(engine::Application& app);
    void enterForeground(engine::Application& app);
    void drawFrame(double dt);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::vector<FrameCallback> frameCallbacks_;
    std::vector<OverlayDrawer> underlayDrawers_;
    std::vector<OverlayDrawer> overlayDrawers_;
    std::vector<KeyCallback> keyCallbacks_;
    std::vector<WheelCallback> wheelCallbacks_;
    bool fingerDown_ = false;
    bool inBackground_ = false;
};
