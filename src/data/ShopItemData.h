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
    std::string nameEn;
    std::string descriptionEn;

    // What the shelf shows in the player's language: the entry's own text, or the first item's
    // where the entry has none.
    const std::string& localizedName() const {
        if (name.empty() && !items.empty()) return items.front()->localizedName();
        return GameLanguage::pick(name, nameEn);
    }
    const std::string& localizedDescription() const {
        if (description.empty() && !items.empty()) return items.front()->localizedDescription();
        return GameLanguage::pick(description, descriptionEn);
    }
};
