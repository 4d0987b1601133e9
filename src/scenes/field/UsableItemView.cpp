/*
 * Builds the cell of one item from three tagged children, all placed as shares of the content size
 * read in initView. The count is kept only as the text of its label, which later calls find by
 * tag, so initView has to run before a count is updated or read.
 */
#include "scenes/field/UsableItemView.h"

#include <algorithm>

#include "data/ItemData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"
#include "ui/TextPlate.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
// The effect's words wrap within this share of the view, so that the labels of two views side
// by side keep more than a line's height apart.
constexpr float kEffectWidthShare = 0.76f;

}  // namespace

void UsableItemView::initView(const ItemData* item, int count) {
    itemId = item->serialId;
    const engine::Size size = getContentSize();

    // The icon fits a box of 0.6 x the view without losing its proportions.
    engine::Sprite* icon = engine::Sprite::create(item->imageName);
    const engine::Size box(size.width * 0.6f, size.height * 0.6f);
    const engine::Size picture = icon->getContentSize();
    if (picture.width > 0 && picture.height > 0) {
        // The smaller ratio keeps both sides inside the box: in a 100 x 100 view the box is 60 x
        // 60, and a 120 x 80 picture gets min(0.5, 0.75) = 0.5 and shows as 60 x 40.
        icon->setScale(std::min(box.width / picture.width, box.height / picture.height));
    } else {
        // A picture without a size would make the ratio above divide by zero.
        StretchedSprite::stretch(icon, box);
    }
    icon->setAnchorPoint({0, 0});
    icon->setPosition(size.width * 0.2f, size.height * 0.2f);
    addChild(icon, kIconTag, kIconTag);

    engine::Label* countLabel = engine::Label::createWithTTF(std::to_string(count), kFont, 22);
    countLabel->setTextColor(engine::Color4B(120, 40, 80, 255));
    countLabel->setAnchorPoint({0, 0});
    countLabel->setPosition(size.width * 0.15f, size.height * 0.15f);
    TextPlate::put(countLabel);
    addChild(countLabel, kCountTag, kCountTag);

    engine::Label* effect = engine::Label::createWithTTF(
        item->localizedEffectLabel(), kFont, 16, engine::Size(size.width * kEffectWidthShare, 0),
        engine::TextHAlignment::Center);
    effect->setTextColor(engine::Color4B(200, 60, 120, 255));
    TextPlate::put(effect);
    effect->setAnchorPoint({0.5f, 0});
    // Starts just above the view's top edge, so the words are drawn outside its content size.
    effect->setPosition(size.width * 0.5f, size.height * 1.02f);
    addChild(effect, kEffectTag, kEffectTag);
}

void UsableItemView::updateCountLabel(int count) {
    auto* countLabel = static_cast<engine::Label*>(getChildByTag(kCountTag));
    countLabel->setString(std::to_string(count));
    // The plate was fitted to the old text; going from 9 to 10 makes the label wider.
    TextPlate::refit(countLabel);
}

std::string UsableItemView::getCountText() const {
    return static_cast<const engine::Label*>(getChildByTag(kCountTag))->getString();
}
