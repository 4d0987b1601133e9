#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/ParticleDefinition.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Image.h"
#include "net/AppIdReply.h"
#include "net/DecoReply.h"
#include "net/HttpResponseAnalyzer.h"
#include "net/VersionCheckReply.h"
#include "save/AreaCleanRateData.h"
#include "save/DuvConverter.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/GamePosition.h"
#include "save/JsonText.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "util/LocalizedStringTable.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// The compiled-in tables, built once: stored field objects are resolved against them.
const MainData* masterData() {
    // Built on the first call and never deleted, so objects read against it can keep pointers into
    // it for the whole run.
    static const MainData* master = [] {
        auto* data = new MainData();
        data->init(640, 1136);
        ObjectLoader::loadMainData(data);
        return data;
    }();
    return master;
}

// What a save data read from `text` writes back, so that the two can be compared.
std::string writtenBack(const std::map<std::string, std::string>& map) {
    // A fresh object each time, so nothing from the first reading can hide a loss in the second.
    SaveData save(masterData());
    save.initSaveDataFromMap(map);
    return save.convertToJsonString();
}

std::string inRange(const char* what, int64_t value, int64_t low, int64_t high) {
    // Both ends are allowed: coins of exactly 0 or kMaxSyscoin pass.
    if (value >= low && value <= high) return "";
    return std::string(what) + " out of range: " + std::to_string(value);
}

// The stored text: whatever it holds, the save data read from it keeps its numbers in range
// and writes a text that reads back to the same text.
std::string saveText(std::string_view input) {
    std::map<std::string, std::string> map;
    // Text that is not a readable map is refused, which is a good outcome here.
    if (!DuvConverter::toMapFromJson(std::string(input), map)) return "";
    SaveData save(masterData());
    save.initSaveDataFromMap(map);
    if (std::string fault = inRange("coins", save.syscoinNum, 0, SaveData::kMaxSyscoin);
        !fault.empty())
        return fault;
    for (const AreaCleanRateData* area : save.cleanAreas) {
        if (std::string fault =
                inRange("clean rate", area->cleanRate, 0, AreaCleanRateData::kMaxCleanRate);
            !fault.empty())
            return fault;
    }
    // The first written text is the reference: it is read and written once more, and the two must
    // match to the byte. A value that is changed or dropped on each round shows up here, while a
    // repair made once, on the first reading, does not count as a fault.
    const std::string once = save.convertToJsonString();
    std::map<std::string, std::string> again;
    if (!DuvConverter::toMapFromJson(once, again)) return "the written save does not read back";
    if (writtenBack(again) != once) return "the written save reads back differently";
    return "";
}

// One of the save's list texts, read into a fresh save data as a stored save's is (bounded to
// what play makes, ids no table holds carried) and written back.
std::string listText(std::string_view input, const char* key) {
    const std::string once = writtenBack({{key, std::string(input)}});
    std::map<std::string, std::string> map;
    if (!DuvConverter::toMapFromJson(once, map))
        return std::string(key) + ": written save unreadable";
    if (writtenBack(map) != once) return std::string(key) + ": reads back differently";
    return "";
}

std::string stageList(std::string_view input) {
    return listText(input, "stageList");
}

std::string usableItems(std::string_view input) {
    return listText(input, "usableItems");
}

std::string cleanAreas(std::string_view input) {
    return listText(input, "cleanAreas");
}

std::string stringSet(std::string_view input) {
    return listText(input, "availableEnemies");
}

// A record's own text, read through the parsed tree as each record's reader takes it.
std::string recordTexts(std::string_view input) {
    picojson::value parsed;
    // The record readers take an object, so a bare number, string or array ends here.
    if (!JsonText::parse(std::string(input), parsed) || !parsed.is<picojson::object>()) return "";
    const picojson::object& object = parsed.get<picojson::object>();
    // The same object goes to every kind of record, so each reader also meets keys and types meant
    // for another.
    UsableItem item;
    item.initFromJsonData(object);
    AreaCleanRateData area;
    area.initFromJsonData(object);
    FieldObjData fieldObject;
    // Only read: the field object is not among the texts written back below.
    fieldObject.initFromJsonData(object, masterData());
    FieldStageData stage;
    stage.initFromJsonData(object, masterData());
    GamePosition position;
    position.initFromJsonData(object, masterData());
    // Each writes a text of its own kind that reads back.
    for (const std::string& text :
         {item.toSerialize(), area.toSerialize(), stage.toSerialize(), position.toSerialize()}) {
        picojson::value back;
        // Asks only that the text parses, not that it holds the same values as before.
        if (!JsonText::parse(text, back)) return "a record's own text does not read back: " + text;
    }
    return "";
}

