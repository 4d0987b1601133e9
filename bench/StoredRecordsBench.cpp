// Reaching the field from a stored save, as the stored records grow: a save holding 1,000,
// 4,000 or 16,000 usable-item records or objects on the area's field, against the largest save
// the game itself writes (one record for each item of the table and a full field), read and
// entered in the same process. `us_per_record` staying flat from size to size shows the cost
// growing linearly; `ratio` is the time against the game's own largest save.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "SceneBenchWorld.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "save/FieldStageData.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsToStoredField(SceneBenchWorld& world, const std::vector<std::string>& itemIds,
                            int fieldObjects) {
    world.storeSave(itemIds, fieldObjects);
    const Clock::time_point start = Clock::now();
    world.showStoredField();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reaches the field from saves of `range(0)` item records (the items the field shows, over and
// over) or field objects, the other kind as many as the game makes.
void measureStoredField(benchmark::State& state, bool growItems) {
    const int records = static_cast<int>(state.range(0));
    SceneBenchWorld world;
    const MainData& master = *GameApp::getInstance()->mainData;
    std::vector<std::string> tableItems;
    for (const ItemData* item : master.items) tableItems.push_back(item->serialId);
    const std::vector<std::string> fieldItems(master.fieldItemIDs.begin(),
                                              master.fieldItemIDs.end());
    std::vector<std::string> repeatedItems;
    for (int i = 0; i < records; ++i)
        repeatedItems.push_back(fieldItems[static_cast<size_t>(i) % fieldItems.size()]);
    const int fullField = static_cast<int>(FieldStageData::kMaxObjs);
    double ours = 0, games = 0;
    for (auto _ : state) {
        const double oursThisTime = growItems
                                        ? secondsToStoredField(world, repeatedItems, fullField)
                                        : secondsToStoredField(world, tableItems, records);
        ours += oursThisTime;
        games += secondsToStoredField(world, tableItems, fullField);
        state.SetIterationTime(oursThisTime);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["records"] = records;
    state.counters["ours_ms"] = ours * 1000 / runs;
    state.counters["games_largest_ms"] = games * 1000 / runs;
    state.counters["us_per_record"] = ours * 1e6 / runs / records;
    state.counters["ratio"] = ours / games;
}

void BM_FieldFromStoredItemRecords(benchmark::State& state) {
    measureStoredField(state, true);
}
BENCHMARK(BM_FieldFromStoredItemRecords)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FieldFromStoredFieldObjects(benchmark::State& state) {
    measureStoredField(state, false);
}
BENCHMARK(BM_FieldFromStoredFieldObjects)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
