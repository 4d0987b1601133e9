/*
 * Gates a story event on the save data, records it as finished, and drives the player layer that
 * it finds on the field by tag. The event is loaded before either way of starting it. A positive
 * delay goes through the overlay and a timed call to startEvent, while zero or less starts the
 * player directly.
 */
#include "scenes/field/FieldEventStarter.h"

#include "app/GameApp.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "net/CommonWaitingLayer.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEventMainLayer.h"

bool FieldEventStarter::showEvent(engine::Node* field, const std::string& eventId, float delay) {
    SaveData& save = *GameApp::getInstance()->saveData;
    // Only the available list decides: an id that is already in the finished list passes here
    // again.
    if (save.availableEventIDList.count(eventId) == 0) return false;
    // Seen from its start: an event cut off half-way is not offered again.
    save.finishedEventIDList.insert(eventId);

    static_cast<FieldEventMainLayer*>(field->getChildByTag(kPlayerTag))->loadEvent(eventId);
    if (delay > 0) {
        static_cast<CommonWaitingLayer*>(field->getChildByTag(kWaitingTag))->appearAction();
        field->runAction(
            engine::Sequence::create({engine::DelayTime::create(delay),
                                      engine::CallFunc::create([field] { startEvent(field); })}));
    } else {
        static_cast<FieldEventMainLayer*>(field->getChildByTag(kPlayerTag))->startEvent();
    }
    return true;
}

void FieldEventStarter::startEvent(engine::Node* field) {
    auto* waiting = static_cast<CommonWaitingLayer*>(field->getChildByTag(kWaitingTag));
    if (waiting->isVisible()) waiting->disappearAction();
    static_cast<FieldEventMainLayer*>(field->getChildByTag(kPlayerTag))->startEvent();
}
