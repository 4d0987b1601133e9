#include "host/web/WebStorage.h"

#include <iostream>

#include "engine/platform/SettingsStore.h"
#include "host/web/WebPage.h"

namespace {

std::string& lastRefusal() {
    static std::string refusal;
    return refusal;
}

}  // namespace

void WebStorage::install() {
    engine::SettingsStore::setWriteListener([](const std::string&) {
        WebPage::persist();
        return lastRefusal();
    });
}

void WebStorage::persisted(const std::string& error) {
    if (!error.empty() && lastRefusal() != error) {
        std::cerr << "mofuta: the browser did not keep the save (" << error
                  << "); it will try again at the next save\n";
    }
    lastRefusal() = error.empty() ? std::string() : "the browser did not keep it: " + error;
}
