#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

class GameSysCommentViewDelegate;

// One system-comment bubble: a framed text that rises by its own height and, after so many
// control steps, tells its delegate that it is done.
class GameSysCommentView : public engine::Layer {
  public:
    static constexpr int kFrameTag = 0;
    static constexpr int kLabelTag = 1;
    static constexpr int kDefaultFontSize = 24;

    ENGINE_CREATE_FUNC(GameSysCommentView)

    // Builds the bubble inside the content size, which the caller sets first. Starts hidden.
    void initView(int fontSize = kDefaultFontSize);
    // The label keeps its width and grows with the text; a text of more lines than the bubble
    // holds makes the bubble taller (call before appearAction).
    void setInnerText(const std::string& text);
    // Shows the bubble and lets it rise for lifetimeSteps / stepsPerSecond seconds.
    void appearAction(int lifetimeSteps, int stepsPerSecond);
    // Moves the rising bubble `distance` points higher, where it goes on rising for the rest
    // of its life: room for a newer bubble below it.
    void raiseBy(float distance);
    // One control step; from the step that reaches the lifetime on, the delegate is told.
    void action();

    virtual GameSysCommentViewDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GameSysCommentViewDelegate* delegate) { delegate_ = delegate; }

    int32_t getLivedSteps() const { return livedSteps_; }
    int32_t getLifetimeSteps() const { return lifetimeSteps_; }

  protected:
    GameSysCommentView() = default;

  private:
    GameSysCommentViewDelegate* delegate_ = nullptr;
    void runRise();

    int32_t livedSteps_ = 0;
    int32_t lifetimeSteps_ = 0;
    int stepsPerSecond_ = 1;
    engine::Vec2 riseTarget_;
};
