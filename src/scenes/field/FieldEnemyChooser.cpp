/*
 * Picks the enemy to place next, from the main data's table and the player's set of available
 * enemies. A given id bypasses every filter, including availability.
 */
#include "scenes/field/FieldEnemyChooser.h"

#include <vector>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/core/RandomSource.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"

namespace {

constexpr int kSubEnemyType = 3;

}  // namespace

// Without a stage no defeats are considered. If e1, e2 and e3 are available and the stage lists e1
// as defeated, the answer is e2.
EnemyData* FieldEnemyChooser::getNextEnemyData(const std::string& id, const FieldStageData* stage) {
    const GameApp& app = *GameApp::getInstance();
    if (!id.empty()) return app.mainData->getEnemyDataBySerialId(id);
    const SaveData& save = *app.saveData;
    for (EnemyData* enemy : app.mainData->enemies) {
        if (save.availableEnemies.count(enemy->serialId) == 0) continue;
        if (stage != nullptr && stage->DfEnemies.count(enemy->serialId) != 0) continue;
        return enemy;
    }
    return nullptr;
}

EnemyData* FieldEnemyChooser::getNextSubEnemyData(const std::string& id) {
    const GameApp& app = *GameApp::getInstance();
    if (!id.empty()) return app.mainData->getEnemyDataBySerialId(id);
    std::vector<EnemyData*> candidates;
    for (EnemyData* enemy : app.mainData->enemies) {
        if (enemy->gameObjType == kSubEnemyType &&
            app.saveData->availableEnemies.count(enemy->serialId) != 0) {
            candidates.push_back(enemy);
        }
    }
    // Must precede the draw, as a remainder by zero is undefined. With 3 candidates a random 7
    // picks index 1.
    if (candidates.empty()) return nullptr;
    return candidates[engine::RandomSource::getInstance().next() % candidates.size()];
}
