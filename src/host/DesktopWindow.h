#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/render/WindowRendering.h"
#include "host/FramePacer.h"
#include "host/GameWindow.h"

namespace engine {
class Application;
}  // namespace engine

// The desktop's stand-in for the phone's screen: a resizable window (see GameWindow for what
// it shows and how input reaches the game), minimising as going to the background and closing
// as going to the background and quitting. Frames come at most as often as the display
// refreshes (60 a second where it does not say); a hidden or minimised window runs none and
// sleeps until it is shown again.
class DesktopWindow : public GameWindow {
  public:
    DesktopWindow() = default;

    // A window for a phone screen of `screenSize` pixels, shrunk (keeping its shape) when the
    // desktop is smaller, drawn as `rendering` says. false with `error` set (one line) when
    // there is no display or no way to draw on it.
    bool open(const std::string& title, const engine::Size& screenSize,
              engine::WindowRendering rendering, std::string& error);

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

  private:
    // Sleeps on the event queue until the window is back or closed; false when it was closed.
    bool waitInBackground(engine::Application& app);
    void onDisplayChanged() override { updateFrameInterval(); }
    // The interval the pacer keeps, from the display's refresh and the game's frame interval.
    void updateFrameInterval();

    FramePacer pacer_;
    FramePacer::Clock::time_point lastFrame_;
};
