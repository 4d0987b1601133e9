/*
 * Overwrites, in a copy of the given options, what must not vary between runs; fields not set here
 * pass through, and a language already chosen wins.
 */
#include "host/DemoRoad.h"

LaunchOptions DemoRoad::optionsFor(const LaunchOptions& given, const std::string& assetsDir,
                                   const std::string& dataDir) {
    LaunchOptions options = given;
    options.assetsDir = assetsDir;
    options.scriptPath = assetsDir + "/" + kScriptAsset;
    options.dataDir = dataDir;
    options.seed = kSeed;
    options.startTime = kStartTime;
    options.area = kArea;
    if (options.lang.empty()) options.lang = kLanguage;
    return options;
}
