/*
 * Checks when prizes become ready and what paying them does to the save data. Each test sets
 * counters, areas or defeated enemies in the save, calls one of the checkers, and compares the
 * whole list of ready ids, so an unwanted prize fails just like a missing one. The awarder tests
 * then take ready prizes in turn, mark them achieved and pay their rewards. The checkers and the
 * awarder are not handed the save; they work on the one in the fixture's application object, which
 * must therefore be complete before any call.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "data/PrizeAwarder.h"
#include "data/PrizeConditionChecker.h"
#include "data/PrizeConditionType.h"
#include "save/SaveData.h"

namespace {

using Ids = std::set<std::string>;

// The application with the real master tables and a new player's save data.
class PrizeRulesTest : public testing::Test {
  protected:
    // The order matters: the tables are sized and loaded first, because the save data is built
    // from them.
    PrizeRulesTest() {
        app.mainData = new MainData();
        app.mainData->init(640, 1136);
        ObjectLoader::loadMainData(app.mainData);
        app.saveData = new SaveData(app.mainData);
    }

    SaveData& save() { return *app.saveData; }
    // Returns null for an id that is not in the table, so callers have to name an existing prize.
    const GamePrizeData* prize(const std::string& id) {
        for (const GamePrizeData* p : app.mainData->prizes) {
            if (p->serialId == id) return p;
        }
        return nullptr;
    }
    // Adds one area to the save. The rate is in tenths of a percent, so 199 means 19.9 %.
    void addArea(const std::string& name, int cleanRate) {
        auto* area = new AreaCleanRateData();
        area->areaName = name;
        area->cleanRate = cleanRate;
        save().cleanAreas.push_back(area);
    }

    GameApp app;
};

// One state of the save after a dust game, with the full set of ids it has to make ready.
struct DustCase {
    const char* what;
    int total;
    int today;
    int cards;
    // One entry per area, so the length is the number of areas known to the save.
    std::vector<int> areaRates;
    Ids ready;
};

// GoogleTest finds this by argument lookup and prints the case's label instead of its raw bytes.
void PrintTo(const DustCase& c, std::ostream* os) {
    *os << c.what;
}

// Adds a parameter to the common fixture. GoogleTest builds a new fixture for each case, so no
// counts carry over from one to the next.
class PrizeRulesDustTest : public PrizeRulesTest, public testing::WithParamInterface<DustCase> {};

TEST_P(PrizeRulesDustTest, DustGameReadiesItsKindsOnly) {
    const DustCase& c = GetParam();
    save().setDustCleanCountTotal(c.total);
    save().setDustCleanCountDaily(c.today);
    // Each card gets a different id, c0, c1 and so on, so that the loop really yields the wanted
    // number of cards.
    for (int i = 0; i < c.cards; ++i) save().achievedCapsuleIDList.insert("c" + std::to_string(i));
    for (std::size_t i = 0; i < c.areaRates.size(); ++i) {
        addArea("area" + std::to_string(i), c.areaRates[i]);
    }
    // Battle-side counts are set too: the dust game must leave those prizes alone.
    save().setBattleCountTotal(1);
    save().setBattleCountDaily(1);
    // Five is exactly the count that makes "e06" ready after a battle, so a dust check that looked
    // at it would be caught.
    save().setDailySubEnemy(5);
    save().defeatedEnemies = {"e01"};

    PrizeConditionChecker::checkDustGamePrizes();
    EXPECT_EQ(save().readyPrizeIDList, c.ready) << c.what;
}

// Throw and card counts must hit a threshold exactly: 500 in total and 10 today ready "a03" and
// "e03", 501 and 11 ready nothing, and 12 cards ready "r04" but not "r01". Area rates need only be
// reached. The cases about cards and areas use 7 and 7, which hit no throw threshold. With 799 and
// 1000 only one area reaches 80 %, so "p14" is missing, while the full area brings in "p04" and
// "p05".
INSTANTIATE_TEST_SUITE_P(
    Cases, PrizeRulesDustTest,
    testing::Values(
        DustCase{"first throw", 1, 1, 0, {}, {"a01", "e01"}},
        DustCase{"second throw", 2, 2, 0, {}, {}},
        DustCase{"tenth today", 500, 10, 0, {}, {"a03", "e03"}},
        DustCase{"past a threshold", 501, 11, 0, {}, {}},
        DustCase{"three cards", 7, 7, 3, {}, {"r01"}},
        DustCase{"all cards only", 7, 7, 12, {}, {"r04"}},
        DustCase{"one area at 20 %", 7, 7, 0, {200, 199}, {"p01"}},
        DustCase{
            "two at 80 %", 7, 7, 0, {800, 800}, {"p01", "p02", "p03", "p11", "p12", "p13", "p14"}},
        DustCase{"two at 79.9 %",
                 7,
                 7,
                 0,
                 {799, 1000},
                 {"p01", "p02", "p03", "p04", "p05", "p11", "p12", "p13"}},
        DustCase{"fifteen at 10 %", 7, 7, 0, std::vector<int>(15, 100), {"p51", "p61"}}),
    [](const testing::TestParamInfo<DustCase>& info) {
        // Test names may hold only letters, digits and underscores, so the labels with spaces and
        // percent signs cannot serve as names.
        return "Case" + std::to_string(info.index);
    });

// One state of the save at the end of a battle, plus the two arguments that the battle check
// takes.
struct BattleCase {
    const char* what;
    // The enemy of this battle. Its defeat prize is due only if the same id is also in the
    // defeated set.
    const char* mainEnemy;
    Ids defeated;
    int total;
    int today;
    int germsToday;
    int damage;
    Ids ready;
};

void PrintTo(const BattleCase& c, std::ostream* os) {
    *os << c.what;
}

class PrizeRulesBattleTest : public PrizeRulesTest,
                             public testing::WithParamInterface<BattleCase> {};

TEST_P(PrizeRulesBattleTest, BattleEndReadiesItsKindsOnly) {
    const BattleCase& c = GetParam();
    save().defeatedEnemies = c.defeated;
    save().setBattleCountTotal(c.total);
    save().setBattleCountDaily(c.today);
    save().setDailySubEnemy(c.germsToday);
    // Dust-side counts are set too: the battle must leave those prizes alone.
    save().setDustCleanCountTotal(1);
    save().setDustCleanCountDaily(1);

    // Enemy and damage are passed in because they belong to this battle; the counts are read from
    // the save.
    PrizeConditionChecker::checkBattlePrizes(app.mainData->getEnemyDataBySerialId(c.mainEnemy),
                                             c.damage);
    EXPECT_EQ(save().readyPrizeIDList, c.ready) << c.what;
}

// Mixes exact and minimum thresholds. "a02" stays due at 1, 3 and 9 battles, but "e02" only on the
// first battle of the day and "e06" only on the fifth germ. Damage is a minimum too: 99 gives
// nothing, 120 gives "d01", and 3000 gives "d01" to "d05". With "e02" as main enemy, an "e01"
// beaten earlier does not bring "b01".
INSTANTIATE_TEST_SUITE_P(
    Cases, PrizeRulesBattleTest,
    testing::Values(
        BattleCase{"first battle won", "e01", {"e01"}, 1, 1, 0, 120, {"a02", "b01", "d01", "e02"}},
        BattleCase{"first battle lost", "e01", {}, 1, 1, 0, 99, {"a02", "e02"}},
        BattleCase{"defeat counts for the main enemy only", "e02", {"e01"}, 3, 2, 0, 0, {"a02"}},
        BattleCase{
            "big damage", "e05", {}, 9, 3, 0, 3000, {"a02", "d01", "d02", "d03", "d04", "d05"}},
        BattleCase{"fifth germ today", "a01", {"a01"}, 9, 3, 5, 0, {"a02", "e06"}},
        BattleCase{"sixth germ today", "a01", {"a01"}, 9, 3, 6, 0, {"a02"}}),
    [](const testing::TestParamInfo<BattleCase>& info) {
        return "Case" + std::to_string(info.index);
    });

// The battle counts stay at those of a new save and the damage is 0, so only the area at 40 % can
// make prizes ready.
TEST_F(PrizeRulesTest, BattleEndTestsAreaRatesToo) {
    addArea("here", 400);
    PrizeConditionChecker::checkBattlePrizes(app.mainData->getEnemyDataBySerialId("e01"), 0);
    EXPECT_EQ(save().readyPrizeIDList, (Ids{"p01", "p02"}));
}

// Counts of 1 and 1 would ready "a01" and "e01", but "a01" is already achieved. "a03" was waiting
// before the check and has to stay, because a check adds to the list and does not replace it.
TEST_F(PrizeRulesTest, AchievedPrizesAreNeverReadiedAgain) {
    save().achievedPrizeIDList = {"a01", "s02"};
    save().readyPrizeIDList = {"a03"};
    save().setDustCleanCountTotal(1);
    save().setDustCleanCountDaily(1);
    PrizeConditionChecker::checkDustGamePrizes();
    PrizeConditionChecker::checkSharePrizes(PrizeConditionType::shareTwitter);
    EXPECT_EQ(save().readyPrizeIDList, (Ids{"a03", "e01"}));
}

// The roll-over takes the daily ids out of the achieved list and leaves "a01" in it. With the same
// counts as a first throw, "e01" is then due again and "a01" is not.
TEST_F(PrizeRulesTest, DailyPrizesComeBackOnANewDay) {
    save().setCurrentDay("2026/12/22");
    save().achievedPrizeIDList = {"a01", "e01", "e02"};
    save().rollOverDailyCounters("2026/12/23");
    // Set after the roll-over, so that the new day cannot change the counts used by the check.
    save().setDustCleanCountTotal(1);
    save().setDustCleanCountDaily(1);
    PrizeConditionChecker::checkDustGamePrizes();
    EXPECT_EQ(save().readyPrizeIDList, Ids{"e01"});
    EXPECT_EQ(save().achievedPrizeIDList, Ids{"a01"});
}

TEST_F(PrizeRulesTest, ShareReadiesThePrizeOfItsServiceOnly) {
    const struct {
        int kind;
        Ids ready;
    } cases[] = {{PrizeConditionType::shareTwitter, {"s02"}},
                 {PrizeConditionType::shareLine, {"s04"}},
                 {PrizeConditionType::shareFacebook, {}}};
    for (const auto& c : cases) {
        // Ready ids pile up from call to call, so each service starts from an empty list.
        save().readyPrizeIDList.clear();
        PrizeConditionChecker::checkSharePrizes(c.kind);
        EXPECT_EQ(save().readyPrizeIDList, c.ready) << c.kind;
    }
}

TEST_F(PrizeRulesTest, ReviewPrizeOnlyOnTheFirstVisit) {
    PrizeConditionChecker::checkReviewPrize();
    EXPECT_EQ(save().readyPrizeIDList, Ids{"s01"});
    EXPECT_TRUE(save().revueExecuted);

    // "s01" is neither ready nor achieved at this point, so only the visit flag can hold it back
    // the second time.
    save().readyPrizeIDList.clear();
    PrizeConditionChecker::checkReviewPrize();
    EXPECT_TRUE(save().readyPrizeIDList.empty());
}

TEST_F(PrizeRulesTest, ReviewOfAnAchievedPrizeStillCountsAsTheVisit) {
    save().achievedPrizeIDList = {"s01"};
    PrizeConditionChecker::checkReviewPrize();
    EXPECT_TRUE(save().readyPrizeIDList.empty());
    EXPECT_TRUE(save().revueExecuted);
}

// The loop ends because markAchieved takes each id out of the ready list; without that call the
// same prize would be found again and again.
TEST_F(PrizeRulesTest, ReadyPrizesAreAwardedInTableOrder) {
    // "a01" sorts before "e01" but comes after it in the table.
    save().readyPrizeIDList = {"r01", "a01", "e01"};
    std::vector<std::string> awarded;
    while (const GamePrizeData* next = PrizeAwarder::findNextReadyPrize()) {
        awarded.push_back(next->serialId);
        PrizeAwarder::markAchieved(next);
    }
    EXPECT_EQ(awarded, (std::vector<std::string>{"e01", "a01", "r01"}));
    EXPECT_TRUE(save().readyPrizeIDList.empty());
    EXPECT_EQ(save().achievedPrizeIDList, (Ids{"a01", "e01", "r01"}));
}

// The stamina bonus raises both the maximum and the current points: 100 to 110 and 35 to 45. Coins
// stop at 99999, where 99900 plus 3000 would be 102900.
TEST_F(PrizeRulesTest, RewardPaysCoinsAndStamina) {
    save().setSyscoinNum(200);
    save().staminaMaxPoint = 100;
    save().staminaCurrentPoint = 35;
    PrizeAwarder::payReward(prize("b04"));  // 400 coins, HP +10, no item
    EXPECT_EQ(save().getSyscoinNum(), 600);
    EXPECT_EQ(save().staminaMaxPoint, 110);
    EXPECT_EQ(save().staminaCurrentPoint, 45);
    EXPECT_TRUE(save().usableItems.empty());

    save().setSyscoinNum(99900);
    PrizeAwarder::payReward(prize("a07"));  // 3000 coins
    EXPECT_EQ(save().getSyscoinNum(), 99999);
    EXPECT_EQ(save().staminaMaxPoint, 110);
}

// The first payment creates the item entry with a count of 1 and lists its id as available. With
// the count already at its maximum, a second payment changes neither the count nor the number of
// entries.
TEST_F(PrizeRulesTest, RewardItemIsAddedUpToItsMaximum) {
    const GamePrizeData* e03 = prize("e03");  // gives "i3"
    const ItemData* i3 = app.mainData->getItemDataBySerialId("i3");
    ASSERT_NE(i3, nullptr);
    PrizeAwarder::payReward(e03);
    const UsableItem* owned = save().getUsableItem("i3");
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->count, 1);
    EXPECT_EQ(save().availableItemIDList.count("i3"), 1u);

    save().getUsableItem("i3")->count = i3->maxCount;
    PrizeAwarder::payReward(e03);
    EXPECT_EQ(save().getUsableItem("i3")->count, i3->maxCount);
    EXPECT_EQ(save().usableItems.size(), 1u);
}

}  // namespace
