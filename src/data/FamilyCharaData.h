#pragma once

#include <string>
#include <vector>

#include "data/GameObject.h"

// A family member who visits the field; the base images animate in the bonus scene.
struct FamilyCharaData : GameObject {
    std::vector<int> frameDurations;
    std::vector<std::string> comments;
    // The same lines in English, "Speaker: words".
    std::vector<std::string> commentsEn;
    std::vector<std::string> bonusItemIDs;
    std::vector<int> bonusItemWeights;

    const std::vector<std::string>& localizedComments() const {
        return GameLanguage::pick(comments, commentsEn);
    }
};
