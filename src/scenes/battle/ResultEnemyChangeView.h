#pragma once

#include "engine/nodes/Layer.h"

struct EnemyData;

// The reformation on the battle's result: the defeated enemy's picture flickers with its
// silhouette, then the reformed person stands in its place. Advanced one control step at a
// time by the result scene, which it tells when the flicker ends.
class ResultEnemyChangeView : public engine::Layer {
  public:
    static constexpr int kEnemyImageTag = 1;
    static constexpr int kShadowImageTag = 2;
    static constexpr int kJusticeImageTag = 3;

    static constexpr int kModeFlicker = 0;
    static constexpr int kModeReformed = 1;
    static constexpr int kModeFinished = 2;
    // The flicker lasts this many control steps; in the last one the reformed person takes over.
    static constexpr int kFlickerSteps = 10;

    ENGINE_CREATE_FUNC(ResultEnemyChangeView)

    // The three pictures fill the content size (320 × 320), which the caller sets first; all
    // start hidden.
    void initView(const EnemyData* enemy);
    // One control step: the enemy on even steps and its silhouette on odd ones, until step
    // 10, which calls enemyChange() of the ResultScene the view stands in; from then on the
    // reformed person only.
    void action();
    void nextEnemyView() { changeMode = kModeReformed; }
    // The reformed person stays as shown.
    void finishEnemyView() { changeMode = kModeFinished; }
    // A finished view ignores its steps. Nothing finishes it yet: it answers them for as long
    // as the result runs.
    bool isFinished() const { return finished; }

    int getChangeMode() const { return changeMode; }
    int getStepCount() const { return stepCount; }

  protected:
    ResultEnemyChangeView() = default;

  private:
    // Shows the picture of `tag` and hides the other two.
    void showOnly(int tag);

    int phase = 0;
    int stepCount = 0;
    int changeMode = kModeFlicker;
    bool finished = false;
};
