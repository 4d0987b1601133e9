#pragma once

#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// Where a player would tap on the screen shown: the middles of the visible nodes of a button's
// or an icon's size inside the screen, in world design points. Knows no scene, so it finds the
// buttons of every scene there is.
class SoakTargets {
  public:
    static std::vector<engine::Vec2> find(const engine::Node* scene, const engine::Size& screen);

  private:
    static void collect(const engine::Node* node, const engine::Size& screen,
                        std::vector<engine::Vec2>& out);
};
