#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "host/ScriptTarget.h"

namespace engine {
class Application;
class Renderer;
}  // namespace engine

class DesktopWindow;

// A script's commands played in the window for someone to watch: the game's frames are the
// same 1/60 s frames of its own clock as in a headless run (so the road plays the same), shown
// at `kGameFramesPerShownFrame` frames a window frame, and every touch leaves a mark where it
// lands: a dot while the finger is down, a ring that spreads and fades after it lifts.
class WindowScriptTarget : public ScriptTarget {
  public:
    // The road takes about three minutes of game time: at double speed a visitor watches it in
    // one and a half.
    static constexpr int kGameFramesPerShownFrame = 2;
    static constexpr int kMarkFadeFrames = 24;

    // The window must be started (DesktopWindow::start) and outlive this target; neither is
    // owned. Draws its marks over the window's frames from now on.
    WindowScriptTarget(DesktopWindow& window, engine::Application& app);

    void advance(double seconds) override;
    void touch(engine::TouchPhase phase, const engine::Vec2& point) override;
    void tap(const engine::Vec2& point) override;
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) override;
    void pressBack() override;
    void holdEnterKey(bool down) override;
    void scroll(const engine::Vec2& point, float notches) override;
    void moveClock(double seconds) override;
    void enterBackground() override;
    void enterForeground() override;
    bool isInBackground() const override { return inBackground_; }
    bool hasEnded() const override;

  private:
    struct FadingMark {
        engine::Vec2 point;
        int age = 0;
    };

    void stepFrame();
    void drawMarks(engine::Renderer& renderer) const;

    DesktopWindow& window_;
    engine::Application& app_;
    bool closed_ = false;
    bool inBackground_ = false;
    long framesRun_ = 0;
    bool fingerDown_ = false;
    engine::Vec2 finger_;
    std::vector<FadingMark> fading_;
};
