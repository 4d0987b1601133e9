#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Layer.h"

struct FamilyCharaData;
class BonusCharaView;
class BonusItemSlotView;

// The stage of the bonus scene: ざっぼ and zi on the left, the visiting family member who walks
// in from the right, and the slot box between them once the visitor has spoken.
class BonusMainLayer : public engine::Layer {
  public:
    // Children by tag (= z-order).
    static constexpr int kPlayerTag = 1;
    static constexpr int kFamilyTag = 2;
    static constexpr int kDogTag = 3;
    static constexpr int kSlotTag = 4;
    static constexpr float kWalkInSeconds = 0.5f;

    ENGINE_CREATE_FUNC(BonusMainLayer)

    // Nothing to build before the layer enters its scene.
    void initView() {}
    // Puts ざっぼ and zi on the stage the first time.
    void onEnter() override;
    void addLeftCharacter();
    // The visitor, hidden until it walks in. `chara` is a master record.
    void addRightCharacter(const FamilyCharaData* chara);
    // The visitor walks in from the right edge; `arrived` is called when it stands in place.
    void startInitAction(std::function<void()> arrived);
    void finishInitAction();
    // One control step: the slot, then the three characters' frames.
    void action();
    void startSlotAction(const FamilyCharaData* chara);
    void stopSlotAction();
    // The entry the slot shows; empty before there is a slot.
    std::string getSelectedItemID() const;
    int getSlotActionCount() const;

    BonusCharaView* getCharaView(int tag) const;
    BonusItemSlotView* getSlot() const;

  protected:
    BonusMainLayer() = default;

  private:
    std::function<void()> arrived_;
};
