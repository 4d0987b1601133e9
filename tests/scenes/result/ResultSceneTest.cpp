#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ScreenCapture.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/StillLayer.h"
#include "render/RenderTestSupport.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "scenes/battle/GameResultDialog.h"
#include "scenes/battle/ResultEnemyChangeView.h"
#include "scenes/battle/ResultScene.h"
#include "scenes/field/FieldScene.h"
#include "scenes/maingame/MainGameTestWorld.h"
#include "ui/EnemyCollectionView.h"
#include "ui/NumberFormat.h"
#include "ui/TapWaitSign.h"
#include "util/LocalizedString.h"

namespace {

// The first regular enemy: 50 coins and 3 clean points of its own, and its drops "i3", "i1"
// or nothing with the weights 2, 20 and 78.
constexpr const char* kPolice = "e01";

// A game launched with a new player standing in one area, who has just won a battle.
class ResultSceneTest : public ::testing::Test {
  protected:
    // The size goes straight to the world, so a derived fixture picks its screen through this
    // constructor.
    explicit ResultSceneTest(engine::Size screen = {640, 1136}) : world(screen) {}

    // Points at the master data itself, so a test that wants other values works on a copy.
    const EnemyData* police() { return world.master().getEnemyDataBySerialId(kPolice); }

    // Enters the result as the battle hands over to it, with the next draw of chance at
    // `draw` out of `total` when given.
    ResultScene* enterResult(const EnemyData* enemy, int level,
                             std::optional<std::pair<uint32_t, uint32_t>> draw = {}) {
        // The pair holds the total first and the wanted draw second. Seeding comes right before
        // the scene is set up, because any draw made in between would use up the prepared value
        // and the drop would follow another one.
        if (draw) seedNextDraw(draw->first, draw->second);
        scene = ResultScene::create();
        scene->initScene(enemy, world.stage, level);
        engine::Director::getInstance().replaceScene(scene);
        // This frame does not complete a control step: the flicker test still reads a step count
        // of 1 after the first step it runs itself.
        world.runner.stepFrame();
        return scene;
    }

    // Seeds chance so that its next value is `wanted` modulo `total`.
    static void seedNextDraw(uint32_t total, uint32_t wanted) {
        // Tries the seeds from 1 upwards until one gives a first value with the wanted remainder.
        // For total 100 and wanted 5, a seed whose first value ends in 05 is taken.
        engine::RandomSource& chance = engine::RandomSource::getInstance();
        for (uint64_t seed = 1; seed < 100000; ++seed) {
            chance.seed(seed);
            if (chance.next() % total != wanted) continue;
            // The trial has used up the first value, so the same seed is set again to make it the
            // next one drawn.
            chance.seed(seed);
            return;
        }
        // FAIL leaves only this helper. The calling test is marked as failed but runs on with
        // whatever chance the last seed left.
        FAIL() << "no seed draws " << wanted << " of " << total;
    }

    // Points into the save data, so a test can also set the rate through it before it opens the
    // result.
    AreaCleanRateData* area() {
        return world.save().getAreaCleanRateDataByAreaName(world.kAreaName);
    }

    // Needs a preceding enterResult, since `scene` is null until then.
    GameResultDialog* dialog() const { return scene->getResultDialog(); }

    // A missing child, or one that is not a label, yields a readable text instead of a null
    // access, so the comparison fails with a message.
    std::string lineText(int tag) const {
        auto* line = dynamic_cast<engine::Label*>(dialog()->getChildByTag(tag));
        return line != nullptr ? line->getString() : "(no line)";
    }

    // Through the reformation (flicker and flash) and the pause after it, to the frame in
    // which the dialog appears.
    void untilDialogAppears() {
        // The flash is hidden again from the sixteenth step on. A test that has already run those
        // steps skips them here; one that has run only a few gets sixteen more, which does no harm
        // as the picture stays the same afterwards.
        if (scene->getEnemyChangeView()->getStepCount() < 16) world.steps(16);
        // Going frame by frame stops right at the appearance, so the callers can time the parts
        // from here. The limit keeps a dialog that never shows from hanging the test.
        for (int frame = 0; frame < 120 && !dialog()->isVisible(); ++frame) {
            world.runner.stepFrame();
        }
        ASSERT_TRUE(dialog()->isVisible());
    }

