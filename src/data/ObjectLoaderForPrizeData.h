#pragma once

#include <string>

class MainData;

// Fills the prize (achievement) table.
class ObjectLoaderForPrizeData {
  public:
    static void loadPrizeData(MainData* data);
    // "モフタコイン+100", or "モフタコイン+400 HP +10" when the prize also raises the stamina.
    static std::string makeRewardText(int rewardSyscoin, int rewardHp);
    // The same in English: "Mofuta coins +100", "Mofuta coins +400, max HP +10".
    static std::string makeRewardTextEn(int rewardSyscoin, int rewardHp);
};
