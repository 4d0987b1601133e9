#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/MainGameTestWorld.h"

namespace {

engine::Scene* runningScene() {
    return engine::Director::getInstance().getRunningScene();
}

TEST(MainGameRoundTrip, ATappedPieceIsThrownAwayAndIsGoneFromTheFieldOnTheWayBack) {
    MainGameTestWorld world;
    world.putDust("d01");
    FieldObjData* paper = world.putDust("d03");
    world.enterField();
    world.tapOnField(paper);
    world.runner.advance(1.5);
    auto* game = dynamic_cast<MainGameScene*>(runningScene());
    ASSERT_NE(game, nullptr);
    world.scene = game;
    // The tapped piece is offered first, the rest of the field's dust after it.
    ASSERT_EQ(game->getGameObjs().size(), 2u);
    EXPECT_EQ(game->getCurrentObj()->id, paper->id);
    EXPECT_EQ(game->getGameObjs()[1]->id, 1);

    world.throwInto("4");
    EXPECT_EQ(game->getThrownDustCounts().at("d03"), 1);
    world.runner.pressBack();
    world.runner.advance(0.5);
    auto* field = dynamic_cast<FieldScene*>(runningScene());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getFieldStageData(), world.stage);
    ASSERT_EQ(world.stage->Objs.size(), 1u);
    EXPECT_EQ(world.stage->Objs[0]->id, 1);
    EXPECT_EQ(world.cleanRate(), 1);
    // The first right throw made today's first and the first ever ready; the field
    // announces today's first at once (paying its 50 coins) and the other after it.
    EXPECT_EQ(world.save().achievedPrizeIDList, std::set<std::string>{"e01"});
    EXPECT_EQ(world.save().readyPrizeIDList, std::set<std::string>{"a01"});
    EXPECT_EQ(world.save().syscoinNum, 200 + 5 + 50);
    world.runner.advance(1.0);
    world.runner.tap({320, 568});
    world.runner.advance(1.0);
    EXPECT_EQ(world.save().achievedPrizeIDList, (std::set<std::string>{"a01", "e01"}));
    EXPECT_EQ(world.save().syscoinNum, 200 + 5 + 50 + 50);
}

}  // namespace
