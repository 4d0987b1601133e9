/*
 * Tests the visit of a family member from the tap on the field to the return there: the walk in,
 * the spoken lines, the gift slot, the dialog and the payment. BonusVisit puts a visitor on the
 * stage, enters the scene and moves it on in steps, so a test can wait for the slot to start or
 * for a given gift to show. Taps go through the runner like a player's, and the results are read
 * from the save data and the scene. The slot's choice of gifts is also tested without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/FamilyCharaData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemSprite.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "scenes/bonus/BonusCharaView.h"
#include "scenes/bonus/BonusItemGetDialog.h"
#include "scenes/bonus/BonusItemSlotView.h"
#include "scenes/bonus/BonusMainCommentLayer.h"
#include "scenes/bonus/BonusMainLayer.h"
#include "scenes/bonus/BonusScene.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldObjIconView.h"
#include "scenes/field/FieldObjPlaceLayer.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldTestWorld.h"
#include "ui/NumberFormat.h"
#include "util/LocalizedString.h"

using engine::Vec2;

namespace {

// The scene's counts go by steps, not frames: 20 steps are 120 frames.
constexpr int kFramesPerStep = 6;

engine::Scene* runningScene() {
    return engine::Director::getInstance().getRunningScene();
}

// Sets the count of an item, adding a record if the player has none; an existing record is changed
// in place, so no duplicate arises.
void hold(SaveData& save, const std::string& itemId, int count) {
    UsableItem* item = save.getUsableItem(itemId);
    if (item == nullptr) {
        item = new UsableItem();
        item->itemID = itemId;
        save.usableItems.push_back(item);
    }
    item->count = count;
}

int held(SaveData& save, const std::string& itemId) {
    const UsableItem* item = save.getUsableItem(itemId);
    // -1 tells a missing record from one with a count of 0.
    return item != nullptr ? item->count : -1;
}

// A visitor of the test's own, with the first family member's looks and two lines (the same
// in both languages).
FamilyCharaData visitorGiving(std::vector<std::string> gifts, const MainData& master) {
    // A copy, so the shared master data stays as it was. The scene works with a pointer to the
    // returned record, so the caller has to keep it alive during the visit.
    FamilyCharaData chara = *master.familyCharas.front();
    chara.comments = {"line one", "line two"};
    chara.commentsEn = chara.comments;
    chara.bonusItemIDs = gifts;
    // Even weights, one for each gift; with a single gift each draw must give that one.
    chara.bonusItemWeights.assign(gifts.size(), 1);
    return chara;
}

// A bonus scene entered (without a fade) for a visitor standing on the world's field.
class BonusVisit {
  public:
    // The visitor has to be on the stage before the scene is set up, since the end of the visit
    // takes it off that same stage.
    BonusVisit(FieldTestWorld& world, const FamilyCharaData* chara) : world_(world) {
        world.skipStory();
        stage = world.stage();
        visitor = new FieldObjData();
        visitor->id = stage->getFieldObjNextSeqNo();
        visitor->gameObject = const_cast<FamilyCharaData*>(chara);
        visitor->posx = 300;
        visitor->posy = 400;
        stage->Objs.push_back(visitor);
        // Kept apart from the record, so that a test can still look for the visitor after the
        // visit has removed it.
        visitorId = visitor->id;
        scene = BonusScene::create();
        scene->initScene(visitor, stage);
        engine::Director::getInstance().replaceScene(scene);
        world.runner.stepFrame();
    }

    void steps(int count) {
        world_.runner.stepFrames(static_cast<int64_t>(count) * kFramesPerStep);
    }
    // Until the slot box is there (the visitor has walked in and said the last line).
    void untilSlot() {
        // The limit of 100 steps turns a visit that never reaches the slot into a failure instead
        // of an endless loop. The assertion leaves only this helper, not the test that called it.
        for (int i = 0; i < 100 && !scene->getIsSlotStarted(); ++i) steps(1);
        ASSERT_TRUE(scene->getIsSlotStarted());
    }
    BonusItemSlotView* slot() const { return scene->getMainLayer()->getSlot(); }
    // Until the box shows `itemId` at a step where a tap may stop it.
    void untilShown(const std::string& itemId) {
        for (int i = 0; i < 100; ++i) {
            // Looked at before stepping, so a gift already on show is not passed by. A count of 1
            // is left out because a tap in the slot's first step is ignored.
            if (slot()->getSlotActionCount() > 1 && slot()->getSelectedItemID() == itemId) return;
            steps(1);
        }
        FAIL() << itemId << " never shown";
    }

    FieldStageData* stage = nullptr;
    FieldObjData* visitor = nullptr;
    int visitorId = 0;
    BonusScene* scene = nullptr;

  private:
    FieldTestWorld& world_;
};

std::string dialogText(BonusScene* scene) {
    for (engine::Node* child : scene->getGetDialog()->getChildren()) {
        // The first label among the dialog's children is taken as its message; without one the
        // text is empty.
        if (auto* line = dynamic_cast<engine::Label*>(child)) return line->getString();
    }
    return "";
}

// The plain entry is yakitori (i1) if the player has none, else beer (i2) if there is none of
// that, else the coin c1. A missing record counts the same as a count of 0.
TEST(BonusSlot, ThePlainEntryIsWhatThePlayerLacksMost) {
    struct Case {
        int yakitori;  // -1: no record
        int beer;
        const char* plain;
    };
    // With 2 and no record the yakitori is there, so the beer is chosen; with 1 and 1 neither is
    // lacking and c1 comes, however many more are held.
    const Case cases[] = {{-1, 1, "i1"}, {0, 1, "i1"}, {2, -1, "i2"},
                          {2, 0, "i2"},  {1, 1, "c1"}, {9, 5, "c1"}};
    for (const Case& c : cases) {
        // plainEntryId takes no player and looks at the current one, so each case gets a world of
        // its own.
        FieldTestWorld world;
        SaveData& save = world.save();
        save.clearUsableItems();
        if (c.yakitori >= 0) hold(save, "i1", c.yakitori);
        if (c.beer >= 0) hold(save, "i2", c.beer);
        EXPECT_EQ(BonusItemSlotView::plainEntryId(), c.plain)
            << "i1 " << c.yakitori << ", i2 " << c.beer;
    }
}

TEST(BonusSlot, WithoutYakitoriTheAuntiesDrawIsAmongHerOtherFourGiftsAtEvenWeights) {
    FieldTestWorld world;
    world.save().clearUsableItems();
    const FamilyCharaData* auntie = world.app.mainData->familyCharas.front();
    ASSERT_EQ(auntie->serialId, "f01");
    BonusItemSlotView* slot = BonusItemSlotView::create();
    slot->setContentSize({240, 240});
    slot->initView(auntie);
    EXPECT_EQ(slot->getItemIds(), (std::vector<std::string>{"i1", "i2", "c2", "c3", "c4"}));
    // The plain entry i1 stands first with weight 0, so a draw cannot land on it. The other four
    // share a total of 40, a chance of one in four each.
    EXPECT_EQ(slot->getItemWeights(), (std::vector<int>{0, 10, 10, 10, 10}));
    EXPECT_EQ(slot->getTotalWeight(), 40);

    // The box alternates: a draw, then the plain entry; the draws cover the four.
    std::set<std::string> drawn;
    // Odd steps draw and even steps show the plain entry, so 400 steps make 200 draws. The chance
    // that one of four even gifts is missing from that many is negligible.
    for (int step = 1; step <= 400; ++step) {
        slot->action();
        const std::string shown = slot->getSelectedItemID();
        if (step % 2 == 0) {
            ASSERT_EQ(shown, "i1") << step;
        } else {
            ASSERT_NE(shown, "i1") << step;
            drawn.insert(shown);
        }
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"i2", "c2", "c3", "c4"}));
    EXPECT_EQ(slot->getSlotActionCount(), 400);
    // Once stopped, a further action must leave the count where it was.
    slot->stopSlotAction();
    slot->action();
    EXPECT_EQ(slot->getSlotActionCount(), 400);
}

TEST(BonusScene, TheVisitorWalksInSaysTheLinesInTurnAndTheSlotFollowsTheLast) {
    FieldTestWorld world;
    const FamilyCharaData chara = visitorGiving({"c3"}, *world.app.mainData);
    BonusVisit visit(world, &chara);
    BonusCharaView* visitor = visit.scene->getMainLayer()->getCharaView(BonusMainLayer::kFamilyTag);
    ASSERT_NE(visitor, nullptr);
    EXPECT_TRUE(visitor->isVisible());
    // The visitor starts out at the right and walks left to 430.
    EXPECT_GT(visitor->getPositionX(), 600);
    BonusMainCommentLayer* lines = visit.scene->getCommentLayer();
    std::vector<std::string> shown;
    for (int step = 0; step < 40 && !visit.scene->getIsSlotStarted(); ++step) {
        visit.steps(1);
        // One entry per step, taken after it, so the distance between indexes is a number of
        // steps. The loop ends with the step in which the slot starts.
        shown.push_back(lines->getShownText());
    }
    ASSERT_TRUE(visit.scene->getIsSlotStarted());
    EXPECT_EQ(visitor->getPosition(), Vec2(430, 0));
    // Each line for ten steps with a blank step between; the slot comes with the last.
    ASSERT_GE(shown.size(), 12u);
    const size_t last = shown.size() - 1;
    EXPECT_EQ(shown[last], "line two");
    EXPECT_EQ(shown[last - 1], "");
    // Counted back from the slot's start: last shows the second line, last - 1 is blank, and last
    // - 11 to last - 2 are the ten steps of the first line. At least 12 entries are needed, or
    // last - 11 would wrap below zero.
    for (size_t i = last - 11; i < last - 1; ++i) EXPECT_EQ(shown[i], "line one") << i;
    // Twice the time an earlier line stays up: the last one is not cleared.
    visit.steps(20);
    EXPECT_EQ(lines->getShownText(), "line two");
}

TEST(BonusScene, OnlyATapAfterTheFirstSlotStepStopsItAndTheCoinsArePaid) {
    FieldTestWorld world;
    const FamilyCharaData chara = visitorGiving({"c3"}, *world.app.mainData);
    BonusVisit visit(world, &chara);
    world.runner.advance(0.6);
    visit.untilSlot();
    // Taken before the slot can pay, as the base for the checks at the end.
    const int coins = world.save().getSyscoinNum();
    const size_t itemRecords = world.save().usableItems.size();

    // The slot's first step: a tap then is too early.
    visit.steps(1);
    ASSERT_EQ(visit.slot()->getSlotActionCount(), 1);
    world.runner.tap({320, 568});
    EXPECT_FALSE(visit.scene->getIsSlotStopped());
    // A swipe never stops it.
    visit.steps(2);
    world.runner.drag({320, 568}, {320, 640}, 0.1);
    EXPECT_FALSE(visit.scene->getIsSlotStopped());
    // Stop on a drawn turn: the box shows the 20 coins.
    visit.untilShown("c3");
    world.runner.tap({320, 568});
    ASSERT_TRUE(visit.scene->getIsSlotStopped());
    // The box must hold its gift through these steps, and the dialog is not up yet; it follows
    // after a further wait.
    visit.steps(5);
    EXPECT_EQ(visit.slot()->getSelectedItemID(), "c3");
    EXPECT_FALSE(visit.scene->getGetDialog()->isVisible());
    world.runner.advance(0.6);
    ASSERT_TRUE(visit.scene->getGetDialog()->isVisible());
    // Coins go straight into the purse: the number of item records is unchanged and none exists
    // for c3.
    EXPECT_EQ(world.save().getSyscoinNum(), coins + 20);
    EXPECT_EQ(world.save().usableItems.size(), itemRecords);
    EXPECT_EQ(world.save().getUsableItem("c3"), nullptr);
    const ItemData* bundle = world.app.mainData->getItemDataBySerialId("c3");
    EXPECT_EQ(dialogText(visit.scene),
              NumberFormat::formatWords(LocalizedString("BonusSlotSuccessDlgMsg1", ""),
                                        {bundle->localizedName()}));
}

TEST(BonusScene, AGiftHeldAtItsMostIsShownButNotCounted) {
    FieldTestWorld world;
    const FamilyCharaData chara = visitorGiving({"i2"}, *world.app.mainData);
    // With yakitori and beer both in hand the plain entry is c1, so i2 can come up only by a draw.
    hold(world.save(), "i1", 1);
    hold(world.save(), "i2", 5);
    BonusVisit visit(world, &chara);
    world.runner.advance(0.6);
    visit.untilSlot();
    visit.untilShown("i2");
    world.runner.tap({320, 568});
    world.runner.advance(1.2);
    ASSERT_TRUE(visit.scene->getGetDialog()->isVisible());
    // Five is the most the player can hold; the dialog still names the gift.
    EXPECT_EQ(held(world.save(), "i2"), 5);
    EXPECT_NE(dialogText(visit.scene)
                  .find(world.app.mainData->getItemDataBySerialId("i2")->localizedName()),
              std::string::npos);
}

TEST(BonusScene, TheBackKeyIsIgnoredAndOkLeadsToTheFieldWithoutTheVisitor) {
    FieldTestWorld world;
    const FamilyCharaData chara = visitorGiving({"i1"}, *world.app.mainData);
    // One yakitori in hand keeps i1 from being the plain entry, so it shows only when drawn.
    hold(world.save(), "i1", 1);
    BonusVisit visit(world, &chara);
    world.runner.pressBack();
    world.runner.advance(0.6);
    EXPECT_EQ(runningScene(), visit.scene);
    visit.untilSlot();
    visit.steps(2);
    world.runner.tap({320, 568});
    world.runner.advance(1.2);
    ASSERT_TRUE(visit.scene->getGetDialog()->isVisible());
    // Pressed a second time with the dialog open: neither during the entrance nor here may the key
    // leave the scene.
    world.runner.pressBack();
    world.runner.advance(1.0);
    EXPECT_EQ(runningScene(), visit.scene);
    // Held once before: the gift (yakitori or, on a plain turn, one coin) is in.
    EXPECT_TRUE(held(world.save(), "i1") == 2 || world.save().getSyscoinNum() == 201);

    engine::MenuItemSprite* ok = visit.scene->getGetDialog()->getOKButton();
    world.runner.tap(ok->convertToWorldSpace({90, 38}));
    world.runner.advance(1.0);
    auto* field = dynamic_cast<FieldScene*>(runningScene());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getFieldStageData(), visit.stage);
    // The visitor must be gone from the stage's data and from the icons the new field scene built.
    // Both are searched by id.
    for (const FieldObjData* obj : visit.stage->Objs) EXPECT_NE(obj->id, visit.visitorId);
    for (FieldObjIconView* icon : field->getMainLayer()->getPlaceLayer()->getFieldObjIcons()) {
        EXPECT_NE(icon->getObjData()->id, visit.visitorId);
    }
}

TEST(BonusScene, ATapOnAFamilyMemberOnTheFieldOpensTheirVisit) {
    FieldTestWorld world;
    world.skipStory();
    FieldStageData* stage = world.stage();
    auto* visitor = new FieldObjData();
    visitor->id = 1;
    // The second family member, taken straight from the master data; the scene is left to the tap
    // to open, not built by BonusVisit.
    visitor->gameObject = world.app.mainData->familyCharas[1];
    visitor->posx = 300;
    visitor->posy = 400;
    stage->Objs.push_back(visitor);
    FieldScene* field = world.enterField(stage, FieldScene::kEntryMainGame);
    FieldObjIconView* icon = nullptr;
    for (FieldObjIconView* view : field->getMainLayer()->getPlaceLayer()->getFieldObjIcons()) {
        // The icon refers to the very record put on the stage, so comparing pointers is enough.
        if (view->getObjData() == visitor) icon = view;
    }
    ASSERT_NE(icon, nullptr);
    const engine::Size& size = icon->getContentSize();
    world.runner.tap(icon->convertToWorldSpace({size.width / 2, size.height / 2}));
    world.runner.advance(1.5);
    auto* bonus = dynamic_cast<BonusScene*>(runningScene());
    ASSERT_NE(bonus, nullptr);
    BonusCharaView* shown = bonus->getMainLayer()->getCharaView(BonusMainLayer::kFamilyTag);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
}

}  // namespace
