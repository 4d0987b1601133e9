// Buying and equipping, the error dialog, and what the panels show of the selected entry.
#include <string>

#include "app/GameApp.h"
#include "data/AppSysUtil.h"
#include "data/ItemData.h"
#include "data/ShopItemData.h"
#include "engine/nodes/Label.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "scenes/shop/ShopCommentPanelLayer.h"
#include "scenes/shop/ShopItemListLayer.h"
#include "scenes/shop/ShopScene.h"
#include "ui/ModalLayer.h"
#include "ui/NumberFormat.h"
#include "ui/ShopPopupPastLayer.h"
#include "ui/SyscoinPanelLayer.h"
#include "util/LocalizedString.h"

namespace {

constexpr int kRecoveryType = 1;
constexpr int kWeaponType = 2;
constexpr int kProtectorType = 3;
// A pop-up lives this many control steps, rising at this many steps a second.
constexpr int kPopupLifetime = 8;
// Matches the 0.1 s control step of the scene, so 8 steps last 0.8 s; change the two together.
constexpr int kPopupRate = 10;

SaveData& save() {
    return *GameApp::getInstance()->saveData;
}

// An entry is traded and described through its first item; callers have to handle null for an
// entry without items.
const ItemData* firstItem(const ShopItemData* entry) {
    return entry->items.empty() ? nullptr : entry->items.front();
}

// A record alone is not ownership: its count must be above 0.
bool isOwned(const UsableItem* held) {
    return held != nullptr && held->count > 0;
}

}  // namespace

// Checks come before changes: no selection, no item or a price of 0 ends quietly, while too few
// coins or a refused addition opens the error dialog. Having exactly the price is enough.
void ShopScene::buyAction() {
    if (selectedShopItem == nullptr) return;
    const ItemData* item = firstItem(selectedShopItem);
    if (item == nullptr) return;
    SaveData& player = save();
    UsableItem* held = player.getUsableItem(item->serialId);
    // The price depends on the record held, so it is read before the purchase changes that record.
    const int price = AppSysUtil::getShopPrice(selectedShopItem, held);
    if (price == 0) return;
    if (player.getSyscoinNum() < price) {
        dispErrModal(kErrCoinShort);
        return;
    }
    // A first purchase makes the record at level (or count) 1.
    if (!player.addUsableItem(held, 1, item)) {
        dispErrModal(kErrItemMax);
        return;
    }
    // Coins are taken only once the item has been added, so a refused purchase costs nothing. The
    // comment panel is refreshed afterwards because the next level and price may differ.
    player.addSyscoinNum(-price);
    updateCoinNumber();
    updateItemCount();
    updateCommentView();
    putNewPopup(NumberFormat::formatWords(LocalizedString("ShopPopupBuyItem", ""),
                                          {selectedShopItem->localizedName()}));
    playEffect("sound/se_shop_buy01.mp3");
}

// Only an owned weapon or protector can be equipped; other types are ignored without a message.
void ShopScene::equipAction() {
    if (selectedShopItem == nullptr) return;
    const ItemData* item = firstItem(selectedShopItem);
    if (item == nullptr) return;
    if (item->itemType != kWeaponType && item->itemType != kProtectorType) return;
    SaveData& player = save();
    if (!isOwned(player.getUsableItem(item->serialId))) {
        dispErrModal(kErrNotOwned);
        return;
    }
    // A reference into the save data, so the assignment below changes the equipped id itself and
    // not a copy.
    std::string& equipped =
        item->itemType == kWeaponType ? player.currentWeaponID : player.currentProtectorID;
    // Equipping what is already worn gives no pop-up and no sound.
    if (equipped == item->serialId) return;
    equipped = item->serialId;
    updateEquipIconTag();
    // The reminder to equip goes.
    updateCommentView();
    putNewPopup(LocalizedString("ShopEquipMsg", ""));
    playEffect("sound/se_equip01.mp3");
}

