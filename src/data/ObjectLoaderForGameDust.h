#pragma once

class MainData;

// Fills the dust-throwing side of the master data: dust kinds, rare capsules and rare cards.
class ObjectLoaderForGameDust {
  public:
    static void loadGameDust(MainData* data);
    static void loadRareCapsule(MainData* data);
    static void loadCapsuleResult(MainData* data);
};
