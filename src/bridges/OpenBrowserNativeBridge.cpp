/*
 * Passes a URL to the host, ignoring a null URL or missing host.
 */
#include "bridges/OpenBrowserNativeBridge.h"

#include "bridges/HostActivity.h"

void OpenBrowserNativeBridge::openURL(const char* url) {
    HostActivity* host = HostActivity::current();
    if (host != nullptr && url != nullptr) host->openURL(url);
}
