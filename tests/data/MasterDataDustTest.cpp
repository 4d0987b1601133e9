/*
 * Checks the master tables for boxes, dust, capsules, cards and cheering lines as loadedMasterData
 * supplies them. Chosen rows are compared field by field, and loops apply the rules that hold for
 * a whole table. Some checks cross tables: a dust kind must have a box with its dustType, and a
 * kind of type 8 must also have an item with the same id. A change to one table can therefore fail
 * a test about another.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/MasterDataTestSupport.h"

namespace {

using Texts = std::vector<std::string>;
using Durations = std::vector<int>;

// Takes the first and last box by position and two more by serial id, then applies the shared
// rules to all eleven. The pictures are expected in frameImages, while images stays empty for the
// first box.
TEST(MasterDataBoxTable, ChosenBoxesFieldByField) {
    const MainData& data = loadedMasterData();
    ASSERT_EQ(data.gameTargets.size(), 11u);

    const GameTargetData& first = *data.gameTargets.front();
    EXPECT_EQ(first.serialId, "1");
    EXPECT_EQ(first.name, "燃えるゴミ");
    EXPECT_TRUE(first.images.empty());
    EXPECT_EQ(first.frameImages, Texts{"system/dust_box_fire01.png"});
    EXPECT_EQ(first.frameDurations, Durations{10});
    EXPECT_EQ(first.dustType, 0);
    EXPECT_EQ(first.viewWidth, 284);
    EXPECT_EQ(first.viewHeight, 284);
    EXPECT_EQ(first.collisionX, 0);
    EXPECT_EQ(first.collisionY, 0);
    EXPECT_EQ(first.collisionWidth, 160);
    EXPECT_EQ(first.collisionHeight, 284);
    EXPECT_FLOAT_EQ(first.angle, 0.1f);

    const GameTargetData* can = data.getGameTargetDataBySerialId("8");
    ASSERT_NE(can, nullptr);
    EXPECT_EQ(can->name, "空き缶");
    // A collision offset may be negative, so code using these fields must not assume that it
    // starts at 0.
    EXPECT_EQ(can->collisionX, -10);
    EXPECT_EQ(can->collisionWidth, 204);
    EXPECT_FLOAT_EQ(can->angle, 3.79f);

    const GameTargetData* fragments = data.getGameTargetDataBySerialId("10");
    ASSERT_NE(fragments, nullptr);
    EXPECT_EQ(fragments->name, "カケラBOX");
    EXPECT_EQ(fragments->frameImages,
              (Texts{"system/kakera_box01.png", "system/kakera_box02.png",
                     "system/kakera_box03.png", "system/kakera_box04.png"}));
    EXPECT_EQ(fragments->frameDurations, (Durations{2, 2, 2, 2}));
    EXPECT_EQ(fragments->collisionWidth, 244);
    EXPECT_FLOAT_EQ(fragments->angle, 5.75f);

    const GameTargetData& last = *data.gameTargets.back();
    EXPECT_EQ(last.serialId, "11");
    EXPECT_EQ(last.name, "ざっぼBOX");
    EXPECT_EQ(last.frameImages,
              (Texts{"system/dust_box_zabbo01.png", "system/dust_box_zabbo02.png",
                     "system/dust_box_zabbo03.png", "system/dust_box_zabbo04.png"}));
    EXPECT_EQ(last.frameDurations, (Durations{3, 3, 3, 3}));
    EXPECT_EQ(last.dustType, 9);
    EXPECT_EQ(last.viewWidth, 360);
    EXPECT_EQ(last.viewHeight, 334);
    EXPECT_EQ(last.collisionWidth, 260);
    EXPECT_EQ(last.collisionHeight, 240);
    EXPECT_FLOAT_EQ(last.angle, 5.25f);

    for (const GameTargetData* box : data.gameTargets) {
        EXPECT_EQ(box->baseY, 440) << box->serialId;
        EXPECT_FLOAT_EQ(box->distance, 1000.0f) << box->serialId;
        EXPECT_EQ(box->gameObjType, 0) << box->serialId;
        EXPECT_GE(box->angle, 0.0f);
        // The bound is two pi, so each angle lies within one turn and has a single form: 5.75
        // passes, while a full turn has to be written as 0.
        EXPECT_LT(box->angle, 6.283185307f);
        EXPECT_EQ(box->frameImages.size(), box->frameDurations.size()) << box->serialId;
    }
}

// Comparing whole maps also catches an unexpected dust type and a changed order of boxes within a
// type. The expected lists hold 3 + 3 + 3 + 1 + 1 = 11 ids, which accounts for every box in the
// table.
TEST(MasterDataBoxTable, EachDustClassHasItsBoxes) {
    std::map<int, Texts> boxesByType;
    for (const GameTargetData* box : loadedMasterData().gameTargets) {
        boxesByType[box->dustType].push_back(box->serialId);
    }
    const std::map<int, Texts> expected = {
        {0, {"1", "4", "7"}}, {2, {"3", "6", "9"}}, {3, {"2", "5", "8"}}, {8, {"10"}}, {9, {"11"}}};
    EXPECT_EQ(boxesByType, expected);
}

TEST(MasterDataDustTable, ChosenKindsFieldByField) {
    const MainData& data = loadedMasterData();
    Texts ids;
    for (const GameDustData* dust : data.dusts) ids.push_back(dust->serialId);
    // Compares the complete id list in order, so a new, removed or moved kind has to be entered
    // here.
    EXPECT_EQ(ids, (Texts{"d01", "d02", "d03", "d04", "d05", "d06", "k1", "k3", "k4", "k5"}));

    struct Case {
        const char* id;
        const char* name;
        const char* picture;
        int dustType;
        int cleanPoint;
        int syscoin;
        int appearWeight;
    };
    // Each picture is expected twice, as the dust image and as its icon, so one column serves both
    // checks. The fragments k1 and k5 give neither clean points nor coins.
    const Case cases[] = {
        {"d01", "空き缶", "dust/empty_can01.png", 3, 1, 5, 250},
        {"d04", "使い捨ての皿", "dust/paper_dish01.png", 0, 1, 10, 200},
        {"d06", "ペットボトル", "dust/petbottle02.png", 2, 1, 10, 200},
        {"k1", "タマハガネ", "item/kakera_tamahagane01.png", 8, 0, 0, 30},
        // The dust name of this fragment differs from its item name.
        {"k5", "謎の鉱石", "item/kakera_oriharukon01.png", 8, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const GameDustData* dust = data.getGameDustDataBySerialId(c.id);
        ASSERT_NE(dust, nullptr);
        EXPECT_EQ(dust->name, c.name);
        EXPECT_EQ(dust->images, Texts{c.picture});
        EXPECT_EQ(dust->iconImages, Texts{c.picture});
        EXPECT_EQ(dust->iconFrameDurations, Durations{4});
        EXPECT_EQ(dust->gameObjType, 1);
        EXPECT_EQ(dust->dustType, c.dustType);
        EXPECT_EQ(dust->cleanPoint, c.cleanPoint);
        EXPECT_EQ(dust->syscoin, c.syscoin);
        EXPECT_EQ(dust->appearWeight, c.appearWeight);
    }
    EXPECT_EQ(data.getItemDataBySerialId("k5")->name, "謎のカケラ");
}

TEST(MasterDataDustTable, WeightsAndClassesFitTheRestOfTheGame) {
    const MainData& data = loadedMasterData();
    // Adds up the weights of the kinds whose type is not 8; fragments take the other branch and
    // are left out of the sum.
    int ordinaryWeight = 0;
    for (const GameDustData* dust : data.dusts) {
        SCOPED_TRACE(dust->serialId);
        // Every kind has a box that accepts it.
        EXPECT_NE(data.getGameTargetDataByDustType(dust->dustType), nullptr);
        if (dust->dustType == 8) {
            // A fragment kind adds the fragment item of the same id.
            const ItemData* fragment = data.getItemDataBySerialId(dust->serialId);
            // Has to stop the test, since the item is dereferenced on the next line.
            ASSERT_NE(fragment, nullptr);
            EXPECT_EQ(fragment->itemType, 10);
        } else {
            ordinaryWeight += dust->appearWeight;
        }
    }
    // With no fragments held the field's draw list has this many entries.
    EXPECT_EQ(ordinaryWeight, 1350);
    // The gap between k1 and k3 is expected: looking up an id that is not in the table gives null.
    EXPECT_EQ(data.getGameDustDataBySerialId("k2"), nullptr);
}

// The capsules have type 9, the same as box 11 in the box table. They start with an empty
// capsuleResultId and with weight 0.
TEST(MasterDataCapsuleTable, FourLooksThatHoldNoCardYet) {
    const MainData& data = loadedMasterData();
    ASSERT_EQ(data.rareCapsules.size(), 4u);
    for (size_t i = 0; i < data.rareCapsules.size(); ++i) {
        const GameCapsuleData& capsule = *data.rareCapsules[i];
        // Builds the two-digit suffix from the position, so index 0 gives "01", id "c01" and
        // picture "capsule/cupsule01.png". The fixed leading zero works for up to nine capsules.
        const std::string number = "0" + std::to_string(i + 1);
        SCOPED_TRACE(number);
        EXPECT_EQ(capsule.serialId, "c" + number);
        EXPECT_EQ(capsule.name, "レアカプセル");
        EXPECT_EQ(capsule.images, Texts{"capsule/cupsule" + number + ".png"});
        EXPECT_EQ(capsule.gameObjType, 1);
        EXPECT_EQ(capsule.dustType, 9);
        EXPECT_EQ(capsule.cleanPoint, 0);
        EXPECT_EQ(capsule.syscoin, 0);
        EXPECT_EQ(capsule.appearWeight, 0);
        EXPECT_TRUE(capsule.iconImages.empty());
        // The icon duration is present although the icon list is empty, so the two lists do not
        // have equal length here as they do for dust.
        EXPECT_EQ(capsule.iconFrameDurations, Durations{4});
        EXPECT_TRUE(capsule.capsuleResultId.empty());
    }
}

// Card ids and capsule ids overlap, as both tables have a "c01", so an id is meaningful only
// together with its table.
TEST(MasterDataCardTable, TwelveNumberedCards) {
    const MainData& data = loadedMasterData();
    const Texts titles = {"卒業のなみだ",     "むくわれたざっぼ", "団子ラッシュ", "超くしゃみ",
                          "スイカの季節",     "トロピカル気分",   "夏の思い出",   "1リットルのアセ",
                          "ふうてんのざっぼ", "しゃしょざっぼ",   "食の尊さ",     "ミノむっさん"};
    // Guards the indexing below, which reaches card 11 and later runs through all titles.
    ASSERT_EQ(data.capsuleResults.size(), titles.size());
    const std::pair<size_t, const char*> chosen[] = {
        {0, "c01"}, {7, "c08"}, {9, "c10"}, {11, "c12"}};
    // Index and id differ by one: index 7 is "c08", whose title is 1リットルのアセ.
    for (const auto& [index, id] : chosen) {
        const CapsuleResultData& card = *data.capsuleResults[index];
        EXPECT_EQ(card.serialId, id);
        EXPECT_EQ(card.name, titles[index]);
        // Adding 1 to the id pointer skips the letter, so "c08" becomes "08" and the path ends in
        // capsule_zabbo08.png. The left part must be a std::string, because two character pointers
        // cannot be added.
        EXPECT_EQ(card.images, Texts{std::string("capsule/capsule_zabbo") + (id + 1) + ".png"});
        EXPECT_EQ(card.gameObjType, 0);
    }
    // Covers the names of all twelve cards, including those not among the chosen four.
    for (size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(data.capsuleResults[i]->name, titles[i]);
}

// The whole list is compared, so an extra line fails just as a changed or moved one does.
TEST(MasterDataCheeringLines, ThreeBaseLinesInOrder) {
    EXPECT_EQ(loadedMasterData().zabboComments,
              (Texts{"町中をキレイにしたるで", "ゴミを拾ってコインゲットや！", "その調子やで！"}));
}

}  // namespace
