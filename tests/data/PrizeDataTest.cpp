/*
 * Checks the prize table as the loader fills it: row count, order, chosen rows field by field,
 * reward texts, pictures and area thresholds. The fixture runs the prize loader alone on its own
 * MainData, while the last two tests go through the full loader because they need the item, enemy
 * and card tables as well. The area test reads each title back into a number of areas and a rate
 * and compares these with the stored condition, so a title and its rule cannot drift apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "data/ObjectLoaderForPrizeData.h"
#include "data/PrizeConditionType.h"

namespace {

class PrizeDataTableTest : public testing::Test {
  protected:
    // Runs before each test, so every test gets a freshly loaded table of its own.
    void SetUp() override {
        data.init(640, 1136);
        ObjectLoaderForPrizeData::loadPrizeData(&data);
    }

    // Searches the table from the front and returns the first match. An unknown id records a
    // failure and returns a shared blank record, so the reference stays usable and the test runs
    // on; the mismatches that follow are then only results of the missing id.
    const GamePrizeData& prize(const std::string& id) const {
        for (const GamePrizeData* p : data.prizes) {
            if (p->serialId == id) return *p;
        }
        // ADD_FAILURE rather than FAIL, because FAIL returns without a value and so cannot be used
        // in a function that returns something.
        ADD_FAILURE() << "no prize " << id;
        static const GamePrizeData none;
        return none;
    }

    MainData data;
};

// One expected table row. The C strings are compared by content, since the loaded side of each
// comparison is a string object.
struct PrizeRow {
    const char* serialId;
    const char* title;
    // Area prizes use 9000 plus the number of areas: 9002 asks for two areas, 9015 for fifteen.
    int conditionType;
    // For area prizes this is the rate in tenths of a percent, so 80％ in the title is 800 here.
    // For other kinds it is a plain number, such as 3000 points of damage for "d05".
    int conditionValue;
    const char* conditionTargetId;
    int rewardSyscoin;
    const char* rewardItemId;
    int rewardHp;
    const char* rewardText;
};

// First and last rows, the four whose threshold follows the rate in the title, a defeat prize
// with a stamina reward, a daily one, an area-rate one, the share and review ones.
const PrizeRow kChosenRows[] = {
    {"e01", "毎日モフタ！", 32, 1, "", 50, "", 0, "モフタコイン+50"},
    {"r04", "ざっぼBOXを全種集める", 71, 12, "", 600, "g10", 0, "モフタコイン+600"},
    {"p14", "２つのエリアでモフタ達成率80％", 9002, 800, "", 500, "", 0, "モフタコイン+500"},
    {"p33", "５つのエリアでモフタ達成率80％", 9005, 800, "", 500, "g8", 0, "モフタコイン+500"},
    {"p42", "８つのエリアでモフタ達成率50％", 9008, 500, "", 500, "k4", 0, "モフタコイン+500"},
    {"p62", "15のエリアでモフタ達成率40％", 9015, 400, "", 600, "g9", 0, "モフタコイン+600"},
    {"b04", "生意気な貴族を改心させろ！", 11, 0, "e04", 400, "", 10, "モフタコイン+400 HP +10"},
    {"e06", "１日に５匹のあくだまきん駆除", 44, 5, "", 100, "i1", 0, "モフタコイン+100"},
    {"p01", "モフタエリア達成率20％", 9001, 200, "", 200, "", 0, "モフタコイン+200"},
    {"p61", "15のエリアでモフタ達成率10％", 9015, 100, "", 300, "k3", 0, "モフタコイン+300"},
    {"d05", "ダメージ数、3000突破！", 43, 3000, "", 100, "i4", 0, "モフタコイン+100"},
    {"s01", "レビューを書くとアイテムゲット！", 91, 0, "", 250, "i3", 0, "モフタコイン+250"},
    {"s04", "LINEにシェアしてアイテムゲット！", 94, 0, "", 250, "i3", 0, "モフタコイン+250"},
};

// The fixed positions are where groups of ids begin, so a row added or dropped in one group shifts
// the later ones. From "b01" at 16 to "p01" at 28 there are 12 defeat prizes, and from there to
// "d01" at 50 there are 22 area prizes.
TEST_F(PrizeDataTableTest, HoldsSixtyThreeUniquePrizesInDisplayOrder) {
    // Must stop the test on a wrong size, because the fixed indexes below would otherwise run past
    // the end.
    ASSERT_EQ(data.prizes.size(), 63u);
    EXPECT_EQ(data.prizes.front()->serialId, "e01");
    EXPECT_EQ(data.prizes[6]->serialId, "s01");
    EXPECT_EQ(data.prizes[16]->serialId, "b01");
    EXPECT_EQ(data.prizes[28]->serialId, "p01");
    EXPECT_EQ(data.prizes[50]->serialId, "d01");
    EXPECT_EQ(data.prizes.back()->serialId, "r04");
    std::set<std::string> ids;
    for (const GamePrizeData* p : data.prizes) ids.insert(p->serialId);
    // A set drops duplicates, so equal sizes mean that no id occurs twice.
    EXPECT_EQ(ids.size(), data.prizes.size());
}

TEST_F(PrizeDataTableTest, ChosenRowsMatchFieldByField) {
    for (const PrizeRow& row : kChosenRows) {
        SCOPED_TRACE(row.serialId);
        const GamePrizeData& p = prize(row.serialId);
        EXPECT_EQ(p.title, row.title);
        EXPECT_EQ(p.conditionType, row.conditionType);
        EXPECT_EQ(p.conditionValue, row.conditionValue);
        EXPECT_EQ(p.conditionTargetId, row.conditionTargetId);
        EXPECT_EQ(p.rewardSyscoin, row.rewardSyscoin);
        EXPECT_EQ(p.rewardItemId, row.rewardItemId);
        EXPECT_EQ(p.rewardHp, row.rewardHp);
        EXPECT_EQ(p.rewardText, row.rewardText);
    }
}

// The coin part is written even for 0 coins, while the HP part appears only when stamina is given.
TEST(PrizeDataRewardTextTest, AddsStaminaOnlyWhenGiven) {
    EXPECT_EQ(ObjectLoaderForPrizeData::makeRewardText(50, 0), "モフタコイン+50");
    EXPECT_EQ(ObjectLoaderForPrizeData::makeRewardText(1000, 10), "モフタコイン+1000 HP +10");
    EXPECT_EQ(ObjectLoaderForPrizeData::makeRewardText(0, 5), "モフタコイン+0 HP +5");
}

// Targets are gathered in table order and compared with an ordered list, so this also proves that
// each of the twelve enemies has exactly one prize and that the prizes follow enemy order. The
// shadow picture has to come first in each pair.
TEST_F(PrizeDataTableTest, OnlyTheTwelveDefeatPrizesHavePictures) {
    const std::vector<std::string> enemies = {"e01", "e02", "e03", "e04", "e05", "e06",
                                              "e07", "e08", "e09", "e10", "e11", "e12"};
    std::vector<std::string> targets;
    for (const GamePrizeData* p : data.prizes) {
        SCOPED_TRACE(p->serialId);
        if (p->conditionType == PrizeConditionType::defeatEnemy) {
            targets.push_back(p->conditionTargetId);
            EXPECT_EQ(p->images.size(), 2u);
        } else {
            EXPECT_TRUE(p->images.empty());
            EXPECT_TRUE(p->conditionTargetId.empty());
        }
    }
    EXPECT_EQ(targets, enemies);
    EXPECT_EQ(prize("b01").images, (std::vector<std::string>{"prize/prize_img_police01_shadow.png",
                                                             "prize/prize_img_police01.png"}));
    EXPECT_EQ(prize("b07").images,
              (std::vector<std::string>{"prize/prize_img_dark_nurse01_shadow.png",
                                        "prize/prize_img_dark_nurse01.png"}));
    EXPECT_EQ(prize("b12").images,
              (std::vector<std::string>{"prize/prize_img_mad_saientist01_shadow.png",
                                        "prize/prize_img_mad_saientist01.png"}));
}

// Reads "２つのエリアでモフタ達成率80％" as 2 areas at 800: the title is what the player is
// promised, so every area prize must test exactly that.
struct AreaPromise {
    // Stays 1 for a title without a count, such as "モフタエリア達成率20％", whose condition is 9001.
    int areas = 1;
    // Stays -1 when the title has no rate, which matches no threshold of zero or more.
    int rate = -1;
};

// Takes the text before "のエリア" as the count and the number after "達成率" as the rate.
// "２つのエリアでモフタ達成率80％" gives "２つ", then "２", then 2 areas, and 80 becomes 800.
AreaPromise readAreaPromise(const std::string& title) {
    static const std::map<std::string, int> wideDigits = {
        {"０", 0}, {"１", 1}, {"２", 2}, {"３", 3}, {"４", 4},
        {"５", 5}, {"６", 6}, {"７", 7}, {"８", 8}, {"９", 9}};
    AreaPromise promise;
    const std::size_t areasEnd = title.find("のエリア");
    if (areasEnd != std::string::npos) {
        std::string count = title.substr(0, areasEnd);
        const std::string counter = "つ";
        if (count.ends_with(counter)) count.resize(count.size() - counter.size());
        auto wide = wideDigits.find(count);
        // Single full-width digits come from the map, since stoi cannot read them; "15" is plain
        // ASCII and goes to stoi. Other text makes stoi throw, which fails the test.
        promise.areas = wide != wideDigits.end() ? wide->second : std::stoi(count);
    }
    const std::string rateMark = "達成率";
    const std::size_t rateStart = title.find(rateMark);
    if (rateStart != std::string::npos) {
        // stoi stops at the percent sign, and the factor 10 turns percent into the tenths used by
        // conditionValue.
        promise.rate = std::stoi(title.substr(rateStart + rateMark.size())) * 10;
    }
    return promise;
}

TEST_F(PrizeDataTableTest, AreaPrizesTestWhatTheirTitlesPromise) {
    int areaPrizes = 0;
    for (const GamePrizeData* p : data.prizes) {
        if (!PrizeConditionType::isAreaRate(p->conditionType)) continue;
        SCOPED_TRACE(p->serialId + " " + p->title);
        ++areaPrizes;
        const AreaPromise promise = readAreaPromise(p->title);
        EXPECT_EQ(p->conditionType, PrizeConditionType::areaRate(promise.areas));
        EXPECT_EQ(p->conditionValue, promise.rate);
    }
    // Keeps the loop from passing without having checked anything, should isAreaRate stop
    // matching.
    EXPECT_EQ(areaPrizes, 22);
}

// Compares ids in table order, so a daily prize that is added, lost or moved among the others
// fails here.
TEST_F(PrizeDataTableTest, DailyPrizesAreTheFirstGroup) {
    std::vector<std::string> daily;
    for (const GamePrizeData* p : data.prizes) {
        if (PrizeConditionType::isDaily(p->conditionType)) daily.push_back(p->serialId);
    }
    EXPECT_EQ(daily, (std::vector<std::string>{"e01", "e02", "e03", "e04", "e05", "e06"}));
}

TEST(PrizeDataLoadMainDataTest, RegistryGetsPrizesEventsAndFamily) {
    MainData data;
    data.init(640, 960);
    ObjectLoader::loadMainData(&data);
    EXPECT_EQ(data.prizes.size(), 63u);
    EXPECT_EQ(data.events.size(), 6u);
    EXPECT_EQ(data.familyCharas.size(), 4u);
}

// Looks up each item and enemy that a prize names, so a mistyped id in the prize table shows up
// here.
TEST(PrizeDataLoadMainDataTest, RewardsAndTargetsExistInTheOtherTables) {
    MainData data;
    data.init(640, 960);
    ObjectLoader::loadMainData(&data);
    for (const GamePrizeData* p : data.prizes) {
        SCOPED_TRACE(p->serialId);
        if (!p->rewardItemId.empty()) {
            EXPECT_NE(data.getItemDataBySerialId(p->rewardItemId), nullptr) << p->rewardItemId;
        }
        if (!p->conditionTargetId.empty()) {
            EXPECT_NE(data.getEnemyDataBySerialId(p->conditionTargetId), nullptr);
        }
    }
    // "r04" asks for every rare card.
    const GamePrizeData* allCards = data.prizes.back();
    EXPECT_EQ(allCards->serialId, "r04");
    // The threshold is stored as a number, 12, and not derived from the cards, so a change in the
    // number of cards needs the same change in this prize.
    EXPECT_EQ(static_cast<std::size_t>(allCards->conditionValue), data.capsuleResults.size());
}

}  // namespace
