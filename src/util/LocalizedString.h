#pragma once

// The player's text for `key` in the device language, or `fallback` when there is none.
// The text stays valid for the rest of the run.
const char* LocalizedString(const char* key, const char* fallback);
