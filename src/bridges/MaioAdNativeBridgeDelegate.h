#pragma once

// Told when a video ad the host showed has finished.
class MaioAdNativeBridgeDelegate {
  public:
    virtual ~MaioAdNativeBridgeDelegate() = default;
    virtual void MaioAdNativeBridgeDelegateFinishAdMovie() {}
};
