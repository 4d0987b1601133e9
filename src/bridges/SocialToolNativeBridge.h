#pragma once

#include <string>

// Posts through the host to Twitter and LINE. A post that went through is reported later to the
// running scene if it is a SocialToolNativeBridgeDelegate.
class SocialToolNativeBridge {
  public:
    // The host gets the text and the link on two lines, and the image path. Whether posting
    // started.
    static bool tweet(const std::string& text, const std::string& url, const std::string& image);
    static bool postToLINE(const std::string& text);

    // The host's reports; the argument is not used.
    static void tweetSuccess(int);
    static void fbSuccess(int);
    static void LINESuccess(int);
};
