#pragma once

#include <string>

// The player's data in a page lives in the page's file system, which the browser forgets: after
// every write of the settings store the page copies the folder to IndexedDB (one transaction:
// a reload at any moment finds the last complete copy). A copy the browser refused (storage
// full, a private window) makes the next save fail with the browser's reason, so the game says
// it as it says a full disk, and tries again at the save after.
class WebStorage {
  public:
    // From now on every write is copied.
    static void install();
    // The page's answer for the copies so far: empty when they lasted, else why not.
    static void persisted(const std::string& error);
};
