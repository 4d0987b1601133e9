#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/CapsuleResultData.h"
#include "data/EnemyData.h"
#include "data/EnemyPartyData.h"
#include "data/FamilyCharaData.h"
#include "data/GameCapsuleData.h"
#include "data/GameDustData.h"
#include "data/GamePrizeData.h"
#include "data/GameTargetData.h"
#include "data/ItemData.h"
#include "data/MofutaEventData.h"
#include "data/ShopItemData.h"

// The registry of every compiled-in table and of the design screen size. Filled once at launch
// and read-only afterwards (except a capsule's capsuleResultId). The records are created by the
// loaders and live for the whole process, so pointers to them may be kept anywhere; the
// destructor releases only the containers.
class MainData {
  public:
    int designWidth = 0;
    int designHeight = 0;
    // 0 = 640 x 960, 1 = 640 x 1136, 2 = 640 x 854; scenes choose layouts by it.
    int screenKind = 0;
    std::vector<ItemData*> items;
    std::vector<ShopItemData*> shopItems;
    // Table order matters: the field puts out the first available enemy in this order.
    std::vector<EnemyData*> enemies;
    std::vector<EnemyPartyData*> enemyParties;
    std::vector<FamilyCharaData*> familyCharas;
    std::vector<GameDustData*> dusts;
    std::vector<GameTargetData*> gameTargets;
    std::vector<GameCapsuleData*> rareCapsules;
    std::vector<CapsuleResultData*> capsuleResults;
    std::vector<GamePrizeData*> prizes;
    std::set<std::string> battleItemIDs;
    std::set<std::string> fieldItemIDs;
    // zabbo's cheering lines in the dust-throwing game, and their English forms.
    std::vector<std::string> zabboComments;
    std::vector<std::string> zabboCommentsEn;
    std::vector<MofutaEventData*> events;

    // Picks the design size from the frame's aspect ratio. Must run before the tables are loaded.
    void init(int frameWidth, int frameHeight);

    // Each lookup compares the whole id, scans in table order and returns the first match, or
    // nullptr when no record has the id.
    ItemData* getItemDataBySerialId(const std::string& id) const;
    EnemyData* getEnemyDataBySerialId(const std::string& id) const;
    GameTargetData* getGameTargetDataBySerialId(const std::string& id) const;
    // Searches the dust kinds only, never the rare capsules.
    GameDustData* getGameDustDataBySerialId(const std::string& id) const;
    FamilyCharaData* getFamilyCharaDataBySerialId(const std::string& id) const;
    CapsuleResultData* getCapsuleResultDataBySerialID(const std::string& id) const;
    MofutaEventData* getEventDataByEventID(const std::string& id) const;
    // Matches the party's leaderId.
    EnemyPartyData* getEnemyPartyByEnemyID(const std::string& enemyId) const;
    GameTargetData* getGameTargetDataByDustType(int dustType) const;

    const std::vector<std::string>& localizedZabboComments() const {
        return GameLanguage::pick(zabboComments, zabboCommentsEn);
    }
};
