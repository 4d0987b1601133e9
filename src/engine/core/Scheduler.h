#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Calls node callbacks every N seconds of frame time (0: every frame). Targets are not retained:
// a node unschedules everything of its own when it is cleaned up or destroyed.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    // Scheduling the same key on the same target again replaces the interval and callback.
    void schedule(const Callback& callback, Node* target, float interval, bool paused,
                  const std::string& key);
    void scheduleOnce(const Callback& callback, Node* target, float delay, bool paused,
                      const std::string& key);
    void unschedule(const std::string& key, const Node* target);
    void unscheduleAllForTarget(const Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    // Advances every unpaused entry by `dt` seconds and fires those that are due; the callback
    // receives the time since it last fired.
    void update(float dt);

  private:
    struct Entry {
        Callback callback;
        Node* target;
        std::string key;
        double interval;
        double elapsed;
        bool repeat;
        bool paused;
        bool removed;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
