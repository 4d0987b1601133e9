#pragma once

#include "engine/nodes/Layer.h"

struct CapsuleResultData;

// One cell of the rare-card grid: an owned card shows its picture and name in a golden frame,
// a missing one only a plain frame.
class RareColleListItemView : public engine::Layer {
  public:
    static constexpr float kCellWidth = 200;
    static constexpr float kCellHeight = 244;
    static constexpr int kFrameTag = 1;
    static constexpr int kPictureTag = 2;
    static constexpr int kNameTag = 3;

    ENGINE_CREATE_FUNC(RareColleListItemView)

    // Builds inside the content size (the cell's), which the caller sets first. The record is
    // the master data's.
    void initView(const CapsuleResultData* card, bool owned);

    const CapsuleResultData* getCard() const { return card_; }
    bool isOwned() const { return owned_; }

  protected:
    RareColleListItemView() = default;

  private:
    const CapsuleResultData* card_ = nullptr;
    bool owned_ = false;
};
