#pragma once

#include <string>

#include "engine/nodes/Layer.h"

class CommonGuageView;

// The player's stamina gauge with its numbers, and the equipped weapon and protector with
// the attack and guard they give. A stamina change flashes the gauge for a few control steps.
class GameStatusLayer : public engine::Layer {
  public:
    static constexpr int kWeaponIconTag = 1;
    static constexpr int kAttackLabelTag = 2;
    static constexpr int kProtectorIconTag = 3;
    static constexpr int kGuardLabelTag = 4;
    static constexpr int kGuageFrameTag = 5;
    static constexpr int kStaminaGuageTag = 6;
    static constexpr int kStaminaLabelTag = 7;
    static constexpr int kFlushLayerTag = 8;

    ENGINE_CREATE_FUNC(GameStatusLayer)

    // Builds inside the content size (320 × 100), which the caller sets first, and shows the
    // player's state from the save data.
    void initView();
    void initStatusViews();

    void updateStamina(int current, int max);
    void updateHpGuage(float ratio);
    void updateEquipmentWeaponView(const std::string& image, int n);
    void updateEquipmentGuardView(const std::string& image, int n);
    // One control step of the flash.
    void actionCtrl() { guageFlush(); }

    bool isFlushingNow() const { return isFlushing_; }
    int getFlushOpacity() const { return flushOpacity_; }
    CommonGuageView* getStaminaGuage() const;

  protected:
    GameStatusLayer() = default;

  private:
    void guageFlush();
    void setLabelText(int tag, const std::string& text);

    int flushOpacity_ = 0;
    bool isFlushing_ = false;
};
