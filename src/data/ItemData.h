#pragma once

#include <string>
#include <vector>

#include "util/GameLanguage.h"

// Anything the player can hold, equip, use or be given. The texts are Japanese; each has its
// English form beside it (…En), and scenes show the localized…() forms.
struct ItemData {
    std::string serialId;
    std::string name;
    // 1 recovery, 2 weapon, 3 protector, 4 coins, 7 invincibility yell, 8 rapid-fire yell,
    // 9 icon mallet, 10 fragment, 11 maximum-HP increase.
    int itemType = 0;
    std::string description;
    std::string imageName;
    // A weapon's thrown picture (start, finish) or a yell's picture.
    std::vector<std::string> effectImages;
    int effectValue = 0;
    // Most that can be held; the top level of a weapon or protector.
    int maxCount = 0;
    std::string effectLabel;
    // Items released when the held count reaches maxCount.
    std::vector<std::string> releaseItemIDs;
    std::string nameEn;
    std::string descriptionEn;
    std::string effectLabelEn;

    const std::string& localizedName() const { return GameLanguage::pick(name, nameEn); }
    const std::string& localizedDescription() const {
        return GameLanguage::pick(description, descriptionEn);
    }
    const std::string& localizedEffectLabel() const {
        return GameLanguage::pick(effectLabel, effectLabelEn);
    }
};