// The settings file: the store reads it or moves it aside, and a write reads back.
std::string settingsStore(std::string_view input) {
    // The process id keeps fuzzers running side by side out of each other's folder; within one
    // process each call reuses the path.
    static const fs::path folder =
        fs::temp_directory_path() / ("mofuta-fuzz-settings-" + std::to_string(::getpid()));
    std::error_code ec;
    // The error_code form does not throw, so a leftover that cannot be removed does not end the
    // run here.
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const std::string path = (folder / "settings.json").string();
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the store opens the file; binary mode keeps them unchanged.
    std::ofstream(path, std::ios::binary)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
    std::string fault;
    {
        // The block ends this store's life before a second one opens the same path, so the value
        // is read back by a store that was never given it.
        engine::SettingsStore store(path);
        if (!store.setStringForKey("savedata", "written")) fault = "the store does not write";
    }
    // Skipped after a failed write, so that the first fault is the one reported.
    if (fault.empty() && engine::SettingsStore(path).getStringForKey("savedata") != "written")
        fault = "a written store does not read back";
    fs::remove_all(folder, ec);
    return fault;
}

std::string stringsTable(std::string_view input) {
    LocalizedStringTable table;
    // There is no result to judge: the target fails only if parsing throws or crashes.
    table.parse(std::string(input));
    return "";
}

// A server reply as each reader takes it: a clear answer or an error, nothing else.
std::string serverReply(std::string_view input) {
    const std::string text(input);
    // Each reader has its own try, so one that refuses the text does not keep the next from seeing
    // it. Only std::exception counts as a refusal; anything else thrown leaves the target.
    try {
        HttpResponseAnalyzer::ItemList list;
        HttpResponseAnalyzer::analyzeListResponse(text, list);
    } catch (const std::exception&) {
    }
    try {
        AppIdReply::read(text);
    } catch (const std::exception&) {
    }
    try {
        DecoReply::read(text);
    } catch (const std::exception&) {
    }
    try {
        const VersionCheckReply reply = VersionCheckReply::read(text);
        // The answer is dropped; the call is there to run the comparison on whatever version the
        // reply held.
        reply.isNewerThan("1.0.0");
    } catch (const std::exception&) {
    }
    return "";
}

std::string particleFile(std::string_view input) {
    engine::ParticleDefinition definition;
    std::string error;
    // A refused file is fine; only a definition that was accepted has its particle count checked.
    if (!engine::ParticleDefinition::parse(std::string(input), definition, error)) return "";
    return inRange("maxParticles", definition.maxParticles, 0,
                   engine::ParticleDefinition::kMaxParticles);
}

std::string picture(std::string_view input) {
    engine::Image* image = engine::Image::create();
    image->initWithImageData(reinterpret_cast<const unsigned char*>(input.data()), input.size());
    std::string fault;
    // Asked of the image itself, since the result of the call above is not used. A side of exactly
    // 8192 is still within the limit.
    if (image->isValid() && (image->getWidth() > 8192 || image->getHeight() > 8192))
        fault = "a picture over the size limit was decoded";
    // No frame loop runs here to empty the pool, so without this the pictures would pile up from
    // call to call. It comes last because image must not be used after it.
    engine::AutoreleasePool::getInstance().clear();
    return fault;
}

}  // namespace

// Each name is also a folder name under the corpus and regressions folders and part of a test
// name, so renaming a target means moving its files too.
const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"save_text", saveText},
        {"stage_list", stageList},
        {"usable_items", usableItems},
        {"clean_areas", cleanAreas},
        {"string_set", stringSet},
        {"record_texts", recordTexts},
        {"settings_store", settingsStore},
        {"strings_table", stringsTable},
        {"server_reply", serverReply},
        {"particle_file", particleFile},
        {"picture", picture},
    };
    return all;
}

const Target* findTarget(std::string_view name) {
    for (const Target& target : targets()) {
        // Points into the static table, so it stays valid for the whole run; an unknown name gives
        // null, which the caller must check.
        if (name == target.name) return &target;
    }
    return nullptr;
}

}  // namespace fuzz
