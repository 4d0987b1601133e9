#pragma once

#include <string>
#include <vector>

#include "util/GameLanguage.h"

// An achievement with its condition and reward.
struct GamePrizeData {
    std::string serialId;
    std::string title;
    std::string rewardText;
    // Silhouette first, picture second; empty for most prizes.
    std::vector<std::string> images;
    int rewardSyscoin = 0;
    // Empty when no item is given.
    std::string rewardItemId;
    int rewardHp = 0;
    int conditionType = 0;
    int conditionValue = 0;
    // Enemy id of a defeat condition.
    std::string conditionTargetId;
    std::string titleEn;
    std::string rewardTextEn;

    const std::string& localizedTitle() const { return GameLanguage::pick(title, titleEn); }
    const std::string& localizedRewardText() const {
        return GameLanguage::pick(rewardText, rewardTextEn);
    }
};
