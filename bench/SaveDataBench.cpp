// Saving and loading a large player state against RapidJSON doing the same work raw, on all
// three levels the game stores: the store file (an object of texts, one of them the save
// text), the save text (an object of texts, numbers among them) and each record text inside
// it (the area, clean-rate and item lists and the id sets). Both parse the same way (the
// iterative parser, the same nesting limit, no UTF-8 check beyond RapidJSON's own) and both
// turn every number they read into an integer. SaveDataRoundTripVsRaw reports the ratio of
// the two, measured in one loop.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/base/JsonStringMembers.h"
#include "engine/platform/SettingsStore.h"
#include "save/SaveData.h"

namespace {

constexpr int kAreas = 200;
constexpr int kObjectsPerArea = 10;
constexpr int kDefeatedPerArea = 12;
// The store file's member that holds the save text.
constexpr const char* kStoreKey = "save";
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

// 200 areas with 10 objects and 12 defeated enemies each, every prize and every item.
struct LargeState {
    LargeState() : save(&master) {
        master.init(640, 1136);
        ObjectLoader::loadMainData(&master);
        ObjectLoader::initSaveData(&save, &master);
        for (const GamePrizeData* prize : master.prizes)
            save.achievedPrizeIDList.insert(prize->serialId);
        save.clearUsableItems();
        for (const ItemData* item : master.items) {
            save.availableItemIDList.insert(item->serialId);
            auto* owned = new UsableItem();
            owned->itemID = item->serialId;
            owned->count = 3;
            save.usableItems.push_back(owned);
        }
        std::vector<GameObject*> standing;
        for (GameDustData* dust : master.dusts) standing.push_back(dust);
        for (EnemyData* enemy : master.enemies) standing.push_back(enemy);
        for (FamilyCharaData* chara : master.familyCharas) standing.push_back(chara);
        for (int area = 0; area < kAreas; ++area) {
            auto* stage = new FieldStageData();
            stage->id = std::to_string(area + 1);
            stage->areaName = "東京都渋谷区" + std::to_string(area);
            for (int n = 0; n < kObjectsPerArea; ++n) {
                auto* object = new FieldObjData();
                object->id = n + 1;
                object->gameObject = standing[(area * kObjectsPerArea + n) % standing.size()];
                object->posx = 40 + n * 64;
                object->posy = 270 + area % 9 * 64;
                object->dispCountMax = 100;
                stage->Objs.push_back(object);
            }
            for (int n = 0; n < kDefeatedPerArea; ++n) {
                stage->DfEnemies.insert(
                    master.enemies[(area + n) % master.enemies.size()]->serialId);
            }
            save.stageList.push_back(stage);
            save.getAreaCleanRateDataByAreaName(stage->areaName)->cleanRate = area * 5 % 1001;
        }
        file = engine::SettingsStore::fileTextOf({{kStoreKey, save.convertToJsonString()}});
    }

    MainData master;
    SaveData save;
    // The store file holding the state's save text.
    std::string file;
};

LargeState& largeState() {
    static LargeState state;
    return state;
}

// Ours: the whole state to its save text and into the store file's text, then, as the next
// launch does, the file read back and the save text loaded into a new save data.
void oursRoundTrip(LargeState& state) {
    const std::string file =
        engine::SettingsStore::fileTextOf({{kStoreKey, state.save.convertToJsonString()}});
    std::map<std::string, std::string> stored;
    engine::JsonStringMembers::read(file, stored);
    SaveData loaded(&state.master);
    loaded.loadFromText(stored[kStoreKey]);
    benchmark::DoNotOptimize(loaded.stageList.data());
}

bool holdsJson(const rapidjson::Value& text) {
    return text.GetStringLength() > 0 && (text.GetString()[0] == '[' || text.GetString()[0] == '{');
}

// Every number in `value` as the integer it stands for, summed so that none is left unread.
int64_t sumOfNumbers(const rapidjson::Value& value) {
    if (value.IsInt64()) return value.GetInt64();
    if (value.IsNumber()) return static_cast<int64_t>(value.GetDouble());
    int64_t sum = 0;
    if (value.IsArray()) {
        for (const auto& element : value.GetArray()) sum += sumOfNumbers(element);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) sum += sumOfNumbers(member.value);
    }
    return sum;
}

