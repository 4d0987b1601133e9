/*
 * Checks the capsule that the main game puts before the tapped dust after enough throws. The tests
 * set the capsule counter and the owned cards in the save data first, because startGame() decides
 * from them whether a capsule comes. They then flick or throw through MainGameTestWorld and read
 * back the counter, the cards and the field's objects.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "data/GameCapsuleData.h"
#include "data/MainData.h"
#include "save/FieldObjData.h"
#include "save/SaveData.h"
#include "scenes/maingame/MainGameDustView.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/MainGameTestWorld.h"

namespace {

// The cast is unchecked: it is only for objects whose gameObject is dust, the capsule included.
const GameDustData* pieceOf(const FieldObjData* obj) {
    return static_cast<const GameDustData*>(obj->gameObject);
}

// Makes ids "c01", "c02" and so on. The fixed "c0" holds for counts up to 9; a tenth would become
// "c010".
void ownCards(SaveData& save, int count) {
    for (int i = 1; i <= count; ++i) save.achievedCapsuleIDList.insert("c0" + std::to_string(i));
}

struct DueCase {
    int cardsOwned;
    int throwsSinceLast;
    bool due;
};

// Lets the test framework name the case readably when it fails.
std::ostream& operator<<(std::ostream& out, const DueCase& c) {
    return out << c.cardsOwned << " cards, " << c.throwsSinceLast << " throws";
}

class MainGameCapsuleDueTest : public testing::TestWithParam<DueCase> {};

TEST_P(MainGameCapsuleDueTest, ComesFirstOnceEnoughThrowsForTheCardsOwnedWereMade) {
    const DueCase& c = GetParam();
    MainGameTestWorld world;
    ownCards(world.save(), c.cardsOwned);
    world.save().setCapsuleCounter(c.throwsSinceLast);
    FieldObjData* tapped = world.putDust("d01");
    MainGameScene* game = world.startGame(tapped);

    const std::vector<FieldObjData*>& pieces = game->getGameObjs();
    // A due capsule is added in front and the tapped piece stays last, so there are two pieces;
    // otherwise the tapped one is both first and last.
    ASSERT_EQ(pieces.size(), c.due ? 2u : 1u);
    EXPECT_EQ(pieceOf(pieces.front())->dustType == 9, c.due);
    EXPECT_EQ(pieces.back()->id, tapped->id);
    EXPECT_EQ(game->getCurrentObj(), pieces.front());
    // The counter restarts as soon as the capsule appears, not when it is thrown.
    EXPECT_EQ(world.save().getCapsuleCounter(), c.due ? 0 : c.throwsSinceLast);
}

// The pairs sit on both sides of each limit: 10 throws with no card, 20 with one, 30 with two and
// 100 with three. Five cards still need 100.
INSTANTIATE_TEST_SUITE_P(MainGame, MainGameCapsuleDueTest,
                         testing::Values(DueCase{0, 9, false}, DueCase{0, 10, true},
                                         DueCase{1, 19, false}, DueCase{1, 20, true},
                                         DueCase{2, 29, false}, DueCase{2, 30, true},
                                         DueCase{3, 99, false}, DueCase{3, 100, true},
                                         DueCase{5, 100, true}));

TEST(MainGameCapsule, EveryThrowCountsTowardsTheNextCapsule) {
    MainGameTestWorld world;
    // 3 is below the first limit of 10, so no capsule comes and the flick throws ordinary dust.
    world.save().setCapsuleCounter(3);
    FieldObjData* first = world.putDust("d01");
    world.putDust("d02");
    world.startGame(first);
    world.flick(0, 100);
    EXPECT_EQ(world.save().getCapsuleCounter(), 4);
    // A second flick while the piece flies throws nothing more.
    world.flick(0, 100);
    EXPECT_EQ(world.save().getCapsuleCounter(), 4);
}

struct CardCase {
    const char* box;
    bool gotCard;
};

std::ostream& operator<<(std::ostream& out, const CardCase& c) {
    return out << "box " << c.box;
}

class MainGameCapsuleCardTest : public testing::TestWithParam<CardCase> {};

TEST_P(MainGameCapsuleCardTest, GivesItsCardOnlyInTheZabboBox) {
    const CardCase& c = GetParam();
    MainGameTestWorld world;
    // Ten throws with no card owned is exactly the first limit, so the current piece is a capsule.
    world.save().setCapsuleCounter(10);
    MainGameScene* game = world.startGame(world.putDust("d01"));
    const auto* capsule = static_cast<const GameCapsuleData*>(pieceOf(game->getCurrentObj()));
    // The type is checked before capsuleResultId is read, since that field belongs to capsules
    // only.
    ASSERT_EQ(capsule->dustType, 9);
    const std::string card = capsule->capsuleResultId;
    ASSERT_NE(world.master().getCapsuleResultDataBySerialID(card), nullptr);

    world.throwInto(c.box);
    EXPECT_EQ(world.save().achievedCapsuleIDList.count(card), c.gotCard ? 1u : 0u);
    // A capsule pays nothing and does not count as thrown dust.
    EXPECT_EQ(world.save().syscoinNum, 200);
    EXPECT_EQ(world.save().getDustCleanCountTotal(), 0);
    EXPECT_TRUE(game->getThrownDustCounts().empty());
}

INSTANTIATE_TEST_SUITE_P(MainGame, MainGameCapsuleCardTest,
                         testing::Values(CardCase{"11", true}, CardCase{"1", false},
                                         CardCase{"10", false}));

TEST(MainGameCapsule, TheCapsuleIsNeverTakenFromTheFieldOnTheWayBack) {
    MainGameTestWorld world;
    world.save().setCapsuleCounter(10);
    world.putDust("d01");
    world.putDust("d02");
    // A field object that lost its id reads back as 0, the capsule's id.
    world.stage->Objs.front()->id = 0;
    // Starts from the other object, so the one with id 0 is neither tapped nor thrown. Removing
    // thrown pieces by id alone would take it away, and the size would drop to 1.
    world.startGame(world.stage->Objs.back());
    world.throwInto("11");
    world.runner.pressBack();
    EXPECT_EQ(world.stage->Objs.size(), 2u);
}

}  // namespace
