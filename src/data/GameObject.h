#pragma once

#include <string>
#include <vector>

// Base of every master record that can stand on the field or in a ring scene.
struct GameObject {
    std::string serialId;
    std::string name;
    std::vector<std::string> images;
    // 1 dust (also capsules), 2 enemy, 3 sub-enemy (akudamakin family), 4 family character,
    // 0 for capsule results and dust boxes. A field object stores it to find its table again.
    int gameObjType = 0;
};
