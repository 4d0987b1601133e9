// A new player's whole road (docs/road.txt, the demo's road) played in-process on the headless
// runner, with the save data in memory looked at at each of its milestones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "data/GameObject.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ScreenTexts.h"
#include "engine/platform/FileUtils.h"
#include "host/DemoRoad.h"
#include "host/DesktopHost.h"
#include "host/ScratchDirectory.h"
#include "road/ShippedRoad.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "tour/TextLayoutCheck.h"

namespace {

// What the save data in memory holds at one milestone.
struct Snapshot {
    // These values are compared with `==` in the tables below, so a field added here needs a row
    // value or a test of its own before it proves anything.
    int coins = 0;
    int stamina = 0;
    // Counted in tenths of a percent: nine pieces of dust at 0.1 % each make 9.
    int cleanRate = 0;
    // The daily counts go back to 0 on the next day while the totals stay, so both are kept.
    int dustDaily = 0;
    int dustTotal = 0;
    int battlesDaily = 0;
    int battlesTotal = 0;
    int subEnemiesDaily = 0;
    std::string currentDay;
    std::set<std::string> defeated;
    std::set<std::string> finishedEvents;
    std::set<std::string> achievedPrizes;
    // Prizes earned but not paid yet. At "shared" s02 and s04 stand here; by "morning-field" they
    // have been paid and stand in `achievedPrizes` instead.
    std::set<std::string> readyPrizes;
    // Item id to the number held. An item without a record in the save has no key, so a test asks
    // `count` where the item may be absent, since `at` would throw.
    std::map<std::string, int> held;
    std::string weapon;
    std::string protector;
    // Serial ids in the stage's own order. A vector counts objects that share a serial id one by
    // one, where a set would fold them into one.
    std::vector<std::string> fieldObjects;
    size_t outboxFiles = 0;
};

// Copies everything by value, because the game goes on changing the same save data after the
// milestone; a kept pointer would show a later state in place of this one.
Snapshot snapshotOf(const SaveData& save) {
    Snapshot shot;
    // The calls made through `player` want a non-const object, while the milestone handler passes
    // the save on as const.
    SaveData& player = const_cast<SaveData&>(save);
    shot.coins = save.getSyscoinNum();
    shot.stamina = save.staminaCurrentPoint;
    // The lookup adds a record for an area that has none yet, so its result can be followed even
    // for a new player, whose list of clean areas is empty. Taking a snapshot can therefore add a
    // record with the rate 0 to the save it looks at.
    shot.cleanRate = player.getAreaCleanRateDataByAreaName(DemoRoad::kArea)->cleanRate;
    shot.dustDaily = player.getDustCleanCountDaily();
    shot.dustTotal = player.getDustCleanCountTotal();
    shot.battlesDaily = player.getBattleCountDaily();
    shot.battlesTotal = player.getBattleCountTotal();
    shot.subEnemiesDaily = player.getDailySubEnemy();
    shot.currentDay = player.getCurrentDay();
    shot.defeated = save.defeatedEnemies;
    shot.finishedEvents = save.finishedEventIDList;
    shot.achievedPrizes = save.achievedPrizeIDList;
    shot.readyPrizes = save.readyPrizeIDList;
    for (const UsableItem* item : save.usableItems) shot.held[item->itemID] = item->count;
    shot.weapon = save.currentWeaponID;
    shot.protector = save.currentProtectorID;
    // With no stage stored for the area the list of field objects stays empty, which a test cannot
    // tell from a stage with nothing on it.
    if (const FieldStageData* stage = save.getFieldStageDataByAreaName(DemoRoad::kArea)) {
        for (const FieldObjData* obj : stage->Objs) {
            shot.fieldObjects.push_back(obj->gameObject->serialId);
        }
    }
    std::error_code none;
    const std::string outbox = DesktopHost::outboxPath();
    // The overload with an error code answers false for an outbox that does not exist, so nothing
    // shared yet counts as 0 files. The iterator below would throw on a directory that is not
    // there.
    if (std::filesystem::is_directory(outbox, none)) {
        for (const auto& entry : std::filesystem::directory_iterator(outbox)) {
            (void)entry;
            ++shot.outboxFiles;
        }
    }
    return shot;
}

bool has(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The road played once for all the tests below: the snapshot at each milestone, by name, and
// the names in the order they came.
class RoadRun {
  public:
    // The road in `language`, played on first use.
    static const RoadRun& get(const std::string& language = DemoRoad::kLanguage) {
        // Kept until the process ends, so a language is played at most once however many tests ask
        // for it, and a test run on its own still plays the road itself. The references handed out
        // stay good because a run is not replaced once made.
        static std::map<std::string, std::unique_ptr<RoadRun>> runs;
        std::unique_ptr<RoadRun>& run = runs[language];
        // The constructor is private, out of reach of `std::make_unique`, hence the plain `new`.
        // The whole road plays inside this call.
        if (!run) run.reset(new RoadRun(language));
        return *run;
    }

    // A name the road did not reach fails the calling test but still yields an empty snapshot, so
    // the test runs on. The check is an EXPECT because a gtest ASSERT can only stand in a function
    // that returns void.
    const Snapshot& at(const std::string& name) const {
        auto found = shots.find(name);
        EXPECT_NE(found, shots.end()) << "no milestone " << name;
        // Static, so that the reference returned for an unknown name outlives the call.
        static const Snapshot none;
        return found == shots.end() ? none : found->second;
    }

    // The script's exit status: 0 when the road was played through, -1 when it could not start.
    // The tests print `errors` beside it.
    int status = -1;
    std::string errors;
    std::vector<std::string> order;
    std::map<std::string, Snapshot> shots;
    // What TextLayoutCheck finds at each milestone, the milestone's name first.
    std::vector<std::string> textFaults;

  private:
    explicit RoadRun(const std::string& language) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // Both paths are settings of the whole process and must stand before the road starts, as
        // `play` writes into the directory its caller has set. A fresh scratch directory gives
        // each run a new player with an empty outbox.
        files.setWritablePath(scratch_.path().string());
        files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
        status = ShippedRoad::play(
            language,
            [this](const MilestoneCommand::Milestone& m, const GameApp& app) {
                // The list keeps repeats and the map does not: a name met twice would show twice
                // in `order` but leave only its last snapshot in `shots`.
                order.push_back(m.name);
                shots[m.name] = snapshotOf(*app.saveData);
                // The texts are read here, while the milestone's scene is still the running one;
                // after the run there would be only the last scene to look at. Faults are gathered
                // rather than reported, since the test that happens to play the road first may not
                // be the one about texts.
                engine::Director& director = engine::Director::getInstance();
                for (const std::string& fault : TextLayoutCheck::faults(engine::ScreenTexts::read(
                         director.getRunningScene(), director.getVisibleSize()))) {
                    textFaults.push_back(m.name + ": " + fault);
                }
                // Lets the script go on to the next milestone whatever was found, so one fault
                // does not hide those further along.
                return ScriptOutcome::proceed();
            },
            nullptr, errors);
    }

    // Made before the constructor's body runs, which already needs its path, and kept as long as
    // the run itself.
    ScratchDirectory scratch_;
};

// The names are compared as one list, so a milestone left out, added or moved in the script fails
// here. The status is asserted first, so that a road that broke off shows the script's messages
// and not just a shorter list.
TEST(Road, PlaysToItsEndThroughEveryMilestoneInOrder) {
    const RoadRun& run = RoadRun::get();
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.order, (std::vector<std::string>{"title",
                                                   "field-prize",
                                                   "opening-story",
                                                   "bonus-visit",
                                                   "bonus-slot",
                                                   "bonus-gift",
                                                   "field",
                                                   "dust-game",
                                                   "first-throw",
                                                   "tally",
                                                   "first-prize",
                                                   "germ-story",
                                                   "germ",
                                                   "battle",
                                                   "germ-beaten",
                                                   "battle-prize",
                                                   "police-story",
                                                   "police",
                                                   "enemy-detail",
                                                   "police-battle",
                                                   "reformation",
                                                   "reformed",
                                                   "result",
                                                   "reform-prize",
                                                   "shop",
                                                   "shop-equip",
                                                   "title-again",
                                                   "collection-areas",
                                                   "collection-people",
                                                   "collection-prizes",
                                                   "shared",
                                                   "rare-cards",
                                                   "rare-card",
                                                   "next-day",
                                                   "morning-field"}));
}

