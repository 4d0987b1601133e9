/*
 * Turns the player's state into one JSON text and back, and applies the rules of play that change
 * it. Loading splits the text into a map of strings, sets aside the members it does not know, then
 * fills the fields through the StoredFields tables and the record lists through StoredListReader.
 * Each step reports whether it had to leave out or mend something, and one such report is enough
 * to have the original text stored under a separate key. Saving walks the same tables and adds the
 * carried members and ids again. The remaining methods work on the loaded state and the master
 * data, which must be filled before loading.
 */
#include "save/SaveData.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "data/MainData.h"
#include "data/PrizeConditionType.h"
#include "engine/base/JsonMemberTexts.h"
#include "engine/platform/SettingsStore.h"
#include "save/DuvConverter.h"
#include "save/JsonText.h"
#include "save/StoredListReader.h"
#include "save/StoredRecordLimits.h"
#include "util/SaturatingInt.h"

// The scalar and set members by their keys in the stored text; the record lists and the
// 64-bit time are handled on their own.
struct SaveData::StoredFields {
    // A stored number is read into its range, so that the game's own arithmetic on it can
    // never overflow, whatever a hand-edited save holds.
    struct IntField {
        const char* key;
        int SaveData::*member;
        int min;
        int max;
    };
    using BoolField = std::pair<const char*, bool SaveData::*>;
    using StringField = std::pair<const char*, std::string SaveData::*>;
    // A set of ids names the records of one master table; `tableIds` answers that table's
    // ids (null for a set that names no table).
    using TableIds = std::unordered_set<std::string_view>;
    struct SetField {
        const char* key;
        std::set<std::string> SaveData::*member;
        TableIds (*tableIds)(const MainData&);
    };

