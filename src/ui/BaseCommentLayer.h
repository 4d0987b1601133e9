#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

// A framed panel with one text, the base of the scenes' fixed comment panels.
class BaseCommentLayer : public engine::Layer {
  public:
    static constexpr int kFrameTag = 0;
    static constexpr int kLabelTag = 1;

    ENGINE_CREATE_FUNC(BaseCommentLayer)

    // The frame fills the content size, which the caller sets first; the text hangs from its
    // top-left corner at `labelPosition` and wraps at the label's width.
    void initView(const std::string& imagePath, const engine::Size& labelSize,
                  const engine::Vec2& labelPosition, const std::string& fontFile, float fontSize,
                  const engine::Color3B& colour);
    // The label keeps its width and grows with the text.
    void setInnerText(const std::string& text);

  protected:
    BaseCommentLayer() = default;
};
