#pragma once

#include <string>

#include "engine/base/Size.h"
#include "host/GameWindow.h"

namespace engine {
class Application;
}  // namespace engine

// The game's window in a page: the page's canvas, filling the page at device pixels (its size
// follows the page's style), the game's picture letterboxed inside it by the view's fit. The
// browser's animation frames drive it: each one handles the waiting input and runs the whole
// 1/60 s steps that real time has reached (none while the page is hidden), drawing the last.
// A page that is stepped (by scripts) runs game frames only as told, and draws the frame
// reached at each animation frame.
class WebWindow : public GameWindow {
  public:
    WebWindow() = default;

    // The canvas, for a game whose screen is `screenSize` (the layout the game picks follows it,
    // whatever the page's shape); false with `error` set when the page cannot draw.
    bool open(const engine::Size& screenSize, std::string& error);
    // Launches the app; false when its launch failed.
    bool start(engine::Application& app);

    // One animation frame at `nowSeconds` of the page's clock: the input, then the frames
    // real time asks for, drawn. False once the game ended.
    bool animationFrame(engine::Application& app, double nowSeconds);
    // One game frame, not drawn, after the waiting input (the stepped page's frames).
    void stepFrame(engine::Application& app);
    // The input waiting, and the frame as it stands drawn again, with no game time passing.
    void redraw(engine::Application& app);
    // Returns once the browser has drawn the frame given it (the drawing itself happens
    // elsewhere, later): for measuring what a frame costs in all.
    void waitUntilDrawn();

    // The page was hidden or closed (visibility, pagehide), or shown again.
    void setPageHidden(engine::Application& app, bool hidden);
    using GameWindow::isInBackground;

    // Where a design point (origin bottom-left) lies on the canvas, in its pixels from the
    // top-left.
    engine::Vec2 designToCanvas(const engine::Vec2& designPoint) const;

  private:
    double lastFrameSeconds_ = -1;
    // Real time not yet run as whole frames.
    double owedSeconds_ = 0;
};
