/*
 * Checks the item table and the shop shelf built on it. Chosen item rows are compared field by
 * field through a parameterized test, while the plain tests cover the order of the whole table,
 * the links from fragments to weapons and the sets of items usable in the field or in battle. The
 * shop tests then check that each shelf entry points at exactly one item and leaves its own texts
 * empty. Items are found by id in the loaded tables, whereas shop entries are searched for by
 * walking the shelf.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "data/MasterDataTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// Holds one expected row. The cases below fill it by position, so the order of the fields must
// match the order of the values there. The serialId is both the lookup key and the name of the
// generated test, which limits it to characters GoogleTest accepts in names and requires it to be
// unique.
struct ItemCase {
    std::string serialId;
    std::string name;
    int itemType;
    int effectValue;
    int maxCount;
    std::string effectLabel;
    std::string imageName;
    Texts effectImages;
    Texts releaseItemIDs;
    std::string description;
};

// Adds no state of its own; it ties the suite to ItemCase, which is what GetParam() returns.
class MasterDataItemRowTest : public testing::TestWithParam<ItemCase> {};

TEST_P(MasterDataItemRowTest, MatchesTheTable) {
    const ItemCase& expected = GetParam();
    const ItemData* item = loadedMasterData().getItemDataBySerialId(expected.serialId);
    // Stops a case whose id is not in the table before the fields are read through a null pointer.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, expected.name);
    EXPECT_EQ(item->itemType, expected.itemType);
    EXPECT_EQ(item->effectValue, expected.effectValue);
    EXPECT_EQ(item->maxCount, expected.maxCount);
    EXPECT_EQ(item->effectLabel, expected.effectLabel);
    EXPECT_EQ(item->imageName, expected.imageName);
    EXPECT_EQ(item->effectImages, expected.effectImages);
    EXPECT_EQ(item->releaseItemIDs, expected.releaseItemIDs);
    EXPECT_EQ(item->description, expected.description);
}

// First and last rows, and the rows with unusual values: a yell with a doubled picture, the
// fragment whose name differs from its dust, the top weapon, the last protector.
INSTANTIATE_TEST_SUITE_P(
    Chosen, MasterDataItemRowTest,
    testing::Values(
        ItemCase{"i1",
                 "やきとり",
                 1,
                 25,
                 9,
                 "回復",
                 "item/item_yakitori01.png",
                 {},
                 {},
                 "使うと体力を少しだけ回復できる／バトル中も使用可能。"},
        ItemCase{"i3",
                 "金のえだ豆",
                 11,
                 3,
                 9,
                 "HPアップ",
                 "item/item_gold_beans01.png",
                 {},
                 {},
                 "使うとHPの最大値が少しアップする。フィールドで使用可能。"},
        ItemCase{"i6",
                 "長女のエール",
                 7,
                 100,
                 9,
                 "一時無敵",
                 "item/item_choujo01.png",
                 {"item/choujo_yell.png", "item/choujo_yell.png"},
                 {},
                 "長女が応援！使うと一定時間無敵になる。バトル中１回のみ使用可能。"},
        ItemCase{"k5",
                 "謎のカケラ",
                 10,
                 0,
                 20,
                 "",
                 "item/kakera_oriharukon01.png",
                 {},
                 {"w12"},
                 "武器の原料となるカケラ。20個集めると強力な武器に変化。"},
        ItemCase{"w1",
                 "いつものゲタ",
                 2,
                 2,
                 3,
                 "",
                 "item/item_geta01_show.png",
                 {"item/attack_geta01_start.png", "item/attack_geta01_finish.png"},
                 {},
                 "バトル中にざっぼが投げる。初期装備品。買うごとにレベルアップする。"},
        ItemCase{"w12",
                 "オリハルコンのゲタ",
                 2,
                 80,
                 10,
                 "",
                 "item/item_geta12_show.png",
                 {"item/attack_geta12_start.png", "item/attack_geta12_finish.png"},
                 {},
                 "現代の化学では解明できない人知を超えた物質で作成されたゲタ。どーやって作ったのか"
                 "は謎。"},
        ItemCase{"g8",
                 "職人一魂のハラマキ",
                 3,
                 28,
                 8,
                 "",
                 "item/item_haramaki08_show.png",
                 {},
                 {},
                 "この世に二つとない究極のハラマキを作りたいという職人の想いがつまったハラマキ。"},
        ItemCase{"g10",
                 "勇者のハラマキ",
                 3,
                 30,
                 10,
                 "",
                 "item/item_haramaki10_show.png",
                 {},
                 {},
                 "魔王の攻撃すらはね返すとされる最強のハラマキ。"},
        ItemCase{"c4",
                 "コイン×100",
                 4,
                 100,
                 0,
                 "",
                 "item/item_coin100.png",
                 {},
                 {},
                 "モフタコインゲット！"}),
    [](const testing::TestParamInfo<ItemCase>& info) { return info.param.serialId; });

TEST(MasterDataItemTable, HoldsEveryItemInTableOrder) {
    // The table runs by group, 6 + 5 + 12 + 10 + 4 = 37 ids, and the comparison is ordered. A new
    // item must be entered here at its place in the table, not merely added at the end.
    const Texts expected = {"i1",  "i2",  "i3",  "i4", "i5", "i6", "k1", "k2", "k3", "k4",
                            "k5",  "w1",  "w2",  "w3", "w4", "w5", "w6", "w7", "w8", "w9",
                            "w10", "w11", "w12", "g1", "g2", "g3", "g4", "g5", "g6", "g7",
                            "g8",  "g9",  "g10", "c1", "c2", "c3", "c4"};
    Texts ids;
    for (const ItemData* item : loadedMasterData().items) ids.push_back(item->serialId);
    EXPECT_EQ(ids, expected);
}

TEST(MasterDataItemTable, EachFragmentReleasesItsWeapon) {
    const MainData& data = loadedMasterData();
    // The weapon number is the fragment number plus 7: "k1" gives "w8" and "k5" gives "w12".
    const std::pair<const char*, const char*> releases[] = {
        {"k1", "w8"}, {"k2", "w9"}, {"k3", "w10"}, {"k4", "w11"}, {"k5", "w12"}};
    for (const auto& [fragmentId, weaponId] : releases) {
        SCOPED_TRACE(fragmentId);
        const ItemData* fragment = data.getItemDataBySerialId(fragmentId);
        ASSERT_NE(fragment, nullptr);
        EXPECT_EQ(fragment->itemType, 10);
        EXPECT_EQ(fragment->maxCount, 20);
        // Comparing the whole list also rules out a second released item.
        EXPECT_EQ(fragment->releaseItemIDs, Texts{weaponId});
        const ItemData* weapon = data.getItemDataBySerialId(weaponId);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->itemType, 2);
    }
    // Nothing but a fragment releases anything.
    for (const ItemData* item : data.items) {
        // The loop above shows that the fragments release something; this is the other direction,
        // so that a release entered on an ordinary item is noticed.
        if (item->itemType != 10) {
            EXPECT_TRUE(item->releaseItemIDs.empty()) << item->serialId;
        }
    }
}

TEST(MasterDataItemTable, UsageSetsNameTheFieldAndBattleItems) {
    const MainData& data = loadedMasterData();
    // "i1" and "i2" belong to both sets, "i3" and "i4" only to the field, "i5" and "i6" only to
    // battle. Sets compare by content, so the order of loading does not matter.
    EXPECT_EQ(data.fieldItemIDs, (std::set<std::string>{"i1", "i2", "i3", "i4"}));
    EXPECT_EQ(data.battleItemIDs, (std::set<std::string>{"i1", "i2", "i5", "i6"}));
    // The sets hold plain id strings, not pointers to records, so a mistyped id would only show
    // when it is looked up.
    for (const std::string& id : data.fieldItemIDs) {
        ASSERT_NE(data.getItemDataBySerialId(id), nullptr) << id;
    }
    for (const std::string& id : data.battleItemIDs) {
        ASSERT_NE(data.getItemDataBySerialId(id), nullptr) << id;
    }
}

TEST(MasterDataShopTable, ShelfOrderRunsDownTheColumns) {
    // Builds the 33 expected ids group by group: six plain numbers, then 5 k, 12 w and 10 g
    // entries. The c items are not on the shelf.
    Texts expected = {"1", "2", "3", "4", "5", "6"};
    for (int n = 1; n <= 5; ++n) expected.push_back("k" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) expected.push_back("w" + std::to_string(n));
    for (int n = 1; n <= 10; ++n) expected.push_back("g" + std::to_string(n));
    Texts ids;
    for (const ShopItemData* entry : loadedMasterData().shopItems) ids.push_back(entry->serialId);
    EXPECT_EQ(ids, expected);
}

TEST(MasterDataShopTable, EveryEntrySellsOneItemAndShowsTheItemsTexts) {
    for (const ShopItemData* entry : loadedMasterData().shopItems) {
        SCOPED_TRACE(entry->serialId);
        // The size is checked before the pointer and the pointer before its use, because the lines
        // below read items[0] directly.
        ASSERT_EQ(entry->items.size(), 1u);
        ASSERT_NE(entry->items[0], nullptr);
        // The numbered entries sell the consumables, the others the item of the same id.
        const bool numbered = entry->serialId.size() == 1 && std::isdigit(entry->serialId[0]);
        // Entry "3" must sell "i3", while "w12" must sell "w12" unchanged.
        EXPECT_EQ(entry->items[0]->serialId, numbered ? "i" + entry->serialId : entry->serialId);
        // The entry's own texts stay empty because those shown come from the item. Text entered
        // here would be a second copy that could drift from the item's.
        EXPECT_TRUE(entry->name.empty());
        EXPECT_TRUE(entry->description.empty());
        EXPECT_TRUE(entry->imageName.empty());
    }
}

TEST(MasterDataShopTable, PricesOfChosenEntries) {
    const MainData& data = loadedMasterData();
    // A price of 0 is an expected value like the others, as for "3" and the k entries. A missing
    // entry is caught separately by the null check.
    const std::pair<const char*, int> prices[] = {
        {"1", 150},  {"3", 0},     {"6", 800},   {"k1", 0},  {"k5", 0},   {"w1", 50},  {"w7", 500},
        {"w8", 400}, {"w10", 430}, {"w12", 500}, {"g1", 50}, {"g3", 140}, {"g10", 500}};
    for (const auto& [id, price] : prices) {
        const ShopItemData* found = nullptr;
        // The shelf is walked by hand and the loop does not stop at a match, so a repeated id
        // would give the last entry. The shelf order test above rules out repeats.
        for (const ShopItemData* entry : data.shopItems) {
            // One side is a std::string, so this compares the characters and not the addresses.
            if (entry->serialId == id) found = entry;
        }
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->price, price) << id;
    }
}

}  // namespace
