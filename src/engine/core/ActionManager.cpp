/*
 * Keeps one list of action and target pairs and steps the unpaused ones on each update. Removing
 * an action stops it, drops its references and only marks the entry, so the indexes an update is
 * using stay valid while a step adds or removes actions. Marked entries are erased at the end of
 * the update, or by a later addAction once they fill half the list.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) return;
    compactOutsideUpdate();
    // A target keeps its pause state for new actions.
    for (const Entry& e : entries_) {
        // Removed entries must not count: they no longer retain their target, so the address they
        // hold may by now belong to a new node.
        if (e.target == target && !e.removed) {
            paused = e.paused;
            break;
        }
    }
    action->retain();
    target->retain();
    entries_.push_back({action, target, paused, false});
    action->startWithTarget(target);
}

void ActionManager::dropEntry(Entry& entry) {
    if (entry.removed) return;
    // Marked before stop() and the releases, so that a call coming back for the same entry returns
    // early instead of releasing twice.
    entry.removed = true;
    ++removedEntries_;
    entry.action->stop();
    entry.action->release();
    entry.target->release();
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : entries_) {
        if (e.action == action && !e.removed) {
            dropEntry(e);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target && !e.removed && e.action->getTag() == tag) {
            dropEntry(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target) dropEntry(entries_[i]);
    }
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < entries_.size(); ++i) dropEntry(entries_[i]);
    entries_.clear();
    removedEntries_ = 0;
}

void ActionManager::compactOutsideUpdate() {
    // With 8 entries, 3 removed ones are left alone (6 < 8) and the fourth lets the erase go
    // ahead. During an update nothing may be erased here, since the loop there finds its entries
    // by index.
    if (updating_ || removedEntries_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    removedEntries_ = 0;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_) {
        if (e.target == target && !e.removed && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.target == target && !e.removed;
    }));
}

void ActionManager::pauseTarget(const Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target) e.paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target) e.paused = false;
    }
}

void ActionManager::update(float dt) {
    // Actions added during this update start stepping next frame.
    updating_ = true;
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || entries_[i].paused) continue;
        Action* action = entries_[i].action;
        Node* target = entries_[i].target;
        // The step may remove the target from the scene; keep both alive until it returns.
        action->retain();
        target->retain();
        action->step(dt);
        // entries_ may have grown and moved: look the entry up by index again.
        if (!entries_[i].removed && action->isDone()) dropEntry(entries_[i]);
        target->release();
        action->release();
    }
    updating_ = false;
    // The loop is over, so entries may change places again.
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    removedEntries_ = 0;
}

}  // namespace engine
