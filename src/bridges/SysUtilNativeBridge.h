#pragma once

#include <string>

// The app's version name, the screen-fit query and the kind of controls, from the host.
class SysUtilNativeBridge {
  public:
    // Empty when the host cannot tell.
    static std::string getVersionNo();
    // Whether the screen fits the design size; decides how the banner ad is laid out.
    static bool isScreenFit();
    // Whether the player plays with mouse and keyboard; false on a phone or when unknown.
    static bool hasDesktopControls();
};
