/*
 * Shows the mark for one second, with the layer doing the moving and its child picture doing the
 * fading.
 */
#include "scenes/maingame/MainGameNGDustView.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void MainGameNGDustView::initView() {
    addChild(StretchedSprite::createAt("system/ng_mark01.png", getContentSize()), 0, kMarkTag);
}

void MainGameNGDustView::appearAction() {
    // Both nodes are stopped and opacity is restored, as the last fade left it at 0. MoveBy is
    // relative, so the caller positions the layer first.
    engine::Node* mark = getChildByTag(kMarkTag);
    stopAllActions();
    mark->stopAllActions();
    setVisible(true);
    mark->setOpacity(255);
    mark->runAction(engine::FadeOut::create(1.0f));
    runAction(
        engine::Sequence::create({engine::MoveBy::create(1.0f, {0, 50}), engine::Hide::create()}));
}
