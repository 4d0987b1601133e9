/*
 * Adds the browser's part to the desktop host: most overrides let the base class do its work, then
 * pass the result on to the page. Camera and location requests return at once, and their answers
 * arrive later through cameraShowing() and located().
 */
#include "host/web/WebHost.h"

#include "bridges/HostNativeMethods.h"
#include "engine/core/Director.h"
#include "host/web/WebPage.h"

WebHost::WebHost(Settings settings, std::ostream& console)
    : DesktopHost(std::move(settings), console) {
    setBrowserOpener([](const std::string& url) { WebPage::openAddress(url); });
}

std::optional<bool> WebHost::startGyroSystem(int rate) {
    heading_.settle();
    return DesktopHost::startGyroSystem(rate);
}

bool WebHost::getCurrentLocation() {
    // The page's address named the area: the browser is not asked.
    if (hasConfiguredArea()) return DesktopHost::getCurrentLocation();
    // True means only that the question was put; the place or the error follows through located().
    WebPage::locate();
    return true;
}

void WebHost::located(const std::string& area) {
    // The browser answers between frames: the game hears it at the start of the next one.
    engine::Director::getInstance().performInMainThread([area] {
        if (area.empty()) {
            host_native::getCurrentLocationResultError(kLocationUnavailable);
        } else {
            host_native::getCurrentLocationResult(area);
        }
    });
}

bool WebHost::changeToGameViewController() {
    DesktopHost::changeToGameViewController();
    WebPage::showCamera(true);
    return true;
}

bool WebHost::changeToDefaultViewController() {
    DesktopHost::changeToDefaultViewController();
    WebPage::showCamera(false);
    return true;
}

void WebHost::setPageHidden(bool hidden) {
    // Coming back to a screen other than the game view leaves the camera off.
    WebPage::showCamera(!hidden && isInGameView());
}

std::optional<bool> WebHost::tweet(const std::string& message, const std::string& image) {
    std::optional<bool> taken = DesktopHost::tweet(message, image);
    // Shared only when the base answers true; both false and no value keep the post from the page.
    if (taken.value_or(false)) WebPage::share(message, image);
    return taken;
}

std::optional<bool> WebHost::postToLineForText(const std::string& text) {
    std::optional<bool> taken = DesktopHost::postToLineForText(text);
    if (taken.value_or(false)) WebPage::share(text, "");
    return taken;
}

void WebHost::orientationRead(double compassDegrees, double alphaDegrees, bool absolute) {
    heading_.read(compassDegrees, alphaDegrees, absolute);
}

void WebHost::turnForFrame(float dt) {
    // Once a reading exists the base's turning is skipped, and only the heading is replaced: the x
    // and y values are written back as they were.
    if (!heading_.hasReading()) {
        DesktopHost::turnForFrame(dt);
        return;
    }
    heading_.step(dt);
    setGyroValues(gyroX(), gyroY(), heading_.heading());
}
