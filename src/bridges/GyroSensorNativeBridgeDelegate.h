#pragma once

// Receives the host's gyro values while the sensor runs; the third is the heading in radians.
class GyroSensorNativeBridgeDelegate {
  public:
    virtual ~GyroSensorNativeBridgeDelegate() = default;
    virtual void updateGyroParams(float x, float y, float z) {
        (void)x;
        (void)y;
        (void)z;
    }
};