// An unknown code, such as 2, returns before the dialog or errModalType is touched.
void ShopScene::dispErrModal(int code) {
    const char* key = code == kErrCoinShort  ? "ShopSyscoinShort1"
                      : code == kErrItemMax  ? "ShopErrorNumItemMax"
                      : code == kErrNotOwned ? "ShopErrorNoAvailable"
                                             : nullptr;
    if (key == nullptr) return;
    errModalType = code;
    auto* dialog = static_cast<ModalLayer*>(getChildByTag(kTagErrDialog));
    // The dialog is reused, so the previous message has to be cleared or the texts would pile up.
    dialog->removeAllTextLine();
    dialog->removeAllInnerImages();
    dialog->addTextLine(LocalizedString(key, ""), {40, 40, 40, 255}, {42, 334}, 28, 580);
    // A second error while one shows only changes its text.
    if (!dialog->isVisible()) dialog->appearAction(false);
}

// Reads the record afresh at each call, so it is correct after a selection, a purchase or an
// equip.
void ShopScene::updateCommentView() {
    if (selectedShopItem == nullptr) return;
    const ItemData* item = firstItem(selectedShopItem);
    if (item == nullptr) return;
    const SaveData& player = save();
    const UsableItem* held = player.getUsableItem(item->serialId);
    const std::string& description = selectedShopItem->localizedDescription();
    // The level a purchase would give, or the top level once reached.
    int level = 1;
    // With a top level of 10, a count of 3 gives 4 and a count of 10 stays 10; no record gives 1.
    // An effect value of 12 is then shown as 48, 120 and 12.
    if (held != nullptr) level = held->count == item->maxCount ? held->count : held->count + 1;

    // Weapons and protectors scale with the level, recovery items show their plain effect value,
    // and any other type leaves the text empty.
    std::string parameter;
    if (item->itemType == kWeaponType) {
        parameter = NumberFormat::format(LocalizedString("ShopItemParamTxtWeapon", ""),
                                         {level * item->effectValue});
    } else if (item->itemType == kProtectorType) {
        parameter = NumberFormat::format(LocalizedString("ShopItemParamTxtShield", ""),
                                         {level * item->effectValue});
    } else if (item->itemType == kRecoveryType) {
        parameter = NumberFormat::format(LocalizedString("ShopItemParamTxtKaifuku", ""),
                                         {item->effectValue});
    }
    // True only for an owned weapon or protector that is not the equipped one, so recovery items
    // never bring up the reminder.
    const bool ownedButNotWorn =
        isOwned(held) &&
        ((item->itemType == kWeaponType && item->serialId != player.currentWeaponID) ||
         (item->itemType == kProtectorType && item->serialId != player.currentProtectorID));

    ShopCommentPanelLayer* panel = getCommentPanel();
    panel->updateComment(selectedShopItem->localizedName(), description);
    panel->updateParameterDisp(parameter);
    panel->updateSyscoinDisp(AppSysUtil::getShopPrice(selectedShopItem, held));
    // The empty text replaces a reminder left by the entry shown before.
    panel->updateWarnMsg(ownedButNotWorn ? LocalizedString("ShopItemWarnMsg", "") : "");
}

void ShopScene::updateCoinNumber() {
    static_cast<SyscoinPanelLayer*>(getChildByTag(kTagCoinPanel))
        ->setCoinNumber(save().getSyscoinNum());
}

void ShopScene::updateItemCount() {
    getItemList()->updateItemCount();
}

void ShopScene::updateEquipIconTag() {
    getItemList()->updateEquipIconTag();
}

void ShopScene::putNewPopup(const std::string& text) {
    static_cast<ShopPopupPastLayer*>(getChildByTag(kTagPopup))
        ->addCommentView(text, kPopupLifetime, kPopupRate);
}

// Called once per control step; the pop-up lifetime is counted in these calls.
void ShopScene::updatePopupView() {
    static_cast<ShopPopupPastLayer*>(getChildByTag(kTagPopup))->action();
}
