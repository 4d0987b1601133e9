#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/ScratchDirectory.h"

namespace engine {
class Layer;
class Node;
class Scene;
class Sprite;
}  // namespace engine

// A running scene on the headless runner, with the widgets' pictures (plain colour files,
// each of its own colour and 20 × 10 texels, so that stretching shows), "fonts/keifont.ttf"
// (the system's Japanese Gothic) and a few texts of the strings table.
class UiTestWorld : public ::testing::Test {
  protected:
    static constexpr float kPictureWidth = 20;
    static constexpr float kPictureHeight = 10;

    UiTestWorld();
    ~UiTestWorld() override;

    engine::Scene* scene() const { return scene_; }
    // The picture of `sprite` is the file `picture` of the widgets' assets.
    static bool shows(const engine::Sprite* sprite, const std::string& picture);
    // A full-screen layer under everything that counts the touches that reach it.
    void addTouchCounterBelow();
    int touchesBelow() const { return touchesBelow_; }
    // Where a node's content rectangle lies in the world (its centre).
    static engine::Vec2 worldCentre(const engine::Node* node);
    // Control steps of 0.1 s: six frames each.
    void stepControl(int steps = 1);

    engine::HeadlessRunner runner_;

  private:
    ScratchDirectory assets_;
    std::vector<std::string> savedSearchPaths_;
    engine::Scene* scene_ = nullptr;
    int touchesBelow_ = 0;
};
