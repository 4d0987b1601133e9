#pragma once

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/base/Vec2.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/ScratchDirectory.h"

class FieldObjData;
class FieldScene;
class FieldStageData;
class MainGameDustView;
class MainGameScene;

// A launched game with a new player standing in one area, ready to start the dust-throwing
// game on pieces of dust put on the area's field.
class MainGameTestWorld {
  public:
    static constexpr const char* kAreaName = "ためし町";
    // Frames per control step of the game (0.1 s at 60 frames a second).
    static constexpr int kFramesPerStep = 6;

    explicit MainGameTestWorld(engine::Size screen = {640, 1136});
    // The music the game started is stopped for the next test.
    ~MainGameTestWorld();

    // A piece of the dust kind on the area's field, each a little right of the one before;
    // ids count up from 1.
    FieldObjData* putDust(const std::string& dustId);
    // The area's field, entered as on coming back from a game (no story event waits).
    FieldScene* enterField();
    // Taps the piece's icon on the running field.
    void tapOnField(const FieldObjData* piece);
    // Starts the game on every dust piece of the field, `first` first (the field's order).
    MainGameScene* startGame(FieldObjData* first);
    // Whole control steps of the game.
    void steps(int count);
    // A touch down and up with no frame between.
    void flick(int dx, int dy, engine::Vec2 from = {300, 300});
    void heading(float radians);
    // Turns the ring (laid out from a first heading of 0) so that the box stands straight
    // ahead, where a piece flicked straight up comes down.
    void aimAt(const std::string& boxId);
    // Aims, throws the offered piece with a weak flick straight up and lets it land.
    void throwInto(const std::string& boxId);
    MainGameDustView* flyingPiece() const;
    // How many times an effect or voice was played since the world was made.
    int timesPlayed(const std::string& file) const;

    SaveData& save() { return *app.saveData; }
    MainData& master() { return *app.mainData; }
    int cleanRate() const;

    ScratchDirectory dataDir;
    GameApp app;
    engine::HeadlessRunner runner;
    FieldStageData* stage = nullptr;
    MainGameScene* scene = nullptr;

  private:
    static engine::HeadlessRunner::Settings settingsFor(engine::Size screen);
};