    // A row here serves three places: convertToJsonString writes it, initSaveDataFromMap reads it
    // into min..max (both included), and isReadMember recognises its key. staminaCurrentPoint is
    // the one row with a negative minimum, since addCurrentStaminaPoint sets no lower bound.
    static constexpr IntField ints[] = {
        {"syscoinNum", &SaveData::syscoinNum, 0, kMaxSyscoin},
        {"playCount", &SaveData::playCount, 0, kMaxPlayCount},
        {"bannerTupCount", &SaveData::bannerTupCount, 0, kMaxCount},
        {"interstitialTupCount", &SaveData::interstitialTupCount, 0, kMaxCount},
        {"interstitialAdWait", &SaveData::interstitialAdWait, 0, kMaxCount},
        {"shareCountTw", &SaveData::shareCountTw, 0, kMaxCount},
        {"shareCountLine", &SaveData::shareCountLine, 0, kMaxCount},
        {"gameResultMaxPoint", &SaveData::gameResultMaxPoint, 0, kMaxCount},
        {"staminaCurrentPoint", &SaveData::staminaCurrentPoint, -kMaxStaminaPoint,
         kMaxStaminaPoint},
        {"staminaMaxPoint", &SaveData::staminaMaxPoint, 0, kMaxStaminaPoint},
        {"baseAttackPoint", &SaveData::baseAttackPoint, 0, kMaxCount},
        {"dustCleanCountTotal", &SaveData::dustCleanCountTotal, 0, kMaxCount},
        {"dustCleanCountDaily", &SaveData::dustCleanCountDaily, 0, kMaxCount},
        {"battleCountTotal", &SaveData::battleCountTotal, 0, kMaxCount},
        {"battleCountDaily", &SaveData::battleCountDaily, 0, kMaxCount},
        {"battleLostCount", &SaveData::battleLostCount, 0, kMaxCount},
        {"fieldADWatchCount", &SaveData::fieldADWatchCount, 0, kMaxCount},
        {"staminaADWatchCount", &SaveData::staminaADWatchCount, 0, kMaxCount},
        {"capsuleCounter", &SaveData::capsuleCounter, 0, kMaxCount},
        {"dailySubEnemy", &SaveData::dailySubEnemy, 0, kMaxCount},
    };
    static constexpr BoolField bools[] = {
        {"revueExecuted", &SaveData::revueExecuted},
        {"vibrationFlg", &SaveData::vibrationFlg},
    };
    static constexpr StringField strings[] = {
        {"appID", &SaveData::appID},
        {"currentWeaponID", &SaveData::currentWeaponID},
        {"currentProtectorID", &SaveData::currentProtectorID},
        {"currentDay", &SaveData::currentDay},
        {"fieldADWatchDate", &SaveData::fieldADWatchDate},
        {"staminaADWatchDate", &SaveData::staminaADWatchDate},
        {"savedAreaName", &SaveData::savedAreaName},
    };
    template <class Record, class Id>
    static TableIds idsOf(const std::vector<Record*>& table, Id id) {
        // Holds views of the ids inside the master records, not copies, so the result must not
        // outlive the table it was made from.
        TableIds ids;
        for (const Record* record : table) ids.insert(record->*id);
        return ids;
    }
    static TableIds enemyIds(const MainData& master) {
        return idsOf(master.enemies, &EnemyData::serialId);
    }
    static TableIds prizeIds(const MainData& master) {
        return idsOf(master.prizes, &GamePrizeData::serialId);
    }
    static TableIds itemIds(const MainData& master) {
        return idsOf(master.items, &ItemData::serialId);
    }
    static TableIds cardIds(const MainData& master) {
        return idsOf(master.capsuleResults, &CapsuleResultData::serialId);
    }
    static TableIds eventIds(const MainData& master) {
        return idsOf(master.events, &MofutaEventData::eventId);
    }
    // Several sets may name the same table. A set with a null function, such as finishedHowto, is
    // never checked, and its ids stay as they were read.
    static constexpr SetField sets[] = {
        {"availableEnemies", &SaveData::availableEnemies, &enemyIds},
        {"finishedHowto", &SaveData::finishedHowto, nullptr},
        {"achievedPrizeIDList", &SaveData::achievedPrizeIDList, &prizeIds},
        {"readyPrizeIDList", &SaveData::readyPrizeIDList, &prizeIds},
        {"availableItemIDList", &SaveData::availableItemIDList, &itemIds},
        {"readyItemIDList", &SaveData::readyItemIDList, &itemIds},
        {"defeatedEnemies", &SaveData::defeatedEnemies, &enemyIds},
        {"achievedCapsuleIDList", &SaveData::achievedCapsuleIDList, &cardIds},
        {"availableEventIDList", &SaveData::availableEventIDList, &eventIds},
        {"finishedEventIDList", &SaveData::finishedEventIDList, &eventIds},
    };
};

namespace {

// The spelling is part of the stored format: with another key, the time in existing saves would no
// longer be found.
constexpr const char* kFiledObjAppearedTime = "filedObjAppearedTime";
constexpr const char* kStageList = "stageList";
constexpr const char* kCleanAreas = "cleanAreas";
constexpr const char* kUsableItems = "usableItems";
constexpr const char* kVibrationFlg = "vibrationFlg";

// Whether the stored number text is exactly what the game read from it: no clamping, no
// trailing text left unread. A missing member is fine.
bool readsExactly(const std::string& text, int64_t read) {
    // For example, a stored syscoinNum of "150000" is clamped to 99999, whose text differs, so the
    // answer is false; "12abc" read as 12 fails in the same way.
    return text.empty() || JsonText::writesAs(text, read);
}

template <class Record>
std::string recordArray(const std::vector<Record*>& records) {
    // Each record appends its own JSON, so only the brackets and commas are added here. An empty
    // list gives "[]".
    std::string out = "[";
    for (size_t i = 0; i < records.size(); ++i) {
        if (i > 0) out.push_back(',');
        records[i]->appendSerialized(out);
    }
    out.push_back(']');
    return out;
}

template <class Record>
void destroyAll(std::vector<Record*>& records) {
    // Deletes the records and then empties the list, so that no dangling pointer stays in it.
    // Pointers handed out earlier by the lookup methods are invalid after this.
    for (Record* record : records) delete record;
    records.clear();
}

}  // namespace

// Only the pointer is kept and the destructor does not delete it, so the master data must outlive
// this object.
SaveData::SaveData(const MainData* mainData) : mainData_(mainData) {}

