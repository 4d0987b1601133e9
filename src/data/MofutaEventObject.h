#pragma once

#include <string>
#include <vector>

// An actor of a story event. The five action lists are read together by index.
struct MofutaEventObject {
    std::string name;
    // Face pictures; the first is shown first.
    std::vector<std::string> images;
    // Start position, anchor middle-bottom.
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    // 1 appear, 2 move, 3 next image, 4 disappear.
    std::vector<int> actionTypes;
    // Index of the script line that fires each action.
    std::vector<int> actionLines;
    std::vector<int> actionMoveX;
    std::vector<int> actionMoveY;
    std::vector<float> actionDurations;
};
