/*
 * Passes every scripted input, clock and background command straight on to a HeadlessRunner, with
 * its arguments unchanged. The target holds nothing but a reference to the runner, so its two
 * queries answer from the runner's state at the moment of the call. Nothing is queued or timed
 * here: the runner sees the calls in the order they are made on the target.
 */
#pragma once

#include "engine/headless/HeadlessRunner.h"
#include "host/ScriptTarget.h"

// A script's commands played on the headless runner, frame after frame as fast as they run.
class HeadlessScriptTarget : public ScriptTarget {
  public:
    // `runner` is not owned and must outlive this target.
    explicit HeadlessScriptTarget(engine::HeadlessRunner& runner) : runner_(runner) {}

    void advance(double seconds) override { runner_.advance(seconds); }
    void touch(engine::TouchPhase phase, const engine::Vec2& point) override {
        runner_.touch(phase, point);
    }
    void tap(const engine::Vec2& point) override { runner_.tap(point); }
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) override {
        runner_.drag(from, to, seconds);
    }
    void pressBack() override { runner_.pressBack(); }
    void holdEnterKey(bool down) override { runner_.holdEnterKey(down); }
    void scroll(const engine::Vec2& point, float notches) override {
        runner_.scroll(point, notches);
    }
    void moveClock(double seconds) override { runner_.moveClock(seconds); }
    void enterBackground() override { runner_.enterBackground(); }
    void enterForeground() override { runner_.enterForeground(); }
    bool isInBackground() const override { return runner_.isInBackground(); }
    bool hasEnded() const override { return runner_.hasEnded(); }

  private:
    // A reference cannot be rebound, so a target serves one runner for its whole life.
    engine::HeadlessRunner& runner_;
};
