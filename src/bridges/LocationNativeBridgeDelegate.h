#pragma once

#include <string>

// Receives the host's answer to a location request; an empty area name means the location
// could not be found.
class LocationNativeBridgeDelegate {
  public:
    virtual ~LocationNativeBridgeDelegate() = default;
    virtual void LocationNativeBridgeGetCurrentLocationResult(const std::string& areaName) {
        (void)areaName;
    }
};
