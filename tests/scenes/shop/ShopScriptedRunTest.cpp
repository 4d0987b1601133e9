#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/ScriptedProgramRun.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"

namespace {

constexpr const char* kScript = "docs/shop.txt";
constexpr const char* kShopStarts = "# The shop";

int heldCount(const SaveData& save, const std::string& itemId) {
    const UsableItem* item = save.getUsableItem(itemId);
    return item != nullptr ? item->count : -1;
}

// The state docs/shop.txt brings into the shop: its road to the field, then the shop entered
// and left again without buying.
std::unique_ptr<SaveData> beforeBuying() {
    ScriptedProgramRun run;
    const std::string script = run.copyScript(kScript, "road.txt", kShopStarts,
                                              "tap 590 50\nwait 1.5\ntap 105 50\nwait 2\n"
                                              "background\n");
    std::string output;
    EXPECT_EQ(run.run(script, output), 0) << output;
    return run.storedPlayer();
}

// docs/shop.txt through the program itself: from the field into the shop, a yakitori and the
// first level of the firmer haramaki bought, the haramaki worn, and back to the field.
TEST(ShopScriptedRun, WhatWasBoughtAndWornIsInTheSaveDataBackOnTheField) {
    std::unique_ptr<SaveData> before = beforeBuying();
    ASSERT_NE(before, nullptr);
    // What the script's taps count on.
    ASSERT_EQ(heldCount(*before, "i1"), 1);
    ASSERT_EQ(heldCount(*before, "g2"), -1);
    ASSERT_EQ(before->currentProtectorID, "g1");
    ASSERT_GE(before->getSyscoinNum(), 150 + 80);

    ScriptedProgramRun run;
    std::string output;
    ASSERT_EQ(run.run(run.copyScript(kScript, "shop.txt"), output), 0) << output;
    std::unique_ptr<SaveData> after = run.storedPlayer();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getSyscoinNum(), before->getSyscoinNum() - 150 - 80);
    EXPECT_EQ(heldCount(*after, "i1"), 2);
    EXPECT_EQ(heldCount(*after, "g2"), 1);
    EXPECT_EQ(heldCount(*after, "g1"), 1);
    EXPECT_EQ(after->currentProtectorID, "g2");
    EXPECT_EQ(after->currentWeaponID, before->currentWeaponID);
    EXPECT_EQ(after->usableItems.size(), before->usableItems.size() + 1);
}

}  // namespace
