/*
 * init reduces the frame's shape to one of three fixed design sizes, and the getters share one
 * linear scan, findFirst, each giving it a table and the field that serves as key. Nothing is
 * indexed, so a record whose key repeats an earlier one in its table is not found.
 */
#include "data/MainData.h"

#include <functional>

namespace {

// The first record, in table order, whose key field equals the wanted value.
template <typename Record, typename KeyField, typename Key>
Record* findFirst(const std::vector<Record*>& table, KeyField field, const Key& wanted) {
    // Tables must not hold null pointers, since the key field is read through each record until
    // one matches.
    for (Record* record : table) {
        if (std::invoke(field, record) == wanted) return record;
    }
    return nullptr;
}

}  // namespace

void MainData::init(int frameWidth, int frameHeight) {
    // Height over width: a 750 x 1334 frame gives about 1.78 and takes the 1136 layout.
    const float ratio = static_cast<float>(frameHeight) / static_cast<float>(frameWidth);
    designWidth = 640;
    // An exact 2:3 frame falls to the 960 layout: the first test is strict.
    if (ratio > 1.5f) {
        designHeight = 1136;
        screenKind = 1;
    } else if (static_cast<double>(ratio) > 1.49) {
        // Frames slightly under 2:3 still belong here: 640 x 956 gives about 1.494.
        designHeight = 960;
        screenKind = 0;
    } else {
        // Wider shapes end up here, landscape included: 768 x 1024 gives about 1.33.
        designHeight = 854;
        screenKind = 2;
    }
}

ItemData* MainData::getItemDataBySerialId(const std::string& id) const {
    return findFirst(items, &ItemData::serialId, id);
}

EnemyData* MainData::getEnemyDataBySerialId(const std::string& id) const {
    // serialId is inherited from GameObject; std::invoke accepts the base member on a derived
    // record.
    return findFirst(enemies, &EnemyData::serialId, id);
}

GameTargetData* MainData::getGameTargetDataBySerialId(const std::string& id) const {
    return findFirst(gameTargets, &GameTargetData::serialId, id);
}

GameDustData* MainData::getGameDustDataBySerialId(const std::string& id) const {
    return findFirst(dusts, &GameDustData::serialId, id);
}

FamilyCharaData* MainData::getFamilyCharaDataBySerialId(const std::string& id) const {
    return findFirst(familyCharas, &FamilyCharaData::serialId, id);
}

CapsuleResultData* MainData::getCapsuleResultDataBySerialID(const std::string& id) const {
    return findFirst(capsuleResults, &CapsuleResultData::serialId, id);
}

MofutaEventData* MainData::getEventDataByEventID(const std::string& id) const {
    return findFirst(events, &MofutaEventData::eventId, id);
}

EnemyPartyData* MainData::getEnemyPartyByEnemyID(const std::string& enemyId) const {
    return findFirst(enemyParties, &EnemyPartyData::leaderId, enemyId);
}

GameTargetData* MainData::getGameTargetDataByDustType(int dustType) const {
    // Several boxes share a type, so table order decides: type 0 gives box "1", not "4" or "7".
    return findFirst(gameTargets, &GameTargetData::dustType, dustType);
}