// Every milestone's coins and counts, one row a milestone; the rows where something changes
// say why.
TEST(Road, EveryMilestoneHoldsItsCoinsAndCounts) {
    // The columns hold the amounts standing at the milestone, not the change since the row before.
    // A reward altered at "tally" therefore moves the coins of every row from there on.
    struct Row {
        const char* milestone;
        int coins;
        int stamina;
        int cleanRate;
        int dustTotal;
        int battlesTotal;
        size_t defeated;
        size_t finishedEvents;
        size_t achievedPrizes;
        size_t outboxFiles;
    };
    // The last rows as sums: 905 - 150 - 80 = 675 after the shop, then 675 + 250 = 925 on the next
    // day and 925 + 250 = 1175 on the morning field. The achieved prizes go from 6 to 6 - 2 + 1 =
    // 5, and back to 6 with the second share prize.
    const Row rows[] = {
        {"title", 200, 100, 0, 0, 0, 0, 0, 0, 0},
        {"field-prize", 450, 100, 0, 0, 0, 0, 1, 1, 0},  // the review prize: 250
        {"opening-story", 450, 100, 0, 0, 0, 0, 1, 1, 0},
        {"bonus-visit", 450, 100, 0, 0, 0, 0, 1, 1, 0},
        {"bonus-slot", 450, 100, 0, 0, 0, 0, 1, 1, 0},
        {"bonus-gift", 450, 100, 0, 0, 0, 0, 1, 1, 0},  // a yakitori, no coins
        {"field", 450, 100, 0, 0, 0, 0, 1, 1, 0},
        {"dust-game", 450, 100, 0, 0, 0, 0, 1, 1, 0},
        {"first-throw", 450, 100, 0, 0, 0, 0, 1, 1, 0},
        {"tally", 520, 100, 9, 9, 0, 0, 1, 1, 0},        // nine pieces: 70 coins, 0.9 %
        {"first-prize", 570, 100, 9, 9, 0, 0, 2, 2, 0},  // "Mofuta every day!": 50
        {"germ-story", 620, 100, 9, 9, 0, 0, 2, 3, 0},   // "Your first piece binned!": 50
        {"germ", 620, 100, 9, 9, 0, 0, 3, 3, 0},
        {"battle", 620, 100, 9, 9, 0, 0, 3, 3, 0},
        {"germ-beaten", 630, 100, 11, 9, 1, 1, 3, 3, 0},  // the germ: 10 coins, 0.2 %
        {"battle-prize", 680, 92, 11, 9, 1, 1, 4, 4, 0},  // "Battle every day!": 50
        {"police-story", 730, 92, 11, 9, 1, 1, 4, 5, 0},  // "Your first battle.": 50
        {"police", 730, 93, 11, 9, 1, 1, 4, 5, 0},        // stamina recovering on the field
        {"enemy-detail", 730, 93, 11, 9, 1, 1, 4, 5, 0},
        {"police-battle", 730, 93, 11, 9, 1, 1, 4, 5, 0},
        {"reformation", 805, 51, 14, 9, 2, 2, 4, 5, 0},  // the policeman: 75 coins, 0.3 %
        {"reformed", 805, 51, 14, 9, 2, 2, 4, 5, 0},
        {"result", 805, 51, 14, 9, 2, 2, 4, 5, 0},
        {"reform-prize", 905, 51, 14, 9, 2, 2, 5, 6, 0},  // "Bring the cop back...": 100
        {"shop", 905, 52, 14, 9, 2, 2, 5, 6, 0},
        {"shop-equip", 675, 52, 14, 9, 2, 2, 5, 6, 0},  // 150 + 80
        {"title-again", 675, 52, 14, 9, 2, 2, 5, 6, 0},
        {"collection-areas", 675, 52, 14, 9, 2, 2, 5, 6, 0},
        {"collection-people", 675, 52, 14, 9, 2, 2, 5, 6, 0},
        {"collection-prizes", 675, 52, 14, 9, 2, 2, 5, 6, 0},
        {"shared", 675, 52, 14, 9, 2, 2, 5, 6, 3},  // a tweet with its picture, a LINE text
        {"rare-cards", 675, 52, 14, 9, 2, 2, 5, 6, 3},
        {"rare-card", 675, 52, 14, 9, 2, 2, 5, 6, 3},
        // Both again; the new day forgets the two daily prizes, and Twitter's pays 250.
        {"next-day", 925, 100, 14, 9, 2, 2, 5, 5, 6},
        {"morning-field", 1175, 100, 14, 9, 2, 2, 5, 6, 6},  // LINE's: 250
    };
    const RoadRun& run = RoadRun::get();
    // A milestone added to the script without a row here fails at once, since the loop below would
    // not notice it.
    ASSERT_EQ(std::size(rows), run.order.size());
    for (const Row& row : rows) {
        // Looked up by name, so a row does not depend on its place in the table; the name printed
        // with each check tells which row failed.
        const Snapshot& shot = run.at(row.milestone);
        EXPECT_EQ(shot.coins, row.coins) << row.milestone;
        EXPECT_EQ(shot.stamina, row.stamina) << row.milestone;
        EXPECT_EQ(shot.cleanRate, row.cleanRate) << row.milestone;
        EXPECT_EQ(shot.dustTotal, row.dustTotal) << row.milestone;
        EXPECT_EQ(shot.battlesTotal, row.battlesTotal) << row.milestone;
        EXPECT_EQ(shot.defeated.size(), row.defeated) << row.milestone;
        EXPECT_EQ(shot.finishedEvents.size(), row.finishedEvents) << row.milestone;
        EXPECT_EQ(shot.achievedPrizes.size(), row.achievedPrizes) << row.milestone;
        EXPECT_EQ(shot.outboxFiles, row.outboxFiles) << row.milestone;
    }
}

