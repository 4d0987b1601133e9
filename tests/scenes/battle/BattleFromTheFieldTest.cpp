// The way from the field into the battle and back, as the window's host sees it.
#include <gtest/gtest.h>

#include <sstream>

#include "bridges/HostActivity.h"
#include "engine/core/Director.h"
#include "host/DesktopHost.h"
#include "save/FieldObjData.h"
#include "save/SaveData.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameScene.h"
#include "scenes/field/FieldScene.h"
#include "ui/ModalLayer.h"

namespace {

// Follows a tap on an enemy from the field into the battle and back out, with a desktop host in
// place to see what the game asks of its window. The host is made current before the test world
// exists and taken away after it is gone. Time is moved on by the runner between taps and answers,
// and the running scene tells where the player is. A last case shows the way in being refused for
// lack of stamina.
engine::Scene* running() {
    return engine::Director::getInstance().getRunningScene();
}

struct EntryCase {
    const char* enemyId;
    // A person's detail dialog asks first; a germ starts a second after its tap.
    bool asks;
};

class BattleFromTheField : public ::testing::TestWithParam<EntryCase> {
  protected:
    // The members are already built when this body runs, and the destructor's body runs before
    // they are destroyed, so the current host never points to a dead object.
    BattleFromTheField() { HostActivity::setCurrent(&host); }
    ~BattleFromTheField() override { HostActivity::setCurrent(nullptr); }

    std::ostringstream console;
    // Built with the console, so it has to be declared after it.
    DesktopHost host{{BattleTestWorld::kAreaName, false}, console};
};

TEST_P(BattleFromTheField, TheTappedEnemyIsFoughtInTheGameViewAndTheWayBackLeavesIt) {
    BattleTestWorld world;
    FieldObjData* enemy = world.putEnemy(GetParam().enemyId);
    FieldScene* field = world.enterField();
    world.runner.advance(1);
    world.tapOnField(enemy);
    if (GetParam().asks) {
        world.runner.advance(0.5);
        // For a person the field must still be running here, waiting for the dialog; OK is what
        // lets the battle begin.
        EXPECT_EQ(running(), field);
        field->ModalLayerOnTupButton(ModalLayer::kOK, FieldScene::kTagEnemyDetail);
    }
    world.runner.advance(2);
    auto* battle = dynamic_cast<GameScene*>(running());
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->getFieldObjs().size(), 1u);
    EXPECT_EQ(battle->getFieldObjs()[0]->id, enemy->id);
    // Behind the battle the window shows the camera's street, turning with the heading.
    EXPECT_TRUE(host.isInGameView());
    EXPECT_TRUE(host.isGyroStarted());
    // The third value is the heading, and the battle's view angle must take it over unchanged
    // within the next 0.2 seconds.
    host.setGyroValues(0, 0, 1.25f);
    world.runner.advance(0.2);
    EXPECT_FLOAT_EQ(battle->getViewAngle(), 1.25f);

    // Back opens the pause dialog, Cancel there asks for the escape, and OK confirms it. The order
    // matters, as each answer belongs to the dialog opened before it.
    world.runner.pressBack();
    battle->ModalLayerOnTupButton(ModalLayer::kCancel, GameScene::kPauseDialogTag);
    battle->ModalLayerOnTupButton(ModalLayer::kOK, GameScene::kConfirmDialogTag);
    world.runner.advance(1);
    EXPECT_NE(dynamic_cast<FieldScene*>(running()), nullptr);
    // The camera view and the gyro belong to the battle alone and must both be off on the field.
    EXPECT_FALSE(host.isInGameView());
    EXPECT_FALSE(host.isGyroStarted());
}

INSTANTIATE_TEST_SUITE_P(PersonAndGerm, BattleFromTheField,
                         ::testing::Values(EntryCase{"e01", true}, EntryCase{"a01", false}));

TEST(BattleFromTheFieldStamina, TooLittleStaminaKeepsThePlayerOnTheField) {
    BattleTestWorld world;
    world.save().staminaCurrentPoint = 29;  // the police officer at level 1 needs 30
    FieldObjData* police = world.putEnemy("e01");
    FieldScene* field = world.enterField();
    world.runner.advance(1);
    world.tapOnField(police);
    world.runner.advance(0.5);
    field->ModalLayerOnTupButton(ModalLayer::kOK, FieldScene::kTagEnemyDetail);
    // The same two seconds that bring the battle up in the test above, so still being on the field
    // means a refusal and not a delay.
    world.runner.advance(2);
    EXPECT_EQ(running(), field);
}

}  // namespace
