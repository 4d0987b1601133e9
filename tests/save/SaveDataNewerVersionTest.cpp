#include <gtest/gtest.h>
#include <picojson.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/base/JsonMemberTexts.h"
#include "engine/base/JsonNesting.h"
#include "engine/platform/SettingsStore.h"
#include "host/GameProgram.h"
#include "host/ScratchDirectory.h"
#include "host/StoredPlayer.h"
#include "save/DuvConverter.h"
#include "save/SaveData.h"
#include "save/SaveTestWorld.h"

// A save written by a newer version holds members this one does not know, in the document
// and inside its records: they come back in the next save as they were stored.

namespace {

// Members of a newer version, each with its JSON text as stored: odd spacing and number
// forms on purpose, so that only the text as it stood passes.
const std::map<std::string, std::string> kDocumentExtras = {
    {"saveVersion", R"("7")"}, {"battleState", R"({"turn":3, "hp":[1,2.50]})"}};
const std::map<std::string, std::string> kItemExtras = {{"rarity", "1.50"},
                                                        {"tags", R"([ "new" ,true ])"}};
const std::map<std::string, std::string> kAreaExtras = {{"visits", R"({"2026/01/01":2})"}};
const std::map<std::string, std::string> kStageExtras = {{"weather", R"("snow")"},
                                                         {"night", "false"}};
const std::map<std::string, std::string> kObjectExtras = {{"glow", R"({"r":255,"g":0})"},
                                                          {"born", "-1e3"}};

std::string withExtras(const std::string& objectText,
                       const std::map<std::string, std::string>& extras) {
    std::string out = objectText.substr(0, objectText.size() - 1);
    // Spaces around the colon and comma, as another writer may put them.
    for (const auto& [key, json] : extras) out += " , \"" + key + "\" : " + json;
    return out + "}";
}

// The hand-made list texts of a newer version: one record of each kind with its extras,
// beside records without any.
const std::string kUsableItems = "[" + withExtras(R"({"itemID":"i1","count":"3"})", kItemExtras) +
                                 R"(,{"itemID":"w1","count":"1"},{"itemID":"g1","count":"1"}])";
const std::string kCleanAreas =
    "[" + withExtras(R"({"areaName":"渋谷区","cleanRate":"12"})", kAreaExtras) + "]";
const std::string kFieldObject =
    withExtras(R"({"id":"1","gameObjType":"1","gameObjId":"d01","deleteFlg":"0","posx":"120",)"
               R"("posy":"300","dispCountMax":"0","objLevel":"1"})",
               kObjectExtras);
const std::string kStageList =
    "[" +
    withExtras(R"({"id":"1","areaName":"渋谷区","Objs":[)" + kFieldObject + R"(],"DfEnemies":[]})",
               kStageExtras) +
    "]";

std::string newerVersionsSave() {
    std::map<std::string, std::string> members;
    EXPECT_TRUE(DuvConverter::toMapFromJson(playerPastTheStory(), members));
    members["usableItems"] = kUsableItems;
    members["cleanAreas"] = kCleanAreas;
    members["stageList"] = kStageList;
    return DuvConverter::toJsonFromMap(members, kDocumentExtras);
}

// The members of the JSON object `text`, each as its JSON text.
std::map<std::string, std::string> membersOf(std::string_view text) {
    engine::JsonMemberTexts members;
    EXPECT_TRUE(engine::JsonMemberTexts::read(std::string(text), members)) << text;
    return members.values;
}

// The members of the first element of the JSON array `text`.
std::map<std::string, std::string> firstElementOf(const std::string& text) {
    const engine::JsonNesting::ArrayElements list = engine::JsonNesting::splitArray(text);
    EXPECT_FALSE(list.elements.empty()) << text;
    return list.elements.empty() ? std::map<std::string, std::string>{}
                                 : membersOf(list.elements.front());
}

// The text of the document member `key`, a JSON string holding a list text.
std::string listText(const std::map<std::string, std::string>& document, const std::string& key) {
    picojson::value value;
    std::string error;
    picojson::parse(value, document.at(key).begin(), document.at(key).end(), &error);
    EXPECT_TRUE(value.is<std::string>()) << key;
    return value.is<std::string>() ? value.get<std::string>() : std::string();
}

void expectHolds(const std::map<std::string, std::string>& members,
                 const std::map<std::string, std::string>& extras, const char* where) {
    for (const auto& [key, json] : extras) {
        const auto found = members.find(key);
        if (found == members.end()) {
            ADD_FAILURE() << where << " lost " << key;
            continue;
        }
        EXPECT_EQ(found->second, json) << where << ": " << key;
    }
}

}  // namespace

