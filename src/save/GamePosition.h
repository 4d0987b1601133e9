#pragma once

#include <picojson.h>

#include <string>

class MainData;
struct GameObject;

// A polar position on the ring of the dust-throwing game or the battle.
class GamePosition {
  public:
    // Direction.
    float Rd = 0;
    // Distance.
    float Ds = 0;
    // The gameObjType of the thing placed.
    int Ot = 0;
    // A throw target or an enemy; a master record, not owned.
    GameObject* Sid = nullptr;

    // {"Rd":"…","Ds":"…","Ot":"…","Sid":"…"}, floats with six significant digits.
    std::string toSerialize() const;
    // String members only; "Sid" is looked up by "Ot" (1 dust, 2 or 3 an enemy).
    void initFromJsonData(const picojson::object& object, const MainData* mainData);
};
