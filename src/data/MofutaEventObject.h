#pragma once

#include <string>
#include <vector>

#include "util/GameLanguage.h"

// An actor of a story event. The five action lists are read together by index.
struct MofutaEventObject {
    // The name shown over the actor (empty for a marker); nameEn is its English form.
    std::string name;
    std::string nameEn;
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

    const std::string& localizedName() const { return GameLanguage::pick(name, nameEn); }
};
