#pragma once

#include <string>

#include "ui/BaseCommentLayer.h"

// The framed text under an enemy's card: what the collection tells about the enemy.
class CollectionCommentView : public BaseCommentLayer {
  public:
    ENGINE_CREATE_FUNC(CollectionCommentView)

    // The card's comment look (its frame filling the content size, which the caller sets
    // first, and dark text 28 points high wrapping at 540) showing `text`.
    void initView(const std::string& text);

  protected:
    CollectionCommentView() = default;
};
