#pragma once

// Opens an address in the host's browser.
class OpenBrowserNativeBridge {
  public:
    static void openURL(const char* url);
};
