/*
 * Feeds damaged, oversized and out-of-range texts to the save's reader and checks how much
 * survives. Some tests put a whole document into the settings store and call `load`; others hand
 * single members to `initSaveDataFromMap`, whose answer is false as soon as something was lost or
 * mended. A document that loses something on loading is also kept unchanged under a second key.
 * Further tests start from numbers at the limits of int, and the last one shows that a text the
 * game wrote itself sets off none of this.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "data/ObjectLoader.h"
#include "engine/platform/SettingsStore.h"
#include "save/DuvConverter.h"
#include "save/JsonText.h"
#include "save/SaveTestWorld.h"

// Saves edited by hand or damaged on the way: each damage costs only the part that holds it.

namespace {

// One store for the whole process, the same one that `load` reads from and `save` writes to.
engine::SettingsStore& store() {
    return engine::SettingsStore::getInstance();
}

// `times` must not be negative: the cast would turn it into a huge size to reserve. Reserving
// matters with 200000 copies, which make up to a million characters here.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The stored document of `map`, as the game writes it.
std::string documentOf(const std::map<std::string, std::string>& map) {
    return DuvConverter::toJsonFromMap(map);
}

// The counts 1 to 9 differ, so a search for one of them finds exactly one place to damage, and a
// record lost or moved shows in the ids.
const std::string kNineItems =
    R"([{"itemID":"i1","count":"1"},{"itemID":"i2","count":"2"},{"itemID":"i3","count":"3"},)"
    R"({"itemID":"i4","count":"4"},{"itemID":"i5","count":"5"},{"itemID":"i6","count":"6"},)"
    R"({"itemID":"w1","count":"7"},{"itemID":"g1","count":"8"},{"itemID":"w2","count":"9"}])";

// Ids in the order of the list, so a test sees a changed order as well as a lost record.
std::vector<std::string> itemIds(const SaveData& save) {
    std::vector<std::string> ids;
    for (const UsableItem* item : save.usableItems) ids.push_back(item->itemID);
    return ids;
}

}  // namespace

TEST(SaveDataHostileText, ADocumentNestedTooDeepIsKeptAsideAndTheGameStartsAfresh) {
    // Two hundred thousand levels would run a recursive parser off the stack at every launch.
    for (const std::string& open : {std::string("["), std::string("{\"a\":")}) {
        SCOPED_TRACE(open);
        SaveTestWorld world;
        // The nesting is opened 200000 times and not closed. The coins in front of it are
        // readable, yet they are not taken over.
        const std::string text = R"({"syscoinNum":"5","deep":)" + repeated(open, 200000);
        store().setStringForKey(SaveData::kStoreKey, text);
        EXPECT_FALSE(world.save().load());
        EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), text);
        // The 200 coins of a new player and not the 5 of the text: nothing of the document is
        // used.
        EXPECT_EQ(world.save().syscoinNum, 200);
    }
}

TEST(SaveDataHostileText, AListElementNestedTooDeepIsDroppedAlone) {
    const std::pair<std::string, std::string> nestings[] = {
        {"[", "]"},
        {"{\"a\":", "}"},
    };
    for (const auto& [open, close] : nestings) {
        SCOPED_TRACE(open);
        SaveTestWorld world;
        // Closed as often as it was opened, so the text is proper JSON and its depth is the only
        // thing wrong with it.
        const std::string deep = repeated(open, 200000) + "1" + repeated(close, 200000);
        // A good stage stands on either side of the deep element, to show that reading resumes
        // behind it. The second has neither objects nor enemies written and is accepted all the
        // same.
        const std::string stages = R"([{"id":"1","areaName":"港区","Objs":[],"DfEnemies":[]},)" +
                                   deep + R"(,{"id":"2","areaName":"新宿区"}])";
        const std::string text = documentOf({{"stageList", stages}, {"syscoinNum", "5"}});
        store().setStringForKey(SaveData::kStoreKey, text);
        ASSERT_TRUE(world.save().load());
        EXPECT_EQ(world.save().syscoinNum, 5);
        ASSERT_EQ(world.save().stageList.size(), 2u);
        EXPECT_EQ(world.save().stageList[0]->areaName, "港区");
        EXPECT_EQ(world.save().stageList[1]->areaName, "新宿区");
        // The text as it was stays beside the save, which will no longer hold the lost part.
        EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), text);
    }
}

TEST(SaveDataHostileText, ABadTokenAtTheTopCostsOnlyItsMember) {
    const std::string cases[] = {
        R"({"appID":"x","odd":1e999,"syscoinNum":"5","savedAreaName":"港区"})",
        R"({"appID":"x","odd":-1e999,"syscoinNum":"5","savedAreaName":"港区"})",
        R"({"appID":"x","odd":[1e400,{"b":2e999}],"syscoinNum":"5","savedAreaName":"港区"})",
        R"({"appID":"x","odd":"\ud800","syscoinNum":"5","savedAreaName":"港区"})",
        R"({"appID":"x","odd":12,"syscoinNum":"5","savedAreaName":"港区"})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        SaveTestWorld world;
        store().setStringForKey(SaveData::kStoreKey, text);
        // Damage to one member still counts as a loaded save, unlike a document nested too deep.
        ASSERT_TRUE(world.save().load());
        EXPECT_EQ(world.save().appID, "x");
        EXPECT_EQ(world.save().syscoinNum, 5);
        EXPECT_EQ(world.save().getSavedAreaName(), "港区");
        // The member this version does not read is carried on; the text is kept aside once.
        EXPECT_EQ(store().getStringForKey(SaveData::kUnreadableStoreKey), text);
    }
}

TEST(SaveDataHostileText, HalfASurrogatePairReadsAsTheReplacementCharacter) {
    SaveTestWorld world;
    // The half pair appears at both levels. In the area's name the outer document holds it; in the
    // list it is escaped once more, so it only comes to light when the inner text is read. U+FFFD
    // is EF BF BD in UTF-8.
    store().setStringForKey(SaveData::kStoreKey,
                            R"({"savedAreaName":"港\ud800区","finishedHowto":"[\"a\\ud800\"]"})");
    ASSERT_TRUE(world.save().load());
    EXPECT_EQ(world.save().getSavedAreaName(), "港\xEF\xBF\xBD区");
    EXPECT_EQ(world.save().finishedHowto, std::set<std::string>{"a\xEF\xBF\xBD"});
}

TEST(SaveDataHostileText, ADamagedListElementIsDroppedAndTheRestKept) {
    const std::vector<std::string> all = {"i1", "i2", "i3", "i4", "i5", "i6", "w1", "g1", "w2"};
    // The first case cuts the text right after the opening quote of the ninth "count", so that
    // record has an id but no value. The replaced pieces are 11 characters for "count":"4" with
    // its quotes and 4 for the quoted "i4". Where `kept` equals `all`, the damage lies between or
    // behind the records, or in a number that can be mended, and no record is given up for it.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> kept;
    } cases[] = {
        {"the ninth item truncated",
         kNineItems.substr(0, kNineItems.size() - 12),
         {"i1", "i2", "i3", "i4", "i5", "i6", "w1", "g1"}},
        {"the closing bracket lost", kNineItems.substr(0, kNineItems.size() - 1), all},
        {"a broken token in the middle",
         std::string(kNineItems).replace(kNineItems.find(R"("count":"4")"), 11, R"("count":4x)"),
         {"i1", "i2", "i3", "i5", "i6", "w1", "g1", "w2"}},
        {"a stray comma", std::string(kNineItems).insert(1, ","), all},
        {"text after the list", kNineItems + "junk", all},
        {"a number too big in the middle",
         std::string(kNineItems).replace(kNineItems.find(R"("count":"4")"), 11, R"("count":1e999)"),
         all},
        // Mended to U+FFFD, the id names no item of the table: the record is left out.
        {"half a surrogate pair in the middle",
         std::string(kNineItems).replace(kNineItems.find(R"("i4")"), 4, R"("\udc00")"),
         {"i1", "i2", "i3", "i5", "i6", "w1", "g1", "w2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveTestWorld world;
        // Without the table no item id would be known, and a record with an unknown id is left
        // out.
        world.loadGameItemTable();
        // A mended value also differs from the stored text: it is told like a lost one.
        EXPECT_FALSE(world.save().initSaveDataFromMap({{"usableItems", c.text}}));
        EXPECT_EQ(itemIds(world.save()), c.kept);
    }
    SaveTestWorld world;
    world.loadGameItemTable();
    // The same text undamaged answers true and keeps all nine, so the false answers above come
    // from the damage alone.
    EXPECT_TRUE(world.save().initSaveDataFromMap({{"usableItems", kNineItems}}));
    EXPECT_EQ(itemIds(world.save()), all);
}

TEST(SaveDataHostileText, ADamagedStageIsDroppedWithItsObjectsAndTheOthersKept) {
    SaveTestWorld world;
    // The second stage holds one good object and one whose `gameObjId` key lacks its quotes. The
    // unit that is dropped is the element of the outer list, so the good object goes with its
    // stage.
    const std::string stages =
        R"([{"id":"1","areaName":"港区","Objs":[{"id":"1","gameObjType":"1","gameObjId":"d01"}]},)"
        R"({"id":"2","areaName":"渋谷区","Objs":[{"id":"1","gameObjType":"1","gameObjId":"d01"},)"
        R"({"id":"2","gameObjType":"1",gameObjId:"d01"}]},)"
        R"({"id":"3","areaName":"新宿区","DfEnemies":["e01","e02"]}])";
    EXPECT_FALSE(world.save().initSaveDataFromMap({{"stageList", stages}}));
    ASSERT_EQ(world.save().stageList.size(), 2u);
    EXPECT_EQ(world.save().stageList[0]->areaName, "港区");
    EXPECT_EQ(world.save().stageList[0]->Objs.size(), 1u);
    EXPECT_EQ(world.save().stageList[1]->areaName, "新宿区");
    EXPECT_EQ(world.save().stageList[1]->DfEnemies, (std::set<std::string>{"e01", "e02"}));
}

TEST(SaveDataHostileText, AStringSetKeepsEveryReadableId) {
    SaveTestWorld world;
    // Both ids exist as enemies, so an id can only go missing through the damage to its text.
    world.addEnemy("a01", 2, 1);
    world.addEnemy("e02", 2, 1);
    // The first list breaks off inside its second id, and the half-read "e0" is not taken for an
    // id. In the second an object stands between two good ids and is skipped.
    EXPECT_FALSE(world.save().initSaveDataFromMap(
        {{"availableEnemies", R"(["a01","e0)"}, {"defeatedEnemies", R"(["a01",{"x":[}],"e02"])"}}));
    EXPECT_EQ(world.save().availableEnemies, std::set<std::string>{"a01"});
    EXPECT_EQ(world.save().defeatedEnemies, (std::set<std::string>{"a01", "e02"}));
}

TEST(SaveDataHostileText, StoredNumbersComeBackWithinTheirRanges) {
    SaveTestWorld world;
    world.loadGameItemTable();
    const std::string max = std::to_string(INT_MAX);
    const std::string min = std::to_string(INT_MIN);
    const std::string items = R"([{"itemID":"w1","count":")" + max + R"("},)" +
                              R"({"itemID":"g1","count":")" + min + R"("}])";
    const std::string areas = R"([{"areaName":"港区","cleanRate":")" + max + R"("},)" +
                              R"({"areaName":"新宿区","cleanRate":")" + min + R"("}])";
    // The first object is out of range in its position and upwards in its level, the second
    // downwards in its level.
    const std::string stages = R"([{"id":"1","areaName":"港区","Objs":[)"
                               R"({"id":"1","gameObjType":"1","gameObjId":"d01","posx":")" +
                               min + R"(","posy":")" + max + R"(","objLevel":")" + max +
                               R"("},{"id":"2","gameObjType":"1","gameObjId":"d01","objLevel":")" +
                               min + R"("}]}])";
    // Numbers outside their range are pulled to its nearest end. The capsule counter's twenty
    // digits do not even fit 64 bits and still end at the upper limit instead of wrapping round.
    world.save().initSaveDataFromMap({{"syscoinNum", max},
                                      {"playCount", max},
                                      {"dustCleanCountTotal", max},
                                      {"battleLostCount", min},
                                      {"staminaCurrentPoint", min},
                                      {"staminaMaxPoint", max},
                                      {"baseAttackPoint", max},
                                      {"capsuleCounter", "99999999999999999999"},
                                      {"filedObjAppearedTime", std::to_string(INT64_MIN)},
                                      {"usableItems", items},
                                      {"cleanAreas", areas},
                                      {"stageList", stages}});
    SaveData& save = world.save();
    EXPECT_EQ(save.syscoinNum, SaveData::kMaxSyscoin);
    EXPECT_EQ(save.playCount, SaveData::kMaxPlayCount);
    EXPECT_EQ(save.getDustCleanCountTotal(), SaveData::kMaxCount);
    EXPECT_EQ(save.getBattleLostCount(), 0);
    EXPECT_EQ(save.getCapsuleCounter(), SaveData::kMaxCount);
    // Stamina has a range on both sides of zero, while the other counts here end at 0 below.
    EXPECT_EQ(save.staminaCurrentPoint, -SaveData::kMaxStaminaPoint);
    EXPECT_EQ(save.staminaMaxPoint, SaveData::kMaxStaminaPoint);
    EXPECT_EQ(save.baseAttackPoint, SaveData::kMaxCount);
    EXPECT_EQ(save.filedObjAppearedTime, 0);
    ASSERT_EQ(save.usableItems.size(), 2u);
    EXPECT_EQ(save.usableItems[0]->count, UsableItem::kMaxCount);
    EXPECT_EQ(save.usableItems[1]->count, 0);
    ASSERT_EQ(save.cleanAreas.size(), 2u);
    EXPECT_EQ(save.cleanAreas[0]->cleanRate, AreaCleanRateData::kMaxCleanRate);
    EXPECT_EQ(save.cleanAreas[1]->cleanRate, 0);
    ASSERT_EQ(save.stageList.size(), 1u);
    ASSERT_EQ(save.stageList[0]->Objs.size(), 2u);
    const FieldObjData& object = *save.stageList[0]->Objs[0];
    EXPECT_EQ(object.posx, -FieldObjData::kMaxPosition);
    EXPECT_EQ(object.posy, FieldObjData::kMaxPosition);
    EXPECT_EQ(object.objLevel, FieldObjData::kMaxLevel);
    // The lowest level is 1, so the smallest int does not come back as 0.
    EXPECT_EQ(save.stageList[0]->Objs[1]->objLevel, 1);
}

// Here the fields are set directly, past the limits applied on reading. Overflow of a signed int
// is undefined in C++, so each sum has to be checked before it is made.
TEST(SaveDataHostileText, ArithmeticOnNumbersAtTheIntLimitsStopsThere) {
    SaveTestWorld world;
    SaveData& save = world.save();
    const ItemData* weapon = world.addItem("w1", 2, 7, 50);
    const ItemData* protector = world.addItem("g1", 3, 9, 50);
    auto* sword = new UsableItem();
    sword->itemID = "w1";
    sword->count = INT_MAX;
    auto* belly = new UsableItem();
    belly->itemID = "g1";
    belly->count = INT_MAX;
    save.usableItems = {sword, belly};
    save.currentWeaponID = "w1";
    save.currentProtectorID = "g1";
    save.baseAttackPoint = INT_MAX;
    // The base points alone are at the limit already; whatever the weapon adds must not turn the
    // sum negative.
    EXPECT_EQ(save.getCurrentAttackPoint(), INT_MAX);
    EXPECT_EQ(save.getCurrentGuardPoint(), INT_MAX);

    // The answer does not tell whether the count moved: both items stay at INT_MAX, one with false
    // and the other with true.
    EXPECT_FALSE(save.addUsableItem(sword, 1, weapon));
    EXPECT_EQ(sword->count, INT_MAX);
    EXPECT_TRUE(save.addUsableItem(belly, INT_MAX, protector));
    EXPECT_EQ(belly->count, INT_MAX);

    save.staminaMaxPoint = INT_MAX;
    // One below the limit, so that even a small addition would pass it.
    save.staminaCurrentPoint = INT_MAX - 1;
    save.addCurrentStaminaPoint(INT_MAX);
    EXPECT_EQ(save.staminaCurrentPoint, INT_MAX);
    save.staminaCurrentPoint = INT_MIN;
    save.addCurrentStaminaPoint(-5);
    EXPECT_EQ(save.staminaCurrentPoint, INT_MIN);
    // Raising the maximum applies its own ceiling: INT_MAX comes down to kMaxStaminaPoint, while
    // the current points above stopped at the limits of int.
    save.addStaminaMaxPoint(5);
    EXPECT_EQ(save.staminaMaxPoint, SaveData::kMaxStaminaPoint);

    save.syscoinNum = INT_MAX;  // as a save read before coins were kept in range
    save.addSyscoinNum(INT_MAX);
    EXPECT_EQ(save.syscoinNum, SaveData::kMaxSyscoin);

    AreaCleanRateData* area = save.getAreaCleanRateDataByAreaName("港区");
    area->cleanRate = INT_MAX;
    area->addCleanRate(10);
    EXPECT_EQ(area->cleanRate, AreaCleanRateData::kMaxCleanRate);
    // From the highest rate down by the most an int can hold: the result stops at 0.
    area->addCleanRate(INT_MIN);
    EXPECT_EQ(area->cleanRate, 0);
}

TEST(SaveDataHostileText, NextIdsAtTheIntLimitTakeTheSmallestFreeNumber) {
    SaveTestWorld world;
    SaveData& save = world.save();
    // The highest id plus one would overflow, so the gaps are used: 1 and 3 are taken, which
    // leaves 2.
    for (const char* id : {"2147483647", "1", "3"}) {
        auto* stage = new FieldStageData();
        stage->id = id;
        save.stageList.push_back(stage);
    }
    EXPECT_EQ(save.getFieldStageNextID(), "2");

    FieldStageData& stage = *save.stageList[0];
    // 1 and 2 are taken, so the answer is 3; the order of the objects plays no part.
    for (int id : {2, 1, INT_MAX}) {
        auto* object = new FieldObjData();
        object->id = id;
        stage.Objs.push_back(object);
    }
    EXPECT_EQ(stage.getFieldObjNextSeqNo(), 3);
}

TEST(SaveDataHostileText, TheGamesOwnTextReadsWholeAndIsNotKeptAside) {
    SaveTestWorld world;
    world.loadGameItemTable();
    world.addEnemy("e01", 2, 3);
    world.addEnemy("a01", 1, 1);
    ObjectLoader::initSaveData(&world.save(), &world.master());
    // This small world tells no story: an event id would be one its tables do not hold.
    world.save().availableEventIDList.clear();
    auto* stage = new FieldStageData();
    stage->id = "1";
    // Quote and backslash in a name are the game's own doing here and must not be mistaken for
    // damage.
    stage->areaName = "港\"区\\";
    stage->DfEnemies = {"e01"};
    auto* object = new FieldObjData();
    object->id = 4;
    // The object needs a master from the tables, as it is stored by the master's type and id and
    // looked up again on loading.
    object->gameObject = world.master().getEnemyDataBySerialId("e01");
    stage->Objs.push_back(object);
    world.save().stageList.push_back(stage);
    world.save().getAreaCleanRateDataByAreaName("港\"区\\")->cleanRate = 120;
    ASSERT_TRUE(world.save().save());

    std::unique_ptr<SaveData> next = world.freshSaveData();
    ASSERT_TRUE(next->load());
    // Had reading lost or changed anything, the stored text would have been put under this key.
    EXPECT_FALSE(store().hasKey(SaveData::kUnreadableStoreKey));
    EXPECT_EQ(next->convertToJsonString(), world.save().convertToJsonString());
}
