/*
 * Carries gyro commands out to the registered host and sensor values in to the running scene.
 */
#include "bridges/GyroSensorNativeBridge.h"

#include "bridges/GyroSensorNativeBridgeDelegate.h"
#include "bridges/HostActivity.h"
#include "bridges/RunningSceneDelegate.h"

bool GyroSensorNativeBridge::startGyroSystem(int rate) {
    HostActivity* host = HostActivity::current();
    // Without a host the call is skipped; a host lacking the method answers nullopt, which also
    // becomes false.
    return host != nullptr && host->startGyroSystem(rate).value_or(false);
}

void GyroSensorNativeBridge::stopGyroSystem() {
    if (HostActivity* host = HostActivity::current()) host->stopGyroSystem();
}

void GyroSensorNativeBridge::updateGyroParams(float x, float y, float z) {
    forwardToRunningScene<GyroSensorNativeBridgeDelegate>(
        [&](GyroSensorNativeBridgeDelegate& scene) { scene.updateGyroParams(x, y, z); });
}
