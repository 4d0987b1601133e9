#pragma once

// Starts and stops the host's gyro; while it runs, the host's values go to the running scene if
// it is a GyroSensorNativeBridgeDelegate.
class GyroSensorNativeBridge {
  public:
    // The argument's meaning is the host's (the game passes 10). False when the sensor did not
    // start or the host has no gyro.
    static bool startGyroSystem(int rate);
    static void stopGyroSystem();

    // The host's values.
    static void updateGyroParams(float x, float y, float z);
};
