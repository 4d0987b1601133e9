/*
 * Builds a panel of stretched pictures and labels, then changes its parts in place. initView adds
 * the children and finishes through setCleanRate, which writes the percentage and redraws the
 * stencil that uncovers the bar; the setters find their nodes by tag, so initView has to run
 * before them. Whether the panel has its complete look is settled in initView alone, and a later
 * rate of 1000 changes the text and bar but neither the pictures nor the icons. updateIconImage
 * counts calls, not time, to swap the two icons.
 */
#include "ui/AreaCleanRatePanel.h"

#include <cstdio>

#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/RandomSource.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

using engine::Vec2;

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
const Vec2 kBarOrigin(14, 10);
const Vec2 kAreaNamePlace(24, 80);
constexpr int kIconChangeSteps = 4;
// The right frame holds the caption along its top and the star below it, left of the rate:
// the star is small enough, turned either way, to stay under the caption and clear of the
// rate's digits.
const Vec2 kRightFramePlace(434, 10);
const engine::Size kRightFrameSize(180, 102);
const Vec2 kCaptionPlace(602, 82);
// The caption ends at x 602, so a full 160 points reach back to 442, still right of the frame's
// left edge at 434.
constexpr float kCaptionRoom = 160;
const Vec2 kIconPlace(466, 14);
constexpr float kIconSize = 56;

// The anchor is the bottom-right corner, so `place` fixes where the text ends and longer text
// grows to the left.
engine::Label* rightAlignedLabel(const std::string& text, float fontSize,
                                 const engine::Color4B& colour, const Vec2& place) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, fontSize);
    label->setHorizontalAlignment(engine::TextHAlignment::Right);
    label->setTextColor(colour);
    label->setAnchorPoint({1, 0});
    label->setPosition(place);
    return label;
}

}  // namespace

void AreaCleanRatePanel::initView(const std::string& areaName, int rate) {
    isComplete_ = rate == kCompleteRate;
    const engine::Size barSize(kBarWidth, kBarHeight);

    // Each child's tag doubles as its z-order. This frame is added first yet has the highest, 9,
    // so it is drawn over the others.
    addChild(StretchedSprite::createAt("system/area_clean_rate_frame01.png", getContentSize()),
             kOuterFrameTag, kOuterFrameTag);

    addChild(StretchedSprite::createAt("system/area_clean_rate_bg02.png", barSize, kBarOrigin),
             kBarBackgroundTag, kBarBackgroundTag);
    // The front picture keeps its full width and is cut by the stencil, so a low rate shows its
    // left part instead of a squeezed whole. The stencil is empty until setCleanRate draws into
    // it.
    engine::ClippingNode* bar = engine::ClippingNode::create(engine::DrawNode::create());
    bar->setPosition(kBarOrigin);
    bar->addChild(StretchedSprite::createAt("system/area_clean_rate_bg01.png", barSize));
    addChild(bar, kBarClipTag, kBarClipTag);

    engine::Label* name = engine::Label::createWithTTF(areaName, kFont, 28);
    name->setTextColor(engine::Color4B(60, 60, 60, 255));
    name->setAnchorPoint({0, 1});
    name->setPosition(kAreaNamePlace);
    addChild(name, kAreaNameTag, kAreaNameTag);

    const char* rightPicture =
        isComplete_ ? "system/area_clean_rate_bg01.png" : "system/area_clean_rate_bg03.png";
    addChild(StretchedSprite::createAt(rightPicture, kRightFrameSize, kRightFramePlace),
             kRightFrameTag, kRightFrameTag);

    const char* iconPicture =
        isComplete_ ? "system/area_clean_rate_img02.png" : "system/area_clean_rate_img01.png";
    icons_.clear();
    for (int tag : {kFirstIconTag, kSecondIconTag}) {
        engine::Sprite* icon =
            StretchedSprite::create(iconPicture, engine::Size(kIconSize, kIconSize));
        // Both icons stand on the same bottom-centre point, so their different tilts make the swap
        // look like rocking on the foot.
        icon->setAnchorPoint({0.5f, 0});
        icon->setPosition(kIconPlace);
        addChild(icon, tag, tag);
        icons_.push_back(icon);
    }
    if (!isComplete_) icons_[0]->setRotation(12);
    icons_[1]->setRotation(-6);
    icons_[1]->setVisible(false);
    shownIcon_ = 0;
    // The random extra delays the first swap alone, so panels built together need not swap in
    // step: with a remainder of 2 it comes on the sixth call, and later ones every fourth.
    stepsToIconChange_ =
        kIconChangeSteps + static_cast<int>(engine::RandomSource::getInstance().next() % 3);

    // The heading shares the second icon's z-order and tag; the icon was added first, so a
    // lookup by that tag finds the icon.
    engine::Label* caption = rightAlignedLabel(LocalizedString("AreaCleanRateHead", ""), 24,
                                               engine::Color4B(40, 40, 40, 255), kCaptionPlace);
    // A longer caption is drawn smaller rather than past the frame.
    const float captionWidth = caption->getContentSize().width;
    // A caption 200 wide gets the scale 0.8. Its right end stays put because that is its anchor.
    if (captionWidth > kCaptionRoom) caption->setScale(kCaptionRoom / captionWidth);
    addChild(caption, kSecondIconTag, kSecondIconTag);
    addChild(rightAlignedLabel("", 36, engine::Color4B(40, 40, 40, 255), Vec2(574, 30)),
             kRateLabelTag, kRateLabelTag);
    addChild(rightAlignedLabel("%", 24, engine::Color4B(40, 40, 40, 255), Vec2(598, 30)),
             kPercentLabelTag, kPercentLabelTag);
    // Comes last because it looks up the rate label and the bar by tag and uses them without a
    // null check.
    setCleanRate(rate);
}

