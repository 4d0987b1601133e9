/*
 * Covers the enemies of the field: which one an area presents, what stamina a battle needs, and
 * what the detail dialog shows and starts. The choosers work on the available enemies in the save
 * data, and the main chooser also on the defeated ones of the given stage. The dialog is refilled
 * for each object it is shown with. A story event taken from an enemy is made available in the
 * save data first, which the event starter requires.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "data/MainData.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldBattleEntry.h"
#include "scenes/field/FieldEnemyChooser.h"
#include "scenes/field/FieldEnemyDetailView.h"
#include "scenes/field/FieldEventStarter.h"
#include "scenes/fieldviews/FieldViewsWorld.h"
#include "ui/NumberFormat.h"
#include "util/LocalizedString.h"

namespace {

class FieldViewsEnemy : public ::testing::Test {
  protected:
    // The object is returned by value, but its enemy data still belongs to the world's master
    // table, so it must not outlive the world.
    FieldObjData enemyObject(const std::string& id, int level) {
        FieldObjData object;
        object.gameObject = world.master().getEnemyDataBySerialId(id);
        object.objLevel = level;
        return object;
    }

    FieldViewsWorld world;
};

TEST_F(FieldViewsEnemy, EachAreaPresentsTheAvailableEnemiesInTableOrderUntilAllAreDefeated) {
    // The ids are given out of order on purpose, and e01 still comes first. Defeats are kept in
    // each stage record, so a defeat here leaves the other area's next enemy unchanged.
    world.save().availableEnemies = {"e03", "e01", "e02"};
    FieldStageData here;
    FieldStageData elsewhere;
    EXPECT_EQ(FieldEnemyChooser::getNextEnemyData("", &here)->serialId, "e01");
    here.DfEnemies.insert("e01");
    EXPECT_EQ(FieldEnemyChooser::getNextEnemyData("", &here)->serialId, "e02");
    EXPECT_EQ(FieldEnemyChooser::getNextEnemyData("", &elsewhere)->serialId, "e01");
    here.DfEnemies.insert({"e02", "e03"});
    // With all three defeated the result is null, which a caller has to check before it reads the
    // enemy.
    EXPECT_EQ(FieldEnemyChooser::getNextEnemyData("", &here), nullptr);
    // A story event names its enemy whatever was defeated.
    EXPECT_EQ(FieldEnemyChooser::getNextEnemyData("e02", &here)->serialId, "e02");
}

TEST_F(FieldViewsEnemy, SubEnemiesAreDrawnAmongTheAvailableGermsOnly) {
    world.save().availableEnemies = {"a01", "a03", "e01"};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 400; ++i) ++drawn[FieldEnemyChooser::getNextSubEnemyData("")->serialId];
    // The size is checked before the counts because operator[] on a map adds a missing key. Two
    // keys show that e01, though available, was never drawn.
    EXPECT_EQ(drawn.size(), 2u);
    // With even chances each germ comes up about 200 times in 400 draws, with a standard deviation
    // of 10. The bound of 140 thus lies six deviations below the mean and still catches a lopsided
    // draw.
    EXPECT_GT(drawn["a01"], 140);
    EXPECT_GT(drawn["a03"], 140);

    world.save().availableEnemies = {"e01"};
    EXPECT_EQ(FieldEnemyChooser::getNextSubEnemyData(""), nullptr);
}

TEST_F(FieldViewsEnemy, BattleEntryNeedsTheEnemysStaminaAtItsLevel) {
    EnemyData strong;
    strong.gameObjType = 2;
    strong.reqPoint = 5;
    FieldObjData object;
    object.gameObject = &strong;
    object.objLevel = 3;
    EXPECT_EQ(FieldBattleEntry::requiredStamina(object), 35);
    // The limit is inclusive: 34 points are one short of the 35 needed, and exactly 35 are enough.
    world.save().staminaCurrentPoint = 34;
    EXPECT_FALSE(FieldBattleEntry::hasEnoughStamina(object));
    world.save().staminaCurrentPoint = 35;
    EXPECT_TRUE(FieldBattleEntry::hasEnoughStamina(object));

    // A germ at level 1 costs a single point, so only an empty stamina bar keeps the player out.
    FieldObjData germ = enemyObject("a01", 1);
    world.save().staminaCurrentPoint = 0;
    EXPECT_FALSE(FieldBattleEntry::hasEnoughStamina(germ));
    world.save().staminaCurrentPoint = 1;
    EXPECT_TRUE(FieldBattleEntry::hasEnoughStamina(germ));
}

TEST_F(FieldViewsEnemy, DetailShowsOnlyTheLatestEnemy) {
    FieldEnemyDetailView* dialog = FieldEnemyDetailView::create();
    ASSERT_TRUE(dialog->initView());
    world.field()->addChild(dialog, 14, 14);
    EXPECT_FALSE(dialog->isVisible());

    FieldObjData police = enemyObject("e01", 2);
    FieldObjData pupil = enemyObject("e02", 4);
    dialog->dispEnemyDetail(&police);
    // The second call has to clear what the first one put in. If it did not, there would be eight
    // labels and two pictures instead of four and one.
    dialog->dispEnemyDetail(&pupil);
    EXPECT_TRUE(dialog->isVisible());

    std::vector<std::string> texts;
    int pictures = 0;
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
        if (child->getTag() == ModalLayer::kImageTag) ++pictures;
    }
    const std::vector<std::string> expected = {
        LocalizedString("FieldEnemyDtlENameHd", ""), "Junior High Delinquent",
        NumberFormat::format(LocalizedString("FieldEnemyDtlELevel", ""), {4}),
        NumberFormat::format(LocalizedString("FieldEnemyDtlNeedPt", ""),
                             {FieldBattleEntry::requiredStamina(pupil)})};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(pictures, 1);
}

// The text lines of the detail dialog, top to bottom, never run into each other: the Japanese
// heading wraps at the dialog's width and must not cover the enemy's name.
TEST(FieldViewsEnemyDetail, TheLinesStandApartInEitherLanguage) {
    for (const char* language : {"ja", "en"}) {
        FieldViewsWorld world(language);
        FieldEnemyDetailView* dialog = FieldEnemyDetailView::create();
        ASSERT_TRUE(dialog->initView());
        world.field()->addChild(dialog, 14, 14);
        for (EnemyData* enemy : world.master().enemies) {
            FieldObjData object;
            object.gameObject = enemy;
            // A level of two digits makes the level line longer than the single digits used
            // elsewhere.
            object.objLevel = 12;
            dialog->dispEnemyDetail(&object);
            std::vector<engine::Rect> lines;
            for (engine::Node* child : dialog->getChildren()) {
                if (dynamic_cast<engine::Label*>(child) != nullptr) {
                    lines.push_back(child->getBoundingBox());
                }
            }
            // This has to stop the test on failure, because the checks below compare neighbours
            // and read the last line.
            ASSERT_EQ(lines.size(), 4u);
            for (size_t i = 1; i < lines.size(); ++i) {
                EXPECT_LE(lines[i].getMaxY(), lines[i - 1].getMinY())
                    << language << " " << enemy->serialId << ": line " << i;
            }
            // The lowest line stays clear of the buttons.
            EXPECT_GT(lines.back().getMinY(), dialog->getPanelOrigin().y + 117)
                << language << " " << enemy->serialId;
        }
    }
}

TEST_F(FieldViewsEnemy, TheDelinquentsStoryIsToldOnlyAtTheFirstLook) {
    FieldObjData police = enemyObject("e01", 1);
    FieldObjData pupil = enemyObject("e02", 1);
    // An enemy without a story gives an empty string and leaves the list of available events as it
    // was.
    EXPECT_EQ(FieldEnemyDetailView::takeStoryEvent(&police), "");
    EXPECT_EQ(world.save().availableEventIDList.count("ev06"), 0u);

    const std::string story = FieldEnemyDetailView::takeStoryEvent(&pupil);
    ASSERT_EQ(story, "ev06");
    EXPECT_EQ(world.save().availableEventIDList.count("ev06"), 1u);
    // The starter accepts the event only because taking the story has just added ev06 to the
    // available events.
    EXPECT_TRUE(FieldEventStarter::showEvent(world.field(), story, 1.0f));

    EXPECT_EQ(FieldEnemyDetailView::takeStoryEvent(&pupil), "");
}

}  // namespace
