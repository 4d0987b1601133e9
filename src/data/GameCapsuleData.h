#pragma once

#include <string>

#include "data/GameDustData.h"

// A rare-capsule look. The card it holds is written in when a capsule is put into a
// dust-throwing game; the record is shared, so the last placement wins.
struct GameCapsuleData : GameDustData {
    std::string capsuleResultId;
};
