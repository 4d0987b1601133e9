#pragma once

#include <string>
#include <vector>

#include "data/ItemData.h"

// A shop entry. Empty name, description and imageName mean the first item's are shown.
struct ShopItemData {
    std::string serialId;
    std::string name;
    std::string description;
    // Base price in coins; 0 means shown but not for sale.
    int price = 0;
    std::string imageName;
    // What the entry sells; the shop uses the first.
    std::vector<ItemData*> items;
};
