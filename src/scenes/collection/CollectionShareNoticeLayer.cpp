/*
 * Adds each notice as a bubble lasting 25 control steps, about 2.5 s.
 */
#include "scenes/collection/CollectionShareNoticeLayer.h"

#include "ui/GameSysCommentView.h"

void CollectionShareNoticeLayer::showNotice(const std::string& text) {
    addBubble(text, kLifetimeSteps, kStepsPerSecond, {0, 0}, kBubbleSize,
              GameSysCommentView::kDefaultFontSize);
}
