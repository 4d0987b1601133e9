#pragma once

class DesktopHost;
class GameWindow;
class SessionRecorder;

// The desktop's stand-in for turning the phone: the arrow keys held down turn the heading the
// host's gyro reports, the mouse wheel turns it by notches. Each change of the controls is
// told to the recorder, when there is one, as the host command that replays it.
class DesktopControls {
  public:
    // `recorder` may be nullptr; all three must outlive the window's run.
    static void attach(GameWindow& window, DesktopHost& host, SessionRecorder* recorder);
};
