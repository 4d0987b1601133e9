#pragma once

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

// A family member cheering during a yell: the daughter (invincibility) or the son (rapid
// fire, with his words and an arrow). It hops once in a cycle of twelve control steps while
// its glow pulses.
class GameYellCharaView : public engine::Layer {
  public:
    static constexpr int kDaughter = 0;
    static constexpr int kSon = 1;
    static constexpr int kCharaTag = 1;
    static constexpr int kAuraTag = 2;
    static constexpr int kTextTag = 3;
    static constexpr int kArrowTag = 4;

    ENGINE_CREATE_FUNC(GameYellCharaView)

    // The caller sets the content size first. `firstStep` below 0 starts the cycle late.
    void initView(int kind, int firstStep);
    void action();
    void startAction();
    void finishAuraAction();

    int getYellStep() const { return yellStep_; }

  protected:
    GameYellCharaView() = default;

  private:
    void moveBy(int tag, float dy);
    void showWords(uint8_t opacity);

    int yellStep_ = 0;
    engine::Vec2 charaBase_;
    engine::Vec2 textBase_;
    engine::Vec2 arrowBase_;
};
