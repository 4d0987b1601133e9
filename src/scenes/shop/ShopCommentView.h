#pragma once

#include "ui/BaseCommentLayer.h"

// A framed text of the shop's comment panel: the name or the description of an entry.
class ShopCommentView : public BaseCommentLayer {
  public:
    ENGINE_CREATE_FUNC(ShopCommentView)

  protected:
    ShopCommentView() = default;
};
