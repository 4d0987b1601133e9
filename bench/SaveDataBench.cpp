// Saving and loading a large player state against RapidJSON parsing and writing the same
// document raw, both of its levels: the outer object of texts, and each text that holds JSON
// (the area, clean-rate and item lists and the id sets). SaveDataRoundTripVsRaw reports the
// ratio of the two, measured in one loop.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "save/DuvConverter.h"
#include "save/SaveData.h"

namespace {

constexpr int kAreas = 200;
constexpr int kObjectsPerArea = 10;
constexpr int kDefeatedPerArea = 12;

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
        document = save.convertToJsonString();
    }

    MainData master;
    SaveData save;
    std::string document;
};

LargeState& largeState() {
    static LargeState state;
    return state;
}

// Ours: the whole state to its stored text and back into a new save data.
void oursRoundTrip(LargeState& state) {
    std::string text = state.save.convertToJsonString();
    std::map<std::string, std::string> map;
    DuvConverter::toMapFromJson(text, map);
    SaveData loaded(&state.master);
    loaded.initSaveDataFromMap(map);
    benchmark::DoNotOptimize(loaded.stageList.data());
}

// Raw: RapidJSON parses the stored text and every JSON text inside it into documents, then
// writes the inner documents back into texts and the outer object around them, with no game
// logic in between.
void rawRoundTrip(const std::string& document) {
    rapidjson::Document outer;
    outer.Parse(document.data(), document.size());
    std::vector<rapidjson::Document> inner;
    inner.reserve(outer.MemberCount());
    for (const auto& member : outer.GetObject()) {
        const char* text = member.value.GetString();
        if (text[0] != '[' && text[0] != '{') continue;
        inner.emplace_back();
        inner.back().Parse(text, member.value.GetStringLength());
    }

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    rapidjson::StringBuffer innerBuffer;
    auto parsed = inner.begin();
    writer.StartObject();
    for (const auto& member : outer.GetObject()) {
        writer.Key(member.name.GetString(), member.name.GetStringLength());
        const char* text = member.value.GetString();
        if (text[0] != '[' && text[0] != '{') {
            writer.String(text, member.value.GetStringLength());
            continue;
        }
        innerBuffer.Clear();
        rapidjson::Writer<rapidjson::StringBuffer> innerWriter(innerBuffer);
        (parsed++)->Accept(innerWriter);
        writer.String(innerBuffer.GetString(),
                      static_cast<rapidjson::SizeType>(innerBuffer.GetSize()));
    }
    writer.EndObject();
    benchmark::DoNotOptimize(buffer.GetString());
}

void SaveDataRoundTrip(benchmark::State& run) {
    LargeState& state = largeState();
    for (auto _ : run) oursRoundTrip(state);
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * state.document.size()));
}
BENCHMARK(SaveDataRoundTrip)->Unit(benchmark::kMillisecond);

void RawRapidJsonRoundTrip(benchmark::State& run) {
    LargeState& state = largeState();
    for (auto _ : run) rawRoundTrip(state.document);
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * state.document.size()));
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
        rawRoundTrip(state.document);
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
    run.counters["document_kB"] = static_cast<double>(state.document.size()) / 1000;
}
BENCHMARK(SaveDataRoundTripVsRaw)->Unit(benchmark::kMillisecond);

}  // namespace
