#include "scenes/battle/GameEnemyObject.h"

#include "data/EnemyData.h"
#include "scenes/battle/GameMainLayer.h"

int GameEnemyObject::checkAction() {
    if (actionState == kAttacking) {
        if (frameIndex < static_cast<int>(enemy->attackImages.size())) return 1;
        // The attack is over; the same step already counts towards the next one.
        actionState = kWaiting;
        turnCount = 0;
        frameIndex = 0;
        frameTick = 0;
    }
    if (enemy->attackInterval < 0) return 0;
    ++turnCount;
    // Hits add two at a time, so the counter can pass the interval without meeting it.
    if (turnCount < enemy->attackInterval) return 0;
    turnCount = 0;
    frameIndex = 0;
    frameTick = 0;
    actionState = kAttacking;
    if (parent != nullptr) parent->putNewComment(enemy->localizedAttackText());
    return 1;
}

void GameEnemyObject::enemyAttack() {
    const auto& durations = enemy->attackFrameDurations;
    const int duration =
        frameIndex < static_cast<int>(durations.size()) ? durations[frameIndex] : 0;
    if (frameIndex == enemy->attackHitFrame && frameTick == 0 && parent != nullptr) {
        parent->enemyAttack(enemy, attackPoint);
    }
    if (frameTick < duration) {
        ++frameTick;
    } else {
        ++frameIndex;
        frameTick = 0;
    }
}
