#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. An action and its target are retained while it runs.
class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // Steps every action of every unpaused target by `dt` seconds.
    void update(float dt);

  private:
    struct Entry {
        Action* action;
        Node* target;
        bool paused;
        bool removed;
    };
    void dropEntry(Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace engine
