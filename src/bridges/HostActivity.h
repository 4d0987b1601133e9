#pragma once

#include <optional>
#include <string>

// The host activity's static methods, as the bridges call them. A host offers a method by
// overriding it; the defaults stand for a host that lacks the method: those without a result
// answer false ("not offered"), those with one answer nothing.
class HostActivity {
  public:
    virtual ~HostActivity() = default;

    // The host registered for this run, or nullptr when there is none (then every bridge
    // answers its "nothing" result). The host is not owned.
    static HostActivity* current() { return current_; }
    static void setCurrent(HostActivity* host) { current_ = host; }

    // "getCurrentLocation" ()V: the answer comes back later through the native methods.
    virtual bool getCurrentLocation() { return false; }
    // "startGyroSystem" (I)Z: whether the sensor started.
    virtual std::optional<bool> startGyroSystem(int) { return std::nullopt; }
    // "stopGyroSystem" ()V
    virtual bool stopGyroSystem() { return false; }
    // "isAvailableMaioAd" ()Z
    virtual std::optional<bool> isAvailableMaioAd() { return std::nullopt; }
    // "showMaioAds" ()Z: whether a video started; its end comes back later.
    virtual std::optional<bool> showMaioAds() { return std::nullopt; }
    // "changeToGameViewController" ()V, "changeToDefaultViewController" ()V
    virtual bool changeToGameViewController() { return false; }
    virtual bool changeToDefaultViewController() { return false; }
    // "openURL" (Ljava/lang/String;)V
    virtual bool openURL(const std::string&) { return false; }
    // "tweet" (Ljava/lang/String;Ljava/lang/String;)Z: the message and the image path;
    // whether posting started.
    virtual std::optional<bool> tweet(const std::string&, const std::string&) {
        return std::nullopt;
    }
    // "postToLineForText" (Ljava/lang/String;)Z: whether posting started.
    virtual std::optional<bool> postToLineForText(const std::string&) { return std::nullopt; }
    // "getVersionNo" ()Ljava/lang/String;
    virtual std::optional<std::string> getVersionNo() { return std::nullopt; }
    // "isScreenFit" ()Z
    virtual std::optional<bool> isScreenFit() { return std::nullopt; }
    // "hasDesktopControls" ()Z: whether the player has a mouse and keyboard (a desktop window)
    // rather than a phone's touch screen and sensors.
    virtual std::optional<bool> hasDesktopControls() { return std::nullopt; }

  private:
    static inline HostActivity* current_ = nullptr;
};
