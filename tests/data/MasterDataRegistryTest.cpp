/*
 * Tests MainData itself: how init() chooses the design size and screen kind from the frame, and
 * how the lookup methods search their tables. The lookups are tried first on small hand-made
 * tables, where duplicates, near matches and empty tables can be arranged freely. They are then
 * repeated on the loaded tables, where similar ids really do occur side by side. A lookup hands
 * back a pointer to the stored record, or null when nothing matches, so the tests compare
 * addresses as well as contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/MainData.h"
#include "data/MasterDataTestSupport.h"

namespace {

// Pairs a frame size with the design height and screen kind expected for it. The design width is
// not listed because it is 640 in each case.
struct FrameCase {
    int width;
    int height;
    int designHeight;
    int screenKind;
};

class MasterDataInitTest : public testing::TestWithParam<FrameCase> {};

TEST_P(MasterDataInitTest, PicksDesignSizeFromAspectRatio) {
    const FrameCase& c = GetParam();
    MainData data;
    // Each case starts from a fresh MainData, so no result can be left over from an earlier frame
    // size.
    data.init(c.width, c.height);
    EXPECT_EQ(data.designWidth, 640);
    EXPECT_EQ(data.designHeight, c.designHeight);
    EXPECT_EQ(data.screenKind, c.screenKind);
}

// The ratio is height divided by width. 1024 / 768 is about 1.33 and gives 854 with kind 2; 960 /
// 640 is 1.5 and gives 960 with kind 0; 1920 / 1080 is about 1.78 and gives 1136 with kind 1. The
// frames of width 1000 sit close to the two limits, where a changed comparison or float type would
// show.
INSTANTIATE_TEST_SUITE_P(
    Frames, MasterDataInitTest,
    testing::Values(FrameCase{640, 960, 960, 0},                                  // exactly 1.5
                    FrameCase{1080, 1920, 1136, 1},                               // 16:9
                    FrameCase{640, 1136, 1136, 1}, FrameCase{768, 1024, 854, 2},  // 4:3
                    FrameCase{1000, 1495, 960, 0},                                // just above 1.49
                    FrameCase{1000, 1490, 960, 0},  // float 1.49 widens to above 1.49
                    FrameCase{1000, 1489, 854, 2},
                    FrameCase{1000, 1501, 1136, 1}));  // just above 1.5

// Lookups on hand-made tables: first match in table order, whole-string compare, null when absent.
class MasterDataLookupTest : public testing::Test {
  protected:
    // Records owned by the test; the tables only point at them, as they do at loaded records.
    template <typename Record>
    Record* add() {
        // The record is allocated on its own, so the raw pointer returned stays valid when the
        // owner list grows and moves its entries.
        auto record = std::make_shared<Record>();
        owned.push_back(record);
        return record.get();
    }

    template <typename Record>
    Record* make(const std::string& id) {
        // Suits only record types keyed by serialId. Parties and events have other key fields, so
        // their tests call add() and fill in the key themselves.
        Record* record = add<Record>();
        record->serialId = id;
        return record;
    }

    // A shared_ptr<void> remembers how to destroy the type it was made from, which lets records of
    // different types share one list. It is declared before data and so destroyed after it, and
    // the raw pointers in the tables do not outlive their records.
    std::vector<std::shared_ptr<void>> owned;
    MainData data;
};

TEST_F(MasterDataLookupTest, ItemLookupReturnsFirstWholeStringMatch) {
    ItemData* first = make<ItemData>("i1");
    ItemData* duplicate = make<ItemData>("i1");
    // "i10" stands first so that a search by prefix would wrongly return it for "i1". The second
    // "i1" shows that the earlier of two equal ids wins.
    data.items = {make<ItemData>("i10"), first, duplicate};
    EXPECT_EQ(data.getItemDataBySerialId("i1"), first);
    EXPECT_EQ(data.getItemDataBySerialId("i10"), data.items[0]);
    EXPECT_EQ(data.getItemDataBySerialId("i"), nullptr);
    // Case matters, so a capital letter makes a different id.
    EXPECT_EQ(data.getItemDataBySerialId("I1"), nullptr);
    EXPECT_EQ(data.getItemDataBySerialId(""), nullptr);
}

TEST_F(MasterDataLookupTest, EmptyTablesAnswerNull) {
    EXPECT_EQ(data.getItemDataBySerialId("i1"), nullptr);
    EXPECT_EQ(data.getEnemyDataBySerialId("e01"), nullptr);
    EXPECT_EQ(data.getGameTargetDataBySerialId("1"), nullptr);
    EXPECT_EQ(data.getGameDustDataBySerialId("d01"), nullptr);
    EXPECT_EQ(data.getFamilyCharaDataBySerialId("f01"), nullptr);
    EXPECT_EQ(data.getCapsuleResultDataBySerialID("c01"), nullptr);
    EXPECT_EQ(data.getEventDataByEventID("ev01"), nullptr);
    EXPECT_EQ(data.getEnemyPartyByEnemyID("e01"), nullptr);
    // 0 is a real dust type, yet on an empty table the answer is still null.
    EXPECT_EQ(data.getGameTargetDataByDustType(0), nullptr);
}

TEST_F(MasterDataLookupTest, PartyIsFoundByLeaderNotByPartyId) {
    auto* party = add<EnemyPartyData>();
    party->partyId = "p04";
    // The two ids differ on purpose; with equal ids, a search by partyId would pass unnoticed.
    party->leaderId = "e04";
    data.enemyParties = {party};
    EXPECT_EQ(data.getEnemyPartyByEnemyID("e04"), party);
    EXPECT_EQ(data.getEnemyPartyByEnemyID("p04"), nullptr);
}

TEST_F(MasterDataLookupTest, EventIsFoundByEventId) {
    auto* first = add<MofutaEventData>();
    first->eventId = "ev01";
    auto* second = add<MofutaEventData>();
    second->eventId = "ev02";
    // The wanted event is second, so the search has to move past one that does not match.
    data.events = {first, second};
    EXPECT_EQ(data.getEventDataByEventID("ev02"), second);
    EXPECT_EQ(data.getEventDataByEventID("ev0"), nullptr);
}

TEST_F(MasterDataLookupTest, DustLookupNeverSearchesCapsules) {
    // The capsule holds the very id asked for below, so a null answer shows that its table was not
    // searched.
    data.rareCapsules = {make<GameCapsuleData>("c01")};
    data.dusts = {make<GameDustData>("d01")};
    EXPECT_EQ(data.getGameDustDataBySerialId("c01"), nullptr);
    EXPECT_EQ(data.getGameDustDataBySerialId("d01"), data.dusts[0]);
}

TEST_F(MasterDataLookupTest, BoxByDustTypeIsTheFirstOfThatType) {
    auto box = [this](const char* id, int dustType) {
        auto* target = make<GameTargetData>(id);
        target->dustType = dustType;
        return target;
    };
    // Boxes "1" and "4" share type 0, and the earlier one must be returned. Type 3 lies between
    // them, and no box has type 1.
    data.gameTargets = {box("1", 0), box("2", 3), box("4", 0)};
    EXPECT_EQ(data.getGameTargetDataByDustType(0), data.gameTargets[0]);
    EXPECT_EQ(data.getGameTargetDataByDustType(3), data.gameTargets[1]);
    EXPECT_EQ(data.getGameTargetDataByDustType(1), nullptr);
}

}  // namespace

namespace {

// Ids are unique within a table, not across tables: each lookup searches its own table only.
TEST(MasterDataLoadedLookup, SameIdInDifferentTables) {
    const MainData& data = loadedMasterData();
    ASSERT_NE(data.getEnemyDataBySerialId("e01"), nullptr);
    EXPECT_EQ(data.getEnemyDataBySerialId("e01")->name, "悪おまわり");
    EXPECT_EQ(data.getItemDataBySerialId("e01"), nullptr);

    EXPECT_EQ(data.getGameDustDataBySerialId("c01"), nullptr);
    // "c01" is a capsule card and "c1" a coin item: ids are whole strings, not numbers, so the
    // zero keeps them apart.
    EXPECT_EQ(data.getCapsuleResultDataBySerialID("c01"), data.capsuleResults.front());
    EXPECT_EQ(data.getItemDataBySerialId("c01"), nullptr);
    // The record must exist before its name is read through the pointer on the next line.
    ASSERT_NE(data.getItemDataBySerialId("c1"), nullptr);
    EXPECT_EQ(data.getItemDataBySerialId("c1")->name, "コイン×1");
    EXPECT_EQ(data.getCapsuleResultDataBySerialID("c1"), nullptr);

    // A fragment id names both an item and a dust kind.
    EXPECT_EQ(data.getGameDustDataBySerialId("k1")->name, "タマハガネ");
    EXPECT_EQ(data.getItemDataBySerialId("k1")->itemType, 10);
    EXPECT_EQ(data.getGameTargetDataBySerialId("1")->name, "燃えるゴミ");
    EXPECT_EQ(data.getGameTargetDataBySerialId("12"), nullptr);
}

TEST(MasterDataLoadedLookup, PartiesAndBoxesOfTheTables) {
    const MainData& data = loadedMasterData();
    ASSERT_NE(data.getEnemyPartyByEnemyID("e04"), nullptr);
    EXPECT_EQ(data.getEnemyPartyByEnemyID("e04")->partyId, "p04");
    ASSERT_NE(data.getEnemyPartyByEnemyID("a02"), nullptr);
    EXPECT_EQ(data.getEnemyPartyByEnemyID("a02")->partyId, "a02");
    // "a02" works above because that party and its leader share the id, whereas "p04" names a
    // party but no enemy.
    EXPECT_EQ(data.getEnemyPartyByEnemyID("p04"), nullptr);

    EXPECT_EQ(data.getGameTargetDataByDustType(0)->serialId, "1");
    // Dust types do not follow the box numbers: type 3 belongs to box "2" and type 9 to box "11",
    // while type 1 has no box and gives null.
    EXPECT_EQ(data.getGameTargetDataByDustType(3)->serialId, "2");
    EXPECT_EQ(data.getGameTargetDataByDustType(9)->serialId, "11");
    EXPECT_EQ(data.getGameTargetDataByDustType(1), nullptr);
}

TEST(MasterDataLoadedLookup, TableSizes) {
    const MainData& data = loadedMasterData();
    // The sizes depend on one another. There are as many parties as enemies, since each enemy
    // leads one, and the shelf has four entries fewer than there are items because the four coin
    // items are not sold. Adding a row to one table may therefore change two of these numbers.
    EXPECT_EQ(data.enemies.size(), 15u);
    EXPECT_EQ(data.enemyParties.size(), 15u);
    EXPECT_EQ(data.items.size(), 37u);
    EXPECT_EQ(data.shopItems.size(), 33u);
    EXPECT_EQ(data.gameTargets.size(), 11u);
    EXPECT_EQ(data.dusts.size(), 10u);
    EXPECT_EQ(data.rareCapsules.size(), 4u);
    EXPECT_EQ(data.capsuleResults.size(), 12u);
    EXPECT_EQ(data.zabboComments.size(), 3u);
}

}  // namespace