TEST(Road, TheTitleIsANewPlayersAndTheFirstStoryStartsOnTheField) {
    const RoadRun& run = RoadRun::get();
    const Snapshot& title = run.at("title");
    EXPECT_TRUE(title.finishedEvents.empty());
    EXPECT_TRUE(title.defeated.empty());
    EXPECT_EQ(title.dustTotal, 0);
    // The review button made its prize ready; the field announces it over the story, and
    // pays its 250 coins when it is tapped away.
    EXPECT_TRUE(title.readyPrizes.empty());
    // 200 coins at the title become 450.
    EXPECT_EQ(run.at("field-prize").coins, title.coins + 250);
    const Snapshot& field = run.at("field");
    // The set is compared whole: by now the opening story is finished, and the visit and its slot
    // have added no event of their own.
    EXPECT_EQ(field.finishedEvents, std::set<std::string>{"ev01"});
    EXPECT_EQ(field.fieldObjects.size(), 10u) << "nine pieces of the first visit, one after 600 s";
}

// Goes by the first letter of the serial id alone; the germ and the policeman, "a01" and "e01", do
// not match, nor does an empty id.
bool isFamilyMember(const std::string& id) {
    return id.starts_with("f");
}

TEST(Road, TheFamilyMembersSlotGivesItsGiftAndTheVisitorLeavesTheField) {
    const RoadRun& run = RoadRun::get();
    const Snapshot& visit = run.at("bonus-visit");
    EXPECT_EQ(std::count_if(visit.fieldObjects.begin(), visit.fieldObjects.end(), isFamilyMember),
              1);
    // The slot stopped on a yakitori: one more held, no coins.
    const Snapshot& gift = run.at("bonus-gift");
    // `at` would throw for a player without a yakitori, so the expected count is then 1; with one
    // held before the visit it is 2.
    EXPECT_EQ(gift.held.at("i1"), visit.held.count("i1") ? visit.held.at("i1") + 1 : 1);
    EXPECT_EQ(gift.coins, visit.coins);
    const Snapshot& field = run.at("field");
    EXPECT_TRUE(std::none_of(field.fieldObjects.begin(), field.fieldObjects.end(), isFamilyMember));
    // The gift outlasts the visitor, who has left the field by this milestone.
    EXPECT_EQ(field.held.at("i1"), gift.held.at("i1"));
}

