#pragma once

#include <string>
#include <vector>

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
};
