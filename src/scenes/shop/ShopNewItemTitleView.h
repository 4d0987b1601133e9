#pragma once

#include <string>

#include "ui/BaseCommentLayer.h"

// A title line of the release announcement: a framed text centred on its label position.
class ShopNewItemTitleView : public BaseCommentLayer {
  public:
    ENGINE_CREATE_FUNC(ShopNewItemTitleView)

    // As the framed panel's, but the text is centred both ways on `labelPosition` and breaks
    // lines anywhere.
    void initView(const std::string& imagePath, const engine::Size& labelSize,
                  const engine::Vec2& labelPosition, const std::string& fontFile, float fontSize,
                  const engine::Color3B& colour);

  protected:
    ShopNewItemTitleView() = default;
};
