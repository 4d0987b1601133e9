/*
 * Builds a row of item buttons from the save data, passes taps on to the battle scene and shows
 * what became of them. One index ties a slot together: its entry in itemIds_ and itemViews_, its
 * button's tag and its view's tag. A tap only asks the parent scene to use the item; nothing is
 * counted here. The result comes in through updateItemCount, which renews the label and retires
 * the two yell types for good.
 */
#include "scenes/battle/SubGameControlPanel.h"

#include "app/GameApp.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "scenes/battle/GameScene.h"
#include "scenes/field/UsableItemView.h"
#include "ui/MenuButton.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr float kButtonSize = 100;
constexpr float kFirstButtonX = 40;
constexpr float kButtonSpacing = 158;
constexpr float kButtonY = 22;
constexpr uint8_t kRetiredOpacity = 50;
constexpr float kRetireSeconds = 0.5f;
constexpr float kRetireDrop = 200;
constexpr int kInvincibleYell = 7;
constexpr int kRapidFireYell = 8;

}  // namespace

void SubGameControlPanel::initView() {
    addChild(StretchedSprite::createAt("system/battle_under_frame01.png", getContentSize()),
             kFrameTag, kFrameTag);
    initDispUsableItem();
}

void SubGameControlPanel::initDispUsableItem() {
    GameApp* app = GameApp::getInstance();
    const MainData& master = *app->mainData;
    for (const UsableItem* held : app->saveData->usableItems) {
        const ItemData* item = master.getItemDataBySerialId(held->itemID);
        // A skipped item takes no index, so the buttons stand without gaps and both vectors stay
        // in step.
        if (item == nullptr || master.battleItemIDs.count(held->itemID) == 0) continue;
        const int index = static_cast<int>(itemIds_.size());
        // Slots start at 40 and lie 158 apart: index 2 stands at 40 + 2 × 158 = 356, with 58 free
        // between buttons.
        const float x = kFirstButtonX + kButtonSpacing * static_cast<float>(index);
        MenuButton* button = MenuButton::createMenuButton(
            "system/button_battle_item01.png",
            [this, index](engine::Ref* sender) { onTupItemBtn(sender, index); },
            {kButtonSize, kButtonSize});
        button->setPosition(x, kButtonY);
        addChild(button, kButtonTagBase + index, kButtonTagBase + index);

        UsableItemView* view = UsableItemView::create();
        view->setAnchorPoint({0, 0});
        view->setContentSize({kButtonSize, kButtonSize});
        view->setPosition(x, kButtonY);
        view->initView(item, held->count);
        // The view covers its button at the same place, one tag range higher; the ranges stay
        // apart for indexes 0 to 9.
        addChild(view, kItemViewTagBase + index, kItemViewTagBase + index);
        itemViews_.push_back(view);
        itemIds_.push_back(held->itemID);
    }
}

void SubGameControlPanel::onTupItemBtn(engine::Ref* /*sender*/, int index) {
    if (index < 0 || index >= static_cast<int>(itemIds_.size())) return;
    const std::string& id = itemIds_[index];
    // A retired button stays where it is, so the set of retired ids is what makes its taps do
    // nothing.
    if (id.empty() || retiredItemIds_.count(id) != 0) return;
    if (auto* scene = dynamic_cast<GameScene*>(getParent())) scene->useItemEvent(id);
}

void SubGameControlPanel::updateItemCount(const std::string& itemId, int count) {
    const ItemData* item = GameApp::getInstance()->mainData->getItemDataBySerialId(itemId);
    for (size_t i = 0; i < itemViews_.size(); ++i) {
        if (itemViews_[i]->getItemId() != itemId) continue;
        itemViews_[i]->updateCountLabel(count);
        // The type alone decides here, not the count: a yell is retired even when more of it are
        // held.
        if (item != nullptr &&
            (item->itemType == kInvincibleYell || item->itemType == kRapidFireYell)) {
            startButtonDisableAction(static_cast<int>(i));
        }
    }
}

void SubGameControlPanel::startButtonDisableAction(int index) {
    UsableItemView* view = itemViews_[index];
    engine::Node* button = getChildByTag(kButtonTagBase + index);
    view->setCascadeOpacityEnabled(true);
    view->setOpacity(kRetiredOpacity);
    if (button != nullptr) {
        button->setCascadeOpacityEnabled(true);
        button->setOpacity(kRetiredOpacity);
    }
    retiredItemIds_.insert(itemIds_[index]);
    // Only the view slides, 200 down in half a second, and is hidden at the end; the dimmed button
    // keeps its place.
    view->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kRetireSeconds, {0, -kRetireDrop}),
         engine::CallFunc::create([this, view] { finishButtonDisableAction(view); })}));
}

void SubGameControlPanel::finishButtonDisableAction(engine::Node* view) {
    view->setVisible(false);
}
