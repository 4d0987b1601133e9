/*
 * Without a host, or when the host gives an empty result, both queries return false, so a caller
 * cannot tell that from a plain no. The finish report travels the other way, from host to scene.
 */
#include "bridges/MaioAdNativeBridge.h"

#include "bridges/HostActivity.h"
#include "bridges/MaioAdNativeBridgeDelegate.h"
#include "bridges/RunningSceneDelegate.h"

bool MaioAdNativeBridge::isAvailableMaioAd() {
    HostActivity* host = HostActivity::current();
    return host != nullptr && host->isAvailableMaioAd().value_or(false);
}

bool MaioAdNativeBridge::showMaioAd() {
    HostActivity* host = HostActivity::current();
    return host != nullptr && host->showMaioAds().value_or(false);
}

void MaioAdNativeBridge::finishMaioAd() {
    forwardToRunningScene<MaioAdNativeBridgeDelegate>(
        [](MaioAdNativeBridgeDelegate& scene) { scene.MaioAdNativeBridgeDelegateFinishAdMovie(); });
}
