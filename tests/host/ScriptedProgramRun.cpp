/*
 * Plays scripts on the game program, headless, with a fixed seed and start time, and reads back
 * the save it leaves. The constructor makes the data folder and loads the master data that reading
 * a save needs. A script prepared by copyScript is handed to run or runWithoutArea, and
 * storedPlayer then loads the result. Successive runs of one object share the data folder, so a
 * later run starts from the save of the one before.
 */
#include "host/ScriptedProgramRun.h"

#include <filesystem>
#include <fstream>

#include "data/ObjectLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "host/GameProgram.h"

ScriptedProgramRun::ScriptedProgramRun() : dataDir_(dir_.file("data")) {
    std::filesystem::create_directories(dataDir_);
    master_.init(640, 1136);
    ObjectLoader::loadMainData(&master_);
}

int ScriptedProgramRun::run(const std::string& script, std::string& output) const {
    return runGameProgram(std::string("--headless --seed 7 --start-time 1767225600 --area ") +
                              kArea + " --data-dir " + dataDir_ + " --script " + script,
                          output);
}

int ScriptedProgramRun::runWithoutArea(const std::string& script, std::string& output) const {
    return runGameProgram("--headless --seed 7 --start-time 1767225600 --data-dir " + dataDir_ +
                              " --script " + script,
                          output);
}

std::string ScriptedProgramRun::copyScript(const std::string& sourceScript, const std::string& name,
                                           const std::string& stopAt,
                                           const std::string& ending) const {
    std::istringstream in(sourceScriptWithoutScreenshots(sourceScript));
    const std::string copy = dir_.file(name);
    std::ofstream out(copy);
    for (std::string line; std::getline(in, line);) {
        // The line must match whole, and is itself left out; a stopAt that never occurs leaves the
        // script complete.
        if (!stopAt.empty() && line == stopAt) break;
        out << line << "\n";
    }
    // Written as given, so an ending of several commands brings its own line breaks.
    out << ending;
    return copy;
}

std::unique_ptr<SaveData> ScriptedProgramRun::storedPlayer() const {
    // The shared store is kept while its folder stays the same: a run since the last read
    // wrote another file, which a look at another folder first makes it read afresh.
    engine::FileUtils::getInstance().setWritablePath(dir_.path().string());
    engine::SettingsStore::getInstance();
    engine::FileUtils::getInstance().setWritablePath(dataDir_);
    auto stored = std::make_unique<SaveData>(&master_);
    if (!stored->load()) return nullptr;
    return stored;
}