TEST(SaveDataNewerVersion, ItsUnknownMembersSurviveAFieldEntranceByteForByte) {
    ScratchDirectory dir;
    const std::string stored = newerVersionsSave();
    const std::string dataDir = dataFolderWithSave(dir, stored);
    ASSERT_FALSE(dataDir.empty());

    // The field's entrance saves.
    std::string output;
    ASSERT_EQ(runToTheField(dataDir, "", 3, output), 0) << output;

    const engine::SettingsStore store(dataDir + "/settings.json");
    const std::string written = store.getStringForKey(SaveData::kStoreKey);
    ASSERT_NE(written, stored) << "the run did not save";
    const std::map<std::string, std::string> document = membersOf(written);
    expectHolds(document, kDocumentExtras, "document");
    expectHolds(firstElementOf(listText(document, "usableItems")), kItemExtras, "item record");
    expectHolds(firstElementOf(listText(document, "cleanAreas")), kAreaExtras, "clean rate");
    const std::map<std::string, std::string> stage =
        firstElementOf(listText(document, "stageList"));
    expectHolds(stage, kStageExtras, "stage");
    expectHolds(firstElementOf(stage.at("Objs")), kObjectExtras, "field object");
    // The text as it was is kept aside once, and the next launch, reading the same members
    // carried on in a save of this version, keeps no second copy.
    EXPECT_EQ(store.getStringForKey(SaveData::kUnreadableStoreKey), stored);
    ASSERT_EQ(runToTheField(dataDir, "", 3, output), 0) << output;
    const engine::SettingsStore after(dataDir + "/settings.json");
    EXPECT_EQ(after.getStringForKey(SaveData::kUnreadableStoreKey), stored);
    EXPECT_FALSE(after.hasKey(std::string(SaveData::kUnreadableStoreKey) + ".1"));
    expectHolds(membersOf(after.getStringForKey(SaveData::kStoreKey)), kDocumentExtras,
                "document after a second launch");
}

TEST(SaveDataNewerVersion, ACopyIsKeptAsideOnceForEachNewMemberCarried) {
    SaveTestWorld world;
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    // A save as this version writes it, read back whole, with a newer version's members.
    std::map<std::string, std::string> members;
    ASSERT_TRUE(DuvConverter::toMapFromJson(world.save().convertToJsonString(), members));
    const auto load = [&](const std::map<std::string, std::string>& extras) {
        const std::string text = DuvConverter::toJsonFromMap(members, extras);
        store.setStringForKey(SaveData::kStoreKey, text);
        EXPECT_TRUE(world.save().load());
        return text;
    };
    load({});
    EXPECT_FALSE(store.hasKey(SaveData::kUnreadableStoreKey));
    const std::string first = load({{"saveVersion", R"("7")"}});
    EXPECT_EQ(store.getStringForKey(SaveData::kUnreadableStoreKey), first);
    // The same members again: nothing new to keep.
    load({{"saveVersion", R"("7")"}});
    EXPECT_FALSE(store.hasKey(std::string(SaveData::kUnreadableStoreKey) + ".1"));
    // A member's new value is new.
    const std::string second = load({{"saveVersion", R"("8")"}});
    EXPECT_EQ(store.getStringForKey(std::string(SaveData::kUnreadableStoreKey) + ".1"), second);
}

TEST(SaveDataNewerVersion, ARecordPlayDropsTakesItsUnknownMembersWithIt) {
    SaveTestWorld world;
    const std::string stage = R"([{"id":"1","areaName":"a","Objs":[)" + kFieldObject +
                              R"(],"DfEnemies":[],"weather":"snow"}])";
    engine::SettingsStore::getInstance().setStringForKey(
        SaveData::kStoreKey, DuvConverter::toJsonFromMap({{"stageList", stage}}));
    ASSERT_TRUE(world.save().load());
    ASSERT_EQ(world.save().stageList.size(), 1u);
    ASSERT_TRUE(world.save().stageList[0]->removeFieldObjById(1));
    const std::string written = world.save().convertToJsonString();
    EXPECT_EQ(written.find("glow"), std::string::npos) << written;
    EXPECT_NE(written.find("weather"), std::string::npos) << written;
}
