/*
 * Builds a frame and one empty label, then fills the label on demand. initView has to run before
 * setInnerText, which finds the label by its tag.
 */
#include "ui/BaseCommentLayer.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void BaseCommentLayer::initView(const std::string& imagePath, const engine::Size& labelSize,
                                const engine::Vec2& labelPosition, const std::string& fontFile,
                                float fontSize, const engine::Color3B& colour) {
    engine::Sprite* frame = StretchedSprite::createAt(imagePath, getContentSize());
    addChild(frame, 0, kFrameTag);

    // Only the width of labelSize is used; the label starts one font size high.
    engine::Label* label = engine::Label::createWithTTF("", fontFile, fontSize,
                                                        engine::Size(labelSize.width, fontSize),
                                                        engine::TextHAlignment::Left);
    // Anchored at its top left, the label grows downwards as the text gets longer.
    label->setAnchorPoint({0, 1});
    label->setPosition(labelPosition);
    label->setTextColor(engine::Color4B(colour, 255));
    addChild(label, 1, kLabelTag);
}

void BaseCommentLayer::setInnerText(const std::string& text) {
    auto* label = static_cast<engine::Label*>(getChildByTag(kLabelTag));
    label->setString(text);
    // A height of 0 lifts the limit set in initView, so wrapped lines are not held to the first
    // one's height.
    label->setDimensions(label->getDimensions().width, 0);
}
