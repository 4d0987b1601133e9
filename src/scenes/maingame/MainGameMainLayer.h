#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

namespace engine {
class ParticleSystem;
}

class GamePosition;
class MainGameTargetObject;
class MainGameTargetView;

// The ring of dust boxes around the player. For the current heading it projects the boxes
// inside the field of view onto the screen (chord distance from the centre, seen across the
// seam at 2pi as well), keeps views only for those, animates them, and tells which box a
// falling piece is in.
class MainGameMainLayer : public engine::Layer {
  public:
    static constexpr int kTargetViewTagBase = 100;
    static constexpr int kSuccessParticleTag = 1001;

    ENGINE_CREATE_FUNC(MainGameMainLayer)
    ~MainGameMainLayer() override;

    void initView(const std::vector<GamePosition*>& positions);
    void initTargetData(const std::vector<GamePosition*>& positions);

    // Once, with the first heading: the box angles then count from it.
    void updateDustBoxInitPosition(float heading);

    // `viewAngle` in [0, 2pi).
    void updateTargetViews(float viewAngle);
    bool isTargetExistsInRange(float viewAngle, float halfView, float rightEdge, float leftEdge);
    void updateTargetViewOnPosition(MainGameTargetObject* box, int x, int y, int distance);
    void removeTargetView(MainGameTargetObject* box);

    void checkTargetAction();

    // The first box in view (in the order they came into view) whose hit rectangle holds
    // `point` (scene space), once the piece is past the top of its flight; plays the hit
    // effect there. The last argument is unused.
    MainGameTargetView* getHitTarget(int progress, const engine::Vec2& point, int unused);
    void startSuccessEffect(const engine::Vec2& point) { showSuccessParticle(point); }
    void showSuccessParticle(const engine::Vec2& point);
    // The sparkle of a box taking a piece (also shown when a capsule is offered).
    static engine::ParticleSystem* createTargetEffect(const engine::Vec2& position);

    const std::vector<MainGameTargetObject*>& getTargetObjects() const { return targets_; }
    const std::vector<MainGameTargetView*>& getTargetViews() const { return views_; }

  protected:
    MainGameMainLayer() = default;

  private:
    // Owned.
    std::vector<MainGameTargetObject*> targets_;
    // Children of the layer, in the order they came into view.
    std::vector<MainGameTargetView*> views_;
};
