#pragma once

#include "host/ScriptTarget.h"

namespace engine {
class Application;
}  // namespace engine

class WebWindow;

// A script's commands done at once on the page's window, on the game's frame clock: the
// target a stepped page's queue plays its work on, a frame at a time.
class WebScriptTarget : public ScriptTarget {
  public:
    // Neither is owned; both must outlive this target.
    WebScriptTarget(WebWindow& window, engine::Application& app) : window_(window), app_(app) {}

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
    bool isInBackground() const override;
    bool hasEnded() const override;

  private:
    WebWindow& window_;
    engine::Application& app_;
};
