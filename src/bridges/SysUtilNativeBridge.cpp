/*
 * Each query asks the current host and falls back to an empty string or false, both when there is
 * no host and when the host's answer is empty.
 */
#include "bridges/SysUtilNativeBridge.h"

#include "bridges/HostActivity.h"

std::string SysUtilNativeBridge::getVersionNo() {
    HostActivity* host = HostActivity::current();
    return host != nullptr ? host->getVersionNo().value_or(std::string()) : std::string();
}

bool SysUtilNativeBridge::isScreenFit() {
    HostActivity* host = HostActivity::current();
    return host != nullptr && host->isScreenFit().value_or(false);
}

bool SysUtilNativeBridge::hasDesktopControls() {
    HostActivity* host = HostActivity::current();
    return host != nullptr && host->hasDesktopControls().value_or(false);
}
