#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/core/Node.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class CommonGuageView;
class GameEnemyObject;
class GameEnemySubView;

// An enemy on screen: its idle or attack picture with its decorations, its HP gauge above
// and its turn gauge beside it. It shows the state of its GameEnemyObject and advances the
// idle animation; a new view of an enemy that comes back into sight shows the damage taken.
class GameEnemyView : public engine::Node {
  public:
    static constexpr int kSpriteTag = 50;
    static constexpr int kSubViewTagBase = 1;
    static constexpr int kFrontSubViewTagBase = 51;
    static constexpr int kGuageFrameTag = 100;
    static constexpr int kHpGuageTag = 101;
    static constexpr int kTurnGuageTag = 102;
    static constexpr int kIdleImageTagBase = 200;
    static constexpr int kAttackImageTagBase = 300;

    static constexpr int kModeNew = 0;
    static constexpr int kModeIdling = 1;
    static constexpr int kModeAttacking = 2;

    ENGINE_CREATE_FUNC(GameEnemyView)

    // The caller sets the content size (the enemy's view size) and the anchor first. Links the
    // object to this view.
    void initView(GameEnemyObject* enemyObject);
    void onEnter() override;

    void setEnemyScale(float scale) { setScale(scale); }
    // The enemy's hit rectangle at the view's place and scale, in the parent's space.
    engine::Rect getCollisionRect() const;
    // A floating enemy bobs: raises the view, just placed, by its bob offset.
    void waitingAction();
    void enemyIdling();
    void enemyAttack();
    void updateHpGuage();
    void updateTurnGuage();
    void appearSubviews();
    void dissapearSubviews();
    // Driven off: shrinks and rises for half a second, then leaves the battle.
    void startRetreatAction();
    void retreatActionAfterTreatment();

    GameEnemyObject* getEnemyObject() const { return enemyObject_; }
    int getDisplayMode() const { return displayMode_; }
    int getBobOffset() const { return bobOffset_; }
    engine::Texture2D* getShownTexture() const;
    CommonGuageView* getHpGuage() const;
    CommonGuageView* getTurnGuage() const;

  protected:
    GameEnemyView() = default;

  private:
    engine::Sprite* sprite() const;
    engine::Texture2D* imageTexture(int tag) const;

    // Not owned: the layer owns the object.
    GameEnemyObject* enemyObject_ = nullptr;
    // Children of this view.
    std::vector<GameEnemySubView*> subViews_;
    int displayMode_ = kModeNew;
    int bobOffset_ = 2;
    int shownAttackFrame_ = -1;
};
