/*
 * Has each settings write start a copy to the browser's storage, and remembers how the last
 * finished copy went.
 */
#include "host/web/WebStorage.h"

#include <iostream>

#include "engine/platform/SettingsStore.h"
#include "host/web/WebPage.h"

namespace {

// The browser's reason the copies so far did not last; empty when they did.
std::string& lastRefusal() {
    static std::string refusal;
    return refusal;
}

}  // namespace

void WebStorage::install() {
    engine::SettingsStore::setWriteListener([](const std::string&) {
        WebPage::persist();
        // The copy just started has not answered yet, so a write reports the outcome of an earlier
        // one.
        return lastRefusal().empty() ? std::string()
                                     : "the browser did not keep it: " + lastRefusal();
    });
}

void WebStorage::persisted(const std::string& error) {
    if (!error.empty() && lastRefusal() != error) {
        std::cerr << "mofuta: the browser did not keep the save (" << error
                  << "); it will try again at the next save\n";
    }
    // Set after the comparison, so a repeated error prints once; a success clears it, and the same
    // error would print again.
    lastRefusal() = error;
}
