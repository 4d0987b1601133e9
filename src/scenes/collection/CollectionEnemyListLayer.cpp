/*
 * Walks the master enemy table and adds a panel for each entry that passes isListed.
 */
#include "scenes/collection/CollectionEnemyListLayer.h"

#include "app/GameApp.h"
#include "data/EnemyData.h"
#include "data/MainData.h"
#include "save/SaveData.h"
#include "scenes/collection/CollectionPanelContainer.h"
#include "ui/EnemyCollectionView.h"

namespace {

constexpr int kGermFamilyType = 3;

bool isListed(const EnemyData& enemy, const SaveData& save) {
    return enemy.gameObjType != kGermFamilyType && save.defeatedEnemies.count(enemy.serialId) != 0;
}

}  // namespace

void CollectionEnemyListLayer::createListItems() {
    GameApp& app = *GameApp::getInstance();
    const std::vector<EnemyData*>& enemies = app.mainData->enemies;
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (!isListed(*enemies[i], *app.saveData)) continue;
        EnemyCollectionView* panel = EnemyCollectionView::create();
        panel->setContentSize({kPanelWidth, kPanelHeight});
        // The number is the place in the table, not the row on screen: if only the first and third
        // entries are listed, they get 1 and 3.
        panel->initView(enemies[i], static_cast<int>(i) + 1);
        getContainer()->addPanel(panel);
    }
    // Checked after the loop, since a filled table can still yield no panels.
    if (getContainer()->getPanels().empty()) coverWithMessage("CollectionNoEnemyMsg");
}
