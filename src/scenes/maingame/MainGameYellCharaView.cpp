#include "scenes/maingame/MainGameYellCharaView.h"

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "ui/StretchedSprite.h"

namespace {

// The character stands this far left of the view's corner, so that with the view at
// (560, 30) his feet are at (470, 30).
constexpr float kCharaOffsetX = -90;
// The bubbles start at this x of the parent and this far below the view's top.
constexpr float kCommentX = 360;
constexpr float kCommentBelowTop = 40;

}  // namespace

void MainGameYellCharaView::initView() {
    // The two faces stay loaded in their holders; the character swaps between them.
    addChild(engine::SpriteBatchNode::create("chara/zabbo_hint01.png"), kNormalFaceTag,
             kNormalFaceTag);
    addChild(engine::SpriteBatchNode::create("chara/zabbo_tsukkomi01.png"), kNgFaceTag, kNgFaceTag);
    auto* normal = static_cast<engine::SpriteBatchNode*>(getChildByTag(kNormalFaceTag));
    engine::Sprite* chara = engine::Sprite::createWithTexture(normal->getTexture());
    if (chara == nullptr) chara = engine::Sprite::create();
    StretchedSprite::stretch(chara, getContentSize());
    chara->setAnchorPoint({0.5f, 0});
    chara->setPosition(kCharaOffsetX, 0);
    addChild(chara, kCharaTag, kCharaTag);
    swingCount = 0;
}

engine::Sprite* MainGameYellCharaView::getChara() const {
    return static_cast<engine::Sprite*>(getChildByTag(kCharaTag));
}

void MainGameYellCharaView::updateCharaView() {
    if (++swingCount < kStepsPerSwing) return;
    engine::Sprite* chara = getChara();
    chara->setRotation(chara->getRotation() > 0 ? kBackLean : kForwardLean);
    swingCount = 0;
}

void MainGameYellCharaView::takeFaceOf(int holderTag) {
    auto* holder = static_cast<engine::SpriteBatchNode*>(getChildByTag(holderTag));
    if (holder->getTexture() != nullptr) getChara()->setTexture(holder->getTexture());
}

void MainGameYellCharaView::changeToNormalState() {
    takeFaceOf(kNormalFaceTag);
}

void MainGameYellCharaView::changeToNgState() {
    takeFaceOf(kNgFaceTag);
    getChara()->setRotation(0);
}

engine::Vec2 MainGameYellCharaView::getCommentPoint() const {
    return {kCommentX, getPositionY() + getContentSize().height - kCommentBelowTop};
}
