#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/FamilyCharaData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "host/ScriptedProgramRun.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"

namespace {

constexpr const char* kScript = "docs/bonus.txt";
constexpr const char* kVisitStarts = "# The family member";
constexpr int kFamilyType = 4;
constexpr int kCoinType = 4;

int heldCount(const SaveData& save, const std::string& itemId) {
    const UsableItem* item = save.getUsableItem(itemId);
    return item != nullptr ? item->count : 0;
}

const FieldStageData* stageOf(const SaveData& save) {
    return save.getFieldStageDataByAreaName(ScriptedProgramRun::kArea);
}

// docs/bonus.txt through the program itself: the first field's visitor tapped, the slot
// stopped, the gift's dialog closed; compared with the same road left before the tap.
TEST(BonusScriptedRun, TheSlotGivesExactlyOneAllowedGiftAndTheVisitorIsGone) {
    ScriptedProgramRun road;
    std::string output;
    ASSERT_EQ(road.run(road.copyScript(kScript, "road.txt", kVisitStarts, "background\n"), output),
              0)
        << output;
    std::unique_ptr<SaveData> before = road.storedPlayer();
    ASSERT_NE(before, nullptr);
    ASSERT_NE(stageOf(*before), nullptr);
    // Nothing waits to be paid on the way back, so the gift is the only change.
    ASSERT_TRUE(before->readyPrizeIDList.empty());
    const FieldObjData* visitor = nullptr;
    for (const FieldObjData* obj : stageOf(*before)->Objs) {
        if (obj->gameObject != nullptr && obj->gameObject->gameObjType == kFamilyType)
            visitor = obj;
    }
    ASSERT_NE(visitor, nullptr) << "the script taps the first field's family member";
    const auto* chara = static_cast<const FamilyCharaData*>(visitor->gameObject);

    ScriptedProgramRun visit;
    output.clear();
    ASSERT_EQ(visit.run(visit.copyScript(kScript, "bonus.txt"), output), 0) << output;
    std::unique_ptr<SaveData> after = visit.storedPlayer();
    ASSERT_NE(after, nullptr);

    // The slot's plain entry for this player, and the visitor's own gifts.
    std::set<std::string> allowed(chara->bonusItemIDs.begin(), chara->bonusItemIDs.end());
    allowed.insert(heldCount(*before, "i1") == 0   ? "i1"
                   : heldCount(*before, "i2") == 0 ? "i2"
                                                   : "c1");
    int gifts = 0;
    const MainData& master = visit.master();
    for (const std::string& id : allowed) {
        const ItemData* item = master.getItemDataBySerialId(id);
        ASSERT_NE(item, nullptr) << id;
        if (item->itemType == kCoinType) {
            if (after->getSyscoinNum() == before->getSyscoinNum() + item->effectValue) ++gifts;
        } else if (heldCount(*after, id) == heldCount(*before, id) + 1) {
            ++gifts;
        }
    }
    EXPECT_EQ(gifts, 1);
    // Nothing else changed hands.
    int changedItems = 0;
    for (const ItemData* item : master.items) {
        changedItems += heldCount(*after, item->serialId) != heldCount(*before, item->serialId);
    }
    const bool coinsChanged = after->getSyscoinNum() != before->getSyscoinNum();
    EXPECT_EQ(changedItems + (coinsChanged ? 1 : 0), 1);

    // The visitor is gone; the rest of the field stayed as it was.
    ASSERT_NE(stageOf(*after), nullptr);
    EXPECT_EQ(stageOf(*after)->Objs.size(), stageOf(*before)->Objs.size() - 1);
    for (const FieldObjData* obj : stageOf(*after)->Objs) {
        EXPECT_NE(obj->id, visitor->id);
        EXPECT_NE(obj->gameObject->gameObjType, kFamilyType);
    }
}

}  // namespace