SaveData::~SaveData() {
    clearStageList();
    clearCleanAreas();
    clearUsableItems();
}

bool SaveData::load() {
    return loadFromText(getSavedJsonString());
}

bool SaveData::loadFromText(const std::string& text) {
    // No text is the normal state of a new player: nothing is kept aside and the fields keep their
    // defaults.
    if (text.empty()) return false;
    std::map<std::string, std::string> map;
    // The text is split into a local map first, so a failure here leaves the fields untouched.
    if (!DuvConverter::toMapFromJson(text, map)) {
        keepUnreadableText(text);
        return false;
    }
    // What could be read is kept and played; the text as it was stays beside it, as the next
    // save will no longer hold the parts that were left out or mended.
    const bool readAsWritten = carryUnknownMembers(text);
    // initSaveDataFromMap stands before && so that it runs even when the document was not as
    // written. Both loading steps must come before carriesSomethingNotKeptAside, which looks at
    // the members, ids and records they filled; it in turn is called before readWhole is tested,
    // so that its note is made in either case.
    const bool readWhole = initSaveDataFromMap(map) && readAsWritten;
    // A newer version's members come back in the next save, yet the text as it was is kept
    // aside once too, in case this version writes them back wrongly.
    if (!carriesSomethingNotKeptAside() && readWhole) return true;
    keepUnreadableText(text);
    return true;
}

std::set<std::string> SaveData::carriedEntries() const {
    // The text is part of the entry, so a carried member whose value changes counts as something
    // new. An id "e9" carried for defeatedEnemies becomes "ids", "defeatedEnemies" and "e9" joined
    // by tabs.
    std::set<std::string> entries;
    const auto add = [&entries](const char* where, const std::string& key,
                                const std::string& text) {
        entries.insert(std::string(where) + "\t" + key + "\t" + text);
    };
    const auto addRecord = [&add](const char* where, const CarriedMembers& members) {
        for (const auto& [key, json] : members.texts()) add(where, key, json);
    };
    for (const auto& [key, json] : carriedMembers_) add("document", key, json);
    for (const auto& [key, ids] : carriedIds_)
        for (const std::string& id : ids) add("ids", key, id);
    // Records carry unknown members of their own, at each level: the stage, the objects on it, the
    // clean rates and the items.
    for (const FieldStageData* stage : stageList) {
        addRecord("stage", stage->unknownMembers);
        for (const FieldObjData* object : stage->Objs) addRecord("object", object->unknownMembers);
    }
    for (const AreaCleanRateData* area : cleanAreas) addRecord("cleanRate", area->unknownMembers);
    for (const UsableItem* item : usableItems) addRecord("item", item->unknownMembers);
    return entries;
}

bool SaveData::carriesSomethingNotKeptAside() {
    const std::set<std::string> entries = carriedEntries();
    if (entries.empty()) return false;
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    std::set<std::string> kept;
    StoredListReader::readStringSet(store.getStringForKey(kCarriedKeptStoreKey), kept);
    // std::includes needs both ranges sorted the same way, which the two std::set give. With {a,
    // b} noted, a save carrying only {a} needs no new copy, while {a, c} does.
    if (std::includes(kept.begin(), kept.end(), entries.begin(), entries.end())) return false;
    // The new entries are added to the old ones, so going back to an earlier save does not count
    // as new again.
    kept.insert(entries.begin(), entries.end());
    store.setStringForKey(kCarriedKeptStoreKey, JsonText::stringArray(kept));
    return true;
}

bool SaveData::carryUnknownMembers(const std::string& text) {
    // Cleared first, so that a second load does not write back members of the text read before.
    carriedMembers_.clear();
    engine::JsonMemberTexts members;
    // When the members cannot be read, nothing is carried, and the false answer makes the caller
    // keep the whole text.
    if (!engine::JsonMemberTexts::read(text, members)) return false;
    // A repeated key means that one of its values is lost on reading, so the document counts as
    // not read whole.
    bool asWritten = !members.repeatedKey;
    for (auto& [key, json] : members.values) {
        if (isReadMember(key)) {
            // Every value the game reads is a string; one of another kind reads as nothing.
            if (json.empty() || json.front() != '"') asWritten = false;
        } else {
            // Kept as raw JSON text, so a value of any kind, nested ones included, can be written
            // back without being understood.
            carriedMembers_.emplace(key, std::move(json));
        }
    }
    return asWritten;
}

