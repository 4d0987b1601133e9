/*
 * Draws a downward triangle and, while waiting, bobs the whole node with an endless action;
 * waiting_ pairs each start with one stop.
 */
#include "ui/TapWaitSign.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/DrawNode.h"

void TapWaitSign::initView(const engine::Color4F& colour) {
    engine::DrawNode* triangle = engine::DrawNode::create();
    const float half = kWidth / 2;
    // Pointing down, its tip at the origin.
    triangle->drawPolygon({{-half, half}, {half, half}, {0, 0}}, colour, 0, colour);
    addChild(triangle);
    setVisible(false);
}

void TapWaitSign::startWaiting() {
    // A second start would save a position from mid-bob as the rest position and add another
    // endless action.
    if (waiting_) return;
    waiting_ = true;
    restPosition_ = getPosition();
    setVisible(true);
    runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(kBobSeconds, {0, -kBobDistance}),
                                  engine::MoveBy::create(kBobSeconds, {0, kBobDistance})})));
}

void TapWaitSign::stopWaiting() {
    if (!waiting_) return;
    waiting_ = false;
    stopAllActions();
    // The stop can fall mid-bob, so the saved position is restored once no action moves the node.
    setPosition(restPosition_);
    setVisible(false);
}
