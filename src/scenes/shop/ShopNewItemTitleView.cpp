/*
 * Turns the framed text panel into a centred title by adjusting the label that the base class has
 * set up.
 */
#include "scenes/shop/ShopNewItemTitleView.h"

#include "engine/nodes/Label.h"

void ShopNewItemTitleView::initView(const std::string& imagePath, const engine::Size& labelSize,
                                    const engine::Vec2& labelPosition, const std::string& fontFile,
                                    float fontSize, const engine::Color3B& colour) {
    BaseCommentLayer::initView(imagePath, labelSize, labelPosition, fontFile, fontSize, colour);
    // The base initView has to run first: the label is looked up by tag and used unchecked.
    auto* label = static_cast<engine::Label*>(getChildByTag(kLabelTag));
    label->setAnchorPoint({0.5f, 0.5f});
    label->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
}