void SaveData::keepUnreadableText(const std::string& text) {
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    std::string key = kUnreadableStoreKey;
    // Tries the plain key, then the key with ".1", ".2" and so on, until one is free or already
    // holds this very text. Earlier copies are therefore never overwritten.
    for (int n = 1; store.hasKey(key); ++n) {
        // The same text read again (the next launch, before a save) is kept once.
        if (store.getStringForKey(key) == text) return;
        key = std::string(kUnreadableStoreKey) + "." + std::to_string(n);
    }
    store.setStringForKey(key, text);
}

bool SaveData::save() {
    return engine::SettingsStore::getInstance().setStringForKey(kStoreKey, convertToJsonString());
}

std::string SaveData::getSavedJsonString() const {
    return engine::SettingsStore::getInstance().getStringForKey(kStoreKey);
}

std::string SaveData::convertToJsonString() const {
    std::map<std::string, std::string> map;
    // The stored document holds strings only, so numbers and switches are turned into text here
    // and read back with JsonText::toInt.
    for (const StoredFields::IntField& field : StoredFields::ints)
        map.emplace(field.key, std::to_string(this->*field.member));
    for (const auto& [key, member] : StoredFields::bools)
        map.emplace(key, this->*member ? "1" : "0");
    for (const auto& [key, member] : StoredFields::strings) map.emplace(key, this->*member);
    for (const StoredFields::SetField& field : StoredFields::sets) {
        const auto carried = carriedIds_.find(field.key);
        if (carried == carriedIds_.end()) {
            map.emplace(field.key, JsonText::stringArray(this->*field.member));
            continue;
        }
        // The carried ids are joined to a copy, so the set that play sees still holds only known
        // ids: {a} with {z} carried is written as ["a","z"], while the member stays {a}.
        std::set<std::string> ids = this->*field.member;
        ids.insert(carried->second.begin(), carried->second.end());
        map.emplace(field.key, JsonText::stringArray(ids));
    }
    map.emplace(kFiledObjAppearedTime, std::to_string(filedObjAppearedTime));
    map.emplace(kStageList, recordArray(stageList));
    map.emplace(kCleanAreas, recordArray(cleanAreas));
    map.emplace(kUsableItems, recordArray(usableItems));
    // The carried members go in separately because they are JSON texts already; as values of the
    // map they would be treated as plain strings.
    return DuvConverter::toJsonFromMap(map, carriedMembers_);
}

