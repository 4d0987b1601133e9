/*
 * Runs a slot box that alternates between a plain entry and a weighted draw. Ids, weights and
 * sprites share one index, and initView puts the plain entry in first with weight 0, so
 * totalWeight counts the gifts alone. Each action() picks selectedIndex and shows just that
 * sprite; stopping freezes the index, which then names the prize.
 */
#include "scenes/bonus/BonusItemSlotView.h"

#include "app/GameApp.h"
#include "data/FamilyCharaData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/core/RandomSource.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "ui/StretchedSprite.h"

namespace {

bool holdsAny(const std::string& itemId) {
    // A record with count 0 counts as not held.
    const UsableItem* held = GameApp::getInstance()->saveData->getUsableItem(itemId);
    return held != nullptr && held->count > 0;
}

}  // namespace

std::string BonusItemSlotView::plainEntryId() {
    if (!holdsAny("i1")) return "i1";
    if (!holdsAny("i2")) return "i2";
    return "c1";
}

void BonusItemSlotView::initView(const FamilyCharaData* chara) {
    addChild(StretchedSprite::createAt("system/shop_item_frame01.png", getContentSize()), kFrameTag,
             kFrameTag);
    const std::string plain = plainEntryId();
    addEntry(plain, 0);
    for (size_t i = 0; i < chara->bonusItemIDs.size(); ++i) {
        const std::string& id = chara->bonusItemIDs[i];
        // A gift equal to the plain entry is dropped with its weight, so it never appears twice.
        if (id == plain) continue;
        addEntry(id, i < chara->bonusItemWeights.size() ? chara->bonusItemWeights[i] : 0);
    }
    selectedIndex = 0;
    actionCount = 0;
    isBlankTurn = false;
    isStopped = false;
}

void BonusItemSlotView::addEntry(const std::string& itemId, int weight) {
    const ItemData* item = GameApp::getInstance()->mainData->getItemDataBySerialId(itemId);
    if (item == nullptr) return;
    const float margin = (getContentSize().width - kPictureSize) / 2;
    engine::Sprite* picture =
        StretchedSprite::createAt(item->imageName, {kPictureSize, kPictureSize}, {margin, margin});
    picture->setVisible(false);
    // Tags start at 1 because 0 is the frame, which also lies below the pictures.
    const int tag = static_cast<int>(itemIds.size()) + 1;
    addChild(picture, tag, tag);
    itemSprites.push_back(picture);
    itemIds.push_back(itemId);
    itemWeights.push_back(weight > 0 ? weight : 0);
    totalWeight += itemWeights.back();
}

void BonusItemSlotView::action() {
    if (isStopped || itemIds.empty()) return;
    // This also keeps a total of 0 away from the modulo below.
    if (isBlankTurn || totalWeight <= 0) {
        selectedIndex = 0;
    } else {
        const int draw = static_cast<int>(engine::RandomSource::getInstance().next() %
                                          static_cast<uint32_t>(totalWeight));
        int from = 0;
        for (size_t i = 1; i < itemWeights.size(); ++i) {
            // With weights 0, 30, 70 a draw of 45 passes entry 1 (45 ≥ 30) and lands on entry 2
            // (45 < 100).
            if (draw < from + itemWeights[i]) {
                selectedIndex = i;
                break;
            }
            from += itemWeights[i];
        }
    }
    isBlankTurn = !isBlankTurn;
    for (size_t i = 0; i < itemSprites.size(); ++i) itemSprites[i]->setVisible(i == selectedIndex);
    ++actionCount;
}
