#pragma once

#include <string>

// The page around the game, as the game's side sees it: the calls into the page's script
// (library_mofuta.js), each returning at once. What the page answers comes back through the
// exported functions of WebMain.cpp.
class WebPage {
  public:
    // Listens for the page being hidden, closed and shown again.
    static void listenForVisibility();
    // Sends the phone's orientation readings to mofuta_web_orientation, once the browser lets
    // it (asked at the first touch where it must be).
    static void listenForOrientation();
    // Makes the browser's back the game's back key (mofuta_web_back); leaves the page when the
    // game ends on it.
    static void listenForBack();
    // The first frame is drawn: the page takes its loading screen away and fetches the rest of
    // the game's files.
    static void firstFrameDrawn();
    // Copies the player's data folder to the browser's lasting storage, after what is already
    // being copied; the outcome comes back through mofuta_web_persisted.
    static void persist();
    // Opens a web address in a new tab, with no way back to this page.
    static void openAddress(const std::string& url);
    // Hands a post to the browser's share sheet (`imagePath`, when not empty, as a picture
    // file), or offers its files for download where the browser has none.
    static void share(const std::string& text, const std::string& imagePath);
    // Asks the browser where the phone is; the place's name (or "" for none) comes back
    // through mofuta_web_located.
    static void locate();
    // Starts the rear camera's picture behind the canvas (asking the player the first time), or
    // stops it; whether it shows comes back through mofuta_web_camera.
    static void showCamera(bool shown);
    // A stepped page's script ended with `status`.
    static void scriptFinished(int status);
};
