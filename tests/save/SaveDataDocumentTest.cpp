/*
 * Pins down the text a save is stored as and checks that it reads back. One test compares a new
 * player's document character by character; another fills a save with awkward values, stores it
 * and loads it into a second SaveData on the same world. The rest look at the escaping of texts
 * inside texts, the member order of single records and the values of absent members. In the outer
 * document every value is a string, and a list is a string that holds JSON itself, so its quotes
 * are escaped twice over.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <climits>

#include "data/ObjectLoader.h"
#include "engine/platform/SettingsStore.h"
#include "save/SaveTestWorld.h"

namespace {

// The whole stored text of a new player, written out by hand from the document rules.
const std::string kFirstRunDocument =
    R"({"achievedCapsuleIDList":"[]","achievedPrizeIDList":"[]","appID":"",)"
    R"("availableEnemies":"[\"a01\"]","availableEventIDList":"[\"ev01\"]",)"
    R"("availableItemIDList":"[\"g1\",\"g2\",\"g3\",\"i1\",\"i2\",\"i3\",\"i4\",\"i5\",\"i6\",)"
    R"(\"w1\",\"w2\",\"w3\"]","bannerTupCount":"0","baseAttackPoint":"0","battleCountDaily":"0",)"
    R"("battleCountTotal":"0","battleLostCount":"0","capsuleCounter":"0","cleanAreas":"[]",)"
    R"("currentDay":"","currentProtectorID":"g1","currentWeaponID":"w1","dailySubEnemy":"0",)"
    R"("defeatedEnemies":"[]","dustCleanCountDaily":"0","dustCleanCountTotal":"0",)"
    R"("fieldADWatchCount":"0","fieldADWatchDate":"","filedObjAppearedTime":"0",)"
    R"("finishedEventIDList":"[]","finishedHowto":"[]","gameResultMaxPoint":"0",)"
    R"("interstitialAdWait":"0","interstitialTupCount":"0","playCount":"0",)"
    R"("readyItemIDList":"[]","readyPrizeIDList":"[]","revueExecuted":"0","savedAreaName":"",)"
    R"("shareCountLine":"0","shareCountTw":"0","stageList":"[]","staminaADWatchCount":"0",)"
    R"("staminaADWatchDate":"","staminaCurrentPoint":"100","staminaMaxPoint":"100",)"
    R"("syscoinNum":"200","usableItems":"[{\"itemID\":\"i1\",\"count\":\"1\"},)"
    R"({\"itemID\":\"i2\",\"count\":\"1\"},{\"itemID\":\"i3\",\"count\":\"1\"},)"
    R"({\"itemID\":\"i4\",\"count\":\"1\"},{\"itemID\":\"i5\",\"count\":\"1\"},)"
    R"({\"itemID\":\"i6\",\"count\":\"1\"},{\"itemID\":\"w1\",\"count\":\"1\"},)"
    R"({\"itemID\":\"g1\",\"count\":\"1\"}]","vibrationFlg":"1"})";

// Appends an object with only its id and master set; the other fields keep their defaults, such as
// level 1. The master is pointed to and not copied, so it must outlive the stage.
FieldObjData* addObject(FieldStageData& stage, GameObject* master, int id) {
    auto* object = new FieldObjData();
    object->id = id;
    object->gameObject = master;
    stage.Objs.push_back(object);
    return object;
}

void fillRichState(SaveTestWorld& world) {
    SaveData& save = world.save();
    // The new player's state comes first and the values below are laid over it. It also supplies
    // the "w1" record whose count is changed at the end.
    ObjectLoader::initSaveData(&save, &world.master());
    save.finishedHowto = {"howto1", "howto2"};
    // A quote and a backslash, both of which JSON must escape.
    save.appID = "app-\"7\"\\x";
    save.syscoinNum = 98765;
    save.playCount = 65535;
    save.bannerTupCount = 3;
    save.interstitialTupCount = 4;
    save.revueExecuted = true;
    save.interstitialAdWait = 5;
    save.shareCountTw = 6;
    save.shareCountLine = 7;
    save.gameResultMaxPoint = 8;
    save.vibrationFlg = false;
    save.filedObjAppearedTime = int64_t{4102444800};  // 2100, past 32-bit seconds
    // Stamina may stand below zero, so the sign has to survive storing.
    save.staminaCurrentPoint = -10;
    save.baseAttackPoint = 2;
    save.achievedPrizeIDList = {"p01", "p11"};
    save.readyPrizeIDList = {"p02"};
    save.readyItemIDList = {"k3"};
    save.defeatedEnemies = {"e01", "e12"};
    save.achievedCapsuleIDList = {"c01", "c02"};
    save.finishedEventIDList = {"ev01"};
    save.setCurrentDay("2026/12/31");
    save.setDustCleanCountTotal(100);
    save.setDustCleanCountDaily(9);
    save.setBattleCountTotal(11);
    save.setBattleCountDaily(2);
    save.setBattleLostCount(1);
    save.setFieldADWatchDate("2026/12/30");
    save.setFieldADWatchCount(2);
    save.setStaminaADWatchDate("2026/12/29");
    save.setStaminaADWatchCount(1);
    save.setCapsuleCounter(29);
    save.setSavedAreaName("渋谷区");
    save.setDailySubEnemy(1);

    EnemyData* enemy = world.addEnemy("e01", 2, 1);
    EnemyData* subEnemy = world.addEnemy("a01", 3, 1);
    auto* stage = new FieldStageData();
    stage->id = "3";
    // Quote, newline and backslash two levels deep: this name lies in a record inside the text of
    // the stage list.
    stage->areaName = "渋谷区 \"東\"\n\\";
    FieldObjData* dust = addObject(*stage, world.master().dusts[0], 1);
    dust->posx = -5;
    dust->posy = 700;
    dust->dispCountMax = -1;
    FieldObjData* beaten = addObject(*stage, enemy, 2);
    // Still in the list though marked as deleted, so the flag itself must be stored.
    beaten->deleteFlg = true;
    beaten->objLevel = 12;
    beaten->dispCountMax = 100;
    addObject(*stage, subEnemy, 3);
    addObject(*stage, world.master().familyCharas[0], 4);
    stage->DfEnemies = {"e01", "e02"};
    save.stageList.push_back(stage);
    // A stage without objects or enemies must come back as an empty stage and not vanish.
    auto* emptyStage = new FieldStageData();
    emptyStage->id = "10";
    emptyStage->areaName = "新宿区";
    save.stageList.push_back(emptyStage);
    // No area has a record yet; the lookup adds one. The two calls here account for the two
    // `cleanAreas` expected after loading, and the second shows that a rate of 0 is stored too.
    save.getAreaCleanRateDataByAreaName("渋谷区")->cleanRate = 1000;
    save.getAreaCleanRateDataByAreaName("新宿区")->cleanRate = 0;
    save.getUsableItem("w1")->count = 7;
}

}  // namespace

TEST(SaveDataDocument, FirstRunStateIsStoredExactly) {
    SaveTestWorld world;
    ObjectLoader::initSaveData(&world.save(), &world.master());
    const std::string document = world.save().convertToJsonString();
    EXPECT_EQ(document, kFirstRunDocument);

    rapidjson::Document parsed;
    parsed.Parse(document.c_str());
    ASSERT_TRUE(parsed.IsObject());
    // A member added to the save changes this number as well as the text above.
    EXPECT_EQ(parsed.MemberCount(), 43u);
    std::string previousKey;
    for (const auto& member : parsed.GetObject()) {
        // Numbers and flags are strings too: "200", "1".
        EXPECT_TRUE(member.value.IsString()) << member.name.GetString();
        // Strictly ascending names, which also rules out a name written twice. The empty starting
        // key is less than any real one.
        EXPECT_LT(previousKey, member.name.GetString());
        previousKey = member.name.GetString();
    }
}

TEST(SaveDataDocument, RichStateRoundTripsThroughTheStore) {
    SaveTestWorld world;
    // The item table must be there before loading, since stored items are looked up in it by id.
    world.loadGameItemTable();
    fillRichState(world);
    ASSERT_TRUE(world.save().save());
    const std::string written = world.save().convertToJsonString();

    // A second SaveData on the same world, so the masters it finds by id are the very objects the
    // first one pointed to.
    std::unique_ptr<SaveData> loaded = world.freshSaveData();
    ASSERT_TRUE(loaded->load());
    // Equal texts alone would miss a field that the writer leaves out both times, hence the checks
    // of single fields below.
    EXPECT_EQ(loaded->convertToJsonString(), written);

    EXPECT_EQ(loaded->appID, "app-\"7\"\\x");
    EXPECT_EQ(loaded->filedObjAppearedTime, int64_t{4102444800});
    EXPECT_EQ(loaded->staminaCurrentPoint, -10);
    EXPECT_FALSE(loaded->vibrationFlg);
    EXPECT_TRUE(loaded->revueExecuted);
    EXPECT_EQ(loaded->getSavedAreaName(), "渋谷区");
    EXPECT_EQ(loaded->getCapsuleCounter(), 29);
    ASSERT_EQ(loaded->stageList.size(), 2u);
    const FieldStageData& stage = *loaded->stageList[0];
    EXPECT_EQ(stage.areaName, "渋谷区 \"東\"\n\\");
    ASSERT_EQ(stage.Objs.size(), 4u);
    EXPECT_EQ(stage.Objs[0]->gameObject, world.master().dusts[0]);
    // Pictures and frame durations are not part of the stored record, which holds only the
    // master's type and id; loading has to fetch them from the master again.
    EXPECT_EQ(stage.Objs[0]->iconImages, world.master().dusts[0]->iconImages);
    EXPECT_EQ(stage.Objs[0]->iconFrameDurations, (std::vector<int>{3, 4}));
    EXPECT_EQ(stage.Objs[0]->posx, -5);
    EXPECT_TRUE(stage.Objs[1]->deleteFlg);
    EXPECT_EQ(stage.Objs[1]->objLevel, 12);
    EXPECT_EQ(stage.Objs[2]->gameObject->gameObjType, 3);
    EXPECT_EQ(stage.Objs[3]->iconImages, std::vector<std::string>{"system/field_human_icon01.png"});
    EXPECT_EQ(stage.Objs[3]->iconFrameDurations, std::vector<int>{100});
    EXPECT_EQ(stage.DfEnemies, (std::set<std::string>{"e01", "e02"}));
    EXPECT_TRUE(loaded->stageList[1]->Objs.empty());
    EXPECT_EQ(loaded->getUsableItem("w1")->count, 7);
    EXPECT_EQ(loaded->cleanAreas.size(), 2u);
}

TEST(SaveDataDocument, InnerTextsAreEscapedLikeTheOuterDocument) {
    SaveTestWorld world;
    auto* area = new AreaCleanRateData();
    // The slash ends the hex escape: a letter from a to f or a digit in its place would be taken
    // into the character's code.
    area->areaName = std::string("a\"b\\c\n\t\x01/区");
    area->cleanRate = 5;
    world.save().cleanAreas.push_back(area);
    EXPECT_EQ(area->toSerialize(), R"({"areaName":"a\"b\\c\n\t\u0001/区","cleanRate":"5"})");

    rapidjson::Document parsed;
    parsed.Parse(world.save().convertToJsonString().c_str());
    ASSERT_TRUE(parsed.IsObject());
    // The outer writer escapes the inner text once more.
    EXPECT_STREQ(parsed["cleanAreas"].GetString(),
                 R"([{"areaName":"a\"b\\c\n\t\u0001/区","cleanRate":"5"}])");
}

// Records keep a fixed order of their own, unlike the sorted outer document: `itemID` comes before
// `count`.
TEST(SaveDataDocument, RecordTextsKeepTheirMemberOrder) {
    UsableItem item;
    item.itemID = "i3";
    item.count = 5;
    EXPECT_EQ(item.toSerialize(), R"({"itemID":"i3","count":"5"})");

    SaveTestWorld world;
    FieldStageData stage;
    stage.id = "1";
    stage.areaName = "港区";
    EXPECT_EQ(stage.toSerialize(), R"({"id":"1","areaName":"港区","Objs":[],"DfEnemies":[]})");
    FieldObjData* object = addObject(stage, world.master().dusts[0], 4);
    object->posx = 10;
    object->posy = 20;
    object->dispCountMax = -1;
    EXPECT_EQ(stage.toSerializeFieldObjects(),
              R"([{"id":"4","gameObjType":"1","gameObjId":"d01","deleteFlg":"0","posx":"10",)"
              R"("posy":"20","dispCountMax":"-1","objLevel":"1"}])");
}

TEST(SaveDataDocument, MissingMembersReadAsTheirEmptyValues) {
    SaveTestWorld world;
    std::unique_ptr<SaveData> save = world.freshSaveData();
    // The two absent kinds differ: a flag for vibration that is not there reads as on, a number as
    // 0.
    save->initSaveDataFromMap({{"staminaMaxPoint", "50"}, {"syscoinNum", "150000"}});
    EXPECT_TRUE(save->vibrationFlg);
    EXPECT_EQ(save->staminaMaxPoint, 50);
    EXPECT_EQ(save->syscoinNum, 99999);  // a hand-edited amount comes back within range
    save->initSaveDataFromMap({{"vibrationFlg", "0"}});
    EXPECT_FALSE(save->vibrationFlg);
    // The second map replaces the first state and is not merged into it: the 99999 is gone, and
    // the coins read 0, not the 200 a new player starts with.
    EXPECT_EQ(save->syscoinNum, 0);
    EXPECT_EQ(save->currentWeaponID, "");
}
