#pragma once

#include "engine/nodes/Layer.h"

// The damage of a hit floating up from where the geta struck, turning from red to white;
// after a second it asks the battle scene, its parent, to take it away.
class GameDamagePointView : public engine::Layer {
  public:
    static constexpr int kLabelTag = 1;

    ENGINE_CREATE_FUNC(GameDamagePointView)

    // The caller sets the content size first.
    void initView(int points);
    void appear() { startMoveAction(); }
    // One control step of the colour.
    void action();
    void startMoveAction();
    void finishMoveAction() { disappear(); }
    void disappear();

    int getFadeValue() const { return fadeValue_; }

  protected:
    GameDamagePointView() = default;

  private:
    void showColour();

    int fadeValue_ = 0;
};
