/*
 * Stacks two panels in one header and passes values on to them. The header keeps no numbers
 * itself: each setter looks its panel up by tag and forwards the call, so initView must have run
 * before any of them.
 */
#include "ui/GameHeaderLayer.h"

#include "ui/AreaCleanRatePanel.h"
#include "ui/SyscoinPanelLayer.h"

void GameHeaderLayer::initView() {
    // Size comes before initView here and for the panel below, as these panels build inside their
    // content size.
    SyscoinPanelLayer* coins = SyscoinPanelLayer::create();
    coins->setAnchorPoint({0, 0});
    coins->setContentSize({280, 120});
    coins->setPosition(6, 0);
    coins->initView();
    addChild(coins, kCoinPanelTag, kCoinPanelTag);

    AreaCleanRatePanel* cleanRate = AreaCleanRatePanel::create();
    cleanRate->setAnchorPoint({0, 0});
    cleanRate->setContentSize({620, 120});
    // Measured from the top edge: a header 220 high puts this panel at 100, so it overlaps the top
    // 20 points of the coin panel, which has the higher z-order.
    cleanRate->setPosition(10, getContentSize().height - 120);
    cleanRate->initView("", 0);
    addChild(cleanRate, kCleanRatePanelTag, kCleanRatePanelTag);
}

AreaCleanRatePanel* GameHeaderLayer::getCleanRatePanel() const {
    return static_cast<AreaCleanRatePanel*>(getChildByTag(kCleanRatePanelTag));
}

SyscoinPanelLayer* GameHeaderLayer::getCoinPanel() const {
    return static_cast<SyscoinPanelLayer*>(getChildByTag(kCoinPanelTag));
}

void GameHeaderLayer::setCoinNumber(int coins) {
    getCoinPanel()->setCoinNumber(coins);
}

void GameHeaderLayer::setCoinNumberWithAction(int coins) {
    getCoinPanel()->setCoinNumberWithAction(coins);
}

void GameHeaderLayer::setAreaCleanRate(const std::string& areaName, int rate) {
    getCleanRatePanel()->setAreaName(areaName);
    getCleanRatePanel()->setCleanRate(rate);
}

void GameHeaderLayer::setAreaNameWithAction(const std::string& areaName) {
    getCleanRatePanel()->setAreaNameWithAction(areaName);
}

void GameHeaderLayer::setAreaCleanRateWithAction(int rate) {
    getCleanRatePanel()->setCleanRateWithAction(rate);
}
