#pragma once

#include <string>

class MainData;

// Fills the prize (achievement) table.
class ObjectLoaderForPrizeData {
  public:
    static void loadPrizeData(MainData* data);
    // "モフタコイン+100", or "モフタコイン+400 HP +10" when the prize also raises the stamina.
    static std::string makeRewardText(int rewardSyscoin, int rewardHp);
};
