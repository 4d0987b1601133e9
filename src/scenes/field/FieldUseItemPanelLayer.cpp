/*
 * Builds a row of buttons with item views over them and turns a tap into a delegate call. The
 * index captured by a button is the link between the parts: itemViews and itemIds are filled in
 * pairs, so one index finds both the id and the view. Using the item and changing its count are
 * left to the delegate's side, which can come back through updateItemCount() and useItemEffect().
 */
#include "scenes/field/FieldUseItemPanelLayer.h"

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/nodes/ParticleSystem.h"
#include "save/SaveData.h"
#include "scenes/field/FieldUseItemPanelLayerDelegate.h"
#include "scenes/field/UsableItemView.h"
#include "ui/MenuButton.h"

void FieldUseItemPanelLayer::initDispUsableItem() {
    const GameApp& app = *GameApp::getInstance();
    for (const UsableItem* owned : app.saveData->usableItems) {
        const ItemData* item = app.mainData->getItemDataBySerialId(owned->itemID);
        if (item == nullptr || app.mainData->fieldItemIDs.count(owned->itemID) == 0) continue;
        // Counts the views built so far, not the items owned, so a skipped item leaves no gap: the
        // third one shown stands at x = 200.
        const int index = static_cast<int>(itemViews.size());
        const engine::Vec2 place(kItemSize * static_cast<float>(index), 0);

        MenuButton* button = MenuButton::createMenuButton(
            "system/button_battle_item01.png",
            [this, index](engine::Ref* sender) { onTupItemBtn(sender, index); },
            engine::Size(kItemSize, kItemSize));
        button->setPosition(place);
        addChild(button, kButtonTagBase + index, kButtonTagBase + index);

        UsableItemView* view = UsableItemView::create();
        view->setContentSize(engine::Size(kItemSize, kItemSize));
        view->setPosition(place);
        view->initView(item, owned->count);
        // Views start at tag 100 and buttons at 1, so views draw above the buttons and the tags
        // stay apart for up to 99 items.
        addChild(view, kViewTagBase + index, kViewTagBase + index);
        itemViews.push_back(view);
        itemIds.push_back(owned->itemID);
    }
}

void FieldUseItemPanelLayer::onTupItemBtn(engine::Ref*, int index) {
    if (index < 0 || index >= static_cast<int>(itemIds.size()) || delegate == nullptr) return;
    delegate->FieldUseItemPanelLayerOnTupItem(itemIds[index], itemViews[index]);
}

void FieldUseItemPanelLayer::updateItemCount(const std::string& id, int count) {
    for (size_t i = 0; i < itemIds.size(); ++i) {
        if (itemIds[i] == id) itemViews[i]->updateCountLabel(count);
    }
}

void FieldUseItemPanelLayer::useItemEffect(engine::Node* view) {
    engine::ParticleSystem* sparkle =
        engine::ParticleSystem::create("particle/item_effect01.plist");
    // The view is a child of this panel, so its position can be used directly: a view at x = 200
    // puts the sparkle at 260, 90.
    sparkle->setPosition(view->getPositionX() + 60, view->getPositionY() + 90);
    sparkle->setContentSize(engine::Size(80, 180));
    sparkle->setAutoRemoveOnFinish(true);
    addChild(sparkle, kEffectTag, kEffectTag);
}
