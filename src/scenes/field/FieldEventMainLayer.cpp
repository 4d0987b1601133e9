/*
 * Steps a story event through its script lines on a timer of 0.1 s, while actors and comment panel
 * follow the current line index. Calls go initView once, then loadEvent and startEvent for each
 * event; finishEvent clears the lists that loadEvent filled and tells the delegate. checkAction is
 * where the line index moves on: taps only raise lineTicks and holds only count heldTicks, and the
 * next tick acts on them. Line texts and durations sit in two lists of equal length under the same
 * index.
 */
#include "scenes/field/FieldEventMainLayer.h"

#include <cstdlib>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "scenes/field/FieldEventCommentLayer.h"
#include "scenes/field/FieldEventMainLayerDelegate.h"
#include "scenes/field/FieldEventSprite.h"
#include "ui/TapWaitSign.h"
#include "util/DuvUtils.h"

namespace {

// Names the timer, so that finishEvent can unschedule what startEventSub scheduled.
constexpr const char* kLineTimerKey = "FieldEventMainLayer.actionCtrl";
constexpr const char* kCommentFrame = "system/text_frame02.png";
constexpr const char* kCommentFont = "fonts/keifont.ttf";
// The sign's tip in the panel's lower right corner, in the text's colour.
const engine::Vec2 kWaitSignPosition(598, 34);
const engine::Color4F kWaitSignColour(60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1);

}  // namespace

void FieldEventMainLayer::initView() {
    // Each child's tag is also its z-order: dim 0, actors 10, panel 1000, sign 1001. Actors added
    // later by loadEvent therefore still land between the dim layer and the panel.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), 640, 1136), kDimTag,
             kDimTag);

    FieldEventCommentLayer* comment = FieldEventCommentLayer::create();
    comment->setContentSize(engine::Size(640, 240));
    comment->setAnchorPoint({0, 0});
    comment->setPosition(0, 0);
    comment->initView(kCommentFrame, engine::Size(600, 220), engine::Vec2(20, 220), kCommentFont,
                      28, engine::Color3B(60, 60, 60));
    addChild(comment, kCommentTag, kCommentTag);

    TapWaitSign* sign = TapWaitSign::create();
    sign->initView(kWaitSignColour);
    sign->setPosition(kWaitSignPosition);
    addChild(sign, kWaitSignTag, kWaitSignTag);
    setVisible(false);
}

// An unknown id leaves the script empty; startEvent then still waits its delay, and startEventSub
// finishes the event, so the delegate is told all the same.
void FieldEventMainLayer::loadEvent(const std::string& id) {
    setVisible(false);
    eventId = id;
    isPaused = false;

    const MofutaEventData* event = GameApp::getInstance()->mainData->getEventDataByEventID(id);
    if (event != nullptr) {
        for (MofutaEventObject* actor : event->objects) {
            FieldEventSprite* sprite = FieldEventSprite::create();
            sprite->initView(actor);
            // The actors share one tag, so the sprites list, not a tag lookup, is the way to reach
            // a single one.
            addChild(sprite, kActorTag, kActorTag);
            sprites.push_back(sprite);
        }
        for (const std::string& line : event->localizedCommentLines()) {
            const std::vector<std::string> pieces = DuvUtils::split(line, ";");
            // A line reads "ticks;text". "30;Hello" counts 30 ticks and moves on at the 31st,
            // after 3.1 s. Both lists get an entry even for a malformed line, which keeps their
            // indexes in step. A second ";" ends the text, as later pieces are not read.
            lineDurations.push_back(pieces.empty() ? 0 : std::atoi(pieces[0].c_str()));
            lineTexts.push_back(pieces.size() > 1 ? pieces[1] : "");
        }
    }
    lineIndex = 0;
    lineTicks = 0;
    isPlaying = false;
}

void FieldEventMainLayer::startEvent() {
    // The listeners come before the delay, so touches are already swallowed while the first line
    // is awaited; eventNext ignores taps until isPlaying is set.
    registEventListener();
    setVisible(true);
    runAction(engine::Sequence::create({engine::DelayTime::create(kFirstLineDelay),
                                        engine::CallFunc::create([this] { startEventSub(); })}));
}

void FieldEventMainLayer::startEventSub() {
    // An event without lines has nothing to show: it ends at once.
    if (lineTexts.empty()) {
        finishEvent();
        return;
    }
    isPlaying = true;
    schedule([this](float dt) { actionCtrl(dt); }, kTickSeconds, kLineTimerKey);
    updateCommentView();
    checkEventSpriteAction();
    updateWaitSign();
}

// The timer stays scheduled and actionCtrl drops its ticks, so neither lineTicks nor heldTicks
// grows. A tap made meanwhile takes effect at the first tick after the pause.
void FieldEventMainLayer::pauseEvent(bool paused) {
    isPaused = paused;
    updateWaitSign();
}

void FieldEventMainLayer::actionCtrl(float) {
    if (isPaused) return;
    if (isHeld()) ++heldTicks;
    checkAction();
    updateWaitSign();
}

bool FieldEventMainLayer::isRunningOn() const {
    return isHeld() && heldTicks >= kHoldTicks;
}

