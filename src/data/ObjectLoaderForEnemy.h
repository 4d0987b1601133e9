#pragma once

class MainData;

// Fills the enemies (with their decoration parts) and the battle line-ups.
class ObjectLoaderForEnemy {
  public:
    static void loadEnemies(MainData* data);
    static void loadEnemyParty(MainData* data);
};
