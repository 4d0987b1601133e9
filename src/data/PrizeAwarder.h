#pragma once

struct GamePrizeData;

// Hands out ready prizes one at a time, in table order: the field announces the next one,
// pays it and marks it achieved, then looks again once the announcement is closed.
// The master and save data are the application's.
class PrizeAwarder {
  public:
    // The first prize of the table that is ready, or nullptr.
    static GamePrizeData* findNextReadyPrize();
    // Coins, the reward item (unless it is already at its maximum) and the stamina ceiling
    // together with the current stamina.
    static void payReward(const GamePrizeData* prize);
    // The prize leaves the ready list for the achieved list.
    static void markAchieved(const GamePrizeData* prize);
};
