#pragma once

#include <string>
#include <vector>

#include "util/GameLanguage.h"

// Base of every master record that can stand on the field or in a ring scene.
struct GameObject {
    std::string serialId;
    // The Japanese name; nameEn is its English form. Scenes show localizedName().
    std::string name;
    std::string nameEn;
    std::vector<std::string> images;
    // 1 dust (also capsules), 2 enemy, 3 sub-enemy (akudamakin family), 4 family character,
    // 0 for capsule results and dust boxes. A field object stores it to find its table again.
    int gameObjType = 0;

    // The name in the player's language.
    const std::string& localizedName() const { return GameLanguage::pick(name, nameEn); }
};