// Raw: RapidJSON parses the store file, the save text in it and every record text inside
// that into documents, turning the save text's number texts and the records' numbers into
// integers (a number text also written back to see that it reads exactly, as the game
// checks); then it writes the record documents back into texts, the save text around them
// and the file around that, with no game logic in between.
void rawRoundTrip(const std::string& file) {
    rapidjson::Document store;
    store.Parse<kParseFlags>(file.data(), file.size());
    const rapidjson::Value& saveText = store[kStoreKey];
    rapidjson::Document outer;
    outer.Parse<kParseFlags>(saveText.GetString(), saveText.GetStringLength());
    std::vector<rapidjson::Document> inner;
    inner.reserve(outer.MemberCount());
    int64_t numbers = 0;
    for (const auto& member : outer.GetObject()) {
        if (!holdsJson(member.value)) {
            const char* text = member.value.GetString();
            const int64_t number = std::strtoll(text, nullptr, 10);
            numbers += number + (std::to_string(number) == text ? 1 : 0);
            continue;
        }
        inner.emplace_back();
        inner.back().Parse<kParseFlags>(member.value.GetString(), member.value.GetStringLength());
        numbers += sumOfNumbers(inner.back());
    }

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    rapidjson::StringBuffer innerBuffer;
    auto parsed = inner.begin();
    writer.StartObject();
    for (const auto& member : outer.GetObject()) {
        writer.Key(member.name.GetString(), member.name.GetStringLength());
        if (!holdsJson(member.value)) {
            writer.String(member.value.GetString(), member.value.GetStringLength());
            continue;
        }
        innerBuffer.Clear();
        rapidjson::Writer<rapidjson::StringBuffer> innerWriter(innerBuffer);
        (parsed++)->Accept(innerWriter);
        writer.String(innerBuffer.GetString(),
                      static_cast<rapidjson::SizeType>(innerBuffer.GetSize()));
    }
    writer.EndObject();
    rapidjson::StringBuffer fileBuffer;
    rapidjson::Writer<rapidjson::StringBuffer> fileWriter(fileBuffer);
    fileWriter.StartObject();
    fileWriter.Key(kStoreKey);
    fileWriter.String(buffer.GetString(), static_cast<rapidjson::SizeType>(buffer.GetSize()));
    fileWriter.EndObject();
    benchmark::DoNotOptimize(fileBuffer.GetString());
    benchmark::DoNotOptimize(numbers);
}

void SaveDataRoundTrip(benchmark::State& run) {
    LargeState& state = largeState();
    for (auto _ : run) oursRoundTrip(state);
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * state.file.size()));
}
BENCHMARK(SaveDataRoundTrip)->Unit(benchmark::kMillisecond);

void RawRapidJsonRoundTrip(benchmark::State& run) {
    LargeState& state = largeState();
    for (auto _ : run) rawRoundTrip(state.file);
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * state.file.size()));
}
BENCHMARK(RawRapidJsonRoundTrip)->Unit(benchmark::kMillisecond);

// Both round trips alternate in one loop, so that the ratio compares like with like.
void SaveDataRoundTripVsRaw(benchmark::State& run) {
    using Clock = std::chrono::steady_clock;
    LargeState& state = largeState();
    Clock::duration ours{};
    Clock::duration raw{};
    for (auto _ : run) {
        const Clock::time_point start = Clock::now();
        rawRoundTrip(state.file);
        const Clock::time_point middle = Clock::now();
        oursRoundTrip(state);
        ours += Clock::now() - middle;
        raw += middle - start;
    }
    const double iterations = static_cast<double>(run.iterations());
    run.counters["ours_ms"] = std::chrono::duration<double, std::milli>(ours).count() / iterations;
    run.counters["raw_ms"] = std::chrono::duration<double, std::milli>(raw).count() / iterations;
    run.counters["ratio"] =
        std::chrono::duration<double>(ours).count() / std::chrono::duration<double>(raw).count();
    run.counters["file_kB"] = static_cast<double>(state.file.size()) / 1000;
}
BENCHMARK(SaveDataRoundTripVsRaw)->Unit(benchmark::kMillisecond);

}  // namespace
