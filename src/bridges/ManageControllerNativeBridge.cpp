/*
 * Both calls pass straight to the current host activity and do nothing when there is none.
 */
#include "bridges/ManageControllerNativeBridge.h"

#include "bridges/HostActivity.h"

void ManageControllerNativeBridge::changeToGameViewController() {
    if (HostActivity* host = HostActivity::current()) host->changeToGameViewController();
}

void ManageControllerNativeBridge::changeToDefaultViewController() {
    if (HostActivity* host = HostActivity::current()) host->changeToDefaultViewController();
}
