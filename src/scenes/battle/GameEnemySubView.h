#pragma once

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

struct EnemyOptionData;

// A decoration drawn with an enemy (a flag, a face, a floating bubble) that jiggles, rocks or
// shuttles on its own while the enemy idles and hides while it attacks.
class GameEnemySubView : public engine::Layer {
  public:
    static constexpr int kSpriteTag = 1;
    static constexpr int kImageHolderTagBase = 2;
    static constexpr int kMotionJiggle = 1;
    static constexpr int kMotionRock = 2;
    static constexpr int kMotionShuttle = 3;

    ENGINE_CREATE_FUNC(GameEnemySubView)

    // The caller sets the content size and the anchor first.
    void initView(const EnemyOptionData* option);
    // From where it stands now: shown, moving.
    void appear();
    // Back where it started, hidden, still.
    void dissapear();
    void startAction();
    void afterAction() { startAction(); }

    const engine::Vec2& getBasePosition() const { return basePosition_; }

  protected:
    GameEnemySubView() = default;

  private:
    // A master record, not owned.
    const EnemyOptionData* option_ = nullptr;
    engine::Vec2 basePosition_;
};
