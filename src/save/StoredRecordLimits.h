#pragma once

class MainData;
class SaveData;

// A read save holds no more than play itself could have made: at most
// FieldStageData::kMaxObjs objects on a stage, one stage and one clean rate per area, and one
// record per item of the item table. Hand-edited or damaged saves can hold any number, and
// each extra record is work at every start-up. The first of duplicates is kept. Answers false
// when anything was dropped, so that the text as it was can be kept aside.
bool keepWithinWhatPlayMakes(SaveData& save, const MainData& mainData);
