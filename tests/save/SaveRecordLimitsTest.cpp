/*
 * Builds save texts with more records than the game keeps, or with ids its tables lack, and checks
 * what a load lets into play and what a save then writes. Small builders join the list texts by
 * hand, and DuvConverter wraps them as members of the stored document. Surplus is treated in two
 * ways: extra records are left out of the lists, while unknown ids stay out of play but return in
 * the written save, up to a limit. One test stays within the limits, where no copy may be kept.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "save/DuvConverter.h"
#include "save/JsonText.h"
#include "save/SaveTestWorld.h"

// A read save holds no more than play makes; whatever is left out stays in the text kept aside.

namespace {

// Ids run from 1 to count, so the id of the last object kept also tells where the list was cut. A
// count of 0 gives "[]".
std::string objects(int count) {
    std::string out = "[";
    for (int i = 1; i <= count; ++i) {
        out += i > 1 ? R"(,{"id":")" : R"({"id":")";
        out += std::to_string(i);
        out += R"(","gameObjType":"1","gameObjId":"d01"})";
    }
    return out + "]";
}

std::string stage(const std::string& id, const std::string& area, int objectCount) {
    std::string out = R"({"id":")";
    out += id;
    out += R"(","areaName":")";
    out += area;
    out += R"(","Objs":)";
    out += objects(objectCount);
    return out + "}";
}

// `count` records cycling through the item ids, then one the table does not know.
std::string items(int count, const std::vector<std::string>& ids) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        out += R"({"itemID":")";
        // Counts grow with the position, so a count tells which record it came from: with four ids
        // the first round has 1 to 4 and the second starts at 5. An empty id list would make the
        // remainder divide by zero.
        out += ids[static_cast<size_t>(i) % ids.size()];
        out += R"(","count":")";
        out += std::to_string(i + 1);
        out += R"("},)";
    }
    return out + R"({"itemID":"no-such-item","count":"1"}])";
}

}  // namespace

// Stage 3 repeats the area of stage 1, and the second clean rate repeats an area too. In both
// lists the first record wins.
TEST(SaveRecordLimits, ExtraRecordsAreLeftOutAndTheOriginalKeptAside) {
    SaveTestWorld world;
    world.loadGameItemTable();
    const std::string text = DuvConverter::toJsonFromMap({
        {"stageList", std::string("[") + stage("1", "港区", 100) + "," + stage("2", "新宿区", 3) +
                          "," + stage("3", "港区", 5) + "]"},
        {"cleanAreas",
         R"([{"areaName":"港区","cleanRate":"40"},{"areaName":"港区","cleanRate":"90"}])"},
        {"usableItems", items(16000, {"i1", "w1", "i1", "g1"})},
        {"syscoinNum", "5"},
    });
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.setStringForKey(SaveData::kStoreKey, text);

    SaveData& save = world.save();
    ASSERT_TRUE(save.load());
    EXPECT_EQ(save.syscoinNum, 5);
    ASSERT_EQ(save.stageList.size(), 2u);
    EXPECT_EQ(save.stageList[0]->id, "1");
    ASSERT_EQ(save.stageList[0]->Objs.size(), FieldStageData::kMaxObjs);
    // The first placed stay.
    EXPECT_EQ(save.stageList[0]->Objs.front()->id, 1);
    EXPECT_EQ(save.stageList[0]->Objs.back()->id, 10);
    EXPECT_EQ(save.stageList[1]->areaName, "新宿区");
    EXPECT_EQ(save.stageList[1]->Objs.size(), 3u);
    ASSERT_EQ(save.cleanAreas.size(), 1u);
    EXPECT_EQ(save.cleanAreas[0]->cleanRate, 40);

    // The 16000 records name three known items, so three entries remain, in the order each id
    // first appears.
    ASSERT_EQ(save.usableItems.size(), 3u);
    EXPECT_LE(save.usableItems.size(), world.master().items.size());
    EXPECT_EQ(save.usableItems[0]->itemID, "i1");
    EXPECT_EQ(save.usableItems[0]->count, 1);
    EXPECT_EQ(save.usableItems[1]->itemID, "w1");
    EXPECT_EQ(save.usableItems[2]->itemID, "g1");
    // g1 first stands at index 3, with count 4. Its later records, such as the one with count 8,
    // neither replace it nor add to it.
    EXPECT_EQ(save.usableItems[2]->count, 4);
    EXPECT_EQ(save.getUsableItem("no-such-item"), nullptr);

    EXPECT_EQ(store.getStringForKey(SaveData::kUnreadableStoreKey), text);
}

// Ten objects are exactly the limit. The stage also lacks a DfEnemies member, so an absent member
// alone does not cause a copy to be kept.
TEST(SaveRecordLimits, ASaveWithinTheLimitsIsReadWholeAndNotKeptAside) {
    SaveTestWorld world;
    world.loadGameItemTable();
    const std::string text = DuvConverter::toJsonFromMap({
        {"stageList", std::string("[") + stage("1", "港区", 10) + "]"},
        {"usableItems", R"([{"itemID":"i1","count":"3"},{"itemID":"w1","count":"2"}])"},
    });
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.setStringForKey(SaveData::kStoreKey, text);
    ASSERT_TRUE(world.save().load());
    EXPECT_EQ(world.save().stageList[0]->Objs.size(), 10u);
    EXPECT_EQ(world.save().usableItems.size(), 2u);
    EXPECT_FALSE(store.hasKey(SaveData::kUnreadableStoreKey));
}

namespace {

// `count` ids "x0000", "x0001", ... that no table holds, as a set text.
std::string unknownIds(int count) {
    std::set<std::string> ids;
    for (int i = 0; i < count; ++i) {
        char id[8];
        // Padding to four digits makes set order equal number order for up to 10000 ids, so a
        // shorter list is the beginning of a longer one. The buffer fits the x, up to six digits
        // and the closing null.
        std::snprintf(id, sizeof id, "x%04d", i);
        ids.insert(id);
    }
    return JsonText::stringArray(ids);
}

}  // namespace

TEST(SaveRecordLimits, IdsNoTableHoldsAreLeftOutOfPlayAndWrittenBack) {
    SaveTestWorld world;
    world.addEnemy("a01", 2, 1);
    world.addPrize("p1", 1, 1)->rewardSyscoin = 100;
    const std::map<std::string, std::string> stored = {
        {"availableEnemies", R"(["a01","z09"])"},
        {"defeatedEnemies", R"(["z09"])"},
        {"readyPrizeIDList", R"(["p1","p9"])"},
        {"achievedCapsuleIDList", R"(["c07","c08","c09"])"},
        {"finishedEventIDList", R"(["ev99"])"},
        {"availableItemIDList", R"(["i99"])"},
        {"finishedHowto", R"(["0","99"])"},
    };
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.setStringForKey(SaveData::kStoreKey, DuvConverter::toJsonFromMap(stored));
    SaveData& save = world.save();
    ASSERT_TRUE(save.load());

    EXPECT_EQ(save.availableEnemies, std::set<std::string>{"a01"});
    EXPECT_TRUE(save.defeatedEnemies.empty());
    EXPECT_EQ(save.readyPrizeIDList, std::set<std::string>{"p1"});
    EXPECT_TRUE(save.availableItemIDList.empty());
    EXPECT_TRUE(save.finishedEventIDList.empty());
    // How-to ids name no table: they are all kept.
    EXPECT_EQ(save.finishedHowto, (std::set<std::string>{"0", "99"}));
    // Cards this version does not have do not count: the capsule comes every 10 throws.
    EXPECT_TRUE(save.achievedCapsuleIDList.empty());
    save.setCapsuleCounter(10);
    EXPECT_TRUE(save.isCapsuleAppearTiming());

    // Nothing was lost: the next save writes every set as stored, and the text is kept aside
    // once, as for every newer version's save.
    EXPECT_EQ(store.getStringForKey(SaveData::kUnreadableStoreKey),
              DuvConverter::toJsonFromMap(stored));
    std::map<std::string, std::string> written;
    ASSERT_TRUE(DuvConverter::toMapFromJson(save.convertToJsonString(), written));
    // The comparison is by exact text, so carried ids must be merged in set order: a01 from play
    // and the carried z09 give ["a01","z09"] again.
    for (const auto& [key, text] : stored) EXPECT_EQ(written[key], text) << key;

    // Play adds to the set; the carried ids stay beside what it adds.
    save.achievedPrizeIDList.insert("p1");
    // Moving p1 by hand pays nothing. The carried p9 must stay in the ready set when p1 leaves,
    // and must not follow it into the achieved one.
    save.readyPrizeIDList.erase("p1");
    ASSERT_TRUE(DuvConverter::toMapFromJson(save.convertToJsonString(), written));
    EXPECT_EQ(written["readyPrizeIDList"], R"(["p9"])");
    EXPECT_EQ(written["achievedPrizeIDList"], R"(["p1"])");
}

TEST(SaveRecordLimits, ASetCarriesABoundedNumberOfUnknownIdsAndKeepsTheOriginalAside) {
    SaveTestWorld world;
    const int stored = static_cast<int>(SaveData::kMaxCarriedIds) + 500;
    const std::string text = DuvConverter::toJsonFromMap({{"defeatedEnemies", unknownIds(stored)}});
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.setStringForKey(SaveData::kStoreKey, text);
    ASSERT_TRUE(world.save().load());
    // The 500 ids above the limit are not in the next save, so this copy is what still holds them.
    EXPECT_EQ(store.getStringForKey(SaveData::kUnreadableStoreKey), text);
    std::map<std::string, std::string> written;
    ASSERT_TRUE(DuvConverter::toMapFromJson(world.save().convertToJsonString(), written));
    // The first ones in set order are the ones carried.
    EXPECT_EQ(written["defeatedEnemies"], unknownIds(static_cast<int>(SaveData::kMaxCarriedIds)));
}
