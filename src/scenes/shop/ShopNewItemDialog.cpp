/*
 * Announces one collected fragment and the item it releases, as a two-phase animation driven from
 * outside. setViewItems builds both sets of parts, the second hidden, and a white flash above
 * them; each call of action then advances one step. When the first phase runs out, showNewItem
 * swaps the sets under the full flash; when the second does, afterAction lets a tap close the
 * dialog. The parts are found again by tag, so setViewItems has to run before the first action.
 */
#include "scenes/shop/ShopNewItemDialog.h"

#include <algorithm>
#include <string>

#include "app/GameApp.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "scenes/shop/ShopNewItemTitleView.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
constexpr float kPictureSize = 200;
// Opacity change per step: six steps up reach 240, which showNewItem completes to 255; six steps
// down pass 205, 155, 105, 55 and 5 and are clamped at 0.
constexpr int kFlashRise = 40;
constexpr int kFlashFall = 50;
// The flash builds up over the first phase's last steps and fades in the second's.
constexpr int kFlashRiseFromStep = 6;
constexpr int kFlashFallFromStep = 7;

// An item with no record in the save counts as 0.
int heldCount(const std::string& itemId) {
    const UsableItem* held = GameApp::getInstance()->saveData->getUsableItem(itemId);
    return held != nullptr ? held->count : 0;
}

}  // namespace

// Needs initView first, since the parts are placed from getPanelOrigin. Call it once per dialog: a
// second call would add another set of parts under the same tags.
void ShopNewItemDialog::setViewItems(const ItemData* item) {
    isAnimationDone = false;
    isFirstPhase = true;
    stepCount = kFirstPhaseSteps;
    addPicture(item->imageName, kFromPictureTag, false);
    addTitle(NumberFormat::formatWords(LocalizedString("ShopKakeraCollected", ""),
                                       {item->localizedName()}),
             kFromTitleTag, false);
    addCount(heldCount(item->serialId), kFromCountTag, false);

    // Only the first released id is shown. Without one, or without a master record for it, the
    // second set is not made, and nudge and showOnly skip the missing parts.
    const ItemData* released =
        item->releaseItemIDs.empty()
            ? nullptr
            : GameApp::getInstance()->mainData->getItemDataBySerialId(item->releaseItemIDs.front());
    if (released != nullptr) {
        addPicture(released->imageName, kToPictureTag, true);
        addTitle(LocalizedString("ShopKakeraItemChanged", ""), kToTitleTag, true);
        addCount(heldCount(released->serialId), kToCountTag, true);
    }

    const engine::Size design = engine::Director::getInstance().getWinSize();
    engine::LayerColor* flash =
        engine::LayerColor::create({255, 255, 255, 255}, design.width, design.height);
    flash->setAnchorPoint({0, 0});
    flash->setPosition(0, 0);
    // Starts at opacity 0 because action adds to the opacity it finds.
    flash->setVisible(false);
    flash->setOpacity(0);
    addChild(flash, kFlashTag, kFlashTag);
}

void ShopNewItemDialog::addPicture(const std::string& picture, int tag, bool hidden) {
    const engine::Vec2 origin = getPanelOrigin();
    engine::Sprite* sprite = StretchedSprite::createAt(picture, {kPictureSize, kPictureSize},
                                                       origin + engine::Vec2(170, 100));
    sprite->setVisible(!hidden);
    addChild(sprite, tag, tag);
}

void ShopNewItemDialog::addTitle(const std::string& text, int tag, bool hidden) {
    ShopNewItemTitleView* title = ShopNewItemTitleView::create();
    title->setAnchorPoint({0, 0});
    title->setContentSize({480, 60});
    title->initView("system/text_frame03.png", {440, 40}, {240, 30}, kFont, 24, {90, 90, 90});
    title->setPosition(80, getPanelOrigin().y + 280);
    title->setInnerText(text);
    title->setVisible(!hidden);
    addChild(title, tag, tag);
}

void ShopNewItemDialog::addCount(int count, int tag, bool hidden) {
    engine::Label* label = engine::Label::createWithTTF(
        NumberFormat::format(LocalizedString("ShopKakeraViewCount", ""), {count}), kFont, 36,
        {200, 30}, engine::TextHAlignment::Right, engine::TextVAlignment::Bottom);
    label->setAnchorPoint({1, 0});
    // With the anchor at the bottom right, 500 is the right edge: the label spans 300 to 500 and
    // longer numbers grow to the left.
    label->setPosition(500, getPanelOrigin().y + 50);
    label->setTextColor({255, 255, 255, 255});
    label->setVisible(!hidden);
    addChild(label, tag, tag);
}

void ShopNewItemDialog::nudge(int tag, float dx, float dy) {
    if (engine::Node* part = getChildByTag(tag)) {
        part->setPosition(part->getPosition() + engine::Vec2(dx, dy));
    }
}

// The first loop relies on setViewItems having made the fragment's parts; the released item's may
// be missing.
void ShopNewItemDialog::showOnly(bool released) {
    for (int tag : {kFromPictureTag, kFromTitleTag, kFromCountTag}) {
        getChildByTag(tag)->setVisible(!released);
    }
    for (int tag : {kToPictureTag, kToTitleTag, kToCountTag}) {
        if (engine::Node* part = getChildByTag(tag)) part->setVisible(released);
    }
}

// Finishing takes 32 calls: 20 moves, one for the swap, 10 moves and one to end. In the first
// phase the picture thus travels 20 to the right and the title 40 upwards.
void ShopNewItemDialog::action() {
    if (isAnimationDone) return;
    engine::Node* flash = getChildByTag(kFlashTag);
    if (isFirstPhase) {
        if (stepCount < 1) {
            showNewItem();
            return;
        }
        if (stepCount <= kFlashRiseFromStep && flash->getOpacity() != 255) {
            flash->setOpacity(
                static_cast<uint8_t>(std::min(flash->getOpacity() + kFlashRise, 255)));
            flash->setVisible(true);
        }
        nudge(kFromPictureTag, 1, 0);
        nudge(kFromTitleTag, 0, 2);
        nudge(kFromCountTag, 2, 0);
        --stepCount;
        return;
    }
    if (stepCount < 1) {
        afterAction();
        return;
    }
    if (stepCount <= kFlashFallFromStep && flash->isVisible() && flash->getOpacity() != 0) {
        flash->setOpacity(static_cast<uint8_t>(std::max(flash->getOpacity() - kFlashFall, 0)));
    }
    nudge(kToPictureTag, 1, 0);
    nudge(kToTitleTag, 0, 2);
    nudge(kToCountTag, 2, 0);
    --stepCount;
}

void ShopNewItemDialog::showNewItem() {
    isFirstPhase = false;
    stepCount = kSecondPhaseSteps;
    engine::Node* flash = getChildByTag(kFlashTag);
    flash->setOpacity(255);
    flash->setVisible(true);
    showOnly(true);
}

void ShopNewItemDialog::afterAction() {
    getChildByTag(kFlashTag)->setVisible(false);
    isAnimationDone = true;
}

// Accepts the touch even while the animation runs; onTouchEnded decides whether it counts.
bool ShopNewItemDialog::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void ShopNewItemDialog::onTouchEnded(engine::Touch*, engine::Event*) {
    if (isAnimationDone) menuCloseCallback(this, kOK);
}
