#pragma once

#include "engine/nodes/Layer.h"

struct CapsuleResultData;

// A rare card as the capsule reveals it: its frame, its picture and its title, shown at once
// under a white flash.
class MainGameRareColleView : public engine::Layer {
  public:
    static constexpr int kFrameTag = 0;
    static constexpr int kBackFrameTag = 1;
    static constexpr int kPictureTag = 2;
    static constexpr int kNameTag = 3;
    static constexpr int kFlashTag = 4;
    static constexpr float kPictureSize = 160;

    ENGINE_CREATE_FUNC(MainGameRareColleView)

    // The content size is set first.
    void initView(const CapsuleResultData* card);
    // 0.4 s later the card's parts show under the flash, which goes 0.1 s after.
    void startAppearAction();
    void flushStart();
    void flushFinish();

    const CapsuleResultData* getCard() const { return card; }

  protected:
    MainGameRareColleView() = default;

  private:
    const CapsuleResultData* card = nullptr;
};
