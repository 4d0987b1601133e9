/*
 * Lays out a panel of shop texts at fixed places and changes them on request. initView builds two
 * framed text views, for name and description, and separate labels for parameter, warning and
 * price, the last with a plate of its own. Each child's tag is also its z-order, and the update
 * methods find their child by that tag and replace its text. initView must therefore run before
 * any update, and the content size must be set before initView.
 */
#include "scenes/shop/ShopCommentPanelLayer.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "scenes/shop/ShopCommentView.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
const engine::Color3B kCommentColour(30, 30, 30);
const engine::Color4B kLineColour(60, 60, 60, 255);

// Anchored at the lower left, so `position` is the frame's corner. The name frame starts at y 132
// and the description frame reaches up to 180, so they overlap by 48 points and their z-order
// decides which is in front.
ShopCommentView* commentView(const engine::Size& size, const engine::Vec2& position,
                             const char* frame, const engine::Size& labelSize,
                             const engine::Vec2& labelPosition, float fontSize) {
    ShopCommentView* view = ShopCommentView::create();
    view->setAnchorPoint({0, 0});
    view->setContentSize(size);
    view->initView(frame, labelSize, labelPosition, kFont, fontSize, kCommentColour);
    view->setPosition(position);
    return view;
}

// A line hanging right of its point, top-aligned.
engine::Label* rightLine(float fontSize, const engine::Vec2& position) {
    engine::Label* line = engine::Label::createWithTTF(
        "", kFont, fontSize, {200, 30}, engine::TextHAlignment::Right, engine::TextVAlignment::Top);
    // The point is the middle of the box's right edge. The warning at x 420 thus covers 220..420
    // and the parameter at x 620 covers 420..620, side by side without overlapping.
    line->setAnchorPoint({1, 0.5f});
    line->setPosition(position);
    line->setTextColor(kLineColour);
    return line;
}

}  // namespace

void ShopCommentPanelLayer::initView() {
    // Read once: a later change of the panel's size does not move or widen anything. Only the
    // description frame follows this width.
    const float width = getContentSize().width;
    addChild(commentView({380, 66}, {0, 132}, "system/text_frame01.png", {240, 40}, {20, 50}, 28),
             kNameTag, kNameTag);
    addChild(
        commentView({width, 180}, {0, 0}, "system/text_frame02.png", {580, 160}, {20, 128}, 24),
        kDescriptionTag, kDescriptionTag);
    addChild(rightLine(28, {620, 45}), kParameterTag, kParameterTag);
    addChild(rightLine(20, {420, 45}), kWarningTag, kWarningTag);
    addChild(StretchedSprite::createAt("system/shop_item_syscon_bg01.png", {150, 45}, {490, 140}),
             kPriceBgTag, kPriceBgTag);
    engine::Label* price =
        engine::Label::createWithTTF("", kFont, 28, {120, 0}, engine::TextHAlignment::Right);
    // Right-aligned to x 628, so the 120 wide box covers 508..628 and longer prices grow to the
    // left.
    price->setAnchorPoint({1, 0});
    price->setPosition(628, 148);
    price->setTextColor(engine::Color4B(128, 64, 0, 255));
    addChild(price, kPriceTag, kPriceTag);
}

// The cast is not checked, so pass only the parameter, warning or price tag; the other children
// are not labels.
engine::Label* ShopCommentPanelLayer::getLabel(int tag) const {
    return static_cast<engine::Label*>(getChildByTag(tag));
}

ShopCommentView* ShopCommentPanelLayer::getNameView() const {
    return static_cast<ShopCommentView*>(getChildByTag(kNameTag));
}

ShopCommentView* ShopCommentPanelLayer::getDescriptionView() const {
    return static_cast<ShopCommentView*>(getChildByTag(kDescriptionTag));
}

void ShopCommentPanelLayer::updateComment(const std::string& name, const std::string& description) {
    getNameView()->setInnerText(name);
    getDescriptionView()->setInnerText(description);
}

void ShopCommentPanelLayer::updateParameterDisp(const std::string& text) {
    getLabel(kParameterTag)->setString(text);
}

// The message stays until the next call replaces it.
void ShopCommentPanelLayer::updateWarnMsg(const std::string& text) {
    getLabel(kWarningTag)->setString(text);
}

// A price of 0 stands for an item that is not sold and shows the localized wording instead of a
// number. Other values are shown as plain digits, 1500 as "1500" without separators.
void ShopCommentPanelLayer::updateSyscoinDisp(int price) {
    getLabel(kPriceTag)->setString(price == 0
                                       ? std::string(LocalizedString("ShopItemNotSellItem", ""))
                                       : std::to_string(price));
}
