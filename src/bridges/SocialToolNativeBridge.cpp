/*
 * Posts go out through the current host and return whether they started. Success reports come back
 * separately and go to whichever scene is running by then, which need not be the one that posted.
 */
#include "bridges/SocialToolNativeBridge.h"

#include <iostream>

#include "bridges/HostActivity.h"
#include "bridges/RunningSceneDelegate.h"
#include "bridges/SocialToolNativeBridgeDelegate.h"

bool SocialToolNativeBridge::tweet(const std::string& text, const std::string& url,
                                   const std::string& image) {
    HostActivity* host = HostActivity::current();
    // The line break is added even when url is empty, so the text then ends with one.
    return host != nullptr && host->tweet(text + "\n" + url, image).value_or(false);
}

bool SocialToolNativeBridge::postToLINE(const std::string& text) {
    HostActivity* host = HostActivity::current();
    // Empty means either no host or a host without an answer. Only that is logged; a plain false
    // from the host is returned without a message.
    std::optional<bool> started = host != nullptr ? host->postToLineForText(text) : std::nullopt;
    if (!started) std::clog << "mofuta: the host cannot post to LINE\n";
    return started.value_or(false);
}

void SocialToolNativeBridge::tweetSuccess(int) {
    forwardToRunningScene<SocialToolNativeBridgeDelegate>(
        [](SocialToolNativeBridgeDelegate& scene) { scene.SocialToolNativeBridgeTweetSuccess(); });
}

void SocialToolNativeBridge::fbSuccess(int) {
    forwardToRunningScene<SocialToolNativeBridgeDelegate>(
        [](SocialToolNativeBridgeDelegate& scene) { scene.SocialToolNativeBridgeFbSuccess(); });
}

void SocialToolNativeBridge::LINESuccess(int) {
    forwardToRunningScene<SocialToolNativeBridgeDelegate>(
        [](SocialToolNativeBridgeDelegate& scene) { scene.SocialToolNativeBridgeLINESuccess(); });
}
