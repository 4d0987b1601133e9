/*
 * Builds one prize panel from stretched pictures and labels, each child using a single number as
 * both z-order and tag. initView lays everything out once in the panel's own coordinates, with y
 * growing upward, and picks pictures by whether the prize is achieved. After that, action finds
 * the reached mark by its tag and changes only its opacity, so initView must run before a pulsing
 * panel is stepped.
 */
#include "ui/PrizeCollectionView.h"

#include <algorithm>

#include "app/GameApp.h"
#include "data/GamePrizeData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
// The pulse of an announced panel's mark: a full cycle of this many control steps.
constexpr int kPulseSteps = 10;
// Room kept between the title's last line and the prize's picture.
constexpr float kPictureGap = 4;

// The anchor {0, 1} makes topLeft the box's upper left corner: a box 60 high placed at y = 200
// reaches down to y = 140.
engine::Label* textLabel(const std::string& text, float fontSize, const engine::Size& box,
                         const engine::Color4B& colour, const engine::Vec2& topLeft) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, fontSize, box);
    label->setTextColor(colour);
    label->setAnchorPoint({0, 1});
    label->setPosition(topLeft);
    return label;
}

}  // namespace

void PrizeCollectionView::initView(const GamePrizeData* prize, bool achieved, int index,
                                   int animation) {
    animation_ = animation;
    steps_ = 0;
    // An unachieved prize gets the same cell whatever its index; achieved ones alternate, 0 and 2
    // taking bg01, 1 and 3 taking bg02.
    const char* cell = !achieved        ? "system/collection_prize_cell_bg03.png"
                       : index % 2 == 0 ? "system/collection_prize_cell_bg01.png"
                                        : "system/collection_prize_cell_bg02.png";
    // The cell is stretched to the content size as it is now, so the size must be set before this
    // call.
    addChild(StretchedSprite::createAt(cell, getContentSize()), kBackgroundTag, kBackgroundTag);
    engine::Label* title = textLabel(prize->localizedTitle(), 28, engine::Size(420, 60),
                                     engine::Color4B(0, 0, 0, 255), engine::Vec2(154, 200));
    addChild(title, kTitleTag, kTitleTag);
    // The prize's picture stands between the reward line and the title's last line.
    const float underTitle =
        title->getPositionY() - title->getContentSize().height + title->getTextBounds().getMinY();
    addChild(textLabel(prize->localizedRewardText(), 20, engine::Size(420, 32),
                       engine::Color4B(60, 60, 60, 255), engine::Vec2(24, 52)),
             kRewardTag, kRewardTag);
    addChild(StretchedSprite::createAt(achieved ? "system/collection_prize_reached01.png"
                                                : "system/collection_prize_unreached01.png",
                                       engine::Size(150, 42), engine::Vec2(440, 26)),
             kMarkTag, kMarkTag);

    // Both pictures must be present, unachieved first and achieved second; with fewer, the panel
    // falls back to the reward item, if there is one.
    if (prize->images.size() >= 2) {
        const engine::Size box(234, std::min(164.0f, underTitle - kPictureGap - 18));
        engine::Sprite* picture = StretchedSprite::createFitted(
            achieved ? prize->images[1] : prize->images[0], box, engine::Vec2(194, 18));
        // Fitted pictures keep their proportions: a narrower one stands in the box's middle.
        picture->setPositionX(picture->getPositionX() +
                              (box.width - picture->getBoundingBox().size.width) / 2);
        addChild(picture, kPictureTag, kPictureTag);
    } else if (!prize->rewardItemId.empty()) {
        const ItemData* item =
            GameApp::getInstance()->mainData->getItemDataBySerialId(prize->rewardItemId);
        // Left of the item's picture, above the reward line.
        addChild(textLabel(LocalizedString("PrizeItemText", ""), 20, engine::Size(),
                           engine::Color4B(60, 60, 60, 255), engine::Vec2(24, 110)),
                 kItemTextTag, kItemTextTag);
        // An id without item data leaves the caption standing without an icon.
        if (item != nullptr) {
            addChild(StretchedSprite::createAt(item->imageName, engine::Size(100, 100),
                                               engine::Vec2(274, 30)),
                     kItemIconTag, kItemIconTag);
        }
    }
}

void PrizeCollectionView::action() {
    if (animation_ != kPulsing) return;
    steps_ = (steps_ + 1) % kPulseSteps;
    // Fades down and back up once per cycle.
    const int half = kPulseSteps / 2;
    // A triangle wave: steps 1 to 9 and then 0 give 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, so opacity falls
    // to 255 - 150 = 105 and returns to 255.
    const int distance = steps_ < half ? steps_ : kPulseSteps - steps_;
    getChildByTag(kMarkTag)->setOpacity(static_cast<uint8_t>(255 - distance * 30));
}
