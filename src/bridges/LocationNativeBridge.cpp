/*
 * Requests go out to the current host activity, and its answers come back in through
 * forwardToRunningScene. A request made while there is no host is dropped silently, so no answer
 * follows from it.
 */
#include "bridges/LocationNativeBridge.h"

#include "bridges/HostActivity.h"
#include "bridges/LocationNativeBridgeDelegate.h"
#include "bridges/RunningSceneDelegate.h"

void LocationNativeBridge::getCurrentLocation() {
    if (HostActivity* host = HostActivity::current()) host->getCurrentLocation();
}

void LocationNativeBridge::getCurrentLocationResult(const std::string& areaName) {
    forwardToRunningScene<LocationNativeBridgeDelegate>([&](LocationNativeBridgeDelegate& scene) {
        scene.LocationNativeBridgeGetCurrentLocationResult(areaName);
    });
}

void LocationNativeBridge::getCurrentLocationResultError(int) {
    getCurrentLocationResult(std::string());
}
