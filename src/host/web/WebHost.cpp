#include "host/web/WebHost.h"

#include "host/web/WebPage.h"

WebHost::WebHost(Settings settings, std::ostream& console)
    : DesktopHost(std::move(settings), console) {
    setBrowserOpener([](const std::string& url) { WebPage::openAddress(url); });
}

std::optional<bool> WebHost::startGyroSystem(int rate) {
    heading_.settle();
    return DesktopHost::startGyroSystem(rate);
}

std::optional<bool> WebHost::tweet(const std::string& message, const std::string& image) {
    std::optional<bool> taken = DesktopHost::tweet(message, image);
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
    if (!heading_.hasReading()) {
        DesktopHost::turnForFrame(dt);
        return;
    }
    heading_.step(dt);
    setGyroValues(gyroX(), gyroY(), heading_.heading());
}
