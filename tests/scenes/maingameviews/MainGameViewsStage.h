#pragma once

#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "scenes/maingame/MainGameTestWorld.h"
#include "ui/ModalLayerDelegate.h"

// An empty running scene in a launched game (real assets and texts), for the game's views
// on their own; and a dialog delegate that records what it was asked.
class MainGameViewsStage {
  public:
    MainGameViewsStage();

    // Whole control steps of 0.1 s.
    void steps(int count) { world.steps(count); }
    void seconds(double s) { world.runner.advance(s); }
    void tapAnywhere() { world.runner.tap({600, 1100}); }
    // How many touches reached a layer under everything.
    int touchesBelow() const { return touchesBelow_; }

    MainGameTestWorld world;
    engine::Scene* scene = nullptr;

  private:
    int touchesBelow_ = 0;
};

class RecordingDialogDelegate : public ModalLayerDelegate {
  public:
    bool ModalLayerOnTupButton(int button, int dialogTag) override {
        calls.emplace_back(button, dialogTag);
        return true;
    }
    std::vector<std::pair<int, int>> calls;
};
