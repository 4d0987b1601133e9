#pragma once

#include <string>
#include <vector>

#include "data/GameObject.h"

// A dust kind. The base images are the piece in the dust-throwing game; the field icon uses
// iconImages.
struct GameDustData : GameObject {
    std::vector<std::string> iconImages;
    std::vector<int> iconFrameDurations;
    int cleanPoint = 0;
    int syscoin = 0;
    // 0 burnable, 2 PET bottle, 3 can, 8 fragment, 9 capsule; the box of equal dustType takes it.
    int dustType = 0;
    // Copies of this kind in the field's dust draw list.
    int appearWeight = 0;
};
