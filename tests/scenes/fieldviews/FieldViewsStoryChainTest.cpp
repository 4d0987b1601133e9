#include <gtest/gtest.h>

#include "data/GameObject.h"
#include "net/CommonWaitingLayer.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldTestWorld.h"

namespace {

// Taps every line of the running event short until `done` holds, at most a few minutes.
template <class Done>
void tapThrough(FieldTestWorld& world, Done done) {
    for (int i = 0; i < 600 && !done(); ++i) {
        world.runner.tap({320, 700});
        world.runner.advance(0.2);
    }
}

// Ids are unique within a stage: a later object of the same kind has another.
bool onField(FieldTestWorld& world, int objectId) {
    for (const FieldObjData* object : world.stage()->Objs) {
        if (object->id == objectId) return true;
    }
    return false;
}

TEST(FieldViewsStoryChain, ThePolicemansChaseLeadsIntoTheGermsStoryAndItsEnemy) {
    FieldTestWorld world;
    SaveData& save = world.save();
    save.finishedEventIDList = {"ev01"};
    save.availableEventIDList = {"ev01", "ev02", "ev03"};
    FieldScene* field = world.enterField(world.stage());
    auto* player =
        static_cast<FieldEventMainLayer*>(field->getChildByTag(FieldScene::kTagEventLayer));
    auto* waiting = static_cast<CommonWaitingLayer*>(field->getChildByTag(FieldScene::kTagWaiting));
    ASSERT_EQ(player->getEventId(), "ev02");

    tapThrough(world, [&] { return player->getEventId() == "ev03"; });
    ASSERT_EQ(player->getEventId(), "ev03");
    EXPECT_TRUE(field->isEventPlayingNow());
    EXPECT_TRUE(waiting->isVisible());
    EXPECT_FALSE(player->isVisible());
    EXPECT_EQ(save.finishedEventIDList.count("ev03"), 1u);

    world.runner.advance(2.05);
    EXPECT_FALSE(waiting->isVisible());
    EXPECT_TRUE(player->isVisible());
    EXPECT_FALSE(player->isPlayingNow());
    world.runner.advance(1.0);
    EXPECT_TRUE(player->isPlayingNow());

    tapThrough(world, [&] { return !field->isEventPlayingNow(); });
    EXPECT_FALSE(field->isEventPlayingNow());
    ASSERT_EQ(world.stage()->Objs.size(), 1u);
    EXPECT_EQ(world.stage()->Objs.front()->gameObject->serialId, "a01");
    const int germ = world.stage()->Objs.front()->id;

    // The how-to page that points at the germ may be read as long as the player likes.
    engine::Node* page = field->getChildByTag(FieldScene::kTagHowto);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    world.runner.advance(60);
    EXPECT_TRUE(onField(world, germ));

    // The story's germ does not age: a minute of play after the page is closed, it still
    // waits for the player.
    world.runner.tap({320, 700});
    world.runner.advance(0.1);
    EXPECT_EQ(field->getChildByTag(FieldScene::kTagHowto), nullptr);
    EXPECT_FALSE(field->isGamePaused());
    world.runner.advance(60);
    EXPECT_TRUE(onField(world, germ));
}

}  // namespace
