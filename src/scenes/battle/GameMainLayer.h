#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

namespace engine {
class SpriteBatchNode;
}

struct EnemyData;
class GameEnemyObject;
class GameEnemyView;
class GameHitEffectView;
class GamePosition;

// The enemy party on the ring around the player. For the current heading it projects the
// members in the field of view onto the screen (as on the dust game's ring), runs every
// member's turn counter whether it is in sight or not, tells which enemy a falling geta hits,
// shows the sparks and drives a beaten enemy off. It reports to the battle scene, its parent.
class GameMainLayer : public engine::Layer {
  public:
    static constexpr int kEnemyViewTagBase = 100;
    static constexpr int kHitEffectTagBase = 1000;
    static constexpr int kSubEnemyType = 3;
    static constexpr int kEnemyType = 2;

    ENGINE_CREATE_FUNC(GameMainLayer)
    ~GameMainLayer() override;

    // The formation and a parallel list of levels; members that are no enemy are left out.
    void initView(const std::vector<GamePosition*>& positions, const std::vector<int>& levels);
    void initEnemyData(const std::vector<GamePosition*>& positions, const std::vector<int>& levels);

    // Once, with the first heading: the members' angles then count from it.
    void updateEnemyInitPosition(float heading);

    // `viewAngle` in [0, 2pi).
    void updateEnemyViews(float viewAngle);
    bool isEnemyExistsInRange(float viewAngle, float halfView, float rightEdge, float leftEdge);
    void updateEnemyViewOnPosition(GameEnemyObject* enemy, int x, int y, int distance);
    void removeEnemyView(GameEnemyObject* enemy);

    // One control step of every member's turn; at most one attack lands per step.
    void checkEnemyAction();

    // Whether a geta at `position` (scene space) with flight progress `progress` hits an
    // enemy in view: the first view, in the order they came into view, whose hit rectangle
    // holds the point takes the damage.
    bool isAttackHit(int progress, const engine::Vec2& position, int attackPoint);

    void startHitEffect(int x, int y);
    void updateHitEffects();

    // --- from the members ---
    void enemyAttack(const EnemyData* enemy, int attackPoint);
    void putNewComment(const std::string& text);
    // The enemy's retreat has ended: it leaves the battle (and is deleted).
    void enemyDisappear(GameEnemyObject* enemy);

    const std::vector<GameEnemyObject*>& getEnemyObjects() const { return enemies_; }
    const std::vector<GameEnemyView*>& getEnemyViews() const { return views_; }
    const std::vector<GameHitEffectView*>& getHitEffects() const { return hitEffects_; }

  protected:
    GameMainLayer() = default;

  private:
    // Owned.
    std::vector<GameEnemyObject*> enemies_;
    // Children of the layer, in the order they came into view.
    std::vector<GameEnemyView*> views_;
    // The spark pictures, children of the layer.
    std::vector<engine::SpriteBatchNode*> hitImages_;
    // Children of the layer.
    std::vector<GameHitEffectView*> hitEffects_;
    // Whose attack landed in the current control step; not owned.
    const EnemyData* attackingEnemy_ = nullptr;
};
