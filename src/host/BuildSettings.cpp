/*
 * Takes the server's base URL from the current launch options.
 */
#include "host/BuildSettings.h"

#include "host/LaunchOptions.h"

std::string BuildSettings::serverBaseUrl() {
    return LaunchOptions::current().server.value_or(std::string());
}
