#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "save/AreaCleanRateData.h"
#include "save/DecoData.h"
#include "save/FieldStageData.h"
#include "save/UsableItem.h"

class MainData;
struct ItemData;

// Everything about the player that survives a restart, stored as one JSON text under
// "savedata" in the settings store. Each member's name is its key in that text.
class SaveData {
  public:
    static constexpr const char* kStoreKey = "savedata";
    // Where a stored text that could not be read is kept; a number is added when taken.
    static constexpr const char* kUnreadableStoreKey = "savedata.unreadable";
    // What of a newer version's members and ids a copy kept aside already holds, one entry
    // each, so that the saves carrying them on are not kept aside again at every launch.
    static constexpr const char* kCarriedKeptStoreKey = "savedata.carriedKeptAside";
    static constexpr int kMaxSyscoin = 99999;
    static constexpr int kMaxPlayCount = 65535;
    // Counters stop here when read back: far from the int limit, so adding to them in play
    // can never overflow.
    static constexpr int kMaxCount = 999999999;
    // Stamina and its ceiling stay within plus or minus this.
    static constexpr int kMaxStaminaPoint = 99999;
    // Seconds since the epoch up to the last second of the year 9999.
    static constexpr int64_t kMaxStoredTime = 253402300799;
    // Ids that no table of this version holds are carried through at most this many per set:
    // far more than a newer version's tables could add (the largest here holds 63 prizes).
    static constexpr size_t kMaxCarriedIds = 1000;

    // `mainData` resolves stored records against the master tables; it may still be empty
    // here but must be filled before load().
    explicit SaveData(const MainData* mainData);
    SaveData(const SaveData&) = delete;
    SaveData& operator=(const SaveData&) = delete;
    virtual ~SaveData();

    std::set<std::string> availableEnemies;
    std::set<std::string> finishedHowto;
    std::string appID;
    int syscoinNum = 200;
    int playCount = 0;
    int bannerTupCount = 0;
    int interstitialTupCount = 0;
    bool revueExecuted = false;
    int interstitialAdWait = 0;
    int shareCountTw = 0;
    int shareCountLine = 0;
    int gameResultMaxPoint = 0;
    bool vibrationFlg = true;
    // Seconds since the epoch.
    int64_t filedObjAppearedTime = 0;
    std::string currentWeaponID;
    std::string currentProtectorID;
    int staminaCurrentPoint = 0;
    int staminaMaxPoint = 0;
    int baseAttackPoint = 0;
    // The three record lists own their records.
    std::vector<FieldStageData*> stageList;
    std::vector<AreaCleanRateData*> cleanAreas;
    std::set<std::string> achievedPrizeIDList;
    std::set<std::string> readyPrizeIDList;
    std::set<std::string> availableItemIDList;
    std::set<std::string> readyItemIDList;
    std::vector<UsableItem*> usableItems;
    std::set<std::string> defeatedEnemies;
    std::set<std::string> achievedCapsuleIDList;
    std::set<std::string> availableEventIDList;
    std::set<std::string> finishedEventIDList;

    virtual std::string getCurrentDay() { return currentDay; }
    virtual void setCurrentDay(std::string day) { currentDay = std::move(day); }
    virtual int getDustCleanCountTotal() { return dustCleanCountTotal; }
    virtual void setDustCleanCountTotal(int count) { dustCleanCountTotal = count; }
    virtual int getDustCleanCountDaily() { return dustCleanCountDaily; }
    virtual void setDustCleanCountDaily(int count) { dustCleanCountDaily = count; }
    virtual int getBattleCountTotal() { return battleCountTotal; }
    virtual void setBattleCountTotal(int count) { battleCountTotal = count; }
    virtual int getBattleCountDaily() { return battleCountDaily; }
    virtual void setBattleCountDaily(int count) { battleCountDaily = count; }
    virtual int getBattleLostCount() { return battleLostCount; }
    virtual void setBattleLostCount(int count) { battleLostCount = count; }
    virtual std::string getFieldADWatchDate() { return fieldADWatchDate; }
    virtual void setFieldADWatchDate(std::string day) { fieldADWatchDate = std::move(day); }
    virtual int getFieldADWatchCount() { return fieldADWatchCount; }
    virtual void setFieldADWatchCount(int count) { fieldADWatchCount = count; }
    virtual std::string getStaminaADWatchDate() { return staminaADWatchDate; }
    virtual void setStaminaADWatchDate(std::string day) { staminaADWatchDate = std::move(day); }
    virtual int getStaminaADWatchCount() { return staminaADWatchCount; }
    virtual void setStaminaADWatchCount(int count) { staminaADWatchCount = count; }
    virtual int getCapsuleCounter() { return capsuleCounter; }
    virtual void setCapsuleCounter(int count) { capsuleCounter = count; }
    virtual std::string getSavedAreaName() { return savedAreaName; }
    virtual void setSavedAreaName(std::string name) { savedAreaName = std::move(name); }
    virtual int getDailySubEnemy() { return dailySubEnemy; }
    virtual void setDailySubEnemy(int count) { dailySubEnemy = count; }
    // The server decoration of this launch; not stored and not owned.
    virtual DecoData* getDecoData() { return decoData; }
    virtual void setDecoData(DecoData* deco) { decoData = deco; }

