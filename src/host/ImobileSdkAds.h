#pragma once

#include <map>
#include <string>

#include "engine/base/BoundedLog.h"

// Stands in for the i-mobile advertising kit: it keeps the spots registered with it and writes
// down the latest calls, and shows nothing (no network, no picture).
class ImobileSdkAds {
  public:
    static void setTestMode(bool on);
    static void registerSpotInline(const std::string& publisherId, const std::string& mediaId,
                                   const std::string& spotId);
    static void registerSpotFullScreen(const std::string& publisherId, const std::string& mediaId,
                                       const std::string& spotId);
    // A banner spot: the ad type, horizontal and vertical alignment codes and whether it
    // adjusts its size to the screen, as the kit takes them.
    static void show(const std::string& spotId, int adType, int horizontalAlignment,
                     int verticalAlignment, bool sizeAdjust);
    // A full-screen spot.
    static void show(const std::string& spotId);

    static constexpr size_t kCallsKept = 256;

    // The latest calls (at most kCallsKept), one line each ("show banner-spot 1 0 2 1"); a
    // spot that was never registered is shown as "refused".
    static const engine::BoundedLog<std::string>& calls() { return state().calls; }
    static bool isTestMode() { return state().testMode; }
    // Forgets the spots and the calls (between runs).
    static void reset() { state() = State{}; }

  private:
    enum class SpotKind { Inline, FullScreen };
    struct State {
        bool testMode = false;
        std::map<std::string, SpotKind> spots;
        engine::BoundedLog<std::string> calls{kCallsKept};
    };
    static State& state();
    static void registerSpot(SpotKind kind, const std::string& publisherId,
                             const std::string& mediaId, const std::string& spotId);
    static void record(const std::string& call, const std::string& spotId, SpotKind kind);
};
