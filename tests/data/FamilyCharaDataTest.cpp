/*
 * Checks the four visiting characters that ObjectLoaderForFamilyChara adds to MainData. The
 * fixture loads them afresh before each test; one test then applies the common rules to all four,
 * and the others compare chosen characters, looked up by serial id, with exact values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MainData.h"
#include "data/ObjectLoaderForFamilyChara.h"

namespace {

class FamilyCharaDataTest : public testing::Test {
  protected:
    // Runs on a default-constructed MainData without a call to init, so these expectations involve
    // no screen size.
    void SetUp() override { ObjectLoaderForFamilyChara::loadFamilyChara(&data); }
    MainData data;
};

TEST_F(FamilyCharaDataTest, FourVisitorsInOrder) {
    // Must be fatal, because the loop below indexes familyCharas by the length of ids.
    ASSERT_EQ(data.familyCharas.size(), 4u);
    const std::vector<std::string> ids = {"f01", "f02", "f03", "f04"};
    const std::vector<std::string> names = {"おばはん", "次女", "長女", "長男"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const FamilyCharaData& chara = *data.familyCharas[i];
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(chara.serialId, ids[i]);
        EXPECT_EQ(chara.name, names[i]);
        EXPECT_EQ(chara.gameObjType, 4);
        // Durations and images are paired by index, as are weights and bonus items, so an entry
        // added to one list needs its partner in the other.
        EXPECT_EQ(chara.frameDurations.size(), chara.images.size());
        EXPECT_EQ(chara.bonusItemWeights.size(), chara.bonusItemIDs.size());
        // The last line always tells the player how to get the item.
        EXPECT_EQ(chara.comments.back(), "ざっぼ『画面をタップするとアイテムがもらえるでー』");
    }
}

TEST_F(FamilyCharaDataTest, SecondDaughterFieldByField) {
    const FamilyCharaData& jijo = *data.getFamilyCharaDataBySerialId("f02");
    EXPECT_EQ(jijo.images,
              (std::vector<std::string>{"chara/jijo_default01.png", "chara/jijo_default02.png",
                                        "chara/jijo_default01.png", "chara/jijo_default02.png"}));
    // The first picture gets 12 and the remaining three get 1 each; pictures repeat in the list so
    // that every step has its own duration.
    EXPECT_EQ(jijo.frameDurations, (std::vector<int>{12, 1, 1, 1}));
    EXPECT_EQ(jijo.comments,
              (std::vector<std::string>{"次女『・・・・・・』", "次女『これ、あげる。』",
                                        "ざっぼ『画面をタップするとアイテムがもらえるでー』"}));
    EXPECT_EQ(jijo.bonusItemIDs, (std::vector<std::string>{"i1", "i2", "i3", "i4"}));
    EXPECT_EQ(jijo.bonusItemWeights, (std::vector<int>{20, 10, 1, 5}));
}

// List order counts in these comparisons: the eldest son's items start with i5, and its weight of
// 10 comes first, while i2 in third place goes with 5.
TEST_F(FamilyCharaDataTest, AuntAndEldestSon) {
    const FamilyCharaData& obahan = *data.getFamilyCharaDataBySerialId("f01");
    EXPECT_EQ(obahan.images, std::vector<std::string>{"chara/obahan_bonus01.png"});
    EXPECT_EQ(obahan.frameDurations, std::vector<int>{100});
    EXPECT_EQ(obahan.comments.front(), "おばはん『がんばってるみたいやから差し入れや。』");
    EXPECT_EQ(obahan.bonusItemIDs, (std::vector<std::string>{"i1", "i2", "c2", "c3", "c4"}));
    EXPECT_EQ(obahan.bonusItemWeights, (std::vector<int>{20, 10, 10, 10, 10}));

    const FamilyCharaData& chounan = *data.getFamilyCharaDataBySerialId("f04");
    EXPECT_EQ(chounan.comments.front(), "長男『お父さんのために持ってきたよ！』");
    EXPECT_EQ(chounan.bonusItemIDs, (std::vector<std::string>{"i5", "i1", "i2", "c2", "c3"}));
    EXPECT_EQ(chounan.bonusItemWeights, (std::vector<int>{10, 10, 5, 10, 10}));
}

}  // namespace
