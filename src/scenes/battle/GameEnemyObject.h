#pragma once

struct EnemyData;
class GameEnemyView;
class GameMainLayer;

// One member of the enemy party: where it stands on the ring, what it can take and deal at
// its level, and its turn counter. It counts and attacks whether it is on screen or not; its
// view exists only while it is in sight.
class GameEnemyObject {
  public:
    static constexpr int kWaiting = 0;
    static constexpr int kAttacking = 1;

    void setParent(GameMainLayer* layer) { parent = layer; }
    // One control step of the turn: 1 while the enemy attacks, 0 while it waits. Reaching its
    // interval starts an attack and puts the enemy's attack line into the comment feed.
    int checkAction();
    // One control step of the attack animation; the damage lands once, in the first step of
    // the hit frame.
    void enemyAttack();
    // A hit brings the next attack closer by `steps`.
    void addAttackIntervalPoint(int steps) { turnCount += steps; }

    // Not owned.
    GameMainLayer* parent = nullptr;
    // Its view while it is on screen; a child of the layer.
    GameEnemyView* view = nullptr;
    // Radians on the ring.
    float angle = 0;
    int distance = 0;
    // Index after the layer's sort; its view's tag and z-order are 100 + order.
    int order = 0;
    // A master record, not owned.
    const EnemyData* enemy = nullptr;
    int hp = 0;
    int attackPoint = 0;
    int damage = 0;
    int frameIndex = 0;
    int frameTick = 0;
    int turnCount = 0;
    int actionState = kWaiting;
};