    // Holds the save data, the stage and the runner for the whole test, so results entered one
    // after another in a loop share them and their effects add up unless the test resets them.
    MainGameTestWorld world;
    // The result entered last; each enterResult replaces it.
    ResultScene* scene = nullptr;
};

// Level 3 turns the enemy's 50 coins into 125, two and a half times as many, while its 3 clean
// points stay 3. No control step has run yet, so the payment does not depend on the reformation or
// the dialog.
TEST_F(ResultSceneTest, ALevelThreeEnemyPaysItsCoinsAndCleanPointsAsTheResultOpens) {
    // Read before the result opens, because opening it already adds the reward.
    const int coins = world.save().syscoinNum;
    enterResult(police(), 3);
    EXPECT_EQ(scene->getRewardCoins(), 125);
    EXPECT_EQ(world.save().syscoinNum, coins + 125);
    EXPECT_EQ(world.cleanRate(), 3);
    EXPECT_EQ(lineText(GameResultDialog::kCoinLineTag),
              NumberFormat::format(LocalizedString("SubGameResultPrizeCoin", ""), {125}));
    EXPECT_EQ(lineText(GameResultDialog::kRateLineTag),
              NumberFormat::formatTenths(LocalizedString("SubGameResultPrizeRate", ""), 3));
    // The rate is counted in tenths, so 3 has to read 0.3. Looking for the digits directly keeps
    // this check independent of the formatter used for the expected text above.
    EXPECT_NE(lineText(GameResultDialog::kRateLineTag).find("0.3"), std::string::npos);
}

TEST_F(ResultSceneTest, TheAreasCleanRateStopsAtAWholeArea) {
    struct Case {
        int before;
        int after;
    };
    // A whole area is 1000. With the enemy's 3 points 996 still reaches 999, 998 would reach 1001
    // and is held at 1000, and a full area stays as it is.
    for (const Case& c : {Case{0, 3}, Case{996, 999}, Case{998, 1000}, Case{1000, 1000}}) {
        area()->cleanRate = c.before;
        enterResult(police(), 1);
        EXPECT_EQ(world.cleanRate(), c.after) << "from " << c.before;
    }
}

// The weights are laid end to end in list order: 2 for "i3" covers the draws 0 and 1, 20 for "i1"
// covers 2 to 21, and 78 for the empty id covers 22 to 99. The cases stand on both edges of each
// range.
TEST_F(ResultSceneTest, TheDropIsPickedByWeightInTheOrderOfTheList) {
    struct Case {
        uint32_t draw;
        std::string dropped;
    };
    const Case cases[] = {{0, "i3"}, {1, "i3"}, {2, "i1"}, {21, "i1"}, {22, ""}, {99, ""}};
    for (const Case& c : cases) {
        // The list holds plain pointers, so the items are deleted before it is cleared. Starting
        // empty makes the size checked below equal to what this one result dropped.
        for (UsableItem* item : world.save().usableItems) delete item;
        world.save().usableItems.clear();
        enterResult(police(), 1, std::pair{100u, c.draw});
        // Drawing the empty id means no drop at all: the list is expected to be empty rather than
        // to hold an empty string.
        const std::vector<std::string> expected =
            c.dropped.empty() ? std::vector<std::string>{} : std::vector{c.dropped};
        EXPECT_EQ(scene->getDroppedItemIds(), expected) << "draw " << c.draw;
        EXPECT_EQ(world.save().usableItems.size(), expected.size()) << "draw " << c.draw;
        EXPECT_EQ(dialog()->getChildByTag(GameResultDialog::kItemBoxTag) != nullptr,
                  !c.dropped.empty())
            << "draw " << c.draw;
    }
}

// Runs through no entry, an entry with count 0, one below the limit and the limit itself. At the
// limit the count stays, yet the dialog still shows the item.
TEST_F(ResultSceneTest, ADroppedItemCountsOnceMoreUnlessItIsHeldAsOftenAsItCanBe) {
    const ItemData* yakitori = world.master().getItemDataBySerialId("i1");
    // With a limit of 1, "one below the limit" would be the same case as a count of 0.
    ASSERT_GT(yakitori->maxCount, 1);
    struct Case {
        std::optional<int> held;
        int after;
    };
    const Case cases[] = {{std::nullopt, 1},
                          {0, 1},
                          {yakitori->maxCount - 1, yakitori->maxCount},
                          {yakitori->maxCount, yakitori->maxCount}};
    for (const Case& c : cases) {
        for (UsableItem* item : world.save().usableItems) delete item;
        world.save().usableItems.clear();
        if (c.held) {
            // The save data's list takes the pointer; the next round deletes it together with the
            // rest.
            auto* held = new UsableItem();
            held->itemID = "i1";
            held->count = *c.held;
            world.save().usableItems.push_back(held);
        }
        // Draw 2 is the first one past the two that belong to "i3", so it gives "i1".
        enterResult(police(), 1, std::pair{100u, 2u});
        const UsableItem* item = world.save().getUsableItem("i1");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->count, c.after) << "held " << c.held.value_or(-1);
        // The drop is added to the entry already held, so there is no second entry for the same
        // id.
        EXPECT_EQ(world.save().usableItems.size(), 1u);

        // Shown all the same, with the item's own picture in its box.
        engine::Node* box = dialog()->getChildByTag(GameResultDialog::kItemBoxTag);
        ASSERT_NE(box, nullptr);
        auto* picture =
            static_cast<engine::Sprite*>(box->getChildByTag(GameResultDialog::kItemPictureTag));
        ASSERT_NE(picture->getTexture(), nullptr);
        // The bounding box includes the scale, so this is the size at which the picture is shown,
        // whatever the size of its texture.
        EXPECT_EQ(picture->getBoundingBox().size, engine::Size(80, 80));
        EXPECT_EQ(box->getPosition(), engine::Vec2(240, 24));
    }
}