    // Reads the stored text. False (and nothing changed) when there is none, or when it is
    // not a JSON object: that text is then kept under kUnreadableStoreKey, where no later
    // save overwrites it, and the caller starts the player afresh. A text read only in part
    // (a damaged list element left out) is kept there too, and what was read is played.
    bool load();
    // The same for `text`, the stored text as read from storage.
    bool loadFromText(const std::string& text);
    // Writes the whole state; false when it did not reach storage.
    bool save();
    std::string getSavedJsonString() const;
    std::string convertToJsonString() const;
    // Numbers are read into their ranges; the id sets hold only ids of the master tables
    // (the others are carried to the next save). False when a list text was damaged: what
    // could be read of it is kept, the damaged elements are left out. False too when the
    // lists held more than play makes (see keepWithinWhatPlayMakes): the extra records are
    // left out.
    bool initSaveDataFromMap(const std::map<std::string, std::string>& map);

    int getSyscoinNum() const { return syscoinNum; }
    // Kept within 0..kMaxSyscoin.
    void setSyscoinNum(int coins);
    void addSyscoinNum(int coins);
    // Never above the ceiling; no lower bound.
    void addCurrentStaminaPoint(int points);
    // Raises (or lowers) the ceiling, kept within 0..kMaxStaminaPoint.
    void addStaminaMaxPoint(int points);
    // Every 10, 20 or 30 throws with 0, 1 or 2 cards obtained, every 100 after that.
    bool isCapsuleAppearTiming() const;

    FieldStageData* getFieldStageDataByAreaName(const std::string& areaName) const;
    // The largest stage id + 1; "1" when there is no stage.
    std::string getFieldStageNextID() const;
    // Never null: an area seen for the first time gets a record with rate 0.
    AreaCleanRateData* getAreaCleanRateDataByAreaName(const std::string& areaName);
    UsableItem* getUsableItem(const std::string& itemID) const;

    // The weapon's attack × its level, plus the base attack.
    int getCurrentAttackPoint() const;
    // The protector's guard × its level (1 when not owned).
    int getCurrentGuardPoint() const;

    // Adds `amount` of `master` to `item` (created when null). False, with the count kept,
    // when one more would pass the maximum. Reaching the maximum releases the successors.
    bool addUsableItem(UsableItem* item, int amount, const ItemData* master);
    void checkNewItemRelease(const ItemData* master);

    // When `today` ("%04d/%02d/%02d") is later than currentDay: the daily counters restart
    // and the daily prizes can be won again. A clock set back changes nothing.
    void rollOverDailyCounters(const std::string& today);

    void clearStageList();
    void clearCleanAreas();
    void clearUsableItems();

  private:
    struct StoredFields;

    // Each false when something of the text was left out.
    bool loadStringSet(const std::string& text, std::set<std::string>& set);
    bool loadStageData(const std::string& text);
    bool loadCleanArea(const std::string& text);
    bool loadUsableItem(const std::string& text);
    // A prize both ready and achieved would be paid again: it stays achieved only. False
    // when one was dropped.
    bool dropPrizesAlreadyAchieved();
    // An id that no master table of this version holds (a newer version's record, or a
    // hand edit) is taken out of its set, so that play sees only records it has, and is
    // carried to the next save. False when a set held more of them than kMaxCarriedIds: the
    // rest were dropped.
    bool setAsideIdsNoTableHolds();
    void keepUnreadableText(const std::string& text);
    // Keeps the members of `text` that this version does not read, to write them back
    // unchanged. False when the document is not as the game writes it: a repeated key, or a
    // member it reads holding no string.
    bool carryUnknownMembers(const std::string& text);
    // Each member and id this save carries for a newer version, as "where<TAB>key<TAB>text".
    std::set<std::string> carriedEntries() const;
    // True when this save carries something no copy kept aside holds yet; it is then noted
    // as held, since the caller keeps the text aside.
    bool carriesSomethingNotKeptAside();
    static bool isReadMember(const std::string& key);

    const MainData* mainData_;
    // Members of a newer version's save, each as its JSON text.
    std::map<std::string, std::string> carriedMembers_;
    // By the set's key, its ids that no table holds; written back with the set.
    std::map<std::string, std::set<std::string>> carriedIds_;

    std::string currentDay;
    int dustCleanCountTotal = 0;
    int dustCleanCountDaily = 0;
    int battleCountTotal = 0;
    int battleCountDaily = 0;
    int battleLostCount = 0;
    std::string fieldADWatchDate;
    int fieldADWatchCount = 0;
    std::string staminaADWatchDate;
    int staminaADWatchCount = 0;
    int capsuleCounter = 0;
    std::string savedAreaName;
    int dailySubEnemy = 0;
    DecoData* decoData = nullptr;
};
