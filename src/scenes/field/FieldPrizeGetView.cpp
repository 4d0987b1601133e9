/*
 * Lays out the announcement once, hidden, and then plays it as a chain: appearAction() shows the
 * view, takes over touches and starts the slide, whose end turns on a white flash that a short
 * delay turns off again. The panel, flash, caption and reward lines are placed from the panel
 * position worked out in initView(), so that has to run before the view appears. A tap only
 * informs the delegate; the view stays up until disappearAction() is called.
 */
#include "scenes/field/FieldPrizeGetView.h"

#include <algorithm>

#include "data/GamePrizeData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "scenes/field/FieldPrizeGetViewDelegate.h"
#include "ui/NumberFormat.h"
#include "ui/PrizeCollectionView.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
constexpr float kSlideDistance = 640;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFlashSeconds = 0.1f;
// The reward lines stand under the panel, the lower one this far below it where there is room;
// they never reach down into the story's comment box, whose top is this high on every screen.
constexpr float kRewardDrop = 100;
constexpr float kStoryBoxTop = 244;

// The anchor is the middle of the text, so `position` is the centre of the line and not its
// corner.
engine::Label* rewardLabel(const std::string& text, const engine::Color3B& colour,
                           const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, 32, engine::Size(),
                                                        engine::TextHAlignment::Center);
    label->setTextColor(engine::Color4B(colour, 255));
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(position);
    return label;
}

}  // namespace

void FieldPrizeGetView::initView(const GamePrizeData* prize) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // The panel is centred in the visible area and cut to whole points: at 640 wide it starts at
    // 320 - 310 = 10.
    panelX_ = static_cast<int>(visible.width * 0.5f - kPanelWidth * 0.5f);
    panelY_ = static_cast<int>(visible.height * 0.5f - kPanelHeight * 0.5f);
    const engine::Vec2 panelPlace = getPanelPosition();

    PrizeCollectionView* panel = PrizeCollectionView::create();
    panel->setAnchorPoint({0, 0});
    panel->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
    panel->initView(prize, true, 0, PrizeCollectionView::kPulsing);
    panel->setPosition(panelPlace);
    addChild(panel, kPanelTag, kPanelTag);

    engine::LayerColor* flash =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kPanelWidth, kPanelHeight);
    flash->setPosition(panelPlace);
    // The flash covers the panel's resting place and does not slide with it, so it stays hidden
    // until the panel has arrived.
    flash->setVisible(false);
    addChild(flash, kFlashTag, kFlashTag);

    addChild(StretchedSprite::createAt("system/get_medal_text01.png", engine::Size(332, 64),
                                       panelPlace + engine::Vec2(158, 280)),
             kCaptionTag, kCaptionTag);

    // The drop shrinks when the panel stands low: with panelY_ at 300 it is min(100, 300 - 244) =
    // 56. A panel lower than 244 gives a negative drop, which moves the lines up instead of down.
    const float drop = std::min(kRewardDrop, static_cast<float>(panelY_) - kStoryBoxTop);
    // A reward of zero gets no line, and the same goes for stamina below.
    if (prize->rewardSyscoin > 0) {
        addChild(rewardLabel(NumberFormat::format(LocalizedString("FieldPrizeSyscoinGet", ""),
                                                  {prize->rewardSyscoin}),
                             engine::Color3B(255, 255, 255), panelPlace + engine::Vec2(320, -drop)),
                 kCoinLabelTag, kCoinLabelTag);
    }
    // The stamina line stands at half the drop, above the place of the coin line, whether or not
    // there is a coin line: a drop of 56 puts it 28 under the panel.
    if (prize->rewardHp > 0) {
        addChild(rewardLabel(
                     NumberFormat::format(LocalizedString("FieldPrizeHpUp", ""), {prize->rewardHp}),
                     engine::Color3B(128, 255, 255), panelPlace + engine::Vec2(320, -drop / 2)),
                 kStaminaLabelTag, kStaminaLabelTag);
    }
    // The dimming is added last but uses kDimTag, 0, as its z-order, so it still lies behind the
    // panel and the texts.
    setDisableLayer();
    setVisible(false);
}

void FieldPrizeGetView::setDisableLayer(const engine::Color4F& colour) {
    const engine::Size window = engine::Director::getInstance().getWinSize();
    engine::DrawNode* dim = engine::DrawNode::create();
    // The shape runs ten points past both side edges: on a 640 wide window it spans -10 to 650.
    dim->drawPolygon({{-10, 0},
                      {-10, window.height},
                      {window.width + 10, window.height},
                      {window.width + 10, 0}},
                     colour, 1, colour);
    // It covers the window wherever the view stands.
    dim->setPosition(-static_cast<float>(static_cast<int>(getPositionX())),
                     -static_cast<float>(static_cast<int>(getPositionY())));
    addChild(dim, kDimTag, kDimTag);
}

void FieldPrizeGetView::appearAction() {
    setVisible(true);
    // Pairs with the removal in disappearAction(): a second appearance without a disappearance
    // between would add a second listener, and one tap would be reported twice.
    registEventListener();
    moveAction();
}

void FieldPrizeGetView::moveAction() {
    engine::Node* panel = getChildByTag(kPanelTag);
    const engine::Vec2 place = getPanelPosition();
    // The panel starts one slide distance to the right of its place: with a resting x of 10 it
    // begins at 650.
    panel->setPosition(place.x + kSlideDistance, place.y);
    // The callback is part of the panel's own action, so stopping the panel's actions also cancels
    // the flash that would follow.
    panel->runAction(
        engine::Sequence::create({engine::MoveTo::create(kSlideSeconds, place),
                                  engine::CallFunc::create([this] { afterMoveAction(); })}));
}

void FieldPrizeGetView::afterMoveAction() {
    getChildByTag(kFlashTag)->setVisible(true);
    // This delay runs on the view and not on the panel, so the stop in disappearAction() does not
    // reach it.
    runAction(engine::Sequence::create({engine::DelayTime::create(kFlashSeconds),
                                        engine::CallFunc::create([this] { afterAction(); })}));
}

void FieldPrizeGetView::afterAction() {
    getChildByTag(kFlashTag)->setVisible(false);
}

void FieldPrizeGetView::disappearAction() {
    // A tap can come while the panel is still sliding; without this stop the flash step would
    // follow on a view already dismissed.
    getChildByTag(kPanelTag)->stopAllActions();
    setVisible(false);
    // The listener claims every touch while it is registered, so hiding the view alone would leave
    // the field untappable.
    engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
}

void FieldPrizeGetView::action() {
    auto* panel = static_cast<PrizeCollectionView*>(getChildByTag(kPanelTag));
    // Before initView() there is no panel, and the step does nothing.
    if (panel != nullptr && panel->isVisible()) panel->action();
}

void FieldPrizeGetView::registEventListener() {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // Swallowing works together with the claim in onTouchBegan: a claimed touch goes no further,
    // so nothing behind the announcement reacts to the tap.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        // Without a delegate the tap is still used up, but nothing follows from it.
        if (delegate_ != nullptr) delegate_->FieldPrizeGetViewOnTupView(getTag());
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
}
