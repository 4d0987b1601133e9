/*
 * Tests the collection screen's three lists, areas, defeated enemies and prizes, and the tabs that
 * switch between them. A test fills the save data first and then opens the scene, since the panels
 * are built from that data. Panels are then read by the tags of their labels and sprites and
 * compared with the master data, so order, numbers and pictures are checked as shown. The later
 * tests drive the tabs, the drag and the wheel through the runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "data/GamePrizeData.h"
#include "data/MainData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "save/AreaCleanRateData.h"
#include "save/SaveData.h"
#include "scenes/collection/CollectionAreaListLayer.h"
#include "scenes/collection/CollectionControlLayer.h"
#include "scenes/collection/CollectionListLayer.h"
#include "scenes/collection/CollectionPanelContainer.h"
#include "scenes/collection/CollectionPanelView.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/collection/CollectionTestWorld.h"
#include "ui/AreaCleanRatePanel.h"
#include "ui/DuvScrollView.h"
#include "ui/EnemyCollectionView.h"
#include "ui/PrizeCollectionView.h"
#include "ui/SwitchingImageView.h"
#include "util/LocalizedString.h"

namespace {

using Control = CollectionControlLayer;

CollectionListLayer* list(CollectionScene* scene, int panel) {
    return scene->getControlLayer()->getList(panel);
}

// A missing label gives a text of its own, so a comparison fails with a readable message instead
// of a crash.
std::string labelText(const engine::Node* parent, int tag) {
    auto* label = dynamic_cast<const engine::Label*>(parent->getChildByTag(tag));
    return label != nullptr ? label->getString() : "(no label)";
}

// The rate is in thousandths: 1000 is a fully cleaned area and 500 one half done.
void addArea(SaveData& save, const std::string& name, int rate) {
    auto* area = new AreaCleanRateData();
    area->areaName = name;
    area->cleanRate = rate;
    save.cleanAreas.push_back(area);
}

// Germs are the enemies with gameObjType 3. They are picked from the master data, so the tests
// name no germ ids themselves.
std::vector<std::string> germIds(const MainData& master) {
    std::vector<std::string> ids;
    for (const EnemyData* enemy : master.enemies) {
        if (enemy->gameObjType == 3) ids.push_back(enemy->serialId);
    }
    return ids;
}

// The number shown on an enemy's panel: its place in the whole enemy list, counted from 1 and with
// germs included, though they are not shown. -1 means the id is unknown.
int masterNumber(const MainData& master, const std::string& enemyId) {
    for (size_t i = 0; i < master.enemies.size(); ++i) {
        if (master.enemies[i]->serialId == enemyId) return static_cast<int>(i) + 1;
    }
    return -1;
}

}  // namespace

TEST(CollectionLists, AreasAreListedByRateWithAFullyCleanedAreaFirst) {
    // The areas go in as 500, 0, 1000, 999, an order that is sorted neither way, so a list that
    // merely kept or reversed it would fail. 999 next to 1000 shows that almost clean still comes
    // second.
    CollectionTestWorld world;
    addArea(world.save(), "半分町", 500);
    addArea(world.save(), "はじめ町", 0);
    addArea(world.save(), "ぴかぴか町", 1000);
    addArea(world.save(), "もう少し町", 999);
    CollectionScene* scene = world.openCollection();

    std::vector<std::string> names;
    for (const engine::Node* panel :
         list(scene, Control::kAreaPanel)->getContainer()->getPanels()) {
        names.push_back(labelText(panel, AreaCleanRatePanel::kAreaNameTag));
        EXPECT_EQ(panel->getContentSize(), engine::Size(620, 120));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ぴかぴか町", "もう少し町", "半分町", "はじめ町"}));
    // A cover lies over an empty list only; here there are panels.
    EXPECT_EQ(list(scene, Control::kAreaPanel)->getCover(), nullptr);
    // The save data's own order is left alone.
    EXPECT_EQ(world.save().cleanAreas[0]->areaName, "半分町");
}

// Checks the comparison as a sort needs it: an element never comes before its equal, which holds
// for two equal rates and for two missing records, and swapping two different ones swaps the
// answer. Breaking this would make a standard sort undefined.
TEST(CollectionLists, ARecordComesBeforeAMissingOneAndTheHigherRateFirst) {
    AreaCleanRateData low;
    low.cleanRate = 10;
    AreaCleanRateData high;
    high.cleanRate = 900;
    EXPECT_TRUE(CollectionAreaListLayer::compareAreaDataByRate(&high, &low));
    EXPECT_FALSE(CollectionAreaListLayer::compareAreaDataByRate(&low, &high));
    EXPECT_FALSE(CollectionAreaListLayer::compareAreaDataByRate(&low, &low));
    EXPECT_TRUE(CollectionAreaListLayer::compareAreaDataByRate(&low, nullptr));
    EXPECT_FALSE(CollectionAreaListLayer::compareAreaDataByRate(nullptr, &low));
    EXPECT_FALSE(CollectionAreaListLayer::compareAreaDataByRate(nullptr, nullptr));
}

TEST(CollectionLists, DefeatedPeopleAreListedWithTheirNumberButGermsNever) {
    CollectionTestWorld world;
    const std::vector<std::string> germs = germIds(world.master());
    // Without germs in the master data the test would pass while proving nothing.
    ASSERT_FALSE(germs.empty());
    world.save().defeatedEnemies = {"e05", "e02"};
    world.save().defeatedEnemies.insert(germs.begin(), germs.end());
    CollectionScene* scene = world.openCollection();

    const auto& panels = list(scene, Control::kEnemyPanel)->getContainer()->getPanels();
    // Two panels although every germ is marked as defeated too: the germs are dropped when the
    // list is built.
    ASSERT_EQ(panels.size(), 2u);
    // In the order of the enemy list, not of the save data.
    EXPECT_EQ(labelText(panels[0], EnemyCollectionView::kNumberTag),
              "No." + std::to_string(masterNumber(world.master(), "e02")));
    EXPECT_EQ(labelText(panels[1], EnemyCollectionView::kNumberTag),
              "No." + std::to_string(masterNumber(world.master(), "e05")));
    EXPECT_EQ(panels[0]->getContentSize(), engine::Size(620, 540));
    EXPECT_EQ(list(scene, Control::kEnemyPanel)->getCover(), nullptr);
}

// A list without panels gets a cover of its own size with a message. Having defeated germs alone
// counts as having defeated nobody, so the third case expects the same text as the second.
TEST(CollectionLists, AnEmptyListIsCoveredByItsMessage) {
    struct EmptyCase {
        const char* what;
        bool onlyGermsDefeated;
        int panel;
        const char* messageKey;
    };
    const EmptyCase cases[] = {
        {"no areas", false, Control::kAreaPanel, "CollectionNoAreaMsg"},
        {"nobody defeated", false, Control::kEnemyPanel, "CollectionNoEnemyMsg"},
        {"only germs defeated", true, Control::kEnemyPanel, "CollectionNoEnemyMsg"},
    };
    for (const EmptyCase& c : cases) {
        // A new world for each case, so the germs of the last one cannot reach the others.
        CollectionTestWorld world;
        if (c.onlyGermsDefeated) {
            for (const std::string& id : germIds(world.master())) {
                world.save().defeatedEnemies.insert(id);
            }
        }
        CollectionListLayer* layer = list(world.openCollection(), c.panel);
        EXPECT_TRUE(layer->getContainer()->getPanels().empty()) << c.what;
        const engine::Node* cover = layer->getCover();
        ASSERT_NE(cover, nullptr) << c.what;
        EXPECT_EQ(cover->getContentSize(), layer->getContentSize()) << c.what;
        EXPECT_EQ(labelText(cover, CollectionPanelView::kFirstTextTag),
                  LocalizedString(c.messageKey, "?"))
            << c.what;
    }
}

TEST(CollectionLists, EveryPrizeIsListedInTheLookOfItsState) {
    CollectionTestWorld world;
    // e01 and e02 stand next to each other at the top and so use both backgrounds; b01 is achieved
    // while b02 is not, which gives one picture of each kind.
    world.save().achievedPrizeIDList = {"e01", "e02", "s02", "b01"};
    CollectionScene* scene = world.openCollection();

    const auto& panels = list(scene, Control::kPrizePanel)->getContainer()->getPanels();
    const auto& prizes = world.master().prizes;
    ASSERT_EQ(panels.size(), prizes.size());
    for (size_t i = 0; i < prizes.size(); ++i) {
        // The look is worked out from the save data: an unachieved prize has background 03
        // wherever it stands, while an achieved one takes 01 at an even index and 02 at an odd
        // one. The index runs over all prizes, not just the achieved ones.
        const bool achieved = world.save().achievedPrizeIDList.count(prizes[i]->serialId) != 0;
        const std::string cell = !achieved    ? "system/collection_prize_cell_bg03.png"
                                 : i % 2 == 0 ? "system/collection_prize_cell_bg01.png"
                                              : "system/collection_prize_cell_bg02.png";
        const std::string mark = achieved ? "system/collection_prize_reached01.png"
                                          : "system/collection_prize_unreached01.png";
        auto sprite = [&](int tag) {
            return dynamic_cast<const engine::Sprite*>(panels[i]->getChildByTag(tag));
        };
        EXPECT_TRUE(world.shows(sprite(PrizeCollectionView::kBackgroundTag), cell))
            << prizes[i]->serialId;
        EXPECT_TRUE(world.shows(sprite(PrizeCollectionView::kMarkTag), mark))
            << prizes[i]->serialId;
        EXPECT_EQ(labelText(panels[i], PrizeCollectionView::kTitleTag),
                  prizes[i]->localizedTitle());
    }
    // The first two achieved prizes stand at indexes 0 and 1: both cells of achieved prizes
    // are in use.
    EXPECT_EQ(prizes[0]->serialId, "e01");
    EXPECT_EQ(prizes[1]->serialId, "e02");

    // A reformed person's prize shows the picture once achieved, the silhouette before.
    int picturesChecked = 0;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const auto* picture = dynamic_cast<const engine::Sprite*>(
            panels[i]->getChildByTag(PrizeCollectionView::kPictureTag));
        // b01 is achieved and shows its second image, b02 is not and shows its first.
        if (prizes[i]->serialId == "b01") {
            EXPECT_TRUE(world.shows(picture, prizes[i]->images.at(1)));
            ++picturesChecked;
        } else if (prizes[i]->serialId == "b02") {
            EXPECT_TRUE(world.shows(picture, prizes[i]->images.at(0)));
            ++picturesChecked;
        }
    }
    // Makes sure both prizes were met in the loop; were one missing from the master data, its
    // check would be skipped in silence.
    EXPECT_EQ(picturesChecked, 2);
}

TEST(CollectionLists, ATabBringsItsListIntoViewAndOtherTouchesChangeNothing) {
    CollectionTestWorld world;
    CollectionScene* scene = world.openCollection();
    CollectionControlLayer* control = scene->getControlLayer();
    ASSERT_EQ(control->getShownPanel(), Control::kAreaPanel);

    // The x of the three lists when one tab is chosen. They lie side by side 640 apart, and the
    // chosen one is at 0: with the prizes in view the enemies are one width to the left, -640, and
    // the areas two, -1280.
    struct TabCase {
        int panel;
        float areaX, enemyX, prizeX;
    };
    // Starts with the prizes, as the areas are in view already, and ends with the areas, which the
    // checks after the loop rely on.
    const TabCase cases[] = {
        {Control::kPrizePanel, -1280, -640, 0},
        {Control::kEnemyPanel, -640, 0, 640},
        {Control::kAreaPanel, 0, 640, 1280},
    };
    for (const TabCase& c : cases) {
        world.tapOn(control->getTab(c.panel));
        EXPECT_EQ(control->getShownPanel(), c.panel);
        EXPECT_EQ(control->getList(Control::kAreaPanel)->getPositionX(), c.areaX) << c.panel;
        EXPECT_EQ(control->getList(Control::kEnemyPanel)->getPositionX(), c.enemyX) << c.panel;
        EXPECT_EQ(control->getList(Control::kPrizePanel)->getPositionX(), c.prizeX) << c.panel;
        for (int n = Control::kAreaPanel; n <= Control::kPrizePanel; ++n) {
            // Just the chosen list is visible; the others are hidden as well as moved aside. A tab
            // has two pictures, the first for chosen and the second for not chosen, and exactly
            // one of them shows.
            EXPECT_EQ(control->getList(n)->isVisible(), n == c.panel) << c.panel << " " << n;
            const auto& looks = control->getTab(n)->getImages();
            EXPECT_EQ(looks[0]->isVisible(), n == c.panel) << c.panel << " " << n;
            EXPECT_EQ(looks[1]->isVisible(), n != c.panel) << c.panel << " " << n;
        }
    }
    // A tap on the list, numbers out of range: the area list stays.
    world.tapOn(control->getList(Control::kAreaPanel));
    // Panels are numbered 1 to 3, so 0 and 4 are the nearest numbers outside and must be ignored.
    control->panelChange(0);
    control->panelChange(4);
    EXPECT_EQ(control->getShownPanel(), Control::kAreaPanel);
    EXPECT_EQ(control->getList(Control::kAreaPanel)->getPositionX(), 0);
}

TEST(CollectionLists, AListOpensAtItsTopAndADragScrollsIt) {
    CollectionTestWorld world;
    CollectionScene* scene = world.openCollection();
    CollectionControlLayer* control = scene->getControlLayer();
    // The prize list is used because it is filled from the master data and so has panels without
    // any save data.
    world.tapOn(control->getTab(Control::kPrizePanel));
    CollectionListLayer* prizes = control->getList(Control::kPrizePanel);
    DuvScrollView* scroll = prizes->getScrollView();
    CollectionPanelContainer* container = prizes->getContainer();

    // The first prize's panel stands at the top of the window, 10 points down.
    const engine::Node* first = container->getPanels().front();
    // Both points are upper left corners in world coordinates, where y grows upwards, so the top
    // of a node is its height above its origin.
    const engine::Vec2 firstTop = first->convertToWorldSpace({0, first->getContentSize().height});
    const engine::Vec2 windowTop = scroll->convertToWorldSpace({0, scroll->getViewSize().height});
    EXPECT_FLOAT_EQ(firstTop.y, windowTop.y - CollectionPanelContainer::kSpacing);

    const float before = scroll->getContentOffset().y;
    const engine::Vec2 middle = CollectionTestWorld::worldCentre(scroll);
    world.runner.drag(middle, middle + engine::Vec2(0, 300), 0.3);
    world.steps(10);
    // Dragging up by 300 has to raise the offset by more than 250; the exact distance is left
    // open.
    EXPECT_GT(scroll->getContentOffset().y, before + 250);
    // A drag that ends over nothing in particular leaves the tab as it was.
    EXPECT_EQ(control->getShownPanel(), Control::kPrizePanel);
    // The panel under a point of the container is found by its rectangle.
    const engine::Node* second = container->getPanels()[1];
    // A point 5 inside the panel finds it. A point 5 below its lower edge lies in the 10 point gap
    // between panels and finds none.
    EXPECT_EQ(container->checkTouchPosition(second->getPosition() + engine::Vec2(5, 5)), second);
    EXPECT_EQ(container->checkTouchPosition(second->getPosition() - engine::Vec2(0, 5)), nullptr);
}

TEST(CollectionLists, TheWheelScrollsOnlyTheListInView) {
    CollectionTestWorld world;
    CollectionScene* scene = world.openCollection();
    CollectionControlLayer* control = scene->getControlLayer();
    world.tapOn(control->getTab(Control::kPrizePanel));
    DuvScrollView* prizes = control->getList(Control::kPrizePanel)->getScrollView();
    DuvScrollView* areas = control->getList(Control::kAreaPanel)->getScrollView();
    // Both offsets are noted after the tab change, so what differs later comes from the wheel.
    const float prizesBefore = prizes->getContentOffset().y;
    const float areasBefore = areas->getContentOffset().y;
    // Three notches down raise the offset by three times the fixed distance per notch. The pointer
    // is over the list in view; the hidden area list must not move with it.
    world.runner.scroll(CollectionTestWorld::worldCentre(prizes), -3);
    EXPECT_EQ(prizes->getContentOffset().y,
              prizesBefore + 3 * engine::ScrollView::kPointsPerWheelNotch);
    EXPECT_EQ(areas->getContentOffset().y, areasBefore);
}
