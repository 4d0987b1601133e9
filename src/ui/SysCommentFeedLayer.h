#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"
#include "ui/GameSysCommentViewDelegate.h"

class GameSysCommentView;

// The layer a scene pushes its system comments into. Each text becomes a bubble, a child of
// this layer, that lives for a given number of control steps; the scene advances the feed
// once per control step, and a scene that stops advancing it (paused) keeps its bubbles.
class SysCommentFeedLayer : public engine::Layer, public GameSysCommentViewDelegate {
  public:
    static constexpr engine::Size kBubbleSize{520, 90};
    // Space left between a new bubble and an older one that had to move up for it.
    static constexpr float kBubbleGap = 4;

    // Nothing to build before the first text arrives.
    bool initView() { return true; }

    // A bubble of the standard size at a small random offset (0..40 on each axis, in tens).
    void addCommentView(const std::string& text, int lifetime, int rate);
    // One control step for every live bubble.
    void action();
    void GameSysCommentViewFinished(GameSysCommentView* view) override;

    // The live bubbles, oldest first.
    const std::vector<GameSysCommentView*>& getCommentViews() const { return commentViews_; }

  protected:
    SysCommentFeedLayer() = default;

    void addBubble(const std::string& text, int lifetime, int rate, const engine::Vec2& position,
                   const engine::Size& size, int fontSize);

  private:
    // Lifts the live bubbles that would overlap `space` (this layer's coordinates) above it.
    void makeRoomFor(const engine::Rect& space);

    // Not owned: the bubbles are children of this layer.
    std::vector<GameSysCommentView*> commentViews_;
};
