/*
 * Pins the rules SaveData applies when items, days, coins, stamina, ids and equipment change. Most
 * tests register their own records in a SaveTestWorld, so the limits they expect come from the
 * addItem() and addPrize() arguments; one runs against the loaded tables instead. Item rules work
 * on three pieces of state together: the held records in usableItems, and the id sets
 * availableItemIDList and readyItemIDList. Callers look up the held record and pass it to
 * addUsableItem() with the item's master record, null standing for an item not held yet.
 */
#include <gtest/gtest.h>

#include "data/ObjectLoader.h"
#include "save/SaveTestWorld.h"

TEST(SaveDataRules, TwentiethFragmentReleasesItsWeaponOnce) {
    SaveTestWorld world;
    ItemData* fragment = world.addItem("k3", 10, 0, 20, {"w10"});
    SaveData& save = world.save();
    save.availableItemIDList = {"w1"};

    // Nothing is held yet, so the lookup gives null; the call then creates the record and lists k3
    // as available.
    ASSERT_TRUE(save.addUsableItem(save.getUsableItem("k3"), 1, fragment));
    ASSERT_NE(save.getUsableItem("k3"), nullptr);
    EXPECT_EQ(save.availableItemIDList, (std::set<std::string>{"k3", "w1"}));
    // Eighteen more calls bring the count to 19, one short of the limit, so w10 must still be
    // missing.
    for (int i = 2; i <= 19; ++i)
        ASSERT_TRUE(save.addUsableItem(save.getUsableItem("k3"), 1, fragment));
    EXPECT_EQ(save.getUsableItem("w10"), nullptr);

    ASSERT_TRUE(save.addUsableItem(save.getUsableItem("k3"), 1, fragment));
    EXPECT_EQ(save.getUsableItem("k3")->count, 20);
    ASSERT_NE(save.getUsableItem("w10"), nullptr);
    EXPECT_EQ(save.getUsableItem("w10")->count, 1);
    // Reaching 20 moves k3 from the available ids to the ready ones, and w10 takes its place with
    // a count of 1.
    EXPECT_EQ(save.readyItemIDList, std::set<std::string>{"k3"});
    EXPECT_EQ(save.availableItemIDList, (std::set<std::string>{"w1", "w10"}));

    // One more is refused and releases nothing again.
    EXPECT_FALSE(save.addUsableItem(save.getUsableItem("k3"), 1, fragment));
    EXPECT_EQ(save.getUsableItem("k3")->count, 20);
    int weapons = 0;
    // A lookup by id would hide a duplicate, so the records themselves are counted.
    for (const UsableItem* item : save.usableItems) weapons += item->itemID == "w10";
    EXPECT_EQ(weapons, 1);
}

TEST(SaveDataRules, TwentyRedFragmentsOfTheItemTableGiveTheFlameGeta) {
    MainData tables;
    tables.init(640, 1136);
    // The tables must be loaded before the save data is set up from them. This checks that the
    // real k3 record carries the limit and the successor that the test above sets by hand.
    ObjectLoader::loadMainData(&tables);
    SaveData save(&tables);
    ObjectLoader::initSaveData(&save, &tables);
    const ItemData* fragment = tables.getItemDataBySerialId("k3");
    ASSERT_NE(fragment, nullptr);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(save.addUsableItem(save.getUsableItem("k3"), 1, fragment));
    ASSERT_NE(save.getUsableItem("w10"), nullptr);
    EXPECT_EQ(save.getUsableItem("w10")->count, 1);
    EXPECT_EQ(save.readyItemIDList, std::set<std::string>{"k3"});
    EXPECT_EQ(save.availableItemIDList.count("w10"), 1u);
    EXPECT_EQ(save.availableItemIDList.count("k3"), 0u);
}

