/*
 * Drives the field scene inside a whole game on the headless runner and checks what time away,
 * steps, taps, story events, items and stored data do to it. Each test builds a world and enters
 * the field, with changes to the save made first where the set-up must see them. It then lets time
 * pass or calls the scene directly, and reads results from the save, the stage's object list and
 * the icons. Many tests skip the story so that no event covers the field, and some pause it so
 * that only their own calls change it. Hosts are declared before the world, so they outlive it.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "bridges/HostActivity.h"
#include "bridges/LocationNativeBridge.h"
#include "data/AppSysUtil.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/core/WallClock.h"
#include "engine/input/TouchPhase.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/platform/SettingsStore.h"
#include "host/BuildSettings.h"
#include "host/ImobileSdkAds.h"
#include "net/CommonWaitingLayer.h"
#include "save/DuvConverter.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldObjIconView.h"
#include "scenes/field/FieldObjPlaceLayer.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldTestWorld.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/title/TopScene.h"
#include "ui/AreaCleanRatePanel.h"
#include "ui/GameHeaderLayer.h"
#include "ui/ModalLayer.h"
#include "util/LocalizedString.h"

namespace {

int countOfType(const FieldStageData& stage, int type) {
    int count = 0;
    // The comparison adds one or nothing. In the tests below 1 is dust, 2 and 3 are kinds of enemy
    // and 4 is the visitor.
    for (const FieldObjData* object : stage.Objs) count += object->gameObject->gameObjType == type;
    return count;
}

// This is the place layer's own list and not a copy, so a reference kept by a test changes as
// icons come and go. Callers of front() must first be sure that the field has an object.
const std::vector<FieldObjIconView*>& iconsOf(FieldScene* field) {
    return field->getMainLayer()->getPlaceLayer()->getFieldObjIcons();
}

// Read through the engine's clock, because the first interval test compares the stored time with
// it to the second.
int64_t now() {
    return engine::WallClock::getInstance().nowSeconds();
}

// A piece of the first dust kind standing at (x, y), with its icon.
FieldObjData* putDust(FieldTestWorld& world, FieldScene* field, int x, int y) {
    // The field must have been entered with a stage, since the id and the list below come from its
    // stage data.
    auto* object = new FieldObjData();
    GameDustData* dust = world.app.mainData->dusts.front();
    object->gameObject = dust;
    object->iconImages = dust->iconImages;
    object->iconFrameDurations = dust->iconFrameDurations;
    // With -1 the object has no last step, so it stays however long a test runs.
    object->dispCountMax = -1;
    object->posx = x;
    object->posy = y;
    // The id comes from the stage's own sequence. The object needs both a record in the stage's
    // list and an icon, because tests count the first and taps find the second.
    object->id = field->getFieldStageData()->getFieldObjNextSeqNo();
    field->getFieldStageData()->Objs.push_back(object);
    field->getMainLayer()->createFieldObjIcon(object);
    return object;
}

// A host that offers (or has no) video ad while it lives.
struct VideoHost : HostActivity {
    // The destructor sets the current host to null and does not bring back an earlier one, so two
    // hosts must not be alive at once.
    explicit VideoHost(bool available) : available(available) { HostActivity::setCurrent(this); }
    ~VideoHost() override { HostActivity::setCurrent(nullptr); }
    std::optional<bool> isAvailableMaioAd() override { return available; }
    bool available;
};

}  // namespace

TEST(FieldSceneInterval, FirstStepWithoutAStoredTimeOnlyStoresIt) {
    FieldTestWorld world;
    world.skipStory();
    // Zero stands for no stored time. Taken as a real time it would count as a very long absence,
    // filling both the stamina and the field.
    world.save().filedObjAppearedTime = 0;
    world.save().staminaCurrentPoint = 50;
    world.enterField(world.stage());
    world.steps(1);
    EXPECT_EQ(world.save().filedObjAppearedTime, now());

    // Fifteen steps are about a second and a half, well under the ten seconds that bring a first
    // point of stamina or an object.
    world.steps(15);
    EXPECT_EQ(world.save().staminaCurrentPoint, 50);
    EXPECT_TRUE(world.stage()->Objs.empty());
}

TEST(FieldSceneInterval, AnHourAwayRecoversAllStaminaAndFillsTheField) {
    FieldTestWorld world;
    world.skipStory();
    // An hour gives 3600 / 10 = 360 percent of recovery, capped at the maximum, and asks for 36
    // objects, of which the field takes ten.
    world.save().filedObjAppearedTime = now() - 3600;
    world.save().staminaCurrentPoint = 20;
    world.enterField(world.stage());
    world.steps(11);
    EXPECT_EQ(world.save().staminaCurrentPoint, world.save().staminaMaxPoint);
    EXPECT_EQ(world.stage()->Objs.size(), 10u);
    EXPECT_EQ(iconsOf(dynamic_cast<FieldScene*>(engine::Director::getInstance().getRunningScene()))
                  .size(),
              10u);
}

TEST(FieldSceneInterval, TimeInAGameSceneCountsNothing) {
    FieldTestWorld world;
    world.skipStory();
    world.save().filedObjAppearedTime = now() - 3600;
    world.save().staminaCurrentPoint = 20;
    // The stored time and the stamina are those of the test above. Only the entry differs, and it
    // alone must keep the hour from being credited.
    world.enterField(world.stage(), FieldScene::kEntryMainGame);
    world.steps(11);
    EXPECT_EQ(world.save().staminaCurrentPoint, 20);
    EXPECT_TRUE(world.stage()->Objs.empty());
}

TEST(FieldSceneInterval, TwentyFiveSecondsOnAnEmptyFieldBringOneObject) {
    FieldTestWorld world;
    world.skipStory();
    // On an empty field 25 / 10 gives 2, and 25 / 20 in whole numbers gives the one object.
    world.save().filedObjAppearedTime = now() - 25;
    world.enterField(world.stage());
    world.steps(11);
    EXPECT_EQ(world.stage()->Objs.size(), 1u);
}

TEST(FieldSceneObjects, TheFirstFillGivesOneFamilyMemberAndNineDustInDistinctCells) {
    // Cells are chosen at random, so one seed could miss a collision by luck.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        FieldTestWorld world(seed);
        world.skipStory();
        FieldScene* field = world.enterField(world.stage());
        // Paused, so that the timed check cannot add objects between the direct calls.
        field->gamePause();
        field->putNewFieldObject(10, 1);
        const FieldStageData& stage = *world.stage();
        ASSERT_EQ(stage.Objs.size(), 10u) << "seed " << seed;
        EXPECT_EQ(countOfType(stage, 4), 1) << "seed " << seed;
        EXPECT_EQ(countOfType(stage, 1), 9) << "seed " << seed;
        std::set<std::pair<int, int>> cells;
        // The set drops equal positions, so ten entries mean that no two objects share a cell.
        for (const FieldObjData* object : stage.Objs) cells.insert({object->posx, object->posy});
        EXPECT_EQ(cells.size(), 10u) << "seed " << seed;

        // The field is full at ten: one more request must leave neither a record nor an icon
        // behind.
        field->putNewFieldObject(1, 0);
        EXPECT_EQ(stage.Objs.size(), 10u);
        EXPECT_EQ(iconsOf(field).size(), 10u);
    }
}

TEST(FieldSceneObjects, AnEnemyLeavesWithItsRecordOnItsHundredAndFirstStep) {
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    field->gamePause();
    // Naming the enemy takes the random choice out of the test.
    field->putNewFieldObject(1, 2, "e01");
    ASSERT_EQ(countOfType(*world.stage(), 2), 1);

    // The pause holds only the timed steps; a direct call still counts. The enemy is therefore
    // exactly one hundred steps old after the loop, and the next call removes its record and its
    // icon together.
    for (int step = 0; step < 100; ++step) field->checkFieldObjAction();
    EXPECT_EQ(world.stage()->Objs.size(), 1u);
    field->checkFieldObjAction();
    EXPECT_TRUE(world.stage()->Objs.empty());
    EXPECT_TRUE(iconsOf(field).empty());
}

TEST(FieldSceneObjects, APausedFieldHoldsTheEnemysCount) {
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    field->gamePause();
    field->putNewFieldObject(1, 2, "e01");  // not the enemy a new player meets by chance
    ASSERT_EQ(countOfType(*world.stage(), 2), 1);
    FieldObjIconView* icon = iconsOf(field).front();

    // Thirty seconds are about 300 steps, three times what an enemy stays, so a count that ran on
    // during the pause could not go unnoticed.
    world.runner.advance(30);
    EXPECT_EQ(icon->getAliveCount(), 0);
    ASSERT_EQ(world.stage()->Objs.size(), 1u);

    field->gameResume();
    // Nine seconds are about 90 steps, short of the hundred; two more bring it to about 110, past
    // the step on which it leaves. The icon goes with the enemy, so the pointer must not be used
    // after that.
    world.runner.advance(9);
    EXPECT_EQ(countOfType(*world.stage(), 2), 1);
    world.runner.advance(2);
    EXPECT_EQ(countOfType(*world.stage(), 2), 0);
}

TEST(FieldSceneTouch, WhereTwoIconsOverlapTheHigherOneIsTapped) {
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    // A square reaches 40 points to each side of its centre. The lower one covers heights 294 to
    // 374 and the higher one 358 to 438, so a tap at 366 lies in both.
    putDust(world, field, 142, 334);
    FieldObjData* higher = putDust(world, field, 142, 398);
    world.runner.tap({150, 366});  // inside both squares
    ASSERT_NE(field->getSelectedIcon(), nullptr);
    EXPECT_EQ(field->getSelectedIcon()->getObjData(), higher);
    EXPECT_TRUE(field->isGamePaused());
}

TEST(FieldSceneTouch, ADragOfMoreThanTwentyPointsNeverSelects) {
    struct DragCase {
        engine::Vec2 move;
        bool selects;
    };
    // Each axis is measured by itself: the diagonal of 20.9 by 20.9 is almost 30 points long and
    // still selects, while 21 on one axis does not. In the last case the small move on the other
    // axis does not help.
    const DragCase cases[] = {
        {{20, 0}, true},  {{0, -20}, true},  {{20.9f, 20.9f}, true},
        {{21, 0}, false}, {{0, -21}, false}, {{-25, 3}, false},
    };
    // One world serves all the cases, so each must end with nothing selected. A selection left
    // over would make the field ignore the next touch.
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    putDust(world, field, 266, 462);
    for (const DragCase& c : cases) {
        const engine::Vec2 start(266, 462);
        world.runner.touch(engine::TouchPhase::Began, start);
        world.runner.touch(engine::TouchPhase::Moved, start + c.move);
        world.runner.touch(engine::TouchPhase::Ended, start + c.move);
        EXPECT_EQ(field->getSelectedIcon() != nullptr, c.selects) << c.move.x << ", " << c.move.y;
        field->ModalLayerOnTupButton(1, FieldScene::kTagEnemyDetail);  // cancel: deselects
    }
}

TEST(FieldSceneTouch, ASecondTapWhileOneIsSelectedIsIgnored) {
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    FieldObjData* first = putDust(world, field, 80, 270);
    // The second piece stands far from the first, so its tap could only be refused because of the
    // selection and not because it missed.
    putDust(world, field, 576, 526);
    world.runner.tap({80, 270});
    world.runner.tap({576, 526});
    ASSERT_NE(field->getSelectedIcon(), nullptr);
    EXPECT_EQ(field->getSelectedIcon()->getObjData(), first);
}

TEST(FieldSceneTouch, TheBackKeyLeavesForTheTitleExceptDuringAStoryEvent) {
    {
        FieldTestWorld world;  // a new player: the first event plays
        FieldScene* field = world.enterField(world.stage());
        ASSERT_TRUE(field->isEventPlayingNow());
        world.runner.pressBack();
        // A second is time enough for a change of scene to show, had the key started one.
        world.runner.advance(1);
        EXPECT_EQ(engine::Director::getInstance().getRunningScene(), field);
    }
    {
        FieldTestWorld world;
        world.skipStory();
        world.enterField(world.stage());
        world.runner.pressBack();
        world.runner.advance(1);
        auto* title = dynamic_cast<TopScene*>(engine::Director::getInstance().getRunningScene());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getMode(), TopScene::kModeFromField);
    }
}

TEST(FieldSceneStory, TheFieldSetUpOffersTheNextStoryEvent) {
    struct StoryCase {
        const char* name;
        std::set<std::string> finished;
        std::set<std::string> available;
        std::set<std::string> defeated;
        const char* shown;  // nullptr: none
    };
    // An event is shown when the one before it is finished and its own condition holds. After ev03
    // the field waits until a01 is beaten, and after ev04 the case has e01 beaten as well. In the
    // last case ev02 is not available yet, because that comes with entering the dust game.
    const StoryCase cases[] = {
        {"new player", {}, {}, {}, "ev01"},
        {"a01 beaten", {"ev01", "ev02", "ev03"}, {"ev01", "ev02", "ev03"}, {"a01"}, "ev04"},
        {"e01 beaten",
         {"ev01", "ev02", "ev03", "ev04"},
         {"ev01", "ev02", "ev03", "ev04"},
         {"a01", "e01"},
         "ev05"},
        {"a01 not yet beaten", {"ev01", "ev02", "ev03"}, {"ev01", "ev02", "ev03"}, {}, nullptr},
        {"dust game not yet entered", {"ev01"}, {"ev01"}, {}, nullptr},
    };
    for (const StoryCase& c : cases) {
        FieldTestWorld world;
        // The story is not skipped here, since the three sets must be exactly those of the case.
        // They are set before entering because the field picks its event during set-up.
        world.save().finishedEventIDList = c.finished;
        world.save().availableEventIDList = c.available;
        world.save().defeatedEnemies = c.defeated;
        FieldScene* field = world.enterField(world.stage());
        EXPECT_EQ(field->isEventPlayingNow(), c.shown != nullptr) << c.name;
        if (c.shown != nullptr) {
            // An event is put on the finished list when it starts and not when it ends, so the
            // list already tells which one is playing.
            EXPECT_EQ(world.save().finishedEventIDList.count(c.shown), 1u) << c.name;
        } else {
            EXPECT_EQ(world.save().finishedEventIDList, c.finished) << c.name;
        }
    }
}

TEST(FieldSceneStory, TheFirstVisitFillsTheFieldBeforeTheOpeningEvent) {
    FieldTestWorld world;
    // No steps are asked for afterwards: the objects and the event must both come from entering
    // the field.
    world.enterField(world.stage());
    EXPECT_EQ(world.save().finishedEventIDList.count("ev01"), 1u);
    EXPECT_EQ(countOfType(*world.stage(), 4), 1);
    EXPECT_EQ(countOfType(*world.stage(), 1), 9);
}

TEST(FieldSceneArea, WithoutAnAreaTheHeaderSaysSoAndTheDialogReturnsEveryTwelveSeconds) {
    FieldTestWorld world;
    world.skipStory();
    // No stage means that the player's area is not known; the error sent next is what the header
    // has to show.
    FieldScene* field = world.enterField(nullptr);
    LocationNativeBridge::getCurrentLocationResultError(1);
    auto* header = static_cast<GameHeaderLayer*>(field->getChildByTag(FieldScene::kTagHeader));
    auto* name = static_cast<engine::Label*>(
        header->getCleanRatePanel()->getChildByTag(AreaCleanRatePanel::kAreaNameTag));
    EXPECT_EQ(name->getString(), LocalizedString("LocationErrUnavailable", "?"));

    auto* dialog = static_cast<ModalLayer*>(field->getChildByTag(FieldScene::kTagErrDialog));
    // 11.5 seconds stay short of the twelve, and one more second passes them.
    world.runner.advance(11.5);
    EXPECT_FALSE(dialog->isVisible());
    world.runner.advance(1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(field->getErrModalType(), FieldScene::kErrNoArea);

    // Closing the dialog starts the wait anew, so it is back 12.2 seconds later although the area
    // is still missing.
    dialog->menuCloseCallback(nullptr, ModalLayer::kOK);
    EXPECT_FALSE(dialog->isVisible());
    world.runner.advance(12.2);
    EXPECT_TRUE(dialog->isVisible());

    // An area that arrives at last closes the dialog and sets the field up.
    LocationNativeBridge::getCurrentLocationResult("目黒区");
    EXPECT_FALSE(dialog->isVisible());
    // Compared as pointers: the field must work on the save's own stage data, or its changes would
    // be missing from the next save.
    EXPECT_EQ(field->getFieldStageData(), world.save().getFieldStageDataByAreaName("目黒区"));
    EXPECT_EQ(name->getString(), "目黒区");
}

TEST(FieldSceneObjects, AnEnemysHundredStepsCountOnlyWhileTheFieldIsInPlay) {
    struct Cover {
        const char* name;
        void (*show)(FieldScene*);
        void (*hide)(FieldScene*);
    };
    // Each entry pairs a call that covers the field with the one that brings it back into play.
    // The ASSERT in the last entry leaves only its lambda, so a failure there is recorded but the
    // loop goes on.
    const Cover covers[] = {
        {"how-to page", [](FieldScene* f) { f->dispHowtoLayer("4"); },
         [](FieldScene* f) { f->HowtoDispLayerOnTupped("4"); }},
        {"error dialog", [](FieldScene* f) { f->dispErrModal(FieldScene::kErrStaminaShort); },
         [](FieldScene* f) {
             static_cast<ModalLayer*>(f->getChildByTag(FieldScene::kTagErrDialog))
                 ->disappearAction();
         }},
        {"wait for the server",
         [](FieldScene* f) {
             static_cast<CommonWaitingLayer*>(f->getChildByTag(FieldScene::kTagWaiting))
                 ->appearAction();
         },
         [](FieldScene* f) {
             static_cast<CommonWaitingLayer*>(f->getChildByTag(FieldScene::kTagWaiting))
                 ->disappearAction();
         }},
        {"story event", [](FieldScene* f) { ASSERT_TRUE(f->showEvent("ev06", 0)); },
         [](FieldScene* f) { f->FieldEventMainLayerFinishEvent("ev06"); }},
    };
    for (const Cover& cover : covers) {
        FieldTestWorld world;
        world.skipStory();
        // Makes ev06 available for the story case, which asserts that showEvent accepts it.
        world.save().availableEventIDList.insert("ev06");
        FieldScene* field = world.enterField(world.stage());
        world.runner.advance(0.05);
        // Entering may have put objects down. They are cleared so that the first icon is surely
        // the enemy's.
        field->removeFieldAllObjs();
        field->putNewFieldObject(1, 2, "e01");
        ASSERT_EQ(countOfType(*world.stage(), 2), 1) << cover.name;
        FieldObjIconView* icon = iconsOf(field).front();

        cover.show(field);
        // Three times an enemy's stay passes under the cover, and its count must not have moved
        // from zero.
        world.runner.advance(30);
        EXPECT_EQ(icon->getAliveCount(), 0) << cover.name;
        ASSERT_EQ(countOfType(*world.stage(), 2), 1) << cover.name;

        cover.hide(field);
        // 9.5 seconds are about 95 steps, and one more second makes about 105. The enemy therefore
        // gets its full hundred steps after the cover is gone, with nothing taken off for the time
        // before.
        world.runner.advance(9.5);
        EXPECT_EQ(countOfType(*world.stage(), 2), 1) << cover.name;
        world.runner.advance(1.0);
        EXPECT_EQ(countOfType(*world.stage(), 2), 0) << cover.name;
    }
}

TEST(FieldSceneStory, TheEndOfAnEventPutsItsEnemyOnAClearedField) {
    const std::pair<const char*, const char*> cases[] = {{"ev03", "a01"}, {"ev04", "e01"}};
    for (const auto& [event, enemy] : cases) {
        FieldTestWorld world;
        world.skipStory();
        FieldScene* field = world.enterField(world.stage());
        field->gamePause();
        // Five objects go down first, so that the single one left afterwards shows that the field
        // was cleared.
        field->putNewFieldObject(5, 1);
        field->FieldEventMainLayerFinishEvent(event);
        ASSERT_EQ(world.stage()->Objs.size(), 1u) << event;
        EXPECT_EQ(world.stage()->Objs.front()->gameObject->serialId, enemy);
        EXPECT_EQ(iconsOf(field).size(), 1u);
        EXPECT_FALSE(field->isEventPlayingNow());
    }
}

// The visitor of the first field and the enemies the story's ends leave: the story points at
// them, so they wait however long the player takes, in play and in the stored field.
TEST(FieldSceneStory, WhatTheStoryPutsOnTheFieldNeverLeavesByItself) {
    struct Case {
        const char* name;
        void (*place)(FieldScene*);
        int type;
    };
    // The type is used to find the object again and also marks the first case, which is the only
    // one with type 4.
    const Case cases[] = {
        // The opening story plays to its end over the field it filled.
        {"the first field's visitor",
         [](FieldScene* f) {
             auto* player =
                 static_cast<FieldEventMainLayer*>(f->getChildByTag(FieldScene::kTagEventLayer));
             ASSERT_TRUE(player->isPlayingNow());
             player->finishEvent();
         },
         4},
        {"the germ after ev03", [](FieldScene* f) { f->FieldEventMainLayerFinishEvent("ev03"); },
         3},
        {"the policeman after ev04",
         [](FieldScene* f) { f->FieldEventMainLayerFinishEvent("ev04"); }, 2},
    };
    for (const Case& c : cases) {
        FieldTestWorld world;
        // The visitor comes with a new player's first field, so that case must keep the story; the
        // others need it out of the way.
        if (c.type != 4) world.skipStory();
        FieldScene* field = world.enterField(world.stage());
        world.runner.advance(2.5);
        c.place(field);
        // Away with the how-to page the end opened: the field is in play.
        for (const char* page : {"4", "5"}) field->HowtoDispLayerOnTupped(page);
        ASSERT_EQ(countOfType(*world.stage(), c.type), 1) << c.name;
        // Without this check the wait below would prove nothing, because a paused field does not
        // count steps at all.
        ASSERT_FALSE(field->isGamePaused()) << c.name;
        // Sixty seconds are about 600 steps, six times what an ordinary enemy stays.
        world.runner.advance(60);
        ASSERT_EQ(countOfType(*world.stage(), c.type), 1) << c.name;
        // Searched by type, since other objects may be on the field too and the order of the list
        // says nothing about them.
        const FieldObjData* waiting = nullptr;
        for (const FieldObjData* object : world.stage()->Objs) {
            if (object->gameObject->gameObjType == c.type) waiting = object;
        }
        std::string stored;
        // The endless stay must also be in the stored text, or the object would start to count
        // down after the next load.
        waiting->appendSerialized(stored);
        EXPECT_NE(stored.find(R"("dispCountMax":"-1")"), std::string::npos) << stored;
    }
}

TEST(FieldSceneStory, TheFirstLookAtE02TellsItsStoryOnce) {
    FieldTestWorld world;
    // The first five events are done, which leaves ev06 as the one that the tap on e02 can start.
    for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05"}) {
        world.save().finishedEventIDList.insert(id);
        world.save().availableEventIDList.insert(id);
    }
    FieldScene* field = world.enterField(world.stage());
    field->putNewFieldObject(1, 2, "e02");
    const FieldObjData* enemy = world.stage()->Objs.front();
    auto* dialog = static_cast<ModalLayer*>(field->getChildByTag(FieldScene::kTagEnemyDetail));

    // An icon is centred on its record's position, so the record is enough to aim the tap.
    world.runner.tap({static_cast<float>(enemy->posx), static_cast<float>(enemy->posy)});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(field->isEventPlayingNow());
    EXPECT_EQ(world.save().finishedEventIDList.count("ev06"), 1u);

    world.runner.advance(60);  // the story plays to its end over the dialog
    ASSERT_FALSE(field->isEventPlayingNow());
    // The cancel also drops the selection. Without it the second tap would be ignored, and the
    // story's silence would prove nothing.
    dialog->menuCloseCallback(nullptr, ModalLayer::kCancel);
    EXPECT_EQ(field->getSelectedIcon(), nullptr);
    world.runner.tap({static_cast<float>(enemy->posx), static_cast<float>(enemy->posy)});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(field->isEventPlayingNow());
}

TEST(FieldSceneTouch, ATappedPieceOfDustLeadsToTheDustGameAndUnlocksTheNextStory) {
    FieldTestWorld world;
    world.save().finishedEventIDList = {"ev01"};
    world.save().availableEventIDList = {"ev01"};
    FieldScene* field = world.enterField(world.stage());
    putDust(world, field, 80, 270);
    world.runner.tap({80, 270});
    // The change of scene comes with a delay: after 0.9 seconds the field must still be running,
    // and after 1.9 the game has taken its place.
    world.runner.advance(0.9);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), field);
    world.runner.advance(1);
    EXPECT_NE(dynamic_cast<MainGameScene*>(engine::Director::getInstance().getRunningScene()),
              nullptr);
    // Entering the dust game makes both ev02 and ev03 available at once; ev01 stays in the set.
    EXPECT_EQ(world.save().availableEventIDList, (std::set<std::string>{"ev01", "ev02", "ev03"}));
}

TEST(FieldSceneItems, TheMalletCallsItsObjectsOntoTheFieldAndIsUsedUp) {
    struct MalletCase {
        int objectsBefore;
        size_t objectsAfter;
    };
    // The mallet "i4" calls five objects; the field never holds more than ten.
    const MalletCase cases[] = {{0, 5}, {8, 10}};
    for (const MalletCase& c : cases) {
        FieldTestWorld world;
        world.skipStory();
        FieldScene* field = world.enterField(world.stage());
        field->gamePause();
        // Places the dust in rows of nine cells, 62 points apart and 64 high. Index 7 lands at x =
        // 80 + 62 * 7 = 514, still in the first row, so no two pieces share a cell.
        for (int i = 0; i < c.objectsBefore; ++i)
            putDust(world, field, 80 + 62 * (i % 9), 270 + 64 * (i / 9));
        const int owned = world.save().getUsableItem("i4")->count;
        field->useItem("i4", nullptr);
        EXPECT_EQ(world.stage()->Objs.size(), c.objectsAfter) << c.objectsBefore;
        // One mallet is spent in either case, even when the field had no room for all it called.
        // The count is compared with the one read before, so the starting stock does not matter.
        EXPECT_EQ(world.save().getUsableItem("i4")->count, owned - 1);
    }
}

TEST(FieldSceneDay, ANewDayRestartsTheDailyCountsWhenTheFieldIsBuilt) {
    FieldTestWorld world;
    world.skipStory();
    // The stored day is one behind the test's clock, and both counts start above zero so that a
    // reset can be seen.
    world.save().setCurrentDay("2025/12/31");
    world.save().setDustCleanCountDaily(12);
    world.save().setBattleCountDaily(3);
    world.enterField(world.stage());
    EXPECT_EQ(world.save().getCurrentDay(), "2026/01/01");
    EXPECT_EQ(world.save().getDustCleanCountDaily(), 0);
    EXPECT_EQ(world.save().getBattleCountDaily(), 0);
}

TEST(FieldSceneServer, ANewerVersionShowsTheDialogWhoseOkOpensTheStore) {
    struct VersionHost : HostActivity {
        VersionHost() { HostActivity::setCurrent(this); }
        ~VersionHost() override { HostActivity::setCurrent(nullptr); }
        // The installed version that the server's answers below are compared with.
        std::optional<std::string> getVersionNo() override { return "1.2.0"; }
        bool openURL(const std::string& url) override {
            opened.push_back(url);
            return true;
        }
        std::vector<std::string> opened;
    } host;
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());

    // A part that is left out counts as zero, so 1.2 equals the installed 1.2.0 and no dialog is
    // made.
    field->checkVersionResult("1.2", "https://store.example/mofuta", "古いです", false);
    EXPECT_EQ(field->getChildByTag(FieldScene::kTagVersionDialog), nullptr);

    // The parts are compared as numbers: 10 is more than 2, although as text 1.10.0 would sort
    // before 1.2.0. The last argument makes the update mandatory.
    field->checkVersionResult("1.10.0", "https://store.example/mofuta", "新しいです", true);
    auto* dialog = dynamic_cast<ModalLayer*>(field->getChildByTag(FieldScene::kTagVersionDialog));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getCancelButton(), nullptr);  // a mandatory update has no way back
    dialog->menuCloseCallback(nullptr, ModalLayer::kOK);
    EXPECT_EQ(host.opened, std::vector<std::string>{"https://store.example/mofuta"});
    // The dialog stays after OK, so a player who comes back from the store without updating still
    // cannot get past it.
    EXPECT_TRUE(dialog->isVisible());
}

TEST(FieldSceneTouch, ZabboSpeaksWhenTappedAndTheFieldGoesOn) {
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    engine::SilentAudioBackend* sound = engine::AudioEngine::getInstance().getSilentBackend();
    ASSERT_NE(sound, nullptr);
    std::set<std::string> heard;
    for (int tap = 0; tap < 24; ++tap) {
        // Cleared before each tap, so the single call found afterwards belongs to that tap.
        sound->clearCalls();
        world.runner.tap({320, 568});
        // Stops the test if nothing sounded, because front() on an empty list is undefined.
        ASSERT_EQ(sound->getCalls().size(), 1u);
        EXPECT_EQ(sound->getCalls().front().kind, engine::AudioCall::Kind::PlayEffect);
        heard.insert(sound->getCalls().front().file);
    }
    const std::set<std::string> voices(std::begin(FieldScene::kZabboVoices),
                                       std::end(FieldScene::kZabboVoices));
    EXPECT_GT(heard.size(), 3u);  // the voice changes from tap to tap
    for (const std::string& voice : heard) EXPECT_EQ(voices.count(voice), 1u) << voice;
    EXPECT_EQ(field->getSelectedIcon(), nullptr);
    EXPECT_FALSE(field->isGamePaused());
}

TEST(FieldSceneOffers, AnEmptyFieldOffersAVideoOnceOrShowsTheFullScreenAd) {
    for (bool videoAvailable : {true, false}) {
        VideoHost host(videoAvailable);
        FieldTestWorld world;
        world.skipStory();
        // Reset after the launch, so that only calls made from entering the field onward are
        // counted.
        ImobileSdkAds::reset();
        FieldScene* field = world.enterField(world.stage());
        // These steps last about 2.5 seconds, too short for an object to appear, so the field is
        // still empty at both checks.
        world.steps(25);  // two appearance checks of an empty field
        auto* offer = static_cast<ModalLayer*>(field->getChildByTag(FieldScene::kTagAdConfirm));
        EXPECT_EQ(offer->isVisible(), videoAvailable);
        EXPECT_EQ(field->isAdOfferMade(), videoAvailable);
        int fullScreenAds = 0;
        for (const std::string& call : ImobileSdkAds::calls()) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // test for a prefix; each match adds one.
            fullScreenAds +=
                call.rfind(std::string("show ") + BuildSettings::kFullScreenSpotId, 0) == 0;
        }
        EXPECT_EQ(fullScreenAds, videoAvailable ? 0 : 1) << "video " << videoAvailable;
    }
}

TEST(FieldSceneOffers, CancellingTheVideoOfferShowsTheFullScreenAdInstead) {
    VideoHost host(true);
    ImobileSdkAds::reset();  // the launch registers the spots again
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    world.steps(25);
    auto* offer = static_cast<ModalLayer*>(field->getChildByTag(FieldScene::kTagAdConfirm));
    ASSERT_TRUE(offer->isVisible());
    // The calls so far are left out of the comparison, so what remains was caused by the cancel.
    const size_t callsBefore = ImobileSdkAds::calls().size();

    engine::MenuItemSprite* cancel = offer->getCancelButton();
    ASSERT_NE(cancel, nullptr);
    const engine::Size& size = cancel->getContentSize();
    // A real tap on the button's middle, turned into world coordinates, also checks that the
    // button can be reached.
    world.runner.tap(cancel->convertToWorldSpace({size.width / 2, size.height / 2}));
    world.runner.stepFrame();
    EXPECT_FALSE(offer->isVisible());
    std::vector<std::string> shown;
    for (size_t i = callsBefore; i < ImobileSdkAds::calls().size(); ++i) {
        shown.push_back(ImobileSdkAds::calls()[i]);
    }
    // The whole list is compared, so a second ad or any other call to the ad service would fail as
    // well.
    EXPECT_EQ(shown,
              std::vector<std::string>{std::string("show ") + BuildSettings::kFullScreenSpotId});
}

TEST(FieldSceneObjects, AnIconsPictureCoversTheSquareATapFinds) {
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    putDust(world, field, 204, 398);
    FieldObjIconView* icon = iconsOf(field).front();
    // The hit area is in the coordinates of the icon's parent: 204 - 40 = 164 and 398 - 40 = 358.
    // The picture's box is in the icon's own, so its middle is expected at 40 and not at the place
    // on the field.
    const engine::Rect hitArea = icon->getBoundingBox();
    const engine::Rect picture =
        icon->getChildByTag(FieldObjIconView::kTagSprite)->getBoundingBox();
    EXPECT_EQ(hitArea, engine::Rect(164, 358, 80, 80));
    EXPECT_NEAR(picture.getMidX(), 40, 0.01);
    EXPECT_NEAR(picture.getMidY(), 40, 0.01);
    EXPECT_NEAR(picture.size.width, 80, 0.01);
    EXPECT_NEAR(picture.size.height, 80, 0.01);
}

TEST(FieldSceneOffers, TooLittleStaminaForABattleLeadsToTheStaminaVideoOffer) {
    VideoHost host(true);
    FieldTestWorld world;
    world.skipStory();
    FieldScene* field = world.enterField(world.stage());
    field->putNewFieldObject(1, 2, "e01");
    const FieldObjData* enemy = world.stage()->Objs.front();
    // One point less than the battle costs at this enemy's level, the closest value that must
    // still be refused. The cast needs an object of type 2, which the call above puts down.
    world.save().staminaCurrentPoint =
        AppSysUtil::getEnemyReqPointByCondition(static_cast<EnemyData*>(enemy->gameObject),
                                                enemy->objLevel) -
        1;
    world.runner.tap({static_cast<float>(enemy->posx), static_cast<float>(enemy->posy)});
    auto* detail = static_cast<ModalLayer*>(field->getChildByTag(FieldScene::kTagEnemyDetail));
    ASSERT_TRUE(detail->isVisible());

    detail->menuCloseCallback(nullptr, ModalLayer::kOK);  // challenge
    auto* error = static_cast<ModalLayer*>(field->getChildByTag(FieldScene::kTagErrDialog));
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(field->getErrModalType(), FieldScene::kErrStaminaShort);
    // The field stays paused while the error is open. OK then swaps the error for the video offer
    // and ends the pause, although the offer is showing.
    EXPECT_TRUE(field->isGamePaused());

    error->menuCloseCallback(nullptr, ModalLayer::kOK);
    EXPECT_TRUE(field->getChildByTag(FieldScene::kTagAdConfirm)->isVisible());
    EXPECT_TRUE(field->isAdOfferMade());
    EXPECT_FALSE(field->isGamePaused());
    EXPECT_EQ(world.stage()->Objs.size(), 1u);  // the enemy stays on the field
}

TEST(FieldSceneStoredObjects, AStoredFieldOfAHundredShowsTheFirstTenInHeightOrder) {
    FieldTestWorld world;
    world.skipStory();
    const std::string dustId = world.app.mainData->dusts.front()->serialId;
    std::string objects = "[";
    // The first ten records rise from 237 to 570, the reverse of the order wanted, and record 14
    // drops back to 218. No two heights are equal, since 37 and 500 have no common factor and
    // there are fewer than 500 records.
    for (int i = 1; i <= 100; ++i) {
        if (i > 1) objects += ",";
        objects += R"({"id":")" + std::to_string(i) + R"(","gameObjType":"1","gameObjId":")" +
                   dustId + R"(","posx":"100","posy":")" + std::to_string(200 + (i * 37) % 500) +
                   R"(","dispCountMax":"-1"})";
    }
    objects += "]";
    // All six events are finished so that none plays over the field, and the stored time is now so
    // that no time away is credited.
    const std::string text = DuvConverter::toJsonFromMap(
        {{"stageList", R"([{"id":"1","areaName":"渋谷区","Objs":)" + objects + "}]"},
         {"finishedEventIDList", R"(["ev01","ev02","ev03","ev04","ev05","ev06"])"},
         {"filedObjAppearedTime", std::to_string(now())}});
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.setStringForKey(SaveData::kStoreKey, text);
    // The stage is asked for only after this load, so the field gets the stored one.
    ASSERT_TRUE(world.save().load());

    FieldScene* field = world.enterField(world.stage());
    world.steps(1);
    const std::vector<FieldObjIconView*>& icons = iconsOf(field);
    ASSERT_EQ(icons.size(), FieldScene::kMaxFieldObjects);
    for (size_t i = 1; i < icons.size(); ++i) {
        EXPECT_GE(icons[i - 1]->getPositionY(), icons[i]->getPositionY()) << i;
        // Lower on the screen is drawn in front.
        EXPECT_LT(icons[i - 1]->getLocalZOrder(), icons[i]->getLocalZOrder()) << i;
    }
    // The field has cut the hundred records to ten, so the text as it was read must still be kept
    // under the second key.
    EXPECT_EQ(store.getStringForKey(SaveData::kUnreadableStoreKey), text);
}
