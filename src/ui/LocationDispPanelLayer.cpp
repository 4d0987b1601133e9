/*
 * Draws a stretched frame with one centred label whose text can be replaced. The label is found by
 * its tag, so initView must run before setLocationText.
 */
#include "ui/LocationDispPanelLayer.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

// The label is 40 narrower than the panel, leaving 20 points on each side: a 400 wide panel wraps
// its text at 360.
void LocationDispPanelLayer::initView() {
    const engine::Size& size = getContentSize();
    engine::Sprite* frame = StretchedSprite::createAt("system/text_frame03.png", size);
    addChild(frame, 0, kFrameTag);

    // Centred in the frame, clear of its border.
    engine::Label* location = engine::Label::createWithTTF(
        "", "fonts/keifont.ttf", 24, engine::Size(size.width - 40, 0),
        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    location->setTextColor(engine::Color4B(60, 60, 60, 255));
    location->setAnchorPoint({0.5f, 0.5f});
    location->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(location, 1, kLocationLabelTag);
}

void LocationDispPanelLayer::setLocationText(const std::string& text) {
    static_cast<engine::Label*>(getChildByTag(kLocationLabelTag))->setString(text);
}
