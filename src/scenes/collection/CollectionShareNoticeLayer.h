#pragma once

#include <string>

#include "ui/SysCommentFeedLayer.h"

// The collection screens' word that a post went through: a comment bubble that rises above
// the share buttons for a few seconds.
class CollectionShareNoticeLayer : public SysCommentFeedLayer {
  public:
    // Control steps (of 0.1 s) a notice stays.
    static constexpr int kLifetimeSteps = 25;
    static constexpr int kStepsPerSecond = 10;

    ENGINE_CREATE_FUNC(CollectionShareNoticeLayer)

    // Always at the same place: a notice draws nothing from the game's chance.
    void showNotice(const std::string& text);

  protected:
    CollectionShareNoticeLayer() = default;
};
