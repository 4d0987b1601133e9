/*
 * Passes the device's language code to the shared string table, or "en" when no Application
 * exists. The code matters only while the table is still empty.
 */
#include "util/LocalizedString.h"

#include "engine/core/Application.h"
#include "util/LocalizedStringTable.h"

const char* LocalizedString(const char* key, const char* fallback) {
    const engine::Application* app = engine::Application::getInstance();
    static const std::string kDefaultLanguage = "en";
    const std::string& language = app != nullptr ? app->getCurrentLanguageCode() : kDefaultLanguage;
    return LocalizedStringTable::getInstance().lookup(key, fallback, language);
}
