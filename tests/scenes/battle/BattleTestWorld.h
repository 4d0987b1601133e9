#pragma once

#include <string>

#include "scenes/maingame/MainGameTestWorld.h"

class GameEnemyObject;
class GameScene;

// The dust game's world (a new player in one area, past the story) also past the battle's
// how-to pages, ready to fight an enemy put on the area's field. The battle is entered
// without a transition and laid out from a first heading of 0.
class BattleTestWorld : public MainGameTestWorld {
  public:
    // A weak flick from the left stance comes down about this far right of the centre.
    static constexpr float kLeftThrowShift = 140;

    explicit BattleTestWorld(engine::Size screen = {640, 1136});

    // The enemy on the area's field at `level`; ids count up from 1.
    FieldObjData* putEnemy(const std::string& enemyId, int level = 1);
    // Starts the battle about `obj` as the field does, and runs its entrance.
    GameScene* startBattle(FieldObjData* obj);
    // Turns so that `enemy` stands `shift` points right of the centre, where a weak flick
    // straight up from the left stance comes down on it.
    void face(const GameEnemyObject* enemy, float shift = kLeftThrowShift);
    // OK on the several-enemies warning a party brings.
    void closeWarning();
    // The first member of the party in the running battle.
    GameEnemyObject* leader() const;

    GameScene* battle = nullptr;
};
