#pragma once

#include <string>
#include <vector>

// The line-up in which an enemy is met in battle.
struct EnemyPartyData {
    std::string partyId;
    // The first member is the party's own enemy.
    std::vector<std::string> memberIDs;
    // Ring position of each member in radians, parallel to memberIDs.
    std::vector<float> memberAngles;
    // The enemy the party belongs to; the lookup key.
    std::string leaderId;
};
