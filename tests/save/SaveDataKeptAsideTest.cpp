/*
 * Puts save texts that need mending into the settings store, loads them through SaveData and
 * compares the values play gets, the copy under the aside key and, for the table of damaged texts,
 * what the next save writes. The store is one shared instance, so every test sets the save key
 * before it loads and reads the copy back from the same place. One test goes on to pay prizes
 * after the load, and the last one checks how several copies are numbered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/PrizeAwarder.h"
#include "engine/base/JsonMemberTexts.h"
#include "engine/platform/SettingsStore.h"
#include "save/DuvConverter.h"
#include "save/SaveTestWorld.h"

// Saves that the game cannot take as they are: what it mends or leaves out is kept aside in
// the text as it was, and nothing is paid twice.

namespace {

engine::SettingsStore& store() {
    return engine::SettingsStore::getInstance();
}

// Pays every ready prize the way the field does.
void payReadyPrizes() {
    // The search starts afresh after each payment, so the loop ends only because markAchieved
    // stops the paid prize from being found as ready.
    while (GamePrizeData* prize = PrizeAwarder::findNextReadyPrize()) {
        PrizeAwarder::payReward(prize);
        PrizeAwarder::markAchieved(prize);
    }
}

}  // namespace

// Only p2 may pay: 1175 + 10 = 1185. Paying p1 a second time would add its 950 and give 2135.
TEST(SaveDataKeptAside, APrizeBothReadyAndAchievedIsNotPaidAgain) {
    SaveTestWorld world;
    world.addPrize("p1", 1, 1)->rewardSyscoin = 950;
    world.addPrize("p2", 1, 1)->rewardSyscoin = 10;
    const std::string text = DuvConverter::toJsonFromMap({{"syscoinNum", "1175"},
                                                          {"achievedPrizeIDList", R"(["p1"])"},
                                                          {"readyPrizeIDList", R"(["p1","p2"])"}});
    store().setStringForKey(SaveData::kStoreKey, text);
    ASSERT_TRUE(world.save().load());
    EXPECT_EQ(world.save().readyPrizeIDList, std::set<std::string>{"p2"});
    payReadyPrizes();
    EXPECT_EQ(world.save().syscoinNum, 1185);
    EXPECT_EQ(world.save().achievedPrizeIDList, (std::set<std::string>{"p1", "p2"}));
    EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), text);
}

namespace {

struct HostileSave {
    const char* what;
    std::string text;
    // Checks the values read from it.
    std::function<void(SaveData&)> expectRead;
    // Members of the text the game does not read, each as its JSON text.
    std::map<std::string, std::string> carried;
};

// Each item is followed by a space, so the expected texts end in one too. A dropped, added or
// reordered record changes the text.
std::string itemsOf(const SaveData& save) {
    std::string out;
    for (const UsableItem* item : save.usableItems)
        out += item->itemID + "×" + std::to_string(item->count) + " ";
    return out;
}

const HostileSave kHostileSaves[] = {
    {"numbers where strings are stored",
     R"({"syscoinNum":1175,"staminaCurrentPoint":100,"staminaMaxPoint":"100","playCount":3})",
     [](SaveData& save) {
         // A bare JSON number reads as 0, while the quoted "100" beside it still counts: one bad
         // member does not spoil its neighbours.
         EXPECT_EQ(save.syscoinNum, 0);
         EXPECT_EQ(save.staminaCurrentPoint, 0);
         EXPECT_EQ(save.staminaMaxPoint, 100);
         EXPECT_EQ(save.playCount, 0);
     },
     {}},
    {"a newer version whose members are JSON values",
     R"({"saveVersion":"7","syscoinNum":{"v":1175},"battleState":{"turn":3, "hp":[1,2.5]},)"
     R"("usableItems":[{"itemID":"i1","count":"2"}],"defeatedEnemies":["e01"],"playCount":"4"})",
     [](SaveData& save) {
         EXPECT_EQ(save.syscoinNum, 0);
         EXPECT_EQ(save.playCount, 4);
         // The list is a real array here, not a string holding one, so even its well-formed i1
         // record is not taken.
         EXPECT_TRUE(save.usableItems.empty());
         EXPECT_TRUE(save.defeatedEnemies.empty());
     },
     {{"saveVersion", R"("7")"}, {"battleState", R"({"turn":3, "hp":[1,2.5]})"}}},
    {"numbers written as words",
     R"({"syscoinNum":"NaN","staminaMaxPoint":"Infinity","playCount":"-Infinity"})",
     [](SaveData& save) {
         EXPECT_EQ(save.syscoinNum, 0);
         EXPECT_EQ(save.staminaMaxPoint, 0);
         EXPECT_EQ(save.playCount, 0);
     },
     {}},
    {"an exponent and a hexadecimal number",
     R"({"syscoinNum":"1e3","playCount":"0x10","filedObjAppearedTime":"17e8"})",
     [](SaveData& save) {
         // Reading stops at the letter: "1e3" gives 1, "0x10" gives 0 and "17e8" gives 17.
         EXPECT_EQ(save.syscoinNum, 1);
         EXPECT_EQ(save.playCount, 0);
         EXPECT_EQ(save.filedObjAppearedTime, 17);
     },
     {}},
    {"a number beyond its range",
     R"({"syscoinNum":"100000"})",
     [](SaveData& save) { EXPECT_EQ(save.syscoinNum, SaveData::kMaxSyscoin); },
     {}},
    {"a key repeated in the document",
     R"({"syscoinNum":"5","syscoinNum":"9"})",
     [](SaveData& save) { EXPECT_EQ(save.syscoinNum, 5); },
     {}},
    {"a key repeated in an item record",
     R"({"usableItems":"[{\"itemID\":\"i1\",\"count\":\"1\",\"count\":\"99999\"}]"})",
     [](SaveData& save) { EXPECT_EQ(itemsOf(save), "i1×1 "); },
     {}},
    {"a count beyond its range in item records",
     R"({"usableItems":"[{\"itemID\":\"i1\",\"count\":\"3\"},)"
     R"({\"itemID\":\"i2\",\"count\":\"-5\"}]"})",
     [](SaveData& save) { EXPECT_EQ(itemsOf(save), "i1×3 i2×0 "); },
     {}},
    {"a value of another kind in an item record",
     R"({"usableItems":"[{\"itemID\":\"i1\",\"count\":3}]"})",
     [](SaveData& save) { EXPECT_EQ(itemsOf(save), "i1×0 "); },
     {}},
    {"a field object whose master record this version does not have",
     R"({"stageList":"[{\"id\":\"1\",\"areaName\":\"a\",\"Objs\":[{\"id\":\"1\",)"
     R"(\"gameObjType\":\"1\",\"gameObjId\":\"d99\"}],\"DfEnemies\":[]}]"})",
     [](SaveData& save) {
         // The stage stays though its only object is dropped. Its presence is asserted first
         // because the next check indexes the list.
         ASSERT_EQ(save.stageList.size(), 1u);
         EXPECT_TRUE(save.stageList[0]->Objs.empty());
     },
     {}},
};

}  // namespace

TEST(SaveDataKeptAside, AHostileSaveIsKeptAsideOnceAndWhatItCarriesSurvivesASave) {
    for (const HostileSave& c : kHostileSaves) {
        SCOPED_TRACE(c.what);
        // Each case needs its own world: the copy is expected under the first aside key, and one
        // left by an earlier case would push it to a numbered key.
        SaveTestWorld world;
        // Item records are read within the game's own item table.
        world.loadGameItemTable();
        store().setStringForKey(SaveData::kStoreKey, c.text);
        ASSERT_TRUE(world.save().load());
        c.expectRead(world.save());
        EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), c.text);

        // Read again before any save (the next launch): the same text is not kept twice.
        ASSERT_TRUE(world.freshSaveData()->load());
        EXPECT_FALSE(store().hasKey(std::string(SaveData::kUnreadableStoreKey) + ".1"));

        ASSERT_TRUE(world.save().save());
        engine::JsonMemberTexts written;
        ASSERT_TRUE(
            engine::JsonMemberTexts::read(store().getStringForKey(SaveData::kStoreKey), written));
        // Texts are compared as written, spacing included. A lost member yields an empty string
        // here and fails the comparison.
        for (const auto& [key, json] : c.carried) EXPECT_EQ(written.values[key], json) << key;

        // What this version writes reads back as written.
        std::unique_ptr<SaveData> next = world.freshSaveData();
        ASSERT_TRUE(next->load());
        EXPECT_EQ(next->convertToJsonString(), world.save().convertToJsonString());
        // The save just read still holds the carried members, yet reading it adds no copy.
        EXPECT_FALSE(store().hasKey(std::string(SaveData::kUnreadableStoreKey) + ".1"));
    }
}

TEST(SaveDataKeptAside, EachDistinctOriginalIsKeptOnce) {
    SaveTestWorld world;
    const std::string first = R"({"syscoinNum":"1e3"})";
    const std::string second = R"({"syscoinNum":"2e3"})";
    // The first text returns after another was kept, so a load has to recognise any earlier copy,
    // not just the latest.
    for (const std::string& text : {first, second, first}) {
        store().setStringForKey(SaveData::kStoreKey, text);
        ASSERT_TRUE(world.freshSaveData()->load());
    }
    EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), first);
    EXPECT_EQ(store().getStringForKey(std::string(SaveData::kUnreadableStoreKey) + ".1"), second);
    EXPECT_FALSE(store().hasKey(std::string(SaveData::kUnreadableStoreKey) + ".2"));
}
