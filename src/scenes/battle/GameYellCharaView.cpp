/*
 * Builds a cheering figure from a picture and its glow, and animates it in two independent ways.
 * The hop is a step counter that action() advances, moving sprites by fixed amounts and then
 * putting them back at stored base positions. The glow runs on engine actions from startAction()
 * until finishAuraAction(). initView() has to come first, since both look their sprites up by tag.
 */
#include "scenes/battle/GameYellCharaView.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

namespace {

struct YellPictures {
    const char* chara;
    const char* aura;
};
constexpr YellPictures kPictures[] = {
    {"chara/yell_chara_choujo01.png", "chara/yell_chara_choujo01_aura.png"},
    {"chara/yell_chara_chounan01.png", "chara/yell_chara_chounan01_aura.png"}};
constexpr int kLastStep = 11;
constexpr uint8_t kAuraStartOpacity = 100;
constexpr float kAuraFadeSeconds = 1.5f;

}  // namespace

void GameYellCharaView::initView(int kind, int firstStep) {
    yellStep_ = firstStep;
    const YellPictures& pictures = kPictures[kind == kSon ? 1 : 0];
    const engine::Size& size = getContentSize();
    addChild(StretchedSprite::createAt(pictures.chara, size), kCharaTag, kCharaTag);
    addChild(StretchedSprite::createAt(pictures.aura, size), kAuraTag, kAuraTag);
    charaBase_ = {0, 0};
    // The daughter has no words or arrow, which is why later lookups of those two tags allow for a
    // missing sprite.
    if (kind != kSon) return;
    textBase_ = {-75, 60};
    arrowBase_ = {-115, 60};
    engine::Sprite* text =
        StretchedSprite::createAt("system/yell_ransha_txt01.png", {128, 38}, textBase_);
    text->setVisible(false);
    addChild(text, kTextTag, kTextTag);
    engine::Sprite* arrow =
        StretchedSprite::createAt("system/yell_defup_arrow01.png", {38, 46}, arrowBase_);
    arrow->setVisible(false);
    addChild(arrow, kArrowTag, kArrowTag);
}

// Moves are relative, so errors would add up over the rounds if step 9 didn't restore the base
// positions.
void GameYellCharaView::moveBy(int tag, float dy) {
    if (engine::Node* sprite = getChildByTag(tag)) {
        sprite->setPositionY(sprite->getPositionY() + dy);
    }
}

void GameYellCharaView::showWords(uint8_t opacity) {
    for (int tag : {kTextTag, kArrowTag}) {
        if (engine::Node* sprite = getChildByTag(tag)) {
            sprite->setVisible(true);
            sprite->setOpacity(opacity);
        }
    }
}

// The hop: up at once, the words rise and fade, everything back, two quiet steps.
void GameYellCharaView::action() {
    switch (yellStep_) {
        case 0:
            moveBy(kCharaTag, 15);
            moveBy(kAuraTag, 15);
            // Full opacity is needed again here, because the previous round left the words at 40.
            showWords(255);
            break;
        case 1:
            // The text leads and the arrow follows a step later; after step 4 both have risen 25
            // points.
            moveBy(kTextTag, 5);
            break;
        case 2:
            moveBy(kArrowTag, 5);
            break;
        case 3:
        case 4:
            moveBy(kTextTag, 10);
            moveBy(kArrowTag, 10);
            break;
        case 5:
            showWords(180);
            break;
        case 6:
            showWords(90);
            break;
        case 7:
            showWords(40);
            break;
        case 8:
            for (int tag : {kTextTag, kArrowTag}) {
                if (engine::Node* sprite = getChildByTag(tag)) sprite->setVisible(false);
            }
            break;
        case 9:
            // The figure and its glow share one base, so they come down together.
            getChildByTag(kCharaTag)->setPosition(charaBase_);
            getChildByTag(kAuraTag)->setPosition(charaBase_);
            if (engine::Node* text = getChildByTag(kTextTag)) text->setPosition(textBase_);
            if (engine::Node* arrow = getChildByTag(kArrowTag)) arrow->setPosition(arrowBase_);
            break;
        default:
            break;
    }
    // The counter reaches 12 before it returns to 0, so steps 10, 11 and 12 are quiet and a full
    // round takes 13 calls.
    if (yellStep_ > kLastStep) {
        yellStep_ = 0;
        return;
    }
    ++yellStep_;
}

void GameYellCharaView::startAction() {
    engine::Node* aura = getChildByTag(kAuraTag);
    // Stopping first keeps a second call from stacking another endless fade on the glow. One pulse
    // lasts 3 seconds, out and back in.
    aura->stopAllActions();
    aura->setOpacity(kAuraStartOpacity);
    aura->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeOut::create(kAuraFadeSeconds), engine::FadeIn::create(kAuraFadeSeconds)})));
}

void GameYellCharaView::finishAuraAction() {
    // The glow stays at whatever opacity it had reached.
    getChildByTag(kAuraTag)->stopAllActions();
}