TEST(Road, TheFirstDustGameCountsItsNinePiecesAndPaysOnTheField) {
    const RoadRun& run = RoadRun::get();
    // Taken before any piece is counted, so the nine at "tally" all come from this one game.
    const Snapshot& before = run.at("dust-game");
    const Snapshot& tally = run.at("tally");
    EXPECT_EQ(before.dustTotal, 0);
    EXPECT_EQ(tally.dustTotal, 9);
    EXPECT_EQ(tally.dustDaily, 9);
    EXPECT_EQ(tally.cleanRate, 9) << "0.1 % a piece";
    // Only that coins were paid is checked here; the exact sum, 450 + 70 = 520, stands in the
    // table of milestones.
    EXPECT_GT(tally.coins, before.coins);
    // Back on the field the day's first dust prize is paid (50 coins).
    const Snapshot& prize = run.at("first-prize");
    // "first-prize" already holds one payment of 50 (520 to 570); this step is the next one, 570
    // to 620.
    const Snapshot& later = run.at("germ-story");
    EXPECT_EQ(later.coins, prize.coins + 50);
    EXPECT_TRUE(later.achievedPrizes.size() > prize.achievedPrizes.size());
}

TEST(Road, TheStoryLeavesTheGermAndTheFirstBattleDrivesItOff) {
    const RoadRun& run = RoadRun::get();
    const Snapshot& germ = run.at("germ");
    // Two stories must be finished before the germ stands on the field, on top of the opening one.
    EXPECT_TRUE(germ.finishedEvents.contains("ev02"));
    EXPECT_TRUE(germ.finishedEvents.contains("ev03"));
    EXPECT_TRUE(has(germ.fieldObjects, "a01"));
    const Snapshot& beaten = run.at("germ-beaten");
    EXPECT_EQ(beaten.defeated, std::set<std::string>{"a01"});
    // Measured at "germ-beaten", before the field pays the battle prizes: 620 + 10 = 630. At
    // "battle-prize" the difference would already be 60.
    EXPECT_EQ(beaten.coins, germ.coins + 10) << "the germ's own coins";
    EXPECT_EQ(beaten.cleanRate, germ.cleanRate + 2);
    EXPECT_EQ(beaten.battlesTotal, 1);
    // The germ counts as a sub-enemy and the policeman does not: at "rare-card" this is still 1
    // beside two battles.
    EXPECT_EQ(beaten.subEnemiesDaily, 1);
    // Looked at two milestones after the win, once the game is back on the field.
    EXPECT_FALSE(has(run.at("police").fieldObjects, "a01"));
}

