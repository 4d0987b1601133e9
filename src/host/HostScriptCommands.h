#pragma once

class DesktopHost;
class ScriptRunner;
class SettingsPanel;

// The headless script's commands for what the host reports, each arriving as the host's native
// call would:
//   area NAME          the location result NAME, at once, asked for or not
//   area-error CODE    the location error CODE (a whole number)
//   gyro X Y Z         the gyro values from now on (and once at once)
//   ad-finished        the video ad ended (a video still showing ends now)
//   tweet-success, line-success, fb-success
//   banner-tap, interstitial-tap
class HostScriptCommands {
  public:
    static void registerWith(ScriptRunner& script, DesktopHost& host);
    // The window's settings, worked as its keys work them:
    //   settings           opens or closes the panel (F10)
    //   settings-key up|down|left|right|enter|erase|close   a key while it is open
    //   type TEXT          text typed into the town field
    //   compose TEXT       the input method's text in composition (empty: none)
    //   town-prompt        from now on the player is asked for their town, as in a window
    static void registerSettingsWith(ScriptRunner& script, DesktopHost& host, SettingsPanel& panel);
};
