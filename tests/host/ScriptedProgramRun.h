#pragma once

#include <memory>
#include <string>

#include "data/MainData.h"
#include "host/ScratchDirectory.h"
#include "save/SaveData.h"

// The game program itself, run headless on a script with a data directory of its own, and the
// save data it left there read back afterwards.
class ScriptedProgramRun {
  public:
    static constexpr const char* kArea = "渋谷区";

    ScriptedProgramRun();

    // Runs the program (seed 7, kArea, the clock from 2026-01-01 00:00 UTC) on `script` and
    // returns its exit status, with what it printed in `output`.
    int run(const std::string& script, std::string& output) const;
    // The same without --area: the location comes from the host's own service.
    int runWithoutArea(const std::string& script, std::string& output) const;
    // A script of the source tree (such as "docs/shop.txt") without its screenshot lines,
    // copied into the scratch directory as `name`, up to the line `stopAt` (the whole script
    // when empty), then `ending`; its path there.
    std::string copyScript(const std::string& sourceScript, const std::string& name,
                           const std::string& stopAt = "", const std::string& ending = "") const;
    // The save data the program left behind; null when there is none or it cannot be read.
    std::unique_ptr<SaveData> storedPlayer() const;

    const MainData& master() const { return master_; }
    // The data directory of the runs, with its trailing slash.
    std::string dataDir() const { return dataDir_ + "/"; }

  private:
    ScratchDirectory dir_;
    std::string dataDir_;
    MainData master_;
};
