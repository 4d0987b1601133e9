#pragma once

#include <string>

#include "engine/nodes/Layer.h"

class AreaCleanRatePanel;
class SyscoinPanelLayer;

// The top of the field and the games: the area's clean-rate panel over the coin counter.
class GameHeaderLayer : public engine::Layer {
  public:
    static constexpr int kCleanRatePanelTag = 1;
    static constexpr int kCoinPanelTag = 2;

    ENGINE_CREATE_FUNC(GameHeaderLayer)

    // Builds inside the content size, which the caller sets first: the coin panel at the
    // bottom, the clean-rate panel at the top, with no area yet.
    void initView();

    void setCoinNumber(int coins);
    void setCoinNumberWithAction(int coins);
    void setAreaCleanRate(const std::string& areaName, int rate);
    void setAreaNameWithAction(const std::string& areaName);
    void setAreaCleanRateWithAction(int rate);

    AreaCleanRatePanel* getCleanRatePanel() const;
    SyscoinPanelLayer* getCoinPanel() const;

  protected:
    GameHeaderLayer() = default;
};
