#include "host/web/WebHost.h"

#include "host/web/WebPage.h"

WebHost::WebHost(Settings settings, std::ostream& console)
    : DesktopHost(std::move(settings), console) {
    setBrowserOpener([](const std::string& url) { WebPage::openAddress(url); });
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
