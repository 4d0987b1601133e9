#pragma once

#include "ui/SysCommentFeedLayer.h"

// The system-comment feed of the battle.
class GameCommentPasteLayer : public SysCommentFeedLayer {
  public:
    ENGINE_CREATE_FUNC(GameCommentPasteLayer)

  protected:
    GameCommentPasteLayer() = default;
};
