#pragma once

// The host's rewarded video ads (maio). The end of a video goes to the running scene if it is a
// MaioAdNativeBridgeDelegate.
class MaioAdNativeBridge {
  public:
    static bool isAvailableMaioAd();
    // Whether a video started.
    static bool showMaioAd();

    // The host's report that the video ended.
    static void finishMaioAd();
};