bool SaveData::initSaveDataFromMap(const std::map<std::string, std::string>& map) {
    // Static because valueOf returns a reference to it for a missing key, and that reference must
    // stay valid after the call.
    static const std::string kEmpty;
    const auto valueOf = [&map](const char* key) -> const std::string& {
        const auto found = map.find(key);
        return found == map.end() ? kEmpty : found->second;
    };

    // Collects the answers of all steps. In each line below, the reading or checking call stands
    // left of &&, so damage found earlier never makes a later part go unread.
    bool whole = true;
    for (const StoredFields::IntField& field : StoredFields::ints) {
        const std::string& text = valueOf(field.key);
        // A missing number reads as 0 and is then clamped; the member's default does not survive.
        // A document without syscoinNum thus gives 0 coins, not the 200 of a new player.
        this->*field.member = std::clamp(JsonText::toInt(text), field.min, field.max);
        whole = readsExactly(text, this->*field.member) && whole;
    }
    for (const auto& [key, member] : StoredFields::bools) {
        const auto found = map.find(key);
        // A document without the vibration switch leaves it on.
        const std::string& text =
            found != map.end() ? found->second : (key == std::string(kVibrationFlg) ? "1" : kEmpty);
        // Any number but 0 switches the flag on, yet only "0" and "1" are ever written: "2" reads
        // as true and still counts as mended.
        this->*member = JsonText::toInt(text) != 0;
        whole = readsExactly(text, this->*member ? 1 : 0) && whole;
    }
    for (const auto& [key, member] : StoredFields::strings) this->*member = valueOf(key);
    const std::string& timeText = valueOf(kFiledObjAppearedTime);
    // toInt64 stops at the int64_t limits and the clamp then brings the value into range, so a
    // negative time becomes 0.
    filedObjAppearedTime = std::clamp<int64_t>(JsonText::toInt64(timeText), 0, kMaxStoredTime);
    whole = readsExactly(timeText, filedObjAppearedTime) && whole;
    for (const StoredFields::SetField& field : StoredFields::sets) {
        const std::string& text = valueOf(field.key);
        // A missing or empty text leaves the set as it stands and does not count as damage.
        if (!text.empty()) whole = loadStringSet(text, this->*field.member) && whole;
    }
    // This and the next step compare and sort out the id sets, so they must follow the loop that
    // reads all of them.
    whole = dropPrizesAlreadyAchieved() && whole;
    whole = setAsideIdsNoTableHolds() && whole;
    if (const std::string& text = valueOf(kStageList); !text.empty())
        whole = loadStageData(text) && whole;
    if (const std::string& text = valueOf(kCleanAreas); !text.empty())
        whole = loadCleanArea(text) && whole;
    if (const std::string& text = valueOf(kUsableItems); !text.empty())
        whole = loadUsableItem(text) && whole;
    // Comes last, when the fields, sets and record lists are all in place, and stands before && so
    // that it runs whatever was found earlier.
    return keepWithinWhatPlayMakes(*this, *mainData_) && whole;
}

bool SaveData::loadStringSet(const std::string& text, std::set<std::string>& set) {
    set.clear();
    return StoredListReader::readStringSet(text, set);
}

// Must answer true for every key that convertToJsonString writes itself. Otherwise
// carryUnknownMembers would carry the old text of that member, and the next save would hold both a
// fresh and a carried value for one key.
bool SaveData::isReadMember(const std::string& key) {
    for (const StoredFields::IntField& field : StoredFields::ints)
        if (key == field.key) return true;
    // Serves the two tables made of pairs, whose key is `first`; the number and set tables have
    // structs with a named key.
    const auto named = [&key](const auto& fields) {
        return std::any_of(std::begin(fields), std::end(fields),
                           [&key](const auto& field) { return key == field.first; });
    };
    const bool namedSet =
        std::any_of(std::begin(StoredFields::sets), std::end(StoredFields::sets),
                    [&key](const StoredFields::SetField& field) { return key == field.key; });
    return named(StoredFields::bools) || named(StoredFields::strings) || namedSet ||
           key == kFiledObjAppearedTime || key == kStageList || key == kCleanAreas ||
           key == kUsableItems;
}

bool SaveData::dropPrizesAlreadyAchieved() {
    bool none = true;
    // erase answers how many ids it removed and stands first, so it runs for each achieved id.
    // With p1 and p2 achieved and p2 and p3 ready, only p3 stays ready and the answer is false.
    for (const std::string& id : achievedPrizeIDList)
        none = readyPrizeIDList.erase(id) == 0 && none;
    return none;
}

// With empty master tables every id of a checked set would count as unknown, which is why they
// must be filled before loading. Ids that are merely carried do not make the answer false; only
// dropped ones do.
bool SaveData::setAsideIdsNoTableHolds() {
    carriedIds_.clear();
    bool kept = true;
    for (const StoredFields::SetField& field : StoredFields::sets) {
        if (field.tableIds == nullptr) continue;
        const StoredFields::TableIds known = field.tableIds(*mainData_);
        std::set<std::string>& ids = this->*field.member;
        std::set<std::string> unknown;
        // The loop has no step of its own, because each branch moves the iterator on in its own
        // way while elements leave the set.
        for (auto id = ids.begin(); id != ids.end();) {
            if (known.count(*id) != 0) {
                ++id;
            } else if (unknown.size() < kMaxCarriedIds) {
                // id++ steps to the next element before extract takes the current one out, which
                // would otherwise invalidate the iterator. The node's value may be moved from,
                // unlike an element still in the set. Ids arrive in ascending order, so the end is
                // the right hint.
                unknown.insert(unknown.end(), std::move(ids.extract(id++).value()));
            } else {
                // With 1003 unknown ids, the first 1000 in set order are carried and the last 3
                // are dropped.
                id = ids.erase(id);
                kept = false;
            }
        }
        if (!unknown.empty()) carriedIds_.emplace(field.key, std::move(unknown));
    }
    return kept;
}

