/*
 * Runs a story script on a repeating timer. loadEvent fills the actors and two parallel lists of
 * texts and durations, startEvent takes the touches and waits, and startEventSub starts the timer.
 * Each tick goes through actionCtrl to checkAction, which counts the current line's ticks and
 * moves on to the next, updating the panel and the actors together. finishEvent undoes all this
 * and reports to the delegate, so initView comes once and load, start and finish repeat for each
 * event.
 */
#include "scenes/field/FieldEventMainLayer.h"

#include <cstdlib>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "scenes/field/FieldEventCommentLayer.h"
#include "scenes/field/FieldEventMainLayerDelegate.h"
#include "scenes/field/FieldEventSprite.h"
#include "util/DuvUtils.h"

namespace {

constexpr const char* kLineTimerKey = "FieldEventMainLayer.actionCtrl";
constexpr const char* kCommentFrame = "system/text_frame02.png";
constexpr const char* kCommentFont = "fonts/keifont.ttf";

}  // namespace

void FieldEventMainLayer::initView() {
    // The tags double as z-order: the dimming at 0 lies under the actors at 10, and the comment
    // panel at 1000 covers both.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), 640, 1136), kDimTag,
             kDimTag);

    FieldEventCommentLayer* comment = FieldEventCommentLayer::create();
    comment->setContentSize(engine::Size(640, 240));
    comment->setAnchorPoint({0, 0});
    comment->setPosition(0, 0);
    comment->initView(kCommentFrame, engine::Size(600, 220), engine::Vec2(20, 220), kCommentFont,
                      28, engine::Color3B(60, 60, 60));
    addChild(comment, kCommentTag, kCommentTag);
    setVisible(false);
}

// Actors and lines are appended to what the lists hold, so a previous event must have gone through
// finishEvent first. An unknown id leaves the lists empty, and such an event ends right after the
// opening delay.
void FieldEventMainLayer::loadEvent(const std::string& id) {
    setVisible(false);
    eventId = id;
    isPaused = false;

    const MofutaEventData* event = GameApp::getInstance()->mainData->getEventDataByEventID(id);
    if (event != nullptr) {
        for (MofutaEventObject* actor : event->objects) {
            FieldEventSprite* sprite = FieldEventSprite::create();
            sprite->initView(actor);
            // All actors share one tag, so they can't be told apart by it; the sprites list is
            // what finds them again for their actions and removal.
            addChild(sprite, kActorTag, kActorTag);
            sprites.push_back(sprite);
        }
        for (const std::string& line : event->localizedCommentLines()) {
            // A line reads "duration;text": "20;Hello" gives 20 ticks and "Hello". A duration that
            // is no number becomes 0, and a missing text stays empty. Both lists grow together, so
            // one index serves both.
            const std::vector<std::string> pieces = DuvUtils::split(line, ";");
            lineDurations.push_back(pieces.empty() ? 0 : std::atoi(pieces[0].c_str()));
            lineTexts.push_back(pieces.size() > 1 ? pieces[1] : "");
        }
    }
    lineIndex = 0;
    lineTicks = 0;
    isPlaying = false;
}

void FieldEventMainLayer::startEvent() {
    // Registered before the delay, so touches are already held back from the field during the
    // first second. Taps then have no effect, as isPlaying is still false.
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
    // The key is what finishEvent uses to stop this timer.
    schedule([this](float dt) { actionCtrl(dt); }, kTickSeconds, kLineTimerKey);
    updateCommentView();
    checkEventSpriteAction();
}

void FieldEventMainLayer::pauseEvent(bool paused) {
    // Only the tick looks at this flag. A pause during the opening delay does not hold back the
    // first line, which then appears and stays.
    isPaused = paused;
}

void FieldEventMainLayer::actionCtrl(float) {
    if (isPaused) return;
    checkAction();
}

void FieldEventMainLayer::checkAction() {
    // With a duration of 20 the first 20 ticks raise the count to 20 and the 21st moves on, so the
    // line stays for about 2.1 seconds.
    if (lineTicks < lineDurations.at(lineIndex)) {
        ++lineTicks;
        return;
    }
    ++lineIndex;
    // The end is tested before the texts are read, since the index is now one past the last line.
    if (lineIndex >= static_cast<int>(lineTexts.size())) {
        finishEvent();
        return;
    }
    lineTicks = 0;
    updateCommentView();
    checkEventSpriteAction();
}

void FieldEventMainLayer::eventNext() {
    if (!isPlaying || lineTicks == 0) return;
    const int duration = lineDurations.at(lineIndex);
    // Does not change the line itself but lifts the count to the duration, so the next tick in
    // checkAction takes its normal path. A count already there is left alone.
    if (lineTicks < duration) lineTicks = duration;
}

void FieldEventMainLayer::updateCommentView() {
    static_cast<FieldEventCommentLayer*>(getChildByTag(kCommentTag))
        ->setInnerText(lineTexts.at(lineIndex));
}

std::string FieldEventMainLayer::getShownText() const {
    const auto* comment = static_cast<const FieldEventCommentLayer*>(getChildByTag(kCommentTag));
    const auto* label =
        static_cast<const engine::Label*>(comment->getChildByTag(BaseCommentLayer::kLabelTag));
    return label->getString();
}

void FieldEventMainLayer::checkEventSpriteAction() {
    // Called whenever a line appears, so each actor can act on the index of that line.
    for (FieldEventSprite* sprite : sprites) sprite->checkAction(lineIndex);
}

void FieldEventMainLayer::finishEvent() {
    unschedule(kLineTimerKey);
    isPlaying = false;
    for (FieldEventSprite* sprite : sprites) {
        // Actions are stopped and the sprite removed while the list still names it; the list is
        // cleared afterwards so that no pointer to a removed child remains.
        sprite->stopAllActions();
        removeChild(sprite);
    }
    static_cast<FieldEventCommentLayer*>(getChildByTag(kCommentTag))->setInnerText("");
    sprites.clear();
    lineTexts.clear();
    lineDurations.clear();
    disappearAction();
    // Comes last, when the timer is stopped, the lists are empty and the player is hidden.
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
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
}

void FieldEventMainLayer::disappearAction() {
    setVisible(false);
    // Counterpart of registEventListener: it gives the touches back to the field and keeps a later
    // startEvent from adding a second listener.
    engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
}

bool FieldEventMainLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claiming the touch is what brings its end to onTouchEnded and, with swallowing on, keeps it
    // from the nodes below.
    return true;
}

void FieldEventMainLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    eventNext();
}
