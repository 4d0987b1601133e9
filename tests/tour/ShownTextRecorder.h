#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/headless/SessionObserver.h"

namespace engine {
class Node;
}

// Watches a headless run frame by frame and writes down the text of every label the player
// could see then: the label and all its parents visible, in the running scene.
class ShownTextRecorder : public engine::SessionObserver {
  public:
    void onFrame() override;
    void onTouch(engine::TouchPhase, const engine::Vec2&) override {}
    void onBackKey() override {}
    void onClockMoved(double) override {}
    void onBackground() override {}
    void onForeground() override {}

    // Each text once, in the order first seen.
    const std::vector<std::string>& getTexts() const { return texts_; }
    bool wasShown(const std::string& text) const { return seen_.count(text) != 0; }
    // Whether some text shown held `part`.
    bool wasShownContaining(const std::string& part) const;

  private:
    void record(const engine::Node* node);

    std::vector<std::string> texts_;
    std::set<std::string> seen_;
};
