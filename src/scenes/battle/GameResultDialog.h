#pragma once

#include <string>
#include <vector>

#include "engine/base/Color4F.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

struct EnemyData;
class GameResultDialogDelegate;
class TapWaitSign;

// What a won battle brought: the reformed enemy's card under a title, then the coins, the
// clean rate and the items found, appearing one after another. Once the last has appeared a
// sign in the corner bobs and a tap anywhere goes to the delegate; until then taps do nothing.
// While shown it swallows every touch.
class GameResultDialog : public engine::Layer {
  public:
    // Children, each added with its number as z-order and tag.
    static constexpr int kDisableLayerTag = 0;
    static constexpr int kFrameTag = 1;
    static constexpr int kEnemyCardTag = 2;
    static constexpr int kTitleTag = 4;
    static constexpr int kCoinLineTag = 5;
    static constexpr int kRateLineTag = 6;
    static constexpr int kItemCaptionTag = 7;
    // The box of the k-th item found has tag kItemBoxTag + k; its picture inside has
    // kItemPictureTag.
    static constexpr int kItemBoxTag = 8;
    static constexpr int kItemPictureTag = 1;
    // Above the item boxes, whatever their number.
    static constexpr int kWaitSignTag = 100;

    static constexpr float kPartIntervalSeconds = 0.3f;

    ENGINE_CREATE_FUNC(GameResultDialog)

    // Builds inside the content size, which the caller sets first, and hides the dialog.
    // `enemies`: the reformed ones, the first shown on the card; `cleanPoints` in tenths of a
    // percent; `itemIds`: the items found, each shown once.
    void initView(const std::vector<const EnemyData*>& enemies, int coins, int cleanPoints,
                  const std::vector<std::string>& itemIds);
    // The backdrop dimming the whole window (black at 0.8 by default). Call it once the
    // dialog stands where it will be shown.
    void setDisableLayer();
    void setDisableLayer(const engine::Color4F& colour);

    // Shows the dialog, starts swallowing touches and reveals the parts.
    void appearAction();
    // Reveals the parts in order, one every 0.3 s, then answers taps.
    void startPartsDisplay();
    void partsAppear(int index);
    void finishPartsAppear();
    // Hides the dialog and stops swallowing touches.
    void disappearAction();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    virtual GameResultDialogDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(GameResultDialogDelegate* listener) { delegate = listener; }

    bool getIsPartsShown() const { return isPartsShown; }
    // Children of the dialog, in the order they appear.
    const std::vector<engine::Node*>& getParts() const { return parts; }
    TapWaitSign* getWaitSign() const;

  protected:
    GameResultDialog() = default;

  private:
    void addRewardLine(const std::string& text, float x, float y, int tag);
    void addItemBox(const std::string& itemId, int index);

    bool isPartsShown = false;
    std::vector<engine::Node*> parts;
    // Not owned.
    GameResultDialogDelegate* delegate = nullptr;
};
