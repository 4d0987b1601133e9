#pragma once

#include <string>
#include <vector>

#include "data/GameObject.h"

// A dust box on the ring of the dust-throwing game (the base images stay empty).
struct GameTargetData : GameObject {
    std::vector<std::string> frameImages;
    std::vector<int> frameDurations;
    int dustType = 0;
    int viewWidth = 0;
    int viewHeight = 0;
    int baseY = 0;
    // Hit rectangle in view points at scale 1, x measured from the view's left edge.
    int collisionX = 0;
    int collisionY = 0;
    int collisionWidth = 0;
    int collisionHeight = 0;
    // Ring position around the player, radians in [0, 2pi).
    float angle = 0;
    float distance = 0;
};
