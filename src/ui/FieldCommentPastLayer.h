#pragma once

#include "ui/SysCommentFeedLayer.h"

// The system-comment feed of the field.
class FieldCommentPastLayer : public SysCommentFeedLayer {
  public:
    ENGINE_CREATE_FUNC(FieldCommentPastLayer)

  protected:
    FieldCommentPastLayer() = default;
};
