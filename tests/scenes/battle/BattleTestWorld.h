#pragma once

#include <string>

#include "app/GameApp.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/ScratchDirectory.h"

class FieldObjData;
class FieldStageData;
class GameEnemyObject;
class GameScene;
class MainData;
class SaveData;

// A launched game with a player past the story and the battle's how-to pages, standing in
// one area, ready to fight an enemy put on the area's field. The battle is entered without a
// transition and laid out from a first heading of 0.
class BattleTestWorld {
  public:
    static constexpr const char* kAreaName = "ためし町";
    static constexpr int kFramesPerStep = 6;

    explicit BattleTestWorld(engine::Size screen = {640, 1136});
    ~BattleTestWorld();

    // The enemy on the area's field at `level`; ids count up from 1.
    FieldObjData* putEnemy(const std::string& enemyId, int level = 1);
    // Starts the battle about `obj` as the field does, and runs its entrance.
    GameScene* startBattle(FieldObjData* obj);
    // Whole control steps of the battle.
    void steps(int count);
    // A touch down and up with no frame between.
    void flick(int dx, int dy, engine::Vec2 from = {320, 300});
    void heading(float radians);
    // Turns so that `enemy` stands `shift` points right of the centre, where a weak flick
    // straight up from the left stance comes down on it.
    void face(const GameEnemyObject* enemy, float shift = kLeftThrowShift);
    // How many times an effect or voice was played since the world was made.
    int timesPlayed(const std::string& file) const;
    int cleanRate();

    SaveData& save() { return *app.saveData; }
    MainData& master() { return *app.mainData; }

    // A weak flick from the left stance comes down about this far right of the centre.
    static constexpr float kLeftThrowShift = 140;

    ScratchDirectory dataDir;
    GameApp app;
    engine::HeadlessRunner runner;
    FieldStageData* stage = nullptr;
    GameScene* scene = nullptr;

  private:
    static engine::HeadlessRunner::Settings settingsFor(engine::Size screen);
};