bool SaveData::loadStageData(const std::string& text) {
    // The old records are deleted before new ones are read, so stage pointers must not be held
    // across a load. The two loaders below follow the same order.
    clearStageList();
    return StoredListReader::readStages(text, mainData_, stageList);
}

bool SaveData::loadCleanArea(const std::string& text) {
    clearCleanAreas();
    return StoredListReader::readCleanAreas(text, cleanAreas);
}

bool SaveData::loadUsableItem(const std::string& text) {
    clearUsableItems();
    return StoredListReader::readUsableItems(text, usableItems);
}

void SaveData::setSyscoinNum(int coins) {
    syscoinNum = std::clamp(coins, 0, kMaxSyscoin);
}

void SaveData::addSyscoinNum(int coins) {
    // The sum stops at the int limits instead of wrapping, and the setter then applies the coin
    // limits: 99990 plus 50 ends at 99999, and taking more than there is ends at 0.
    setSyscoinNum(SaturatingInt::add(syscoinNum, coins));
}

void SaveData::addCurrentStaminaPoint(int points) {
    // 95 plus 10 with a ceiling of 100 gives 100. Negative points may take the value below 0.
    staminaCurrentPoint =
        std::min(SaturatingInt::add(staminaCurrentPoint, points), staminaMaxPoint);
}

void SaveData::addStaminaMaxPoint(int points) {
    // Lowering the ceiling does not touch staminaCurrentPoint, which may stand above it until the
    // next addCurrentStaminaPoint.
    staminaMaxPoint = std::clamp(SaturatingInt::add(staminaMaxPoint, points), 0, kMaxStaminaPoint);
}

bool SaveData::isCapsuleAppearTiming() const {
    static constexpr int kThresholds[] = {10, 20, 30};
    const size_t cards = achievedCapsuleIDList.size();
    // A counter of 25 is enough with one card (20) but not with two (30); from three cards on it
    // takes 100. The counter is not reset here, so the answer stays true until the caller sets it
    // back.
    const int threshold = cards < std::size(kThresholds) ? kThresholds[cards] : 100;
    return capsuleCounter >= threshold;
}

FieldStageData* SaveData::getFieldStageDataByAreaName(const std::string& areaName) const {
    // The first match wins. The stage still belongs to stageList, so the caller must not delete
    // it.
    for (FieldStageData* stage : stageList) {
        if (stage->areaName == areaName) return stage;
    }
    return nullptr;
}

std::string SaveData::getFieldStageNextID() const {
    // Ids without leading digits count as 0: "3", "7" and "x" give "8". Starting from 0 also keeps
    // negative ids from lowering the result.
    int largest = 0;
    for (const FieldStageData* stage : stageList)
        largest = std::max(largest, JsonText::toInt(stage->id));
    // Tested before adding, since one more than the largest int would overflow.
    if (largest < std::numeric_limits<int>::max()) return std::to_string(largest + 1);
    // The numbers have run out at the top (only a hand-edited save gets there): the smallest
    // one that no stage holds.
    std::set<int> taken;
    for (const FieldStageData* stage : stageList) taken.insert(JsonText::toInt(stage->id));
    // Ends after at most one step per stage, as each number skipped is held by one: 1, 2 and the
    // largest int give 3.
    int free = 1;
    while (taken.count(free) != 0) ++free;
    return std::to_string(free);
}

AreaCleanRateData* SaveData::getAreaCleanRateDataByAreaName(const std::string& areaName) {
    for (AreaCleanRateData* area : cleanAreas) {
        if (area->areaName == areaName) return area;
    }
    // The lookup itself adds the record, so an area that was merely asked about is written by the
    // next save. cleanAreas owns it, and the pointer stays valid as the list grows, because the
    // list holds pointers.
    auto* area = new AreaCleanRateData();
    area->areaName = areaName;
    cleanAreas.push_back(area);
    return area;
}

