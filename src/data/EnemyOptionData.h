#pragma once

#include <string>
#include <vector>

// A decoration part drawn with an enemy in battle.
struct EnemyOptionData {
    // 1 jiggle, 2 rock, 3 shuttle, anything else stands still.
    int motionType = 0;
    // 1 = in front of the enemy, otherwise behind it.
    int layer = 0;
    // Shuttle target inside the enemy view and the time of one leg.
    int moveX = 0;
    int moveY = 0;
    float moveDuration = 0;
    std::vector<std::string> images;
    int width = 0;
    int height = 0;
    // Centre of the part inside the enemy view.
    int x = 0;
    int y = 0;
};
