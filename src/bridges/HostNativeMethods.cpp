/*
 * Entry points for the host, passing its events to the bridges or the application. Only the
 * location text is altered on the way: it is rebuilt sequence by sequence into valid UTF-8.
 */
#include "bridges/HostNativeMethods.h"

#include "app/GameApp.h"
#include "bridges/GyroSensorNativeBridge.h"
#include "bridges/LocationNativeBridge.h"
#include "bridges/MaioAdNativeBridge.h"
#include "bridges/SocialToolNativeBridge.h"

namespace host_native {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 when it is not one (overlong
// forms, surrogates and values past U+10FFFF included).
size_t utf8SequenceLength(const std::string& text, size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests below.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, F5 and above would pass U+10FFFF, and 80 to BF
    // never begin a sequence.
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // Also rejects a sequence cut off by the end of the text, before the loop reads its missing
    // bytes.
    if (length == 0 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    // Single bytes have returned already, so a second byte exists. E0 80 80 passes the loop but is
    // refused here, as 80 is below A0.
    unsigned char second = byte(i + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second > 0x9F) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;  // past U+10FFFF
    return length;
}

std::string toValidUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = utf8SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Skipping just one byte keeps a good character that follows a bad lead: E3 41 becomes
            // U+FFFD and then "A".
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

}  // namespace

void updateGyroParams(float x, float y, float z) {
    GyroSensorNativeBridge::updateGyroParams(x, y, z);
}

void onTupBannerView() {
    // A tap that arrives while there is no game application is dropped uncounted.
    if (GameApp* app = GameApp::getInstance()) app->onTupAdMobBanner();
}

void onTupInterstitialView() {
    if (GameApp* app = GameApp::getInstance()) app->onTupAdMobInterstitial();
}

void getCurrentLocationResult(const std::string& hostText) {
    LocationNativeBridge::getCurrentLocationResult(toValidUtf8(hostText));
}

void getCurrentLocationResultError(int errorCode) {
    LocationNativeBridge::getCurrentLocationResultError(errorCode);
}

void finishMaioAd() {
    MaioAdNativeBridge::finishMaioAd();
}

void tweetSuccess(int unused) {
    SocialToolNativeBridge::tweetSuccess(unused);
}

void fbSuccess(int unused) {
    SocialToolNativeBridge::fbSuccess(unused);
}

void LINESuccess(int unused) {
    SocialToolNativeBridge::LINESuccess(unused);
}

}  // namespace host_native
