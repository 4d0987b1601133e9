#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/core/Application.h"

// An app of one empty scene that writes down every touch and back press reaching it, and its
// trips to the background: what a window (or a device beside it) gave the game.
class TouchRecordingApp : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override { ++backgroundEntries; }
    void applicationWillEnterForeground() override { ++foregroundEntries; }

    std::vector<engine::Vec2> began, moved, ended, cancelled;
    // The touch of each began and ended, in the same order.
    std::vector<int> beganIds, endedIds;
    int backPresses = 0;
    int backgroundEntries = 0;
    int foregroundEntries = 0;
};
