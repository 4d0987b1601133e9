#pragma once

#include <string>
#include <vector>

#include "data/GameObject.h"

// A family member who visits the field; the base images animate in the bonus scene.
struct FamilyCharaData : GameObject {
    std::vector<int> frameDurations;
    std::vector<std::string> comments;
    std::vector<std::string> bonusItemIDs;
    std::vector<int> bonusItemWeights;
};
