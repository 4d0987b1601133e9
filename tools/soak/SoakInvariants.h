#pragma once

#include <string>

class MainData;
class SaveData;

// What must hold of the player's state at every moment of any game, and of every save. Each
// check answers what is wrong, or an empty text.
class SoakInvariants {
  public:
    static constexpr int kMaxCleanRate = 1000;
    static constexpr int kMaxObjectsOnAField = 10;

    // Coins within 0..99999, every clean rate within 0..1000, at most ten objects on a field.
    static std::string checkState(const SaveData& save);
    // The stored save reads back, into a state that writes the same text again.
    static std::string checkStoredSaveLoads(const MainData& master);
    // The stored save is the state in memory.
    static std::string checkStoredSaveIs(const SaveData& memory);

  private:
    // The first member in which two save texts differ, as "member: A | B".
    static std::string firstDifference(const std::string& expected, const std::string& actual);
};