TEST(Road, ThePolicemanIsReformedAndHisResultAndPrizeArePaid) {
    const RoadRun& run = RoadRun::get();
    const Snapshot& police = run.at("police");
    EXPECT_FALSE(police.defeated.contains("e01"));
    // An exact list, so the dust must be gone as well as the germ: the policeman stands there
    // alone.
    EXPECT_EQ(police.fieldObjects, std::vector<std::string>{"e01"}) << "the story's policeman";
    EXPECT_TRUE(police.finishedEvents.contains("ev04"));
    const Snapshot& result = run.at("result");
    EXPECT_EQ(result.defeated, (std::set<std::string>{"a01", "e01"}));
    // 25 coins a level and his own 50; 0.3 % for the area.
    EXPECT_EQ(result.coins, police.coins + 75);
    EXPECT_EQ(result.cleanRate, police.cleanRate + 3);
    EXPECT_EQ(result.battlesTotal, 2);
    // The prize for the first person reformed: 100 coins, paid on the field.
    const Snapshot& shop = run.at("shop");
    // 805 + 100 = 905. The prize is not part of "result", since the field pays it afterwards.
    EXPECT_EQ(shop.coins, result.coins + 100);
    EXPECT_FALSE(has(shop.fieldObjects, "e01"));
    EXPECT_TRUE(shop.finishedEvents.contains("ev05"));
}

TEST(Road, TheShopSellsAYakitoriAndAHaramakiThatIsWorn) {
    const RoadRun& run = RoadRun::get();
    const Snapshot& shop = run.at("shop");
    const Snapshot& equipped = run.at("shop-equip");
    // 905 - 150 - 80 = 675.
    EXPECT_EQ(equipped.coins, shop.coins - 150 - 80);
    EXPECT_EQ(equipped.held.at("i1"), shop.held.at("i1") + 1);
    // Asked with `count`, as there is no record of the haramaki before it is bought; the purchase
    // makes one with the count 1.
    EXPECT_EQ(shop.held.count("g2"), 0u);
    EXPECT_EQ(equipped.held.at("g2"), 1);
    EXPECT_EQ(shop.protector, "g1");
    EXPECT_EQ(equipped.protector, "g2");
    // Putting on a protector leaves the weapon in hand as it was.
    EXPECT_EQ(equipped.weapon, shop.weapon);
    // The field keeps what was bought.
    EXPECT_EQ(run.at("title-again").protector, "g2");
}