std::string AreaCleanRatePanel::getRateString(int rate) {
    if (rate == kCompleteRate) return "100";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", rate / 10.0);
    return text;
}

void AreaCleanRatePanel::setCleanRate(int rate) {
    static_cast<engine::Label*>(getChildByTag(kRateLabelTag))->setString(getRateString(rate));
    auto* bar = static_cast<engine::ClippingNode*>(getChildByTag(kBarClipTag));
    auto* stencil = static_cast<engine::DrawNode*>(bar->getStencil());
    // Without clearing, the earlier rectangle would stay in the stencil and the bar could not get
    // shorter.
    stencil->clear();
    // The cast keeps the fraction that integer division would drop: 250 gives 0.25 of 416, a width
    // of 104. Nothing is clamped here, so callers keep the rate within 0..1000.
    float width = static_cast<float>(rate) / kCompleteRate * kBarWidth;
    stencil->drawSolidRect({0, 0}, {width, kBarHeight}, engine::Color4F(1, 1, 1, 1));
}

void AreaCleanRatePanel::setAreaName(const std::string& name) {
    static_cast<engine::Label*>(getChildByTag(kAreaNameTag))->setString(name);
}

void AreaCleanRatePanel::setAreaNameWithAction(const std::string& name) {
    setAreaName(name);
    engine::Node* label = getChildByTag(kAreaNameTag);
    // A call during an earlier bounce would otherwise leave two sets of actions pulling at the
    // label, starting from a half-stretched scale.
    label->stopAllActions();
    label->setScale(1);
    label->setPosition(kAreaNamePlace - Vec2(0, 12));
    label->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.2f, 1, 1.4f),
        engine::Spawn::create(
            {engine::ScaleTo::create(0.4f, 1), engine::MoveTo::create(0.8f, kAreaNamePlace)}),
    }));
}

void AreaCleanRatePanel::updateIconImage() {
    if (isComplete_) return;
    // Counts down before testing, so a count of 4 lets three calls pass and swaps on the fourth.
    if (--stepsToIconChange_ > 0) return;
    stepsToIconChange_ = kIconChangeSteps;
    shownIcon_ = 1 - shownIcon_;
    icons_[0]->setVisible(shownIcon_ == 0);
    icons_[1]->setVisible(shownIcon_ == 1);
}
