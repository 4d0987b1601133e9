#pragma once

// The camera is always there for the play screens.
class CameraNativeBridge {
  public:
    static bool isCameraEnabled() { return true; }
};
