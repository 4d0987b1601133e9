/*
 * Animates one field icon by counted steps instead of timed actions, so it moves only when
 * checkAction is called. initView loads the frames and lays out picture and shadow; each step then
 * either swaps textures for an object or shifts the picture up and down for the centre figure.
 * Both animations share frameIndex_ and frameSteps_, but the centre figure uses them to walk the
 * durations, not the pictures. Object icons also count their age, which isDeleteTarget compares
 * with the limit in the record.
 */
#include "scenes/field/FieldObjIconView.h"

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "save/FieldObjData.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr float kCenterBob = 2;

}  // namespace

bool FieldObjIconView::initView(FieldObjData* object) {
    objData_ = object;
    // The kind is reset here, so a caller that wants a centre figure must call setIconKind after
    // initView.
    iconKind_ = kKindObject;
    frameIndex_ = 0;
    frameSteps_ = 0;
    aliveCount_ = 0;
    images_ = object->iconImages;
    frameDurations_ = object->iconFrameDurations;

    // Every frame stays loaded; the visible sprite only swaps textures between them.
    for (size_t i = 0; i < images_.size(); ++i) {
        addChild(engine::SpriteBatchNode::create(images_[i]), 0,
                 kTagFrameBase + static_cast<int>(i));
    }
    const engine::Size size = getContentSize();
    auto* first = static_cast<engine::SpriteBatchNode*>(getChildByTag(kTagFrameBase));
    // With no images or no texture, a blank sprite is added all the same, because both step
    // methods use the child at kTagSprite without a null test.
    engine::Sprite* sprite = first != nullptr && first->getTexture() != nullptr
                                 ? engine::Sprite::createWithTexture(first->getTexture())
                                 : engine::Sprite::create();
    sprite->setAnchorPoint({0.5f, 0.5f});
    StretchedSprite::stretch(sprite, size);
    // Centred on the icon's square, so that the picture is where a tap finds it.
    sprite->setPosition(size.width / 2, size.height / 2);
    addChild(sprite, kTagSprite, kTagSprite);

    engine::DrawNode* shadow = engine::DrawNode::create();
    shadow->drawSolidCircle({0, 0}, size.width * 0.4f, 0, 30, 1.0f, 0.2f,
                            engine::Color4F(0, 0, 0, 0.5f));
    shadow->setAnchorPoint({0.5f, 0});
    shadow->setPosition(size.width * 0.4f, -12);
    // The tag doubles as the z-order: the shadow at 1 lies behind the picture at 2 although it is
    // added later, and the tap effect at 4 lies in front of both.
    addChild(shadow, kTagShadow, kTagShadow);
    return true;
}

void FieldObjIconView::checkAction(bool ages) {
    if (iconKind_ == kKindCenter) {
        stepCenterBob();
        return;
    }
    stepObjectFrames();
    if (ages) ++aliveCount_;
}

void FieldObjIconView::stepObjectFrames() {
    if (images_.empty()) return;
    // The texture is set only on the first step of a frame. With durations {2, 0}, calls 1 to 3
    // show frame 0, call 4 shows frame 1, and call 5 is back at frame 0.
    if (frameSteps_ == 0) {
        auto* holder =
            static_cast<engine::SpriteBatchNode*>(getChildByTag(kTagFrameBase + frameIndex_));
        auto* sprite = static_cast<engine::Sprite*>(getChildByTag(kTagSprite));
        if (holder != nullptr && holder->getTexture() != nullptr) {
            sprite->setTexture(holder->getTexture());
        }
    }
    // A frame of duration d stays for d + 1 steps.
    const int duration =
        frameIndex_ < static_cast<int>(frameDurations_.size()) ? frameDurations_[frameIndex_] : 0;
    if (frameSteps_ < duration) {
        ++frameSteps_;
    } else {
        // The wrap divides by the number of images, which the empty check at the top keeps from
        // being zero.
        frameIndex_ = (frameIndex_ + 1) % static_cast<int>(images_.size());
        frameSteps_ = 0;
    }
}

void FieldObjIconView::stepCenterBob() {
    if (frameDurations_.empty()) return;
    if (frameSteps_ == 0) {
        Node* sprite = getChildByTag(kTagSprite);
        // The shift is relative to the current height. With two durations the picture rises 2
        // points at index 0 and drops 2 at index 1, ending each round where it began.
        sprite->setPositionY(sprite->getPositionY() +
                             (frameIndex_ == 0 ? kCenterBob : -kCenterBob));
    }
    if (frameSteps_ < frameDurations_[frameIndex_]) {
        ++frameSteps_;
    } else {
        frameIndex_ = (frameIndex_ + 1) % static_cast<int>(frameDurations_.size());
        frameSteps_ = 0;
    }
}

bool FieldObjIconView::isDeleteTarget() const {
    // A limit of zero or less means the icon never expires. With a limit of 100 the icon is still
    // kept at age 100 and becomes a target at 101.
    return objData_ != nullptr && objData_->dispCountMax > 0 &&
           aliveCount_ > objData_->dispCountMax;
}

void FieldObjIconView::startTupEffect() {
    engine::ParticleSystem* effect =
        engine::ParticleSystem::create("particle/field_tup_effect02.plist");
    const engine::Size size = getContentSize();
    effect->setContentSize(size);
    effect->setPosition(size.width / 2, size.height / 2);
    effect->setAutoRemoveOnFinish(true);
    // A new tap replaces an effect that is still running, so there is at most one on the icon.
    removeChildByTag(kTagTupEffect);
    addChild(effect, kTagTupEffect, kTagTupEffect);
}
