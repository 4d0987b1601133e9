/*
 * Applies one owned item to the save data and then brings the field's views into line with the
 * result. useItem first rejects what cannot be used, then runs the effect for the item's type, and
 * only after that lowers the count, so a refused item is not spent. The views are looked up by tag
 * and are optional: the save changes even when a view is absent.
 */
#include "scenes/field/FieldItemUser.h"

#include <algorithm>
#include <vector>

#include "app/GameApp.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "save/SaveData.h"
#include "scenes/field/FieldParamUpDialog.h"
#include "scenes/field/FieldUseItemPanelLayer.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/GameStatusLayer.h"
#include "util/DuvUtils.h"
#include "util/LocalizedString.h"

namespace {

void putComment(engine::Node* field, const std::string& text) {
    if (auto* feed = dynamic_cast<FieldCommentPastLayer*>(
            field->getChildByTag(FieldItemUser::kCommentTag))) {
        feed->addCommentView(text, 8, 10);
    }
}

// The item's name replaces the %s in the localized text by plain string replacement, not by printf
// formatting.
std::string withItemName(const char* key, const ItemData& item) {
    return DuvUtils::replaceAll(LocalizedString(key, ""), "%s", item.localizedName());
}

}  // namespace

int FieldItemUser::useItem(engine::Node* field, const std::string& itemId, engine::Node* view,
                           int fieldObjectCount, bool areaKnown) {
    GameApp& app = *GameApp::getInstance();
    SaveData& save = *app.saveData;
    UsableItem* owned = save.getUsableItem(itemId);
    const ItemData* item = app.mainData->getItemDataBySerialId(itemId);
    if (owned == nullptr || item == nullptr || owned->count <= 0 || !areaKnown) return 0;

    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    int newObjects = 0;
    switch (item->itemType) {
        case kTypeRecovery:
            // A full gauge refuses the item with a comment and returns before the count is
            // lowered. The mallet's refusal on a full field returns in the same way but shows no
            // comment.
            if (save.staminaCurrentPoint >= save.staminaMaxPoint) {
                putComment(field, LocalizedString("UseItemErrorStaminaMax", ""));
                return 0;
            }
            save.addCurrentStaminaPoint(item->effectValue);
            putComment(field, withItemName("FieldUseItemMsg1", *item));
            audio.playEffect("sound/se_kaifuku01.mp3");
            break;
        case kTypeMallet:
            // The limit is compared with the count before use. At 9 objects the mallet still works
            // and the whole effectValue is returned.
            if (fieldObjectCount >= kMaxFieldObjects) return 0;
            newObjects = item->effectValue;
            putComment(field, withItemName("FieldUseItemMsg2", *item));
            audio.playEffect("sound/se_game_uchide01.mp3");
            break;
        case kTypeMaxStaminaUp: {
            // Both values are copied before the save changes, since the dialog shows old and new
            // side by side. The order is maximum, then current, as resetView reads them by index.
            const std::vector<int> before = {save.staminaMaxPoint, save.staminaCurrentPoint};
            save.addStaminaMaxPoint(item->effectValue);
            save.addCurrentStaminaPoint(item->effectValue);
            if (auto* dialog =
                    dynamic_cast<FieldParamUpDialog*>(field->getChildByTag(kParamUpTag))) {
                dialog->resetView(FieldParamUpDialog::kKindHpMaxUp, before,
                                  {save.staminaMaxPoint, save.staminaCurrentPoint});
                dialog->appearAction();
            }
            audio.playEffect("sound/se_param_up.mp3");
            break;
        }
        default:
            break;
    }

    // This runs before the panel is updated, so the panel shows what is left after this use.
    owned->count = std::max(owned->count - 1, 0);
    if (auto* status = dynamic_cast<GameStatusLayer*>(field->getChildByTag(kStatusTag))) {
        status->updateStamina(save.staminaCurrentPoint, save.staminaMaxPoint);
    }
    if (auto* panel = dynamic_cast<FieldUseItemPanelLayer*>(field->getChildByTag(kItemPanelTag))) {
        panel->updateItemCount(itemId, owned->count);
        if (view != nullptr) panel->useItemEffect(view);
    }
    return newObjects;
}
