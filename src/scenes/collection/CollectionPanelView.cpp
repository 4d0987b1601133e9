/*
 * Builds a panel from a colour fill, an optional picture and centred lines of text. Each child's
 * tag is also its z-order, so the picture lies over the fill and the text over both.
 */
#include "scenes/collection/CollectionPanelView.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void CollectionPanelView::initView(const std::string& picture, const engine::Color4B& fill) {
    const engine::Size size = getContentSize();
    addChild(engine::LayerColor::create(fill, size.width, size.height), kFillTag, kFillTag);
    if (!picture.empty()) {
        addChild(StretchedSprite::createAt(picture, size), kPictureTag, kPictureTag);
    }
}

engine::Label* CollectionPanelView::addTextLine(const std::string& text, float fontSize,
                                                const engine::Color4B& colour,
                                                const engine::Vec2& centre,
                                                const engine::Size& box) {
    engine::Label* line = engine::Label::createWithTTF(text, "fonts/keifont.ttf", fontSize, box,
                                                       engine::TextHAlignment::Center,
                                                       engine::TextVAlignment::Center);
    line->setTextColor(colour);
    // Makes `centre` the middle of the box: a 600 by 40 box at (315, 325) spans x 15 to 615 and y
    // 305 to 345.
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(centre);
    addChild(line, nextTextTag_, nextTextTag_);
    // The first line gets tag 2, the next 3, so no two share one.
    ++nextTextTag_;
    return line;
}
