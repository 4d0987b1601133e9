/*
 * Stacks a frame, a coin mark and a right-aligned number as tagged children; later updates find
 * the number by its tag, so initView must run before setCoinNumber.
 */
#include "ui/SyscoinPanelLayer.h"

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void SyscoinPanelLayer::initView() {
    const engine::Size& size = getContentSize();
    engine::Sprite* frame = StretchedSprite::createAt("system/syscoin_frame01.png", size);
    addChild(frame, 0, kFrameTag);
    // The coin beside the number, level with it.
    addChild(StretchedSprite::createAt("system/syscoin_mark01.png", {56, 56}, {20, 34}), 1,
             kCoinMarkTag);

    engine::Label* coins = engine::Label::createWithTTF("0", "fonts/keifont.ttf", 32);
    coins->setHorizontalAlignment(engine::TextHAlignment::Right);
    coins->setTextColor(engine::Color4B(128, 64, 0, 255));
    // The lower right corner is the fixed point, so a longer number grows leftwards: in a panel
    // 200 wide it ends at x = 180 whatever its digits.
    coins->setAnchorPoint({1, 0});
    coins->setPosition(size.width - 20, 46);
    addChild(coins, 1, kCoinLabelTag);
}

void SyscoinPanelLayer::setCoinNumber(int coins) {
    static_cast<engine::Label*>(getChildByTag(kCoinLabelTag))->setString(std::to_string(coins));
}