TEST(SaveDataRules, ReleaseSkipsAvailableIdsAndAnItemWithoutSuccessorsStaysListed) {
    SaveTestWorld world;
    ItemData* twoWay = world.addItem("k4", 10, 0, 2, {"w10", "g10"});
    ItemData* recovery = world.addItem("i1", 1, 30, 2);
    SaveData& save = world.save();
    // With w10 available beforehand, filling k4 to its limit of 2 gives only g10, yet k4 still
    // becomes ready.
    save.availableItemIDList = {"w10"};
    save.addUsableItem(nullptr, 1, twoWay);
    save.addUsableItem(save.getUsableItem("k4"), 1, twoWay);
    EXPECT_EQ(save.getUsableItem("w10"), nullptr);  // already available: not given
    ASSERT_NE(save.getUsableItem("g10"), nullptr);
    EXPECT_EQ(save.availableItemIDList, (std::set<std::string>{"g10", "w10"}));

    save.addUsableItem(nullptr, 1, recovery);
    save.addUsableItem(save.getUsableItem("i1"), 1, recovery);
    // i1 is also at its limit of 2, but it releases nothing, so it stays available and never
    // becomes ready.
    EXPECT_EQ(save.availableItemIDList.count("i1"), 1u);
    EXPECT_EQ(save.readyItemIDList, std::set<std::string>{"k4"});
    // Spending more than is held stops at 0.
    EXPECT_TRUE(save.addUsableItem(save.getUsableItem("i1"), -5, recovery));
    EXPECT_EQ(save.getUsableItem("i1")->count, 0);
}

TEST(SaveDataRules, DailyRolloverAcrossAYearEnd) {
    SaveTestWorld world;
    // The condition type decides what a new day withdraws: prizes of types 32, 42 and 44 leave the
    // achieved list, the one of type 9001 stays.
    world.addPrize("e01", 32, 1);
    world.addPrize("e02", 42, 1);
    world.addPrize("e05", 44, 1);
    world.addPrize("p01", 9001, 100);
    SaveData& save = world.save();
    // Sets the whole state again before each case, since a rollover clears the counters and
    // removes prizes.
    const auto playedOn = [&save](const std::string& day) {
        save.setCurrentDay(day);
        save.setDustCleanCountDaily(10);
        save.setBattleCountDaily(3);
        save.setDailySubEnemy(2);
        save.achievedPrizeIDList = {"e01", "e02", "e05", "p01"};
    };

    playedOn("2026/12/31");
    // The new date is later although its month and day are smaller, so the year has to count
    // first.
    save.rollOverDailyCounters("2027/01/01");
    EXPECT_EQ(save.getCurrentDay(), "2027/01/01");
    EXPECT_EQ(save.getDustCleanCountDaily(), 0);
    EXPECT_EQ(save.getBattleCountDaily(), 0);
    EXPECT_EQ(save.getDailySubEnemy(), 0);
    EXPECT_EQ(save.achievedPrizeIDList, std::set<std::string>{"p01"});

    // The same day, or an earlier one after the clock was set back, changes nothing: counters,
    // prizes and the stored day all stay.
    for (const char* notLater : {"2027/01/01", "2026/12/31"}) {
        playedOn("2027/01/01");
        save.rollOverDailyCounters(notLater);
        EXPECT_EQ(save.getCurrentDay(), "2027/01/01") << notLater;
        EXPECT_EQ(save.getDustCleanCountDaily(), 10) << notLater;
        EXPECT_EQ(save.achievedPrizeIDList.size(), 4u) << notLater;
    }

    // An empty stored day counts as earlier than the given one, so the counters are cleared.
    playedOn("");
    save.rollOverDailyCounters("2027/01/01");
    EXPECT_EQ(save.getBattleCountDaily(), 0);
}

TEST(SaveDataRules, CoinsAndStaminaStayInTheirBounds) {
    SaveTestWorld world;
    SaveData& save = world.save();
    save.setSyscoinNum(5);
    // 5 + 99999 would be 100004, so the sum is cut to 99999.
    save.addSyscoinNum(99999);
    EXPECT_EQ(save.getSyscoinNum(), 99999);
    // 99999 + INT_MAX does not fit an int; the result must still be the upper bound and not a
    // wrapped negative.
    save.addSyscoinNum(INT_MAX);
    EXPECT_EQ(save.getSyscoinNum(), 99999);
    save.setSyscoinNum(200);
    save.addSyscoinNum(-500);
    EXPECT_EQ(save.getSyscoinNum(), 0);

    save.staminaMaxPoint = 100;
    save.staminaCurrentPoint = 20;
    save.addCurrentStaminaPoint(1000);
    EXPECT_EQ(save.staminaCurrentPoint, 100);
    save.staminaCurrentPoint = 20;
    // Stamina is capped at its maximum but has no floor at 0: 20 - 30 stays -10, unlike the coins
    // above.
    save.addCurrentStaminaPoint(-30);
    EXPECT_EQ(save.staminaCurrentPoint, -10);
}

