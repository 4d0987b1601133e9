#pragma once

#include "ui/BaseCommentLayer.h"

// The framed panel at the bottom of a story event that shows the current script line.
class FieldEventCommentLayer : public BaseCommentLayer {
  public:
    ENGINE_CREATE_FUNC(FieldEventCommentLayer)

  protected:
    FieldEventCommentLayer() = default;
};
