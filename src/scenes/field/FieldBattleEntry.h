#pragma once

class FieldObjData;

// The stamina check before a battle: the player needs at least the enemy's required points
// at the level it stands on the field. Stamina is not spent here; the battle takes it over.
class FieldBattleEntry {
  public:
    static int requiredStamina(const FieldObjData& enemyObject);
    static bool hasEnoughStamina(const FieldObjData& enemyObject);
};
