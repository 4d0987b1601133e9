/*
 * Shows the old and new stamina values in a modal panel and reveals the new ones after a short
 * pause. initView builds the children once and leaves the dialog hidden; resetView then fills in
 * texts and positions for each showing, and appearAction starts the timed sequence. That order
 * matters, because resetView stops all actions and would cancel a sequence already started. action
 * advances the figure and the shine by one step per call, and isClosable holds back the closing
 * tap.
 */
#include "scenes/field/FieldParamUpDialog.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "scenes/field/FieldParamUpTxtView.h"
#include "ui/ModalLayerDelegate.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
// The lines use consecutive tags, so one loop can create them all. resetView addresses the same
// range by number.
constexpr int kFirstLineTag = 2000;
constexpr int kLastLineTag = 2005;

}  // namespace

bool FieldParamUpDialog::initView() {
    if (!ModalLayer::initView("", engine::Size(540, 480))) return false;
    for (int tag = kFirstLineTag; tag <= kLastLineTag; ++tag) {
        const float size = tag == kTitleTag ? 36 : 28;
        // The two new values need the type that has startAction, because startParamUpAction casts
        // exactly these children to it.
        engine::Label* line = (tag == kNewMaxTag || tag == kNewCurrentTag)
                                  ? FieldParamUpTxtView::createWithTTF("", kFont, size)
                                  : engine::Label::createWithTTF("", kFont, size, engine::Size(),
                                                                 engine::TextHAlignment::Left,
                                                                 engine::TextVAlignment::Bottom);
        line->setTextColor(engine::Color4B(255, 255, 255, 255));
        line->setAnchorPoint({0, 0});
        addChild(line, tag, tag);
    }
    figureFrames = {"chara/zabbo_powerup01.png", "chara/zabbo_powerup02.png"};
    // These children only keep the textures loaded for action, which finds them at kFigureFrameTag
    // plus the frame index.
    for (size_t i = 0; i < figureFrames.size(); ++i) {
        addChild(engine::SpriteBatchNode::create(figureFrames[i]), 0,
                 kFigureFrameTag + static_cast<int>(i));
    }
    engine::Sprite* figure = StretchedSprite::create(figureFrames.front(), engine::Size(200, 200));
    figure->setAnchorPoint({0, 0});
    addChild(figure, kFigureTag, kFigureTag);
    engine::Sprite* shine =
        StretchedSprite::create("system/back_shine01.png", engine::Size(512, 512));
    shine->setPosition(320, 200);
    addChild(shine, kShineTag, kShineTag);
    setVisible(false);
    return true;
}

void FieldParamUpDialog::placeLine(int tag, const std::string& text, const engine::Vec2& position) {
    auto* line = static_cast<engine::Label*>(getChildByTag(tag));
    // The labels are reused for each showing, so a running action or a changed colour from the
    // last one is cleared before the new text goes in.
    line->stopAllActions();
    line->setColor(engine::Color3B(255, 255, 255));
    line->setString(text);
    line->setPosition(position);
}

void FieldParamUpDialog::resetView(int kind, const std::vector<int>& before,
                                   const std::vector<int>& after) {
    // Index 0 is the maximum and index 1 the current value, so each list needs two entries. Any
    // other kind, or a shorter list, leaves the dialog exactly as it was.
    if (kind != kKindHpMaxUp || before.size() < 2 || after.size() < 2) return;
    // A dialog shown again starts over: its numbers must be seen again before it closes.
    stopAllActions();
    isClosable = false;
    const engine::Vec2 body = getPanelOrigin();
    placeLine(2000, LocalizedString("FieldHpMaxUpTxt1", ""), body + engine::Vec2(40, 340));
    placeLine(2001, NumberFormat::format(LocalizedString("FieldHpMaxUpTxt2", ""), {before[0]}),
              body + engine::Vec2(60, 280));
    placeLine(2002, NumberFormat::format(LocalizedString("FieldHpMaxUpTxt3", ""), {after[0]}),
              body + engine::Vec2(320, 280));
    placeLine(2003, LocalizedString("FieldHpCurUpTxt1", ""), body + engine::Vec2(60, 180));
    placeLine(2004, NumberFormat::format(LocalizedString("FieldHpCurUpTxt2", ""), {before[1]}),
              body + engine::Vec2(80, 120));
    placeLine(2005, NumberFormat::format(LocalizedString("FieldHpCurUpTxt3", ""), {after[1]}),
              body + engine::Vec2(320, 120));
    // Only the old values show at first; startParamUpAction makes these two visible when the pause
    // is over.
    getChildByTag(kNewMaxTag)->setVisible(false);
    getChildByTag(kNewCurrentTag)->setVisible(false);
    getChildByTag(kFigureTag)->setPosition(220, body.y - 80);
    getChildByTag(kShineTag)->setPosition(320, body.y);
}

void FieldParamUpDialog::appearAction() {
    ModalLayer::appearAction(false);
    // The new numbers come in after 0.5 s, and afterAction runs 2 s later, 2.5 s from the start.
    runAction(engine::Sequence::create({engine::DelayTime::create(0.5f),
                                        engine::CallFunc::create([this] { startParamUpAction(); }),
                                        engine::DelayTime::create(2.0f),
                                        engine::CallFunc::create([this] { afterAction(); })}));
}

void FieldParamUpDialog::startParamUpAction() {
    for (int tag : {kNewMaxTag, kNewCurrentTag}) {
        auto* number = static_cast<FieldParamUpTxtView*>(getChildByTag(tag));
        number->setVisible(true);
        number->startAction();
    }
}

void FieldParamUpDialog::action() {
    // The division needs at least one frame, which initView provides. With two frames the index
    // alternates between 0 and 1.
    frameIndex = (frameIndex + 1) % static_cast<int>(figureFrames.size());
    auto* frame =
        static_cast<engine::SpriteBatchNode*>(getChildByTag(kFigureFrameTag + frameIndex));
    auto* figure = static_cast<engine::Sprite*>(getChildByTag(kFigureTag));
    if (frame->getTexture() != nullptr) {
        figure->setTexture(frame->getTexture());
        // A new texture can have another size than the last, so the figure is fitted to its 200 by
        // 200 square again after each swap.
        StretchedSprite::stretch(figure, engine::Size(200, 200));
    }
    getChildByTag(kShineTag)->setRotation(static_cast<float>(shineAngle));
    // The angle is applied before it is advanced, so the first call uses the starting value. Steps
    // of 10 degrees make a full turn in 36 calls, and the wrap keeps the value below 360.
    shineAngle = (shineAngle + 10) % 360;
}

void FieldParamUpDialog::onTouchEnded(engine::Touch*, engine::Event*) {
    // Taps do nothing until the dialog is closable, and without a delegate it does not close by
    // touch at all. Otherwise the delegate is told of the OK and its answer decides whether the
    // dialog goes away.
    if (!isClosable || getDelegate() == nullptr) return;
    if (getDelegate()->ModalLayerOnTupButton(kOK, getTag())) disappearAction();
}
