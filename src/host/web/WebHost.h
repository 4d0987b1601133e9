#pragma once

#include <ostream>
#include <string>

#include "host/DesktopHost.h"
#include "host/DeviceHeading.h"

// The host activity in a page: it answers as the desktop's host does (the area named in the
// address or on the title, the posts kept in the outbox folder of the player's data), and
// besides hands each post to the browser: its share sheet where it has one (the text, and the
// captured picture as a file), else the post's files offered for download. Web addresses open
// in a new tab. Without an area in the page's address, the phone's position names it (the
// browser's geolocation and the page's table of places), or the location error answers as on
// a phone that cannot say. The heading is the phone's, from the page's orientation events,
// once one has come; until then (a desktop, a refused sensor) the arrow keys and the wheel
// turn it.
class WebHost : public DesktopHost {
  public:
    WebHost(Settings settings, std::ostream& console);

    bool getCurrentLocation() override;
    // The play screens show the phone's rear camera behind them where the browser has one and
    // the player allows it (asked at the first); the other screens stop it.
    bool changeToGameViewController() override;
    bool changeToDefaultViewController() override;
    // The page went to the background (the camera stops) or came back (it starts again on a
    // play screen).
    void setPageHidden(bool hidden);
    // The browser's camera picture shows behind the canvas now, or no longer.
    void cameraShowing(bool showing) { cameraShowing_ = showing; }
    bool isCameraShowing() const { return cameraShowing_; }
    // The browser's answer to the last question of where the phone is: a place's name, or
    // empty for none.
    void located(const std::string& area);

    std::optional<bool> startGyroSystem(int rate) override;
    std::optional<bool> tweet(const std::string& message, const std::string& image) override;
    std::optional<bool> postToLineForText(const std::string& text) override;

    // One orientation event of the page's (DeviceHeading::read).
    void orientationRead(double compassDegrees, double alphaDegrees, bool absolute);
    const DeviceHeading& deviceHeading() const { return heading_; }

  protected:
    void turnForFrame(float dt) override;

  private:
    DeviceHeading heading_;
    bool cameraShowing_ = false;
};
