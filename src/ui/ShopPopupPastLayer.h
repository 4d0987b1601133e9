#pragma once

#include "ui/SysCommentFeedLayer.h"

// The system-comment feed of the shop.
class ShopPopupPastLayer : public SysCommentFeedLayer {
  public:
    ENGINE_CREATE_FUNC(ShopPopupPastLayer)

  protected:
    ShopPopupPastLayer() = default;
};
