#pragma once

// Told when a post the host made went through.
class SocialToolNativeBridgeDelegate {
  public:
    virtual ~SocialToolNativeBridgeDelegate() = default;
    virtual void SocialToolNativeBridgeTweetSuccess() {}
    virtual void SocialToolNativeBridgeFbSuccess() {}
    virtual void SocialToolNativeBridgeLINESuccess() {}
    virtual void SocialToolNativeBridgeDefaultError() {}
};
