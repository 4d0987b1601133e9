#pragma once

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/ScratchDirectory.h"

namespace engine {
class Scene;
}
class CommonWaitingLayer;
class FieldEventMainLayer;
class MainData;
class SaveData;

// The game launched headless on a seeded, virtual clock, with a bare stand-in for the field
// scene holding the event player and the waiting overlay at the field's tags. The real master
// tables are loaded; the save data is the first-run state of a new player. The device speaks
// `language` ("ja" or "en").
class FieldViewsWorld {
  public:
    explicit FieldViewsWorld(const char* language = "en");
    ~FieldViewsWorld();

    MainData& master() { return *app.mainData; }
    SaveData& save() { return *app.saveData; }
    engine::Scene* field() const { return field_; }
    FieldEventMainLayer* player() const;
    CommonWaitingLayer* waiting() const;

    // Frames of 1/60 s on the virtual clock.
    void advance(double seconds) { runner->advance(seconds); }

    ScratchDirectory data;
    GameApp app;
    std::unique_ptr<engine::HeadlessRunner> runner;

  private:
    engine::Scene* field_ = nullptr;
};
