/*
 * Keeps a coloured layer sized and placed around a label's text bounds; put creates it, and refit
 * finds it again by tag.
 */
#include "ui/TextPlate.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace {

void fit(engine::Node* plate, const engine::Label* label) {
    constexpr float pad = TextPlate::kPadding;
    const engine::Rect lines = label->getTextBounds();
    // Padding counts on both sides: lines of 100 by 20 give 106 by 26.
    plate->setContentSize({lines.size.width + 2 * pad, lines.size.height + 2 * pad});
    plate->setPosition(lines.getMinX() - pad, lines.getMinY() - pad);
}

}  // namespace

void TextPlate::put(engine::Label* label, const engine::Color4B& colour) {
    engine::LayerColor* plate = engine::LayerColor::create(colour, 0, 0);
    fit(plate, label);
    label->addChild(plate, -1, kTag);
}

void TextPlate::refit(engine::Label* label) {
    // A label without a plate is left alone.
    if (engine::Node* plate = label->getChildByTag(kTag)) fit(plate, label);
}
