#pragma once

#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "net/DuvNetWorkerDelegate.h"

namespace engine {
class Event;
}

// The title screen: the first scene after launch and the one the field and the collection
// scenes go back to. Its back key saves and ends the app.
class TopScene : public engine::Scene, public DuvNetWorkerDelegate {
  public:
    // How the title was reached (the argument of initScene).
    static constexpr int kModeLaunch = 0;
    static constexpr int kModeFromField = 1;
    static constexpr int kModeFromCollection = 2;
    static constexpr int kModeFromRareCollection = 3;

    static constexpr int kTagBack = 0;
    static constexpr int kTagLogo = 1;
    static constexpr int kTagMainLayer = 2;
    static constexpr int kTagVersion = 3;
    static constexpr engine::Vec2 kVersionPlace{630, 8};

    static TopScene* create();

    bool initScene(int mode);
    int getMode() const { return mode_; }

    void onEnterTransitionDidFinish() override;
    // Only the app-id reply is the title's: it becomes the installation's id.
    void DuvNetWorkerResponseBack(int tag, std::string body) override;

    void changeToGameScene();
    void changeToCollectionScene();
    void changeToRareColleScene();
    void jumpToRevuePage();

  protected:
    TopScene() = default;

  private:
    void onKeyReleased(engine::KeyCode code, engine::Event* event);

    int mode_ = kModeLaunch;
};
