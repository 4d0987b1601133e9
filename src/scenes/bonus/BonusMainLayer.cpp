/*
 * Holds the bonus stage's characters and slot box and drives them from one action() call per
 * control step. The children are found by tag, so a missing visitor or slot is simply a null
 * lookup. The visitor must be added before startInitAction, which moves it in and then calls the
 * stored callback. The slot is created later by startSlotAction, and the slot queries give empty
 * or zero answers until then.
 */
#include "scenes/bonus/BonusMainLayer.h"

#include <utility>

#include "data/FamilyCharaData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "scenes/bonus/BonusCharaView.h"
#include "scenes/bonus/BonusItemSlotView.h"

namespace {

const engine::Vec2 kFamilyPlace{430, 0};
constexpr float kCharaSize = 240;
constexpr float kDogSize = 90;
constexpr float kSlotSize = 240;
constexpr float kSlotY = 200;

BonusCharaView* charaView(const engine::Size& size, const engine::Vec2& position,
                          const std::vector<std::string>& images,
                          const std::vector<int>& durations) {
    BonusCharaView* view = BonusCharaView::create();
    view->setAnchorPoint({0, 0});
    // The size has to be set before initView, which stretches the sprite to it.
    view->setContentSize(size);
    view->initView(images, durations);
    view->setPosition(position);
    return view;
}

}  // namespace

void BonusMainLayer::onEnter() {
    engine::Layer::onEnter();
    // Entering again must not add a second pair; the player's tag stands for both characters.
    if (getChildByTag(kPlayerTag) == nullptr) addLeftCharacter();
}

void BonusMainLayer::addLeftCharacter() {
    addChild(charaView({kCharaSize, kCharaSize}, {-20, 0},
                       {"chara/zabbo_bonus01.png", "chara/zabbo_bonus02.png"}, {2, 2}),
             kPlayerTag, kPlayerTag);
    addChild(charaView({kDogSize, kDogSize}, {140, -10},
                       {"chara/chara_rire01.png", "chara/chara_rire02.png",
                        "chara/chara_rire01.png", "chara/chara_rire02.png"},
                       {16, 1, 1, 1}),
             kDogTag, kDogTag);
}

void BonusMainLayer::addRightCharacter(const FamilyCharaData* chara) {
    BonusCharaView* visitor =
        charaView({kCharaSize, kCharaSize}, kFamilyPlace, chara->images, chara->frameDurations);
    visitor->setVisible(false);
    addChild(visitor, kFamilyTag, kFamilyTag);
}

void BonusMainLayer::startInitAction(std::function<void()> arrived) {
    arrived_ = std::move(arrived);
    BonusCharaView* visitor = getCharaView(kFamilyTag);
    visitor->setVisible(true);
    // With its anchor at the left, the visitor starts wholly beyond the right edge: on a layer 640
    // wide it goes from x 640 to 430.
    visitor->setPosition(getContentSize().width, kFamilyPlace.y);
    visitor->runAction(
        engine::Sequence::create({engine::MoveTo::create(kWalkInSeconds, kFamilyPlace),
                                  engine::CallFunc::create([this] { finishInitAction(); })}));
}

void BonusMainLayer::finishInitAction() {
    if (arrived_) arrived_();
}

void BonusMainLayer::action() {
    // The slot moves before the characters; both lookups may be null, since the slot and the
    // visitor come later.
    if (BonusItemSlotView* slot = getSlot()) slot->action();
    for (int tag : {kPlayerTag, kDogTag, kFamilyTag}) {
        if (BonusCharaView* view = getCharaView(tag)) view->checkAction();
    }
}

void BonusMainLayer::startSlotAction(const FamilyCharaData* chara) {
    // A second call keeps the running slot and its count.
    if (getSlot() != nullptr) return;
    BonusItemSlotView* slot = BonusItemSlotView::create();
    slot->setAnchorPoint({0, 0});
    slot->setContentSize({kSlotSize, kSlotSize});
    slot->initView(chara);
    // Centred on the layer: at width 640 the box starts at 640 / 2 - 240 / 2 = 200.
    slot->setPosition(getContentSize().width / 2 - kSlotSize / 2, kSlotY);
    addChild(slot, kSlotTag, kSlotTag);
}

void BonusMainLayer::stopSlotAction() {
    if (BonusItemSlotView* slot = getSlot()) slot->stopSlotAction();
}

std::string BonusMainLayer::getSelectedItemID() const {
    const BonusItemSlotView* slot = getSlot();
    return slot != nullptr ? slot->getSelectedItemID() : std::string();
}

int BonusMainLayer::getSlotActionCount() const {
    const BonusItemSlotView* slot = getSlot();
    // Zero before the slot exists, so a check for a minimum number of steps fails until it has
    // run.
    return slot != nullptr ? slot->getSlotActionCount() : 0;
}

BonusCharaView* BonusMainLayer::getCharaView(int tag) const {
    return static_cast<BonusCharaView*>(getChildByTag(tag));
}

BonusItemSlotView* BonusMainLayer::getSlot() const {
    return static_cast<BonusItemSlotView*>(getChildByTag(kSlotTag));
}
