#pragma once

#include <ostream>
#include <string>

#include "host/DesktopHost.h"

// The host activity in a page: it answers as the desktop's host does (the area named in the
// address or on the title, the heading turned by the arrow keys and the wheel, the posts kept
// in the outbox folder of the player's data), and besides hands each post to the browser: its
// share sheet where it has one (the text, and the captured picture as a file), else the
// post's files offered for download. Web addresses open in a new tab.
class WebHost : public DesktopHost {
  public:
    WebHost(Settings settings, std::ostream& console);

    std::optional<bool> tweet(const std::string& message, const std::string& image) override;
    std::optional<bool> postToLineForText(const std::string& text) override;
};
