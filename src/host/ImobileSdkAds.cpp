/*
 * Keeps one shared State for the whole program and appends a line of text to its call log for each
 * registration, show and test mode change. Showing a spot looks up what registration stored, so a
 * spot must be registered first, and with the matching kind.
 */
#include "host/ImobileSdkAds.h"

ImobileSdkAds::State& ImobileSdkAds::state() {
    static State shared;
    return shared;
}

void ImobileSdkAds::setTestMode(bool on) {
    state().testMode = on;
    state().calls.push_back(std::string("setTestMode ") + (on ? "1" : "0"));
}

void ImobileSdkAds::registerSpot(SpotKind kind, const std::string& publisherId,
                                 const std::string& mediaId, const std::string& spotId) {
    // Registering an id again overwrites its kind, so the latest registration decides which show()
    // accepts it.
    state().spots[spotId] = kind;
    state().calls.push_back(
        std::string(kind == SpotKind::Inline ? "registerSpotInline " : "registerSpotFullScreen ") +
        publisherId + " " + mediaId + " " + spotId);
}

void ImobileSdkAds::registerSpotInline(const std::string& publisherId, const std::string& mediaId,
                                       const std::string& spotId) {
    registerSpot(SpotKind::Inline, publisherId, mediaId, spotId);
}

void ImobileSdkAds::registerSpotFullScreen(const std::string& publisherId,
                                           const std::string& mediaId, const std::string& spotId) {
    registerSpot(SpotKind::FullScreen, publisherId, mediaId, spotId);
}

void ImobileSdkAds::record(const std::string& call, const std::string& spotId, SpotKind kind) {
    auto spot = state().spots.find(spotId);
    // The kind must match too: a spot registered inline but shown through the full-screen show()
    // is logged as "show ID refused".
    bool registered = spot != state().spots.end() && spot->second == kind;
    state().calls.push_back(call + (registered ? "" : " refused"));
}

void ImobileSdkAds::show(const std::string& spotId, int adType, int horizontalAlignment,
                         int verticalAlignment, bool sizeAdjust) {
    record("show " + spotId + " " + std::to_string(adType) + " " +
               std::to_string(horizontalAlignment) + " " + std::to_string(verticalAlignment) + " " +
               (sizeAdjust ? "1" : "0"),
           spotId, SpotKind::Inline);
}

void ImobileSdkAds::show(const std::string& spotId) {
    record("show " + spotId, spotId, SpotKind::FullScreen);
}
