/*
 * Draws one enemy on the battle layer: its picture, its decorations and its health and turn
 * gauges. The figures stay in the GameEnemyObject, which counts turns and attack frames; this view
 * reads them, though idling also advances the object's frame index and tick. Textures are loaded
 * once into tagged holder nodes and swapped onto a single sprite. enemyIdling and enemyAttack
 * switch the display mode, and the decorations appear or hide only on that change. initView must
 * come before the rest, since the other methods rely on the object and the tagged children it sets
 * up.
 */
#include "scenes/battle/GameEnemyView.h"

#include <cmath>

#include "data/EnemyData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameEnemySubView.h"
#include "scenes/battle/GameMainLayer.h"
#include "ui/CommonGuageView.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr int kBobLimit = 20;
constexpr int kBobStep = 2;
constexpr float kRetreatSeconds = 0.5f;
constexpr float kRetreatScale = 0.1f;
constexpr float kRetreatRise = 300;
constexpr uint8_t kTurnGuageOpacity = 90;

}  // namespace

void GameEnemyView::initView(GameEnemyObject* enemyObject) {
    enemyObject_ = enemyObject;
    // The link runs both ways: the object reaches its view through this pointer, and neither owns
    // the other here.
    enemyObject->view = this;
    // Differs from both working modes, so the first idle step counts as a change and starts the
    // decorations.
    displayMode_ = kModeNew;
    const EnemyData& enemy = *enemyObject->enemy;
    for (size_t i = 0; i < enemy.idleImages.size(); ++i) {
        addChild(engine::SpriteBatchNode::create(enemy.idleImages[i]), 0,
                 kIdleImageTagBase + static_cast<int>(i));
    }
    for (size_t i = 0; i < enemy.attackImages.size(); ++i) {
        addChild(engine::SpriteBatchNode::create(enemy.attackImages[i]), 0,
                 kAttackImageTagBase + static_cast<int>(i));
    }
    const engine::Size& size = getContentSize();
    engine::Sprite* picture = engine::Sprite::create();
    // With no idle images the lookup gives null and the picture starts without a texture.
    picture->setTexture(imageTexture(kIdleImageTagBase));
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    StretchedSprite::stretch(picture, size);
    addChild(picture, kSpriteTag, kSpriteTag);

    for (size_t i = 0; i < enemy.options.size(); ++i) {
        const EnemyOptionData* option = enemy.options[i];
        GameEnemySubView* part = GameEnemySubView::create();
        part->setAnchorPoint({0.5f, 0.5f});
        // Size and position go in before initView, which stretches the part's picture to the size
        // and records the position as its resting place.
        part->setContentSize(
            {static_cast<float>(option->width), static_cast<float>(option->height)});
        part->setPosition(static_cast<float>(option->x), static_cast<float>(option->y));
        part->initView(option);
        // The number serves as both tag and z-order. Adding the index keeps the parts of a group
        // apart and draws later options over earlier ones.
        const int tag =
            (option->layer == 1 ? kFrontSubViewTagBase : kSubViewTagBase) + static_cast<int>(i);
        addChild(part, tag, tag);
        subViews_.push_back(part);
    }

    // Centres the 200-wide health gauge on a whole coordinate: a width of 301 gives 50.5, cut to
    // 50. The frame is 204 by 40 against the gauge's 200 by 36, hence its offset of 2 on both
    // axes.
    const float gx = std::trunc(size.width * 0.5f - 100);
    addChild(StretchedSprite::createAt("system/enemy_guage_frame01.png", {204, 40},
                                       {gx - 2, size.height - 2}),
             kGuageFrameTag, kGuageFrameTag);
    CommonGuageView* hp = CommonGuageView::create();
    hp->setAnchorPoint({0, 0});
    hp->setContentSize({200, 36});
    hp->setPosition(gx, size.height);
    hp->initView("system/enemy_guage_bg01.png", "system/enemy_guage_front01.png");
    addChild(hp, kHpGuageTag, kHpGuageTag);
    CommonGuageView* turn = CommonGuageView::create();
    turn->setAnchorPoint({0, 0});
    turn->setContentSize({20, 180});
    turn->setPosition(size.width - 20, 20);
    turn->initView("system/attack_charge_guage_bg01.png", "system/attack_charge_guage_front01.png");
    turn->setDirection(CommonGuageView::kVertical);
    // Lets the opacity set next reach the gauge's child pictures as well.
    turn->setCascadeOpacityEnabled(true);
    turn->setOpacity(kTurnGuageOpacity);
    addChild(turn, kTurnGuageTag, kTurnGuageTag);
    bobOffset_ = kBobStep;
    // Matches no frame, so the first attack step is sure to load its picture.
    shownAttackFrame_ = -1;
}

void GameEnemyView::onEnter() {
    engine::Node::onEnter();
    // The object can have taken damage before this view existed, so the gauge is brought up to
    // date on entering.
    updateHpGuage();
}

engine::Sprite* GameEnemyView::sprite() const {
    return static_cast<engine::Sprite*>(getChildByTag(kSpriteTag));
}

engine::Texture2D* GameEnemyView::imageTexture(int tag) const {
    auto* holder = static_cast<engine::SpriteBatchNode*>(getChildByTag(tag));
    return holder != nullptr ? holder->getTexture() : nullptr;
}

engine::Texture2D* GameEnemyView::getShownTexture() const {
    return sprite()->getTexture();
}

CommonGuageView* GameEnemyView::getHpGuage() const {
    return static_cast<CommonGuageView*>(getChildByTag(kHpGuageTag));
}

