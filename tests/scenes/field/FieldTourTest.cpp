// A new player's first round, as a person would play it: the title, the field of the area the
// host reports, the opening story tapped through, its visitor waiting while away, and the back
// key to the title.
#include <gtest/gtest.h>

#include <algorithm>

#include "bridges/LocationNativeBridge.h"
#include "data/GameObject.h"
#include "engine/core/Director.h"
#include "engine/core/WallClock.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldTestWorld.h"
#include "scenes/title/TopMainLayer.h"
#include "scenes/title/TopScene.h"
#include "ui/HowtoDispLayer.h"

namespace {

engine::Scene* running() {
    return engine::Director::getInstance().getRunningScene();
}

}  // namespace

TEST(FieldTour, TitleToFieldThroughTheOpeningStoryAndBack) {
    FieldTestWorld world;
    auto* title = dynamic_cast<TopScene*>(running());
    ASSERT_NE(title, nullptr);
    const engine::Rect start =
        static_cast<TopMainLayer*>(title->getChildByTag(TopScene::kTagMainLayer))
            ->getButtonRect(TopMainLayer::kTagStart);
    world.runner.tap({start.getMidX(), start.getMidY()});
    world.runner.advance(1);
    auto* field = dynamic_cast<FieldScene*>(running());
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->isAreaKnown());

    LocationNativeBridge::getCurrentLocationResult("渋谷区");
    world.runner.advance(0.5);
    FieldStageData* stage = world.save().getFieldStageDataByAreaName("渋谷区");
    ASSERT_EQ(field->getFieldStageData(), stage);
    ASSERT_TRUE(field->isEventPlayingNow());
    auto* story =
        static_cast<FieldEventMainLayer*>(field->getChildByTag(FieldScene::kTagEventLayer));
    EXPECT_EQ(story->getEventId(), "ev01");

    // Each tap ends the line shown; the story is over after its last line.
    for (int tap = 0; tap < 40 && field->isEventPlayingNow(); ++tap) {
        world.runner.tap({320, 120});
        world.runner.advance(0.5);
    }
    ASSERT_FALSE(field->isEventPlayingNow());
    EXPECT_FALSE(story->isVisible());
    world.runner.advance(0.5);
    auto* howto = dynamic_cast<HowtoDispLayer*>(field->getChildByTag(FieldScene::kTagHowto));
    ASSERT_NE(howto, nullptr);
    EXPECT_EQ(howto->getHowtoId(), "4");
    world.runner.tap({320, 568});
    EXPECT_EQ(field->getChildByTag(FieldScene::kTagHowto), nullptr);

    // The family member the story put there waits for the player, so the field stays full:
    // ten minutes away bring nothing more.
    world.runner.advance(12);
    EXPECT_EQ(stage->Objs.size(), 10u);
    world.runner.moveClock(600);
    world.runner.advance(1.2);
    EXPECT_EQ(stage->Objs.size(), 10u);
    EXPECT_EQ(std::count_if(stage->Objs.begin(), stage->Objs.end(),
                            [](const FieldObjData* object) {
                                return object->gameObject->gameObjType ==
                                       FieldScene::kObjTypeFamily;
                            }),
              1);

    world.runner.pressBack();
    world.runner.advance(1);
    auto* back = dynamic_cast<TopScene*>(running());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getMode(), TopScene::kModeFromField);
}
