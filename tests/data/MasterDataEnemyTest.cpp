/*
 * Checks the loaded enemy and party tables, first against values written out by hand, then against
 * rules that must hold across rows. The tests read the shared tables through loadedMasterData(),
 * walking a list or looking a record up by id, and change nothing in them. Exact values pin the
 * first row, the last row and the rows with odd values, while the sweeping tests cover list
 * lengths, drop weights and references from one record to another. The party tests tie both tables
 * together, because a party is looked up by the id of the enemy that leads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "data/MasterDataTestSupport.h"

namespace {

using Texts = std::vector<std::string>;
using Durations = std::vector<int>;

// The lookup answers null for an unknown id, so this throws with the id in the message instead of
// dereferencing null, and GoogleTest by default reports the exception as a failure of the running
// test. An ASSERT macro would not compile here, since it needs a function that returns void.
const EnemyData& enemy(const std::string& id) {
    const EnemyData* found = loadedMasterData().getEnemyDataBySerialId(id);
    if (!found) throw std::runtime_error("no enemy " + id);
    return *found;
}

TEST(MasterDataEnemyTable, HoldsEveryEnemyInOfferOrder) {
    // Vector comparison is ordered: a swapped pair fails just like a missing or extra id. A new
    // enemy row has to be entered here at its position in the table.
    const Texts expected = {"e01", "e02", "e03", "e04", "e05", "e06", "e07", "e08",
                            "e09", "e10", "e11", "e12", "a01", "a02", "a03"};
    Texts ids;
    for (const EnemyData* e : loadedMasterData().enemies) ids.push_back(e->serialId);
    EXPECT_EQ(ids, expected);
}

TEST(MasterDataEnemyTable, FirstRowFieldByField) {
    const EnemyData& e = enemy("e01");
    EXPECT_EQ(e.name, "悪おまわり");
    EXPECT_EQ(e.gameObjType, 2);
    EXPECT_EQ(e.images, Texts{"enemy/police01.png"});
    EXPECT_EQ(e.level, 1);
    EXPECT_EQ(e.hp, 20);
    EXPECT_EQ(e.attackPoint, 15);
    EXPECT_EQ(e.attackInterval, 64);
    // Hit frames count from zero, so 2 is the third of the four attack images listed below.
    EXPECT_EQ(e.attackHitFrame, 2);
    EXPECT_EQ(e.attackType, 1);
    EXPECT_EQ(e.reqPoint, 20);
    EXPECT_EQ(e.syscoin, 50);
    EXPECT_EQ(e.cleanPoint, 3);
    EXPECT_EQ(e.isFloating, 0);
    EXPECT_EQ(e.idleImages, Texts{"enemy/police_idle01.png"});
    // Braces make a list holding the single value 100; parentheses would make a hundred zeros.
    EXPECT_EQ(e.idleFrameDurations, Durations{100});
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces. One-element lists have no comma and do without them.
    EXPECT_EQ(e.attackImages, (Texts{"enemy/police01.png", "enemy/police_attack01.png",
                                     "enemy/police_attack02.png", "enemy/police_attack03.png"}));
    EXPECT_EQ(e.attackFrameDurations, (Durations{2, 2, 1, 1}));
    EXPECT_EQ(e.justiceImages, Texts{"enemy/police01_justice.png"});
    EXPECT_EQ(e.justiceShadowImage, "enemy/police01_justice_shadow.png");
    EXPECT_EQ(e.justiceName, "さわやか警官");
    EXPECT_EQ(e.attackText, "悪おまわりの『警棒攻撃』！");
    EXPECT_EQ(e.description, "”あくだまきん”の呪縛から解き放たれ、正気を取り戻したお巡りさん。");
    EXPECT_EQ(e.nextEnemyIDs, Texts{"e02"});
    // Ids and weights pair up by index: "i3" has 2, "i1" has 20 and the empty id has 78, which
    // adds up to 100.
    EXPECT_EQ(e.dropItemIDs, (Texts{"i3", "i1", ""}));
    EXPECT_EQ(e.dropItemWeights, (Durations{2, 20, 78}));
    EXPECT_EQ(e.collisionX, 60);
    EXPECT_EQ(e.collisionY, 10);
    EXPECT_EQ(e.collisionWidth, 240);
    EXPECT_EQ(e.collisionHeight, 280);
    // ASSERT ends the test on a wrong count, because the lines below index options[0] and
    // options[1] unchecked.
    ASSERT_EQ(e.options.size(), 2u);
    const EnemyOptionData& shuttle = *e.options[0];
    EXPECT_EQ(shuttle.images, Texts{"enemy/police_option01.png"});
    EXPECT_EQ(shuttle.motionType, 3);
    EXPECT_EQ(shuttle.layer, 2);
    EXPECT_EQ(shuttle.moveX, 0);
    EXPECT_EQ(shuttle.moveY, -10);
    EXPECT_FLOAT_EQ(shuttle.moveDuration, 2.0f);
    EXPECT_EQ(shuttle.width, 360);
    EXPECT_EQ(shuttle.height, 360);
    EXPECT_EQ(shuttle.x, 0);
    EXPECT_EQ(shuttle.y, 0);
    EXPECT_EQ(e.options[1]->images, Texts{"enemy/police_option02.png"});
    EXPECT_EQ(e.options[1]->motionType, 2);
}

TEST(MasterDataEnemyTable, LastRowIsTheKingWithNoReformedPerson) {
    const EnemyData& e = enemy("a03");
    EXPECT_EQ(e.name, "あくだまキング");
    EXPECT_EQ(e.gameObjType, 3);
    EXPECT_EQ(e.hp, 1500);
    EXPECT_EQ(e.attackPoint, 120);
    EXPECT_EQ(e.syscoin, 120);
    EXPECT_EQ(e.reqPoint, 0);
    EXPECT_EQ(e.cleanPoint, 2);
    EXPECT_EQ(e.isFloating, 1);
    EXPECT_EQ(e.attackType, 6);
    EXPECT_EQ(e.idleImages.size(), 6u);
    EXPECT_EQ(e.idleImages[3], "enemy/akudama_king04.png");
    EXPECT_EQ(e.attackImages.back(), "enemy/akudama_king_attack02.png");
    // The sweep over all rows wants at least one duration per attack image, so these five entries,
    // zeros included, allow this enemy at most five attack images.
    EXPECT_EQ(e.attackFrameDurations, (Durations{2, 0, 0, 0, 0}));
    EXPECT_EQ(e.attackText, "あくだまキングの攻撃！");
    EXPECT_TRUE(e.justiceName.empty());
    EXPECT_TRUE(e.justiceImages.empty());
    EXPECT_TRUE(e.justiceShadowImage.empty());
    EXPECT_TRUE(e.description.empty());
    // With no successor listed, this enemy adds nothing to the availability chain tested further
    // down.
    EXPECT_TRUE(e.nextEnemyIDs.empty());
    EXPECT_TRUE(e.dropItemIDs.empty());
    EXPECT_TRUE(e.options.empty());
}

TEST(MasterDataEnemyTable, RowsWithUnusualValues) {
    // The frog girl alone has her own hit rectangle and hits on the second frame.
    const EnemyData& frog = enemy("e09");
    EXPECT_EQ(frog.collisionX, 120);
    EXPECT_EQ(frog.collisionY, 10);
    EXPECT_EQ(frog.collisionWidth, 220);
    EXPECT_EQ(frog.collisionHeight, 220);
    EXPECT_EQ(frog.attackHitFrame, 1);
    EXPECT_EQ(frog.idleFrameDurations, (Durations{10, 1}));
    // Its reformed picture doubles as its silhouette.
    EXPECT_EQ(enemy("e10").justiceShadowImage, "enemy/army_wile01_justice.png");
    EXPECT_EQ(enemy("e10").justiceImages, Texts{"enemy/army_wile01_justice.png"});
    // Two waiting frames listed with three durations: the extra one is kept as given.
    EXPECT_EQ(enemy("e02").idleImages.size(), 2u);
    EXPECT_EQ(enemy("e02").idleFrameDurations, (Durations{3, 3, 3}));
    EXPECT_EQ(enemy("e07").justiceShadowImage, "enemy/dark_nurse_justice01_shadow.png");
    EXPECT_EQ(enemy("e12").attackImages.size(), 6u);
    EXPECT_EQ(enemy("e12").dropItemIDs, (Texts{"i3", "i2", "i4", ""}));
    // The weights again follow the ids by index, the empty id last: 2 + 20 + 20 + 58 = 100.
    EXPECT_EQ(enemy("e12").dropItemWeights, (Durations{2, 20, 20, 58}));
    // No row has the id "e13", yet the reference must be kept as written; the chain test expects
    // to reach it.
    EXPECT_EQ(enemy("e12").nextEnemyIDs, Texts{"e13"});
    EXPECT_EQ(enemy("e03").hp, 24);
    EXPECT_EQ(enemy("e03").attackType, 5);
    EXPECT_EQ(enemy("e11").attackPoint, 18);
    EXPECT_EQ(enemy("e11").attackType, 6);
    EXPECT_EQ(enemy("a02").hp, 180);
    EXPECT_EQ(enemy("a02").attackText, "あくだま伯爵の攻撃！");
    EXPECT_EQ(enemy("e05").attackText, "ツッパリの『モップ攻撃』！");
}

TEST(MasterDataEnemyTable, NurseHasThreePartsWithFractionalShuttles) {
    const EnemyData& nurse = enemy("e07");
    ASSERT_EQ(nurse.options.size(), 3u);
    EXPECT_EQ(nurse.options[0]->images, Texts{"enemy/dark_nurse_option_bg01.png"});
    EXPECT_EQ(nurse.options[0]->motionType, 0);
    EXPECT_EQ(nurse.options[1]->layer, 1);
    EXPECT_EQ(nurse.options[1]->moveX, -3);
    EXPECT_EQ(nurse.options[1]->moveY, -3);
    // 0.8 has no exact binary form, so the comparison allows a few units in the last place instead
    // of demanding equality.
    EXPECT_FLOAT_EQ(nurse.options[1]->moveDuration, 0.8f);
    EXPECT_EQ(nurse.options[2]->moveX, 3);
    EXPECT_EQ(nurse.options[2]->moveY, 3);
}

TEST(MasterDataEnemyTable, PartCountsPerEnemy) {
    // Lists only the enemies that have parts. An enemy left out is expected to have none, so
    // adding a part to "e02", for example, fails until it is entered here.
    const std::map<std::string, size_t> parts = {{"e01", 2}, {"e03", 1}, {"e04", 2}, {"e05", 1},
                                                 {"e06", 1}, {"e07", 3}, {"e08", 1}, {"e12", 2}};
    for (const EnemyData* e : loadedMasterData().enemies) {
        const auto listed = parts.find(e->serialId);
        // The map entry is read only when the id was found; otherwise the expected count is 0.
        EXPECT_EQ(e->options.size(), listed == parts.end() ? 0u : listed->second) << e->serialId;
        for (const EnemyOptionData* part : e->options) {
            EXPECT_EQ(part->images.size(), 1u);
            EXPECT_EQ(part->width, 360);
            EXPECT_EQ(part->height, 360);
        }
    }
}

TEST(MasterDataEnemyTable, CommonValuesAndConsistentLists) {
    const MainData& data = loadedMasterData();
    for (const EnemyData* e : data.enemies) {
        // Adds the enemy's id to every failure reported in this turn of the loop, since the checks
        // below do not name it themselves.
        SCOPED_TRACE(e->serialId);
        EXPECT_EQ(e->viewWidth, 360);
        EXPECT_EQ(e->viewHeight, 360);
        EXPECT_EQ(e->baseY, 450);
        EXPECT_EQ(e->iconImages, Texts{"system/field_human_icon01.png"});
        EXPECT_EQ(e->iconFrameDurations, Durations{100});
        EXPECT_FALSE(e->attackText.empty());
        EXPECT_GT(e->attackInterval, 0);
        // The damage must land on a frame the attack animation has.
        EXPECT_LT(e->attackHitFrame, static_cast<int>(e->attackImages.size()));
        // Surplus durations are allowed but missing ones are not: "e02" has three durations for
        // two waiting images, so equality would be too strict.
        EXPECT_GE(e->attackFrameDurations.size(), e->attackImages.size());
        EXPECT_GE(e->idleFrameDurations.size(), e->idleImages.size());
        // Ids and weights are matched by index, so a difference in length makes the remaining drop
        // checks meaningless and ends the test.
        ASSERT_EQ(e->dropItemIDs.size(), e->dropItemWeights.size());
        // An enemy without drops, such as "a03", has no weights; its sum would be 0, not 100.
        if (!e->dropItemIDs.empty()) {
            EXPECT_EQ(std::accumulate(e->dropItemWeights.begin(), e->dropItemWeights.end(), 0),
                      100);
        }
        for (const std::string& drop : e->dropItemIDs) {
            // An empty id takes a share of the weights but names no item, so looking it up would
            // wrongly count as a broken reference.
            if (!drop.empty()) {
                EXPECT_NE(data.getItemDataBySerialId(drop), nullptr) << drop;
            }
        }
        // Possessed people are reformed; the germs are not.
        EXPECT_EQ(e->justiceName.empty(), e->gameObjType == 3);
        // Comparing two booleans checks both directions: type 3 must have no reformed picture, and
        // each other type must have at least one.
        EXPECT_EQ(e->justiceImages.empty(), e->gameObjType == 3);
    }
}

// Defeating each available enemy in turn adds its successors; the chain reaches every enemy.
TEST(MasterDataEnemyTable, AvailabilityChainFromTheFirstGerm) {
    const MainData& data = loadedMasterData();
    Texts available = {"a01"};
    // The list grows while it is walked, so the loop uses an index and reads the size again each
    // turn; push_back can invalidate iterators. It ends because an id is added only once.
    for (size_t defeated = 0; defeated < available.size(); ++defeated) {
        const EnemyData* e = data.getEnemyDataBySerialId(available[defeated]);
        // An id without a row stays in the list but leads no further. "e13" takes this path.
        if (!e) continue;
        for (const std::string& next : e->nextEnemyIDs) {
            if (std::find(available.begin(), available.end(), next) == available.end()) {
                available.push_back(next);
            }
        }
    }
    // Successors go to the back of the list, so this is breadth-first order and depends on the
    // order of nextEnemyIDs within each row. It holds the fifteen stored enemies plus "e13".
    const Texts expected = {"a01", "e01", "e02", "e03", "e04", "a02", "e05", "e06",
                            "e07", "e08", "e09", "a03", "e10", "e11", "e12", "e13"};
    EXPECT_EQ(available, expected);
    // "e13" is stored but names no enemy.
    EXPECT_EQ(data.getEnemyDataBySerialId("e13"), nullptr);
}

TEST(MasterDataPartyTable, OrderAndChosenLineUps) {
    const MainData& data = loadedMasterData();
    Texts ids;
    for (const EnemyPartyData* party : data.enemyParties) ids.push_back(party->partyId);
    const Texts expected = {"p01", "p02", "p03", "p04", "p05", "p06", "p07", "p08",
                            "p09", "p10", "p11", "p12", "a01", "a02", "a03"};
    EXPECT_EQ(ids, expected);

    const EnemyPartyData* p04 = data.getEnemyPartyByEnemyID("e04");
    ASSERT_NE(p04, nullptr);
    EXPECT_EQ(p04->partyId, "p04");
    // Members may repeat, and each has its own angle at the same index: the two "e02" entries
    // stand at 0.4 and 6.0.
    EXPECT_EQ(p04->memberIDs, (Texts{"e04", "e02", "e02"}));
    // Vector equality compares floats without tolerance, so each stored angle must be the very
    // float its literal gives.
    EXPECT_EQ(p04->memberAngles, (std::vector<float>{0.1f, 0.4f, 6.0f}));

    const EnemyPartyData* p11 = data.getEnemyPartyByEnemyID("e11");
    ASSERT_NE(p11, nullptr);
    EXPECT_EQ(p11->memberIDs, (Texts{"e11", "e09", "e09", "e09", "e09"}));
    EXPECT_EQ(p11->memberAngles, (std::vector<float>{0.1f, 1.5f, 2.5f, 3.5f, 5.0f}));

    const EnemyPartyData* p01 = data.getEnemyPartyByEnemyID("e01");
    ASSERT_NE(p01, nullptr);
    EXPECT_EQ(p01->memberAngles, std::vector<float>{6.2f});

    const EnemyPartyData* a03 = data.getEnemyPartyByEnemyID("a03");
    ASSERT_NE(a03, nullptr);
    EXPECT_EQ(a03->partyId, "a03");
    EXPECT_EQ(a03->memberAngles, std::vector<float>{6.1f});
}

TEST(MasterDataPartyTable, EveryEnemyLeadsAPartyOfKnownMembers) {
    const MainData& data = loadedMasterData();
    for (const EnemyData* e : data.enemies) {
        SCOPED_TRACE(e->serialId);
        // The search goes by leader, so a null here means that no party is led by this enemy.
        const EnemyPartyData* party = data.getEnemyPartyByEnemyID(e->serialId);
        ASSERT_NE(party, nullptr);
        ASSERT_FALSE(party->memberIDs.empty());
        // The leader is listed among its own members and must come first.
        EXPECT_EQ(party->memberIDs.front(), party->leaderId);
        EXPECT_EQ(party->memberIDs.size(), party->memberAngles.size());
        for (const std::string& member : party->memberIDs) {
            EXPECT_NE(data.getEnemyDataBySerialId(member), nullptr) << member;
        }
        for (float angle : party->memberAngles) {
            EXPECT_GE(angle, 0.0f);
            // The upper bound is a full turn in radians and is itself excluded, since it would be
            // the same direction as 0.
            EXPECT_LT(angle, 6.283185307f);
        }
    }
}

}  // namespace