TEST_F(ResultSceneTest, WithoutCleanPointsOrADropTheDialogKeepsOnlyTheCoinsAndTheCaption) {
    // A copy, so that the master data keeps its values.
    EnemyData plain = *police();
    plain.cleanPoint = 0;
    plain.dropItemIDs = {"i1", ""};
    // The weights add up to 5 and "i1" has none of them, so every draw, even 0, falls to the empty
    // id. That is why this test needs no seed.
    plain.dropItemWeights = {0, 5};
    enterResult(&plain, 2);
    EXPECT_EQ(world.cleanRate(), 0);
    EXPECT_EQ(dialog()->getChildByTag(GameResultDialog::kRateLineTag), nullptr);
    EXPECT_EQ(dialog()->getChildByTag(GameResultDialog::kItemBoxTag), nullptr);
    // The parts are compared in the order in which they appear. The caption stays although there
    // is no item under it, while the lines for the rate and the item are not created at all.
    const std::vector<engine::Node*> expected{
        dialog()->getChildByTag(GameResultDialog::kCoinLineTag),
        dialog()->getChildByTag(GameResultDialog::kItemCaptionTag)};
    EXPECT_EQ(dialog()->getParts(), expected);
    EXPECT_EQ(lineText(GameResultDialog::kItemCaptionTag),
              LocalizedString("SubGameResultPrizeItem", "(none)"));
}

TEST_F(ResultSceneTest, TheDialogShowsTheReformedEnemysCardUnderItsTitle) {
    enterResult(police(), 1);
    EXPECT_EQ(lineText(GameResultDialog::kTitleTag),
              NumberFormat::formatWords(LocalizedString("BattleGameResultTtl1", ""),
                                        {police()->localizedName()}));
    auto* card = dynamic_cast<EnemyCollectionView*>(
        dialog()->getChildByTag(GameResultDialog::kEnemyCardTag));
    ASSERT_NE(card, nullptr);
    // The card leaves 10 points on either side of the 640 wide dialog. With the dialog at a height
    // of 200 it begins at 382 on the screen, which the screenshot test relies on.
    EXPECT_EQ(card->getPosition(), engine::Vec2(10, 182));
    EXPECT_EQ(card->getContentSize(), engine::Size(620, 400));
    // "e01" is the first of the enemies.
    EXPECT_EQ(static_cast<engine::Label*>(card->getChildByTag(EnemyCollectionView::kNumberTag))
                  ->getString(),
              "No.1");
    EXPECT_EQ(dialog()->getPosition(), engine::Vec2(0, 200));
    // The whole content is already built when the result opens; only its visibility waits for the
    // reformation.
    EXPECT_FALSE(dialog()->isVisible());
}

