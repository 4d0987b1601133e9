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
    // Forgets removed entries once they are half the list, outside an update (which erases
    // them itself): without frames, as in a test stepping one scene by hand, they would pile
    // up and every call would walk them all.
    void compactOutsideUpdate();

    std::vector<Entry> entries_;
    size_t removedEntries_ = 0;
    bool updating_ = false;
};

}  // namespace engine
