#pragma once

class DesktopHost;
class ScriptRunner;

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
};