TEST_F(ResultSceneTest, TheEnemyFlickersWithItsSilhouetteThenTheFlashFadesOverTheReformedPerson) {
    enterResult(police(), 1);
    ResultEnemyChangeView* change = scene->getEnemyChangeView();
    engine::LayerColor* flash = scene->getFlashLayer();
    // What each control step leaves on show: the picture, and the flash's opacity (-1 hidden).
    struct Shown {
        int picture;
        int flash;
        bool operator==(const Shown&) const = default;
    };
    // Gives the tag of the first visible picture, or 0 when none is. Were two visible at once,
    // only the earlier in this order would be reported.
    auto shownPicture = [&] {
        for (int tag :
             {ResultEnemyChangeView::kEnemyImageTag, ResultEnemyChangeView::kShadowImageTag,
              ResultEnemyChangeView::kJusticeImageTag}) {
            if (change->getChildByTag(tag)->isVisible()) return tag;
        }
        return 0;
    };
    constexpr int enemy = ResultEnemyChangeView::kEnemyImageTag;
    constexpr int shadow = ResultEnemyChangeView::kShadowImageTag;
    constexpr int reformed = ResultEnemyChangeView::kJusticeImageTag;
    // Steps 1 to 10 alternate between the enemy and its silhouette. Step 11 lights the flash at 80
    // over the enemy, step 12 puts the reformed person under it, and the flash loses 20 a step
    // until it is 0 at step 15 and hidden at step 16. Opacity 0 is thus a step of its own,
    // distinct from -1.
    const std::vector<Shown> expected{
        {enemy, -1},    {shadow, -1},   {enemy, -1},    {shadow, -1},   {enemy, -1},
        {shadow, -1},   {enemy, -1},    {shadow, -1},   {enemy, -1},    {shadow, -1},
        {enemy, 80},    {reformed, 60}, {reformed, 40}, {reformed, 20}, {reformed, 0},
        {reformed, -1}, {reformed, -1},
    };
    // Before the first control step no picture is on show.
    EXPECT_EQ(shownPicture(), 0);
    std::vector<Shown> trace;
    for (size_t step = 0; step < expected.size(); ++step) {
        world.steps(1);
        trace.push_back({shownPicture(), flash->isVisible() ? flash->getOpacity() : -1});
        EXPECT_EQ(change->getStepCount(), static_cast<int>(step) + 1);
    }
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(change->getChangeMode(), ResultEnemyChangeView::kModeFinished);
    EXPECT_EQ(world.timesPlayed("sound/se_get_new_item02.mp3"), 1);
    // The reformation is over, but the dialog's delay has not yet run out.
    EXPECT_FALSE(dialog()->isVisible());
}

TEST_F(ResultSceneTest, AfterTheReformationTheRewardsAppearOneByOne) {
    // Draw 5 lies within the range of "i1", so the item's box is among the parts.
    enterResult(police(), 1, std::pair{100u, 5u});
    world.steps(16);
    // Stops just short of the delay to show that the dialog does not come early; the frames up to
    // its appearance are then counted off by untilDialogAppears.
    world.runner.advance(ResultScene::kDialogDelaySeconds - 0.05);
    EXPECT_FALSE(dialog()->isVisible());
    untilDialogAppears();
    EXPECT_EQ(world.timesPlayed("sound/se_get_new_item01.mp3"), 1);
    EXPECT_EQ(world.timesPlayed("voice/voice_result03_TASSEI01.mp3"), 1);

    // Coins, clean rate, the caption and the item's box.
    const std::vector<engine::Node*>& parts = dialog()->getParts();
    ASSERT_EQ(parts.size(), 4u);
    // Looked at halfway between two appearances.
    world.runner.advance(GameResultDialog::kPartIntervalSeconds / 2 - 0.05);
    // Looks five times for four parts, one interval apart. The first look finds none, so even the
    // first part waits for an interval after the dialog, and getIsPartsShown turns true only with
    // the last one.
    for (size_t shown = 0; shown <= parts.size(); ++shown) {
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->isVisible(), i < shown) << shown << " shown, part " << i;
        }
        EXPECT_EQ(dialog()->getIsPartsShown(), shown == parts.size()) << shown << " shown";
        world.runner.advance(GameResultDialog::kPartIntervalSeconds);
    }
}

