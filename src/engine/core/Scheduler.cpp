/*
 * Keeps timed callbacks identified by target node and key, and fires those that are due from
 * update. Unscheduling only flags an entry, so a callback can cancel others while update walks its
 * copy of the list. Flagged entries are erased when update ends.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/FrameTime.h"
#include "engine/core/Node.h"

namespace engine {

// A live entry with the same key is changed in place and keeps its elapsed time and pause state:
// with 0.4 elapsed, a new interval of 0.5 leaves 0.1 to wait. `paused` counts only for a new
// entry.
void Scheduler::schedule(const Callback& callback, Node* target, float interval, bool paused,
                         const std::string& key) {
    for (auto& e : entries_) {
        if (e->target == target && e->key == key && !e->removed) {
            e->callback = callback;
            e->interval = interval;
            e->repeat = true;
            return;
        }
    }
    entries_.push_back(
        std::make_shared<Entry>(Entry{callback, target, key, interval, 0.0, true, paused, false}));
}

void Scheduler::scheduleOnce(const Callback& callback, Node* target, float delay, bool paused,
                             const std::string& key) {
    // Dropping the earlier entry makes the delay start again from zero.
    unschedule(key, target);
    entries_.push_back(
        std::make_shared<Entry>(Entry{callback, target, key, delay, 0.0, false, paused, false}));
}

void Scheduler::unschedule(const std::string& key, const Node* target) {
    for (auto& e : entries_) {
        if (e->target == target && e->key == key) e->removed = true;
    }
}

void Scheduler::unscheduleAllForTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e->target == target) e->removed = true;
    }
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->target == target && e->key == key && !e->removed;
    });
}

void Scheduler::pauseTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e->target == target) e->paused = true;
    }
}

void Scheduler::resumeTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e->target == target) e->paused = false;
    }
}

void Scheduler::update(float dt) {
    // Entries added by callbacks wait for the next frame.
    std::vector<std::shared_ptr<Entry>> current = entries_;
    for (auto& e : current) {
        if (e->removed || e->paused) continue;
        e->elapsed += dt;
        if (!FrameTime::reached(e->elapsed, e->interval)) continue;
        float fired = static_cast<float>(e->elapsed);
        // An entry fires at most once per update: 1.2 elapsed with interval 0.5 calls back once
        // with 1.2 and carries 0.7 over.
        e->elapsed = std::max(0.0, e->elapsed - e->interval);
        if (e->interval <= 0) e->elapsed = 0;
        // Flagged before the call, so a callback that schedules its own key again gets a fresh
        // entry.
        if (!e->repeat) e->removed = true;
        // The callback may remove its node from the scene; keep it alive until it returns.
        Node* target = e->target;
        target->retain();
        e->callback(fired);
        target->release();
    }
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

}  // namespace engine
