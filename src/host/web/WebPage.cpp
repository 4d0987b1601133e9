/*
 * Forwards each call to a C function that the page's script implements, turning strings into C
 * pointers and flags into ints. It keeps no state and returns no outcome to the caller.
 */
#include "host/web/WebPage.h"

extern "C" {
void mofuta_page_listen_for_visibility();
void mofuta_page_listen_for_orientation();
void mofuta_page_listen_for_back();
void mofuta_page_first_frame_drawn();
void mofuta_page_persist();
void mofuta_page_open_address(const char* url);
void mofuta_page_share(const char* text, const char* imagePath);
void mofuta_page_script_finished(int status);
void mofuta_page_locate();
void mofuta_page_show_camera(int shown);
}

void WebPage::listenForVisibility() {
    mofuta_page_listen_for_visibility();
}

void WebPage::listenForOrientation() {
    mofuta_page_listen_for_orientation();
}

void WebPage::listenForBack() {
    mofuta_page_listen_for_back();
}

void WebPage::firstFrameDrawn() {
    mofuta_page_first_frame_drawn();
}

void WebPage::persist() {
    mofuta_page_persist();
}

void WebPage::openAddress(const std::string& url) {
    // The pointer is good only while the caller's string lives, so the script must read it before
    // returning.
    mofuta_page_open_address(url.c_str());
}

void WebPage::share(const std::string& text, const std::string& imagePath) {
    // Without a picture the path arrives as a pointer to an empty string, not as null.
    mofuta_page_share(text.c_str(), imagePath.c_str());
}

void WebPage::locate() {
    mofuta_page_locate();
}

void WebPage::showCamera(bool shown) {
    mofuta_page_show_camera(shown ? 1 : 0);
}

void WebPage::scriptFinished(int status) {
    mofuta_page_script_finished(status);
}
