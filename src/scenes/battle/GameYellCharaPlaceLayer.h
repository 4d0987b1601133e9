#pragma once

#include "engine/nodes/Layer.h"

class GameYellCharaView;

// Where the cheering family members stand during the yells: the daughter on the left while
// the player is invincible, the son on the right while he throws rapid fire.
class GameYellCharaPlaceLayer : public engine::Layer {
  public:
    static constexpr int kDaughterTag = 1;
    static constexpr int kSonTag = 2;

    ENGINE_CREATE_FUNC(GameYellCharaPlaceLayer)

    void initView() {}
    // Kind 0 the daughter, 1 the son; a member already cheering stays as it is.
    void startYellCharaAction(int kind);
    void finishYellCharaAction(int kind);
    // One control step of every member present.
    void action();
    void startAction();

    GameYellCharaView* getYellChara(int kind) const;

  protected:
    GameYellCharaPlaceLayer() = default;
};
