/*
 * Makes a label and gives it a short entrance, rising into place while its colour changes. The
 * label must already stand at its final position when startAction is called, because that position
 * is read as the goal of the move.
 */
#include "scenes/field/FieldParamUpTxtView.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"

FieldParamUpTxtView* FieldParamUpTxtView::createWithTTF(const std::string& text,
                                                        const std::string& fontFile,
                                                        float fontSize) {
    auto* view = new FieldParamUpTxtView();
    return engine::autoreleaseIfInitialised(
        view, view->initWithTTF(text, fontFile, fontSize, engine::Size(),
                                engine::TextHAlignment::Left, engine::TextVAlignment::Bottom));
}

void FieldParamUpTxtView::startAction() {
    // With a label at y 300, the text jumps to 280 and is back at 300 after 0.5 s. The four tints
    // take 0.8 s together, so the last one ends 0.3 s after the label has landed.
    const engine::Vec2 place = getPosition();
    setPosition(place.x, place.y - 20);
    runAction(engine::Spawn::create(
        {engine::MoveTo::create(0.5f, place),
         engine::Sequence::create({engine::TintTo::create(0.2f, 128, 128, 255),
                                   engine::TintTo::create(0.2f, 128, 255, 128),
                                   engine::TintTo::create(0.2f, 255, 255, 255),
                                   engine::TintTo::create(0.2f, 255, 128, 128)})}));
}
