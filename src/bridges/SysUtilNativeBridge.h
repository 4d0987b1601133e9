#pragma once

#include <string>

// The app's version name and the screen-fit query, from the host.
class SysUtilNativeBridge {
  public:
    // Empty when the host cannot tell.
    static std::string getVersionNo();
    // Whether the screen fits the design size; decides how the banner ad is laid out.
    static bool isScreenFit();
};
