/*
 * Builds a SaveData in memory from the loader's initial state, adds one stage with one piece, and
 * writes the whole save as a single JSON string to settings.json.
 */
#include "scenes/maingame/PaperBallPlayer.h"

#include <gtest/gtest.h>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/platform/SettingsStore.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"

void writePaperBallPlayer(const std::string& dataDir, const MainData& master) {
    SaveData save(&master);
    ObjectLoader::initSaveData(&save, const_cast<MainData*>(&master));
    for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
        save.availableEventIDList.insert(id);
        save.finishedEventIDList.insert(id);
    }
    save.finishedHowto = {"0", "1", "4", "5", "6"};
    save.setSavedAreaName(kPaperBallArea);
    auto* stage = new FieldStageData();
    stage->id = "1";
    // The stage and the clean-rate entry below carry the same area name as the saved area, which
    // ties the three together.
    stage->areaName = kPaperBallArea;
    auto* paper = new FieldObjData();
    paper->id = 1;
    paper->gameObject = master.getGameDustDataBySerialId("d03");
    paper->posx = 160;
    paper->posy = 400;
    stage->Objs.push_back(paper);
    save.stageList.push_back(stage);
    auto* area = new AreaCleanRateData();
    area->areaName = kPaperBallArea;
    save.cleanAreas.push_back(area);
    engine::SettingsStore store(dataDir + "/settings.json");
    // A failed store ends this function alone; the calling test runs on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(store.setStringForKey(SaveData::kStoreKey, save.convertToJsonString()));
}