TEST(Road, BothCollectionScreensShareOnTwitterAndLineThroughTheOutbox) {
    const RoadRun& run = RoadRun::get();
    // The files add up: 0 before sharing, 2 + 1 = 3 after the first round, 6 after the second.
    EXPECT_EQ(run.at("collection-prizes").outboxFiles, 0u);
    // A tweet is its text and its picture; a LINE post its text.
    EXPECT_EQ(run.at("shared").outboxFiles, 3u);
    const Snapshot& morning = run.at("morning-field");
    EXPECT_EQ(morning.outboxFiles, 6u);
    // Sharing twice made each share prize ready once; the next field pays them in turn.
    EXPECT_EQ(run.at("shared").readyPrizes, (std::set<std::string>{"s02", "s04"}));
    EXPECT_EQ(run.at("rare-card").readyPrizes, (std::set<std::string>{"s02", "s04"}));
    EXPECT_TRUE(morning.readyPrizes.empty());
    // These are prize ids, a numbering apart from the enemies': "a01" here is not the germ of
    // `defeated`.
    EXPECT_EQ(morning.achievedPrizes,
              (std::set<std::string>{"a01", "a02", "b01", "s01", "s02", "s04"}));
    // Measured from "rare-card", because "next-day" already holds the first of the two payments:
    // 675 + 500 = 1175.
    EXPECT_EQ(morning.coins, run.at("rare-card").coins + 250 + 250);
}

TEST(Road, TheNextDayRestartsTheDailyCounters) {
    const RoadRun& run = RoadRun::get();
    const Snapshot& evening = run.at("rare-card");
    const Snapshot& morning = run.at("next-day");
    // The evening's counts must be above 0, or the zeros of the morning would prove nothing.
    EXPECT_EQ(evening.dustDaily, 9);
    EXPECT_EQ(evening.battlesDaily, 2);
    EXPECT_EQ(evening.subEnemiesDaily, 1);
    EXPECT_EQ(morning.dustDaily, 0);
    EXPECT_EQ(morning.battlesDaily, 0);
    EXPECT_EQ(morning.subEnemiesDaily, 0);
    // The days are compared as text, which follows the calendar as long as they are written year
    // first with padded months and days.
    EXPECT_GT(morning.currentDay, evening.currentDay);
    // The totals stay.
    EXPECT_EQ(morning.dustTotal, 9);
    EXPECT_EQ(morning.battlesTotal, 2);
    EXPECT_EQ(morning.defeated, (std::set<std::string>{"a01", "e01"}));
    // A night away fills the stamina.
    EXPECT_EQ(morning.stamina, 100);
}

// The English texts move no button the road taps: it plays to the same save data.
TEST(Road, PlaysTheSameInEnglish) {
    const RoadRun& japanese = RoadRun::get("ja");
    const RoadRun& english = RoadRun::get("en");
    ASSERT_EQ(english.status, 0) << english.errors;
    // Asserted before the loop, so that each name looked up below exists in both runs.
    ASSERT_EQ(english.order, japanese.order);
    for (const std::string& name : japanese.order) {
        const Snapshot& ja = japanese.at(name);
        const Snapshot& en = english.at(name);
        EXPECT_EQ(en.coins, ja.coins) << name;
        EXPECT_EQ(en.stamina, ja.stamina) << name;
        EXPECT_EQ(en.cleanRate, ja.cleanRate) << name;
        EXPECT_EQ(en.held, ja.held) << name;
        EXPECT_EQ(en.achievedPrizes, ja.achievedPrizes) << name;
        EXPECT_EQ(en.fieldObjects, ja.fieldObjects) << name;
        EXPECT_EQ(en.outboxFiles, ja.outboxFiles) << name;
    }
}

}  // namespace

// One language a test: the strings tables are read once a process.
void expectNoTextFaults(const std::string& language) {
    // Plays the road if no test of this process has yet, and otherwise reuses the stored run with
    // the faults it gathered.
    const RoadRun& run = RoadRun::get(language);
    // A road that broke off has looked at fewer screens, so an empty list of faults would mean
    // little without this.
    ASSERT_EQ(run.status, 0) << run.errors;
    // A failure that does not end the test, so one run lists the faults of all milestones, each
    // with its milestone's name.
    for (const std::string& fault : run.textFaults) ADD_FAILURE() << fault;
}

TEST(Road, NoTextCollidesAtAnyMilestone) {
    expectNoTextFaults(DemoRoad::kLanguage);
}

TEST(Road, NoTextCollidesAtAnyMilestoneInEnglish) {
    expectNoTextFaults("en");
}
