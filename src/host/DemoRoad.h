#pragma once

#include <cstdint>
#include <string>

#include "host/LaunchOptions.h"

// The road the demo plays: a new player's first session, from the title through the stories,
// the dust game, two battles, the shop, both collection screens and the next day. Its script
// is docs/road.txt, shipped with the assets (as demo/road.txt, through the asset manifest) so
// that the program finds it beside itself without the source tree. It always plays the same:
// one seed, one start time, one area; in Japanese unless another language is asked for (the
// road plays the same in English).
class DemoRoad {
  public:
    static constexpr const char* kScriptAsset = "demo/road.txt";
    static constexpr uint64_t kSeed = 7;
    static constexpr int64_t kStartTime = 1767225600;  // 2026-01-01 00:00 UTC
    static constexpr const char* kArea = "渋谷区";
    static constexpr const char* kLanguage = "ja";

    // `given`'s renderer, gallery and language (none: the road's own), with the road's script
    // (in `assetsDir`), seed, start time and area, and `dataDir`.
    static LaunchOptions optionsFor(const LaunchOptions& given, const std::string& assetsDir,
                                    const std::string& dataDir);
};
