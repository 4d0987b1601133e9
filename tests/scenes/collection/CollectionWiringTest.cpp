/*
 * Walks from the title to each collection screen and back, by the back key and by the screen's own
 * button. Every case starts a new world, taps the title's button, checks which screen is running,
 * leaves it, and checks the mode the title was reopened with. The scene is looked up again after
 * each change, because the earlier one has been replaced.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Director.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/collection/CollectionTestWorld.h"
#include "scenes/collection/RareColleScene.h"
#include "scenes/title/TopMainLayer.h"
#include "scenes/title/TopScene.h"

namespace {

// Gives null while any other scene is running, so it also serves as the check that the title is on
// show.
TopScene* runningTitle() {
    return dynamic_cast<TopScene*>(engine::Director::getInstance().getRunningScene());
}

// The title must be the running scene, as its layer is used without a null check; the test asserts
// this first. The tap goes to the middle of the button's rectangle, through the runner's input and
// not by calling a handler.
void pressTitleButton(CollectionTestWorld& world, int tag) {
    auto* buttons =
        static_cast<TopMainLayer*>(runningTitle()->getChildByTag(TopScene::kTagMainLayer));
    const engine::Rect rect = buttons->getButtonRect(tag);
    world.runner.tap({rect.getMidX(), rect.getMidY()});
}

}  // namespace

TEST(CollectionWiring, TheTitlesButtonsOpenTheScreensAndBothWaysBackTellTheTitleWhence) {
    struct WayCase {
        const char* name;
        int titleButton;
        bool byKey;
        // Read only when byKey is false; the rows for the back key put 0 here.
        int backButtonTag;
        int titleMode;
    };
    const WayCase cases[] = {
        {"collection, back key", TopMainLayer::kTagCollection, true, 0,
         TopScene::kModeFromCollection},
        {"collection, back button", TopMainLayer::kTagCollection, false,
         CollectionScene::kTagBackBtn, TopScene::kModeFromCollection},
        {"rare cards, back key", TopMainLayer::kTagRareColle, true, 0,
         TopScene::kModeFromRareCollection},
        {"rare cards, back button", TopMainLayer::kTagRareColle, false, RareColleScene::kTagBackBtn,
         TopScene::kModeFromRareCollection},
    };
    for (const WayCase& c : cases) {
        CollectionTestWorld world;
        ASSERT_NE(runningTitle(), nullptr) << c.name;
        pressTitleButton(world, c.titleButton);
        // Gives the title time to change scenes before the running one is looked up.
        world.runner.advance(1);
        engine::Scene* screen = world.runningScene();
        if (c.titleButton == TopMainLayer::kTagCollection) {
            EXPECT_NE(dynamic_cast<CollectionScene*>(screen), nullptr) << c.name;
        } else {
            EXPECT_NE(dynamic_cast<RareColleScene*>(screen), nullptr) << c.name;
        }
        if (c.byKey) {
            world.runner.pressBack();
        } else {
            world.tapOn(screen->getChildByTag(c.backButtonTag));
        }
        world.runner.advance(1);
        // A fatal check, because the next line dereferences the title.
        ASSERT_NE(runningTitle(), nullptr) << c.name;
        EXPECT_EQ(runningTitle()->getMode(), c.titleMode) << c.name;
        // The app goes on: the back key left the collection, not the game.
        EXPECT_FALSE(world.runner.hasEnded()) << c.name;
    }
}
