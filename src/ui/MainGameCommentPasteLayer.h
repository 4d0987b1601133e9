#pragma once

#include "ui/SysCommentFeedLayer.h"

// The system-comment feed of the dust-throwing game, which also places bubbles where things
// happen (by a dust box that was hit, say).
class MainGameCommentPasteLayer : public SysCommentFeedLayer {
  public:
    ENGINE_CREATE_FUNC(MainGameCommentPasteLayer)

    using SysCommentFeedLayer::addCommentView;
    // A bubble of `size` at `position` (in this layer's space), without a random offset.
    void addCommentView(const std::string& text, int lifetime, int rate,
                        const engine::Vec2& position, const engine::Size& size, int fontSize) {
        addBubble(text, lifetime, rate, position, size, fontSize);
    }

  protected:
    MainGameCommentPasteLayer() = default;
};
