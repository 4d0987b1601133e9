#pragma once

#include <string>

// The native methods the host activity calls, each forwarding at once to its bridge. The host
// must call them on the main thread, as they reach the running scene directly.
namespace host_native {

void updateGyroParams(float x, float y, float z);
// Taps on the host's AdMob banner and interstitial, counted by the application.
void onTupBannerView();
void onTupInterstitialView();
// The host's text may be any bytes; the scene gets valid UTF-8 (a bad sequence becomes U+FFFD).
void getCurrentLocationResult(const std::string& hostText);
void getCurrentLocationResultError(int errorCode);
void finishMaioAd();
void tweetSuccess(int unused);
void fbSuccess(int unused);
void LINESuccess(int unused);

}  // namespace host_native
