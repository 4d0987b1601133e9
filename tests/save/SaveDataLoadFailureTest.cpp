/*
 * Feeds missing, damaged or oddly typed text to the save data and checks what survives. Some tests
 * put a whole save text in the settings store and call load(); the others skip the store and hand
 * initSaveDataFromMap() a map whose list values are themselves JSON text. A text that cannot be
 * read as a whole makes load() fail, while a bad member or record inside a readable one is dropped
 * on its own. store() is a process-wide singleton, so each test builds its SaveTestWorld before
 * touching it.
 */
#include <gtest/gtest.h>

#include "data/ObjectLoader.h"
#include "engine/platform/SettingsStore.h"
#include "save/SaveTestWorld.h"

namespace {

engine::SettingsStore& store() {
    return engine::SettingsStore::getInstance();
}

}  // namespace

TEST(SaveDataLoad, NothingStoredMeansFirstRun) {
    SaveTestWorld world;
    EXPECT_FALSE(world.save().load());
    store().setStringForKey(SaveData::kStoreKey, "");
    EXPECT_FALSE(world.save().load());
    // Failed loads leave the 200 coins of a new save data alone.
    EXPECT_EQ(world.save().syscoinNum, 200);
}

TEST(SaveDataLoad, UnreadableTextIsKeptAsideAndNeverOverwritten) {
    // The first text lacks its closing brace and the last is no JSON; the middle two are valid
    // JSON but not objects, and take the same path.
    const std::vector<std::string> unreadable = {"{\"syscoinNum\":\"5\"", "[\"a01\"]", "\"text\"",
                                                 "not json"};
    for (const std::string& text : unreadable) {
        SaveTestWorld world;
        store().setStringForKey(SaveData::kStoreKey, text);
        EXPECT_FALSE(world.save().load()) << text;
        EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), text);

        ObjectLoader::initSaveData(&world.save(), &world.master());
        // A successful save must not disturb the text kept aside, which is compared again below.
        ASSERT_TRUE(world.save().save());
        // A second unreadable text goes beside the first one.
        store().setStringForKey(SaveData::kStoreKey, "second");
        // The first slot is taken, so this text has to go under the same key with ".1" added.
        EXPECT_FALSE(world.freshSaveData()->load());
        EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), text);
        EXPECT_EQ(store().getStringForKey(std::string(SaveData::kUnreadableStoreKey) + ".1"),
                  "second");
    }
}

TEST(SaveDataLoad, MembersOfOtherTypesAreIgnored) {
    SaveTestWorld world;
    // Scalars are expected as strings, so "3" becomes 3 and the bare 5 is ignored. A list is
    // expected as a string holding JSON text, so the real array is ignored too.
    store().setStringForKey(SaveData::kStoreKey,
                            R"({"syscoinNum":5,"playCount":"3","availableEnemies":["a01"]})");
    ASSERT_TRUE(world.save().load());
    // After a load that succeeds, an ignored number reads as 0, not as the 200 a failed load
    // leaves.
    EXPECT_EQ(world.save().syscoinNum, 0);
    EXPECT_EQ(world.save().playCount, 3);
    EXPECT_TRUE(world.save().availableEnemies.empty());
    // The text has no such member; absent means true here.
    EXPECT_TRUE(world.save().vibrationFlg);
}

TEST(SaveDataLoad, FieldObjectsWithoutAMasterRecordAreDropped) {
    SaveTestWorld world;
    world.addEnemy("e01", 2, 1);
    // Object 2 has an unknown type, object 3 an unregistered id, and object 4 looks for an enemy's
    // id among type 1, the dusts. Object 5 stays although e01 was added as type 2, because types 2
    // and 3 both find enemies.
    const std::string stages = R"([{"id":"1","areaName":"港区","DfEnemies":["e01",5],"Objs":[)"
                               R"({"id":"1","gameObjType":"1","gameObjId":"d01"},)"
                               R"({"id":"2","gameObjType":"9","gameObjId":"d01"},)"
                               R"({"id":"3","gameObjType":"2","gameObjId":"e99"},)"
                               R"({"id":"4","gameObjType":"1","gameObjId":"e01"},)"
                               R"({"id":"5","gameObjType":"3","gameObjId":"e01"},)"
                               R"({"id":"6","gameObjType":"4","gameObjId":"f01"},"junk"]},"junk"])";
    world.save().initSaveDataFromMap({{"stageList", stages}});
    ASSERT_EQ(world.save().stageList.size(), 1u);
    const FieldStageData& stage = *world.save().stageList[0];
    std::vector<int> kept;
    for (const FieldObjData* object : stage.Objs) kept.push_back(object->id);
    EXPECT_EQ(kept, (std::vector<int>{1, 5, 6}));
    // The text gives no level, and 1 is filled in.
    EXPECT_EQ(stage.Objs[0]->objLevel, 1);
    EXPECT_EQ(stage.DfEnemies, std::set<std::string>{"e01"});
}

TEST(SaveDataLoad, BrokenListTextsLeaveEmptyLists) {
    SaveTestWorld world;
    // The first list is cut off; the second is well formed but an object, not an array.
    world.save().initSaveDataFromMap({{"usableItems", "[{\"itemID\":\"i1\""},
                                      {"availableEnemies", "{\"a\":1}"},
                                      {"cleanAreas", R"([{"areaName":"港区","cleanRate":7}])"}});
    EXPECT_TRUE(world.save().usableItems.empty());
    EXPECT_TRUE(world.save().availableEnemies.empty());
    ASSERT_EQ(world.save().cleanAreas.size(), 1u);
    EXPECT_EQ(world.save().cleanAreas[0]->cleanRate, 0);  // a number, not a string: ignored
}

TEST(SaveDataLoad, ValuesOfOtherKindsInsideRecordsAreSkippedWholly) {
    SaveTestWorld world;
    // Nothing nested may leak outwards: the "id" and "Objs" inside "extra" do not belong to the
    // stage, and the object in the inner array is not one of its objects. The wrongly typed id and
    // posx fall back to "" and 0, while posy after them is still read as 7.
    const std::string stages =
        R"([{"id":["9"],"extra":{"Objs":[{"gameObjType":"1","gameObjId":"d01"}],"id":"8"},)"
        R"("areaName":"港区","DfEnemies":["e01",["e02"],{"a":"e03"},null,1.5,true],)"
        R"("Objs":[[{"gameObjType":"1","gameObjId":"d01"}],)"
        R"({"id":"2","gameObjType":"1","gameObjId":"d01","posx":{"v":"5"},"posy":"7"}]},)"
        R"(["nested"],"text",{"id":"3","areaName":"新宿区"}])";
    world.save().initSaveDataFromMap({{"stageList", stages}});
    ASSERT_EQ(world.save().stageList.size(), 2u);
    const FieldStageData& stage = *world.save().stageList[0];
    EXPECT_EQ(stage.id, "");
    EXPECT_EQ(stage.areaName, "港区");
    EXPECT_EQ(stage.DfEnemies, std::set<std::string>{"e01"});
    ASSERT_EQ(stage.Objs.size(), 1u);
    EXPECT_EQ(stage.Objs[0]->id, 2);
    EXPECT_EQ(stage.Objs[0]->posx, 0);
    EXPECT_EQ(stage.Objs[0]->posy, 7);
    EXPECT_EQ(world.save().stageList[1]->id, "3");
    EXPECT_TRUE(world.save().stageList[1]->Objs.empty());
}
