#pragma once

#include <string>
#include <vector>

#include "data/EnemyOptionData.h"
#include "data/GameObject.h"

// A possessed townsperson or a germ of the akudamakin family. The base images hold the picture
// of the possessed person (the first one is used).
struct EnemyData : GameObject {
    int hp = 0;
    int attackPoint = 0;
    int level = 0;
    // Attack counter value at which the enemy attacks; negative means it never attacks.
    int attackInterval = 0;
    // Attack-animation frame at which the damage lands.
    int attackHitFrame = 0;
    // Attack sound and hit effect, 1..6.
    int attackType = 0;
    std::vector<std::string> idleImages;
    std::vector<int> idleFrameDurations;
    std::vector<std::string> attackImages;
    std::vector<int> attackFrameDurations;
    std::string description;
    std::string attackText;
    std::vector<std::string> iconImages;
    std::vector<int> iconFrameDurations;
    std::vector<std::string> justiceImages;
    std::string justiceName;
    std::vector<EnemyOptionData*> options;
    // Enemies that become available when this one is defeated.
    std::vector<std::string> nextEnemyIDs;
    std::string justiceShadowImage;
    int viewWidth = 0;
    int viewHeight = 0;
    int baseY = 0;
    int isFloating = 0;
    int reqPoint = 0;
    int syscoin = 0;
    int cleanPoint = 0;
    // Drop candidates with their weights; the empty id means no drop.
    std::vector<std::string> dropItemIDs;
    std::vector<int> dropItemWeights;
    // English forms of the texts above; the name's is GameObject::nameEn.
    std::string descriptionEn;
    std::string attackTextEn;
    std::string justiceNameEn;
    int collisionX = 0;
    int collisionY = 0;
    int collisionWidth = 0;
    int collisionHeight = 0;

    const std::string& localizedDescription() const {
        return GameLanguage::pick(description, descriptionEn);
    }
    const std::string& localizedAttackText() const {
        return GameLanguage::pick(attackText, attackTextEn);
    }
    // The reformed person's name.
    const std::string& localizedJusticeName() const {
        return GameLanguage::pick(justiceName, justiceNameEn);
    }
};
