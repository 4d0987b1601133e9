#pragma once

#include "data/MainData.h"

// The master data as the game loads it at launch, built once for all master-data tests.
const MainData& loadedMasterData();
