/*
 * Adds a panel for each prize of the master table, marked by whether its id is in the save's
 * achieved set.
 */
#include "scenes/collection/CollectionPrizeListLayer.h"

#include "app/GameApp.h"
#include "data/GamePrizeData.h"
#include "data/MainData.h"
#include "save/SaveData.h"
#include "scenes/collection/CollectionPanelContainer.h"
#include "ui/PrizeCollectionView.h"

void CollectionPrizeListLayer::createListItems() {
    GameApp& app = *GameApp::getInstance();
    const std::set<std::string>& achieved = app.saveData->achievedPrizeIDList;
    int index = 0;
    for (const GamePrizeData* prize : app.mainData->prizes) {
        PrizeCollectionView* panel = PrizeCollectionView::create();
        panel->setContentSize({kPanelWidth, kPanelHeight});
        // The index starts at 0 and also rises for prizes not achieved, so it matches the place in
        // the table.
        panel->initView(prize, achieved.count(prize->serialId) != 0, index++);
        getContainer()->addPanel(panel);
    }
}
