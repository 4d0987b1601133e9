#pragma once

#include <string>

struct EnemyData;
class FieldStageData;

// Which enemy comes next onto an area's field. Story events name their enemy; otherwise
// each area presents the available enemies one after the other, in table order, until all
// of them are defeated there, and sub-enemies (the germs) are drawn among the available ones.
class FieldEnemyChooser {
  public:
    // The named enemy, or the first available one in table order not yet defeated on
    // `stage`; nullptr when there is none.
    static EnemyData* getNextEnemyData(const std::string& id, const FieldStageData* stage);
    // The named enemy, or one drawn uniformly among the available sub-enemies (defeats do not
    // count); nullptr when none is available.
    static EnemyData* getNextSubEnemyData(const std::string& id);
};
