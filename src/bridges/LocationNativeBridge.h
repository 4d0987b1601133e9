#pragma once

#include <string>

// Asks the host for the area the device is in; the host answers later with the area name or an
// error, which goes to the running scene if it is a LocationNativeBridgeDelegate.
class LocationNativeBridge {
  public:
    static void getCurrentLocation();

    // The host's answers.
    static void getCurrentLocationResult(const std::string& areaName);
    // The code is not passed on: the scene learns of the failure as an empty area name.
    static void getCurrentLocationResultError(int errorCode);
};