TEST_F(ResultSceneTest, TapsBeforeTheLastPartAndTheBackKeyDoNothingThenATapLeadsToTheField) {
    const int coins = world.save().syscoinNum;
    enterResult(police(), 3);
    world.runner.tap({320, 568});
    world.runner.pressBack();
    untilDialogAppears();
    const size_t parts = dialog()->getParts().size();
    // Just before each part appears.
    world.runner.advance(GameResultDialog::kPartIntervalSeconds - 0.05);
    for (size_t i = 0; i < parts; ++i) {
        world.runner.tap({320, 568});
        world.runner.pressBack();
        EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene) << "part " << i;
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_FALSE(dialog()->getParts()[i]->isVisible());
        EXPECT_FALSE(dialog()->getWaitSign()->isVisible()) << "part " << i;
        world.runner.advance(GameResultDialog::kPartIntervalSeconds);
    }
    ASSERT_TRUE(dialog()->getIsPartsShown());
    // Everything on show: the sign in the corner says that a tap goes on.
    TapWaitSign* sign = dialog()->getWaitSign();
    EXPECT_TRUE(sign->isWaiting());
    EXPECT_TRUE(sign->isVisible());
    EXPECT_TRUE(engine::Rect(engine::Vec2(), dialog()->getContentSize())
                    .containsPoint(sign->getPosition()));
    world.runner.pressBack();
    world.runner.advance(0.5);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), scene);

    world.save().filedObjAppearedTime = 0;
    world.runner.tap({320, 568});
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_FALSE(sign->isWaiting());
    // Hidden under the dialog, the reformed person stands there again while the field fades in.
    EXPECT_TRUE(scene->getEnemyChangeView()->isVisible());
    world.runner.advance(1.0);
    auto* field = dynamic_cast<FieldScene*>(engine::Director::getInstance().getRunningScene());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getFieldStageData(), world.stage);
    // Entered as from a game: the time away does not count for new objects.
    EXPECT_GT(world.save().filedObjAppearedTime, 0);

    // The field's entrance has written the reward down.
    SaveData reloaded(world.app.mainData);
    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.syscoinNum, coins + 125);
    EXPECT_EQ(reloaded.getAreaCleanRateDataByAreaName(MainGameTestWorld::kAreaName)->cleanRate, 3);
}

// The dialog stands lower on the short screen, where the window has less room above it; its
// backdrop covers the whole window either way.
struct ScreenCase {
    // One window size with the dialog's height and the scene's height expected for it.
    engine::Size screen;
    float dialogY;
    float windowHeight;
};

// Takes the whole fixture over and only chooses the screen from the parameter.
class ResultSceneScreenTest : public ResultSceneTest,
                              public ::testing::WithParamInterface<ScreenCase> {
  protected:
    ResultSceneScreenTest() : ResultSceneTest(GetParam().screen) {}
};

TEST_P(ResultSceneScreenTest, TheDialogAndItsBackdropFitTheScreen) {
    enterResult(police(), 1);
    EXPECT_EQ(scene->getContentSize(), engine::Size(640, GetParam().windowHeight));
    EXPECT_EQ(dialog()->getPosition(), engine::Vec2(0, GetParam().dialogY));
    EXPECT_EQ(dialog()->getContentSize(), engine::Size(640, 800));
    EXPECT_LE(GetParam().dialogY + 800, GetParam().windowHeight) << "the heading above the top";
    engine::Node* cover = dialog()->getChildByTag(GameResultDialog::kDisableLayerTag);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->convertToWorldSpace({0, 0}), engine::Vec2(0, 0));
}