// With the key held, a line that started at lineTicks 0 reaches 2 after two ticks and may end at
// the third. An actor sliding in for 0.4 s holds it longer. This only shortens a line: once its
// duration is counted, checkAction moves on even if an actor still moves.
bool FieldEventMainLayer::mayRunOn() const {
    if (!isRunningOn() || lineTicks < kHeldLineTicks) return false;
    for (const FieldEventSprite* sprite : sprites) {
        if (sprite->getNumberOfRunningActions() > 0) return false;
    }
    return true;
}

// Needs a loaded script, since at() throws on an empty list; the timer runs only between
// startEventSub and finishEvent, which guarantees one.
void FieldEventMainLayer::checkAction() {
    if (lineTicks < lineDurations.at(lineIndex) && !mayRunOn()) {
        ++lineTicks;
        return;
    }
    ++lineIndex;
    if (lineIndex >= static_cast<int>(lineTexts.size())) {
        finishEvent();
        return;
    }
    lineTicks = 0;
    updateCommentView();
    checkEventSpriteAction();
}

void FieldEventMainLayer::eventNext() {
    // At lineTicks 0 the tap is dropped, so a quick double tap cannot skip a line that has only
    // just appeared.
    if (!isPlaying || lineTicks == 0) return;
    const int duration = lineDurations.at(lineIndex);
    // Raising the count to the duration makes the next checkAction change the line, which keeps
    // text and actor actions changing together on the tick.
    if (lineTicks < duration) lineTicks = duration;
}

void FieldEventMainLayer::updateCommentView() {
    static_cast<FieldEventCommentLayer*>(getChildByTag(kCommentTag))
        ->setInnerText(lineTexts.at(lineIndex));
}

TapWaitSign* FieldEventMainLayer::getWaitSign() const {
    return static_cast<TapWaitSign*>(getChildByTag(kWaitSignTag));
}

void FieldEventMainLayer::updateWaitSign() {
    // A tap moves on from a line's second tick; while paused or running on, nothing waits.
    const bool waiting = isPlaying && !isPaused && lineTicks > 0 && !isRunningOn();
    TapWaitSign* sign = getWaitSign();
    waiting ? sign->startWaiting() : sign->stopWaiting();
}

std::string FieldEventMainLayer::getShownText() const {
    const auto* comment = static_cast<const FieldEventCommentLayer*>(getChildByTag(kCommentTag));
    const auto* label =
        static_cast<const engine::Label*>(comment->getChildByTag(BaseCommentLayer::kLabelTag));
    return label->getString();
}

void FieldEventMainLayer::checkEventSpriteAction() {
    for (FieldEventSprite* sprite : sprites) sprite->checkAction(lineIndex);
}

// Also reached from startEventSub for an empty script, when no timer has been scheduled yet.
void FieldEventMainLayer::finishEvent() {
    unschedule(kLineTimerKey);
    isPlaying = false;
    // disappearAction removes the listeners, so the release of a press still held would not
    // arrive; without this reset the next event would start as if held.
    isTouchDown = false;
    isKeyDown = false;
    heldTicks = 0;
    getWaitSign()->stopWaiting();
    // The list holds plain pointers to children, so it is cleared once they are removed.
    for (FieldEventSprite* sprite : sprites) {
        sprite->stopAllActions();
        removeChild(sprite);
    }
    static_cast<FieldEventCommentLayer*>(getChildByTag(kCommentTag))->setInnerText("");
    sprites.clear();
    lineTexts.clear();
    lineDurations.clear();
    disappearAction();
    // Comes last, when the player is hidden and its lists are empty.
    if (delegate != nullptr) delegate->FieldEventMainLayerFinishEvent(eventId);
}

void FieldEventMainLayer::registEventListener() {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(listener, this);

    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode code, engine::Event*) {
        // Touch and Enter have separate flags but share heldTicks, so letting go of one while the
        // other is down continues the same hold.
        if (code == engine::KeyCode::Enter) pressBegan(isKeyDown);
    };
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Enter) pressEnded(isKeyDown, true);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);
}

void FieldEventMainLayer::disappearAction() {
    setVisible(false);
    engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
}

void FieldEventMainLayer::pressBegan(bool& down) {
    // A second press while one is held goes on with its hold.
    if (!isHeld()) heldTicks = 0;
    down = true;
}

void FieldEventMainLayer::pressEnded(bool& down, bool asTap) {
    // Must be read before the flag is cleared, since isRunningOn is false once nothing is held.
    // Released after 2 held ticks, the press counts as a tap; after 3 it ran the lines on and cuts
    // nothing.
    const bool ranOn = isRunningOn();
    down = false;
    if (isHeld()) return;
    heldTicks = 0;
    if (asTap && !ranOn) eventNext();
    updateWaitSign();
}

bool FieldEventMainLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    pressBegan(isTouchDown);
    // Returning true claims the touch, which is what brings its end or cancel here and, with
    // swallowing on, keeps it from listeners below.
    return true;
}

void FieldEventMainLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    pressEnded(isTouchDown, true);
}

void FieldEventMainLayer::onTouchCancelled(engine::Touch*, engine::Event*) {
    // A cancelled touch ends the hold without counting as a tap.
    pressEnded(isTouchDown, false);
}