UsableItem* SaveData::getUsableItem(const std::string& itemID) const {
    for (UsableItem* item : usableItems) {
        if (item->itemID == itemID) return item;
    }
    return nullptr;
}

int SaveData::getCurrentAttackPoint() const {
    const ItemData* weapon = mainData_->getItemDataBySerialId(currentWeaponID);
    if (weapon == nullptr) return baseAttackPoint;
    const UsableItem* owned = getUsableItem(currentWeaponID);
    // A weapon without an owned record adds nothing, unlike the protector below, which then counts
    // once. A base of 5 with an effect of 10 and a count of 3 gives 35.
    const int weaponAttack =
        owned != nullptr ? SaturatingInt::multiply(owned->count, weapon->effectValue) : 0;
    return SaturatingInt::add(baseAttackPoint, weaponAttack);
}

int SaveData::getCurrentGuardPoint() const {
    const ItemData* protector = mainData_->getItemDataBySerialId(currentProtectorID);
    if (protector == nullptr) return 0;
    const UsableItem* owned = getUsableItem(currentProtectorID);
    // Not owned counts as 1, but an owned record with a count of 0 gives 0. The product stops at
    // the int limits.
    return SaturatingInt::multiply(protector->effectValue, owned != nullptr ? owned->count : 1);
}

bool SaveData::addUsableItem(UsableItem* item, int amount, const ItemData* master) {
    // Pass null only when getUsableItem finds no record: a second one with the same id would go
    // unseen, as that lookup returns the first. `master` is read without a check, so it must not
    // be null.
    if (item == nullptr) {
        item = new UsableItem();
        item->itemID = master->serialId;
        usableItems.push_back(item);
    }
    // Done before the limit is tested, so the item is marked as available even when the call is
    // refused.
    availableItemIDList.insert(master->serialId);
    const int newCount = SaturatingInt::add(item->count, amount);
    // Only a step of exactly one can be refused; a larger amount is stored even when it passes
    // maxCount.
    if (amount == 1 && newCount > master->maxCount) return false;
    // A negative amount takes away, and the count stops at 0.
    item->count = std::max(newCount, 0);
    if (item->count >= master->maxCount) checkNewItemRelease(master);
    return true;
}

void SaveData::checkNewItemRelease(const ItemData* master) {
    for (const std::string& releasedID : master->releaseItemIDs) {
        // A successor already available is left alone, so reaching the maximum again does not give
        // it a second record.
        if (availableItemIDList.count(releasedID) != 0) continue;
        auto* released = new UsableItem();
        released->itemID = releasedID;
        released->count = 1;
        usableItems.push_back(released);
        // It is the finished item, not its successor, that is noted as ready. It also leaves the
        // available set below, but only when a successor was released: an item without successors
        // stays available.
        readyItemIDList.insert(master->serialId);
        availableItemIDList.insert(releasedID);
        availableItemIDList.erase(master->serialId);
    }
}

void SaveData::rollOverDailyCounters(const std::string& today) {
    // Comparing as text gives the order of the days because the year comes first and each part has
    // leading zeros: month "09" sorts before "10". An empty currentDay sorts before any day, so
    // the first call always starts a new one.
    if (!(currentDay < today)) return;
    currentDay = today;
    dustCleanCountDaily = 0;
    battleCountDaily = 0;
    dailySubEnemy = 0;
    // Only the achieved set is cleared of daily prizes; those still ready stay ready, and the
    // total counters run on.
    for (const GamePrizeData* prize : mainData_->prizes) {
        if (PrizeConditionType::isDaily(prize->conditionType))
            achievedPrizeIDList.erase(prize->serialId);
    }
}

void SaveData::clearStageList() {
    destroyAll(stageList);
}

void SaveData::clearCleanAreas() {
    destroyAll(cleanAreas);
}

void SaveData::clearUsableItems() {
    destroyAll(usableItems);
}