// Once every reward is on show nothing under the bobbing sign changes: the frame is one kept
// picture and the sign, and shows the same colours as the frame drawn piece by piece.
TEST_P(ResultSceneScreenTest, TheStillDialogIsDrawnFromOnePictureShowingTheSame) {
    enterResult(police(), 3);
    untilDialogAppears();
    world.runner.advance(GameResultDialog::kPartIntervalSeconds * 4 + 0.05);
    ASSERT_TRUE(dialog()->getIsPartsShown());
    // Headless, a frame is drawn only when captured: the first is drawn piece by piece.
    rendertest::SurfacePtr direct(engine::ScreenCapture::captureFrame());
    ASSERT_NE(direct, nullptr);
    ASSERT_FALSE(scene->getStillLayer()->isDrawnFromPicture());
    rendertest::SurfacePtr kept;
    for (int frame = 0; frame < engine::StillLayer::kSteadyFrames; ++frame) {
        kept.reset(engine::ScreenCapture::captureFrame());
    }
    ASSERT_TRUE(scene->getStillLayer()->isDrawnFromPicture());
    EXPECT_EQ(rendertest::differingColours(direct.get(), kept.get()), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultSceneScreenTest,
                         ::testing::Values(ScreenCase{{640, 1136}, 200, 1136},
                                           ScreenCase{{640, 960}, 24, 960},
                                           ScreenCase{{640, 854}, 0, 854}));

// The README's picture of the result, drawn at half size (320 × 568): the first enemy beaten
// at level 3, a skewer of yakitori found, once every reward has appeared. Written to
// build/test_scratch/ResultScreenshotTest.TheWholeDialogOverTheDimmedResult/.
class ResultScreenshotTest : public ResultSceneTest {
  protected:
    // Half of 640 × 1136 in both directions, which is why the helpers below divide by 2.
    ResultScreenshotTest() : ResultSceneTest({320, 568}) {}

    // A pixel's colour, counted in design points.
    static engine::Color4B at(SDL_Surface* picture, int x, int y) {
        return rendertest::pixelAt(picture, x / 2, y / 2);
    }
    // The pixels of a rectangle given in design points for which `pick` holds.
    static int count(SDL_Surface* picture, int x0, int y0, int x1, int y1,
                     const std::function<bool(engine::Color4B)>& pick) {
        // The count is in real pixels, a quarter of the area in design points: 160 × 28 points are
        // 80 × 14 = 1120 pixels. The limits in the test are meant on that scale.
        return rendertest::countPixels(picture, x0 / 2, y0 / 2, x1 / 2, y1 / 2, pick);
    }
};

TEST_F(ResultScreenshotTest, TheWholeDialogOverTheDimmedResult) {
    enterResult(police(), 3, std::pair{100u, 5u});
    std::string error;
    const std::string dir = rendertest::scratchDir();

    // During the flicker: the enemy stands on the bright backdrop, nothing dims it.
    world.steps(2);
    rendertest::SurfacePtr flicker(engine::ScreenCapture::captureFrame());
    ASSERT_NE(flicker, nullptr);
    // Makes sure that the frame really is half size before any coordinate is halved.
    ASSERT_EQ(flicker->w, 320);
    untilDialogAppears();
    // Coins, rate, caption and item make four intervals; the small extra puts the picture past the
    // last appearance.
    world.runner.advance(GameResultDialog::kPartIntervalSeconds * 4 + 0.05);
    ASSERT_TRUE(dialog()->getIsPartsShown());
    ASSERT_TRUE(engine::ScreenCapture::saveFrameAsPng(dir + "result-dialog.png", error)) << error;
    rendertest::SurfacePtr result(engine::ScreenCapture::captureFrame());

    // Below the dialog the backdrop is dimmed to a fifth of its brightness.
    const engine::Color4B bright = at(flicker.get(), 320, 100);
    const engine::Color4B dimmed = at(result.get(), 320, 100);
    // The three channels must average above 180. On a dark backdrop the comparison with a fifth
    // would hold without any dimming.
    EXPECT_GT(bright.r + bright.g + bright.b, 3 * 180);
    EXPECT_NEAR(dimmed.r, bright.r * 0.2, 4);
    EXPECT_NEAR(dimmed.g, bright.g * 0.2, 4);
    // The dialog (200..1000) holds the reward lines, light text on its dark frame, and the
    // card (from 382 up) with the possessed person's picture (50..300 × 612..862).
    auto light = [&](int x0, int y0, int x1, int y1) {
        return count(result.get(), x0, y0, x1, y1,
                     [](engine::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    };
    EXPECT_GT(light(40, 340, 200, 368), 75) << "coins line";
    EXPECT_GT(light(320, 340, 550, 368), 75) << "clean rate line";
    EXPECT_GT(light(40, 304, 210, 332), 75) << "item caption";
    EXPECT_GT(light(30, 934, 500, 968), 250) << "title";
    // The item's box begins at 240 across, so the space to its left has to stay dark.
    EXPECT_LT(light(40, 240, 200, 290), 3) << "nothing under the caption's left";
    // Counts pixels whose blue is more than twice their red within 125 × 125 = 15625 pixels; 1250
    // is 8 percent of them.
    const int uniform =
        count(result.get(), 50, 612, 300, 862, [](engine::Color4B c) { return c.b > 2 * c.r; });
    EXPECT_GT(uniform, 1250) << "the possessed person's picture";
}

}  // namespace
