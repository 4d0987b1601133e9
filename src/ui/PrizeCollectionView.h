#pragma once

#include "engine/nodes/Layer.h"

struct GamePrizeData;

// One prize as a panel of the collection and of the field's announcement: its cell, title,
// reward, reached mark and picture. An announced panel makes its reached mark pulse.
class PrizeCollectionView : public engine::Layer {
  public:
    static constexpr int kBackgroundTag = 0;
    static constexpr int kTitleTag = 1;
    static constexpr int kRewardTag = 2;
    static constexpr int kMarkTag = 3;
    static constexpr int kPictureTag = 4;
    static constexpr int kItemTextTag = 5;
    static constexpr int kItemIconTag = 6;

    static constexpr int kStill = 0;
    static constexpr int kPulsing = 1;

    ENGINE_CREATE_FUNC(PrizeCollectionView)

    // `index` alternates the cells of achieved prizes; the caller sets the content size.
    void initView(const GamePrizeData* prize, bool achieved, int index, int animation = kStill);
    // One control step of the panel's animation.
    void action();

  protected:
    PrizeCollectionView() = default;

  private:
    int animation_ = kStill;
    int steps_ = 0;
};