CommonGuageView* GameEnemyView::getTurnGuage() const {
    return static_cast<CommonGuageView*>(getChildByTag(kTurnGuageTag));
}

// The left edge is worked out from a position at the horizontal middle of the view, and y is taken
// as its bottom. At x 400, scale 0.5 and width 200 the view starts at 350; a collisionX of 30 adds
// 15, giving 365. Scaled offsets and sizes lose their fractions, so a width of 101 becomes 50.
engine::Rect GameEnemyView::getCollisionRect() const {
    const EnemyData& enemy = *enemyObject_->enemy;
    const float scale = getScale();
    const engine::Vec2& position = getPosition();
    const float left = position.x - scale * getContentSize().width * 0.5f;
    return {left + static_cast<int>(enemy.collisionX * scale),
            position.y + static_cast<int>(enemy.collisionY * scale),
            static_cast<float>(static_cast<int>(enemy.collisionWidth * scale)),
            static_cast<float>(static_cast<int>(enemy.collisionHeight * scale))};
}

// The offset runs 2, 4 .. 20, then -2, -4 .. -20, then from 2 again.
void GameEnemyView::waitingAction() {
    if (enemyObject_->enemy->isFloating != 1) return;
    // The offset is a change in height per step, not a height. Ten steps add 110 in all and the
    // next ten take it away, so the enemy ends each round where it began.
    setPositionY(getPositionY() + static_cast<float>(bobOffset_));
    if (bobOffset_ >= kBobLimit) {
        bobOffset_ = -kBobStep;
    } else if (bobOffset_ < -(kBobLimit - 1)) {
        bobOffset_ = kBobStep;
    } else {
        bobOffset_ += bobOffset_ > 0 ? kBobStep : -kBobStep;
    }
}

// Each frame shows for its duration + 1 steps.
void GameEnemyView::enemyIdling() {
    if (displayMode_ != kModeIdling) {
        displayMode_ = kModeIdling;
        appearSubviews();
    }
    GameEnemyObject& object = *enemyObject_;
    const EnemyData& enemy = *object.enemy;
    const int frames = static_cast<int>(enemy.idleImages.size());
    // Also keeps the modulo below from dividing by zero.
    if (frames == 0) return;
    // The index belongs to the object and counts attack frames too, so it is brought into the idle
    // range before it picks a texture.
    if (object.frameIndex >= frames) object.frameIndex = 0;
    if (object.frameTick == 0) {
        sprite()->setTexture(imageTexture(kIdleImageTagBase + object.frameIndex));
    }
    const int duration = object.frameIndex < static_cast<int>(enemy.idleFrameDurations.size())
                             ? enemy.idleFrameDurations[object.frameIndex]
                             : 0;
    if (object.frameTick < duration) {
        ++object.frameTick;
    } else {
        object.frameIndex = (object.frameIndex + 1) % frames;
        // Forgets the last attack picture. With a single attack image the next attack begins on
        // the same index, and without this it would look already shown and the idle picture would
        // stay.
        shownAttackFrame_ = -1;
        object.frameTick = 0;
    }
}

void GameEnemyView::enemyAttack() {
    if (displayMode_ != kModeAttacking) {
        displayMode_ = kModeAttacking;
        dissapearSubviews();
    }
    // GameEnemyObject::enemyAttack advances the frame; this method only follows it and changes the
    // texture when the index differs from the one shown.
    const int frame = enemyObject_->frameIndex;
    if (shownAttackFrame_ != frame) {
        sprite()->setTexture(imageTexture(kAttackImageTagBase + frame));
        shownAttackFrame_ = frame;
    }
    // Stays hidden until updateTurnGuage shows it again.
    getTurnGuage()->setVisible(false);
}

void GameEnemyView::updateHpGuage() {
    const GameEnemyObject& object = *enemyObject_;
    // hp is the full amount and damage what has been taken from it, so 80 and 20 fill the gauge to
    // 0.75. The check avoids dividing by zero.
    if (object.hp <= 0) return;
    getHpGuage()->updateGuageView(static_cast<float>(object.hp - object.damage) /
                                  static_cast<float>(object.hp));
}

void GameEnemyView::updateTurnGuage() {
    CommonGuageView* turn = getTurnGuage();
    turn->setVisible(true);
    // A turnCount of 30 against an interval of 120 fills a quarter.
    const int interval = enemyObject_->enemy->attackInterval;
    // An enemy that never attacks shows an empty gauge.
    turn->updateGuageView(interval > 0 ? static_cast<float>(enemyObject_->turnCount) /
                                             static_cast<float>(interval)
                                       : 0.0f);
}

void GameEnemyView::appearSubviews() {
    for (GameEnemySubView* part : subViews_) part->appear();
}

void GameEnemyView::dissapearSubviews() {
    for (GameEnemySubView* part : subViews_) part->dissapear();
}

void GameEnemyView::startRetreatAction() {
    // Clears running actions first, so that nothing else moves or scales the view during the
    // retreat. The target is then fixed from where the enemy stands now.
    stopAllActions();
    const engine::Vec2 up = getPosition() + engine::Vec2(0, kRetreatRise);
    runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(kRetreatSeconds, kRetreatScale),
                                engine::MoveTo::create(kRetreatSeconds, up)}),
         engine::CallFunc::create([this] { retreatActionAfterTreatment(); })}));
}

void GameEnemyView::retreatActionAfterTreatment() {
    stopAllActions();
    // The layer hears of the retreat only here, after the half second has played out; under
    // another kind of parent nothing is reported.
    if (auto* layer = dynamic_cast<GameMainLayer*>(getParent())) {
        layer->enemyDisappear(enemyObject_);
    }
}