// The timing is due as soon as the counter equals the threshold. No cards need 10, one needs 20
// and two need 30, but five need 100, not the 60 that steps of ten would give. Nothing here fixes
// the values for three and four cards.
TEST(SaveDataRules, CapsuleThresholdGrowsWithTheCardsObtained) {
    SaveTestWorld world;
    SaveData& save = world.save();
    const struct {
        std::set<std::string> cards;
        int counter;
        bool due;
    } cases[] = {
        {{}, 9, false},
        {{}, 10, true},
        {{"c01"}, 19, false},
        {{"c01"}, 20, true},
        {{"c01", "c02"}, 29, false},
        {{"c01", "c02"}, 30, true},
        {{"c01", "c02", "c03", "c04", "c05"}, 99, false},
        {{"c01", "c02", "c03", "c04", "c05"}, 100, true},
    };
    for (const auto& c : cases) {
        save.achievedCapsuleIDList = c.cards;
        save.setCapsuleCounter(c.counter);
        EXPECT_EQ(save.isCapsuleAppearTiming(), c.due) << c.cards.size() << " cards, " << c.counter;
    }
}

TEST(SaveDataRules, NextIdsAndAreaRecords) {
    SaveTestWorld world;
    SaveData& save = world.save();
    EXPECT_EQ(save.getFieldStageNextID(), "1");
    for (const char* id : {"1", "7", "3"}) {
        auto* stage = new FieldStageData();
        stage->id = id;
        stage->areaName = std::string("area") + id;
        save.stageList.push_back(stage);
    }
    // One above the highest id, 7, wherever it stands in the list; an empty list starts at "1".
    EXPECT_EQ(save.getFieldStageNextID(), "8");
    EXPECT_EQ(save.getFieldStageDataByAreaName("area7"), save.stageList[1]);
    EXPECT_EQ(save.getFieldStageDataByAreaName("nowhere"), nullptr);

    FieldStageData& stage = *save.stageList[0];
    EXPECT_EQ(stage.getFieldObjNextSeqNo(), 1);
    for (int id : {4, 9, 6}) {
        auto* object = new FieldObjData();
        object->id = id;
        stage.Objs.push_back(object);
    }
    // Object numbers go by the last entry instead: 6 + 1 is 7, although 9 is in the list.
    EXPECT_EQ(stage.getFieldObjNextSeqNo(), 7);

    // Asking for an unknown area creates its record at rate 0. The second call must return that
    // same record, not another one.
    AreaCleanRateData* area = save.getAreaCleanRateDataByAreaName("港区");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->cleanRate, 0);
    EXPECT_EQ(save.getAreaCleanRateDataByAreaName("港区"), area);
    // The list is written as JSON text inside a JSON string, hence the escaped quotes, and the
    // rate as a string, the form the reader accepts.
    EXPECT_NE(save.convertToJsonString().find(R"(\"areaName\":\"港区\",\"cleanRate\":\"0\")"),
              std::string::npos);
}

// An item's count acts as its level. Attack is the base plus level times effect value, 3 + 5 * 12
// = 63; guard has no base, so it is 3 * 4 = 12. A weapon that is equipped but not owned adds
// nothing, while such a protector counts as level 1.
TEST(SaveDataRules, AttackAndGuardFollowTheEquipment) {
    SaveTestWorld world;
    world.addItem("w2", 2, 12, 9);
    world.addItem("g2", 3, 4, 9);
    SaveData& save = world.save();
    save.baseAttackPoint = 3;
    EXPECT_EQ(save.getCurrentAttackPoint(), 3);  // nothing equipped
    EXPECT_EQ(save.getCurrentGuardPoint(), 0);
    save.currentWeaponID = "w2";
    save.currentProtectorID = "g2";
    EXPECT_EQ(save.getCurrentAttackPoint(), 3);  // equipped but not owned
    EXPECT_EQ(save.getCurrentGuardPoint(), 4);   // not owned counts as level 1
    save.addUsableItem(nullptr, 1, world.master().getItemDataBySerialId("w2"));
    save.getUsableItem("w2")->count = 5;
    save.addUsableItem(nullptr, 1, world.master().getItemDataBySerialId("g2"));
    save.getUsableItem("g2")->count = 3;
    EXPECT_EQ(save.getCurrentAttackPoint(), 3 + 5 * 12);
    EXPECT_EQ(save.getCurrentGuardPoint(), 12);
}
