#include "host/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/core/Director.h"
#include "engine/core/WallClock.h"
#include "host/DisplayOpenGl.h"

namespace {

// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr double kLongestFrameSeconds = 0.25;
// The window takes at most this share of the desktop.
constexpr float kDesktopShare = 0.9f;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value != nullptr && *value != '\0';
}

// The video drivers that show a window to someone: SDL's own list without the ones that draw
// nowhere (which SDL would otherwise fall back to, drawing for nobody) and without Wayland
// when there is no place to find its socket (it would only complain).
std::string displayDrivers() {
    // The names are joined by commas in SDL's own order, the form its driver hint takes. From x11,
    // wayland and dummy, with neither Wayland variable set, just "x11" is left.
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !isSet("WAYLAND_DISPLAY") && !isSet("XDG_RUNTIME_DIR")) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    return drivers;
}

// Starts SDL's video on a real display; one chosen by hand through SDL_VIDEODRIVER is taken
// as it is (the tests' offscreen windows).
bool initVideo(std::string& error) {
    // The hint has to be set before the call below, which is where SDL picks its driver.
    if (!isSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
    // With a display named, SDL's own reason says most; without one, the message points to the way
    // to run without a window.
    error = isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")
                ? std::string("cannot reach the display: ") + SDL_GetError()
                : "no display to open a window on (DISPLAY is not set); "
                  "--headless --script FILE runs without one";
    return false;
}

engine::Size windowSizeFor(const engine::Size& screen) {
    SDL_Rect usable;
    // When the desktop's size is unknown the window gets the full screen size asked for.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
    // One scale for both sides keeps the shape, and the 1 keeps the window from growing. A 640 by
    // 1000 screen on a usable 1920 by 1000 gets min(1, 2.7, 0.9), a window of 576 by 900.
    float scale = std::min(
        {1.0f, kDesktopShare * usable.w / screen.width, kDesktopShare * usable.h / screen.height});
    return {std::round(screen.width * scale), std::round(screen.height * scale)};
}

}  // namespace

bool DesktopWindow::open(const std::string& title, const engine::Size& screenSize,
                         engine::WindowRendering rendering, std::string& error) {
    if (!initVideo(error)) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    engine::Size size = windowSizeFor(screenSize);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                          static_cast<int>(size.height), SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Where OpenGL would only be the processor drawing, SDL's software renderer is taken
    // straight away rather than after loading OpenGL to find out.
    if (rendering == engine::WindowRendering::Automatic &&
        DisplayOpenGl::isDrawnByTheProcessor(window)) {
        rendering = engine::WindowRendering::Software;
    }
    return attach(window, rendering, error);
}

int DesktopWindow::run(engine::Application& app) {
    // When the application does not launch, the result is 1 and neither a frame nor stop() runs.
    if (!start(app)) return 1;
    while (runFrame(app)) {
    }
    stop(app);
    return 0;
}

bool DesktopWindow::start(engine::Application& app) {
    if (!launch(app)) return false;
    updateFrameInterval();
    lastFrame_ = FramePacer::Clock::now();
    pacer_.restart(lastFrame_);
    return true;
}

bool DesktopWindow::runFrame(engine::Application& app, bool shown) {
    using Clock = FramePacer::Clock;
    for (;;) {
        if (engine::Director::getInstance().isEnded() || !handlePendingEvents(app)) return false;
        if (!isInBackground()) break;
        if (!waitInBackground(app)) return false;
        // The first frame back is a frame long, not the time away.
        lastFrame_ = Clock::now();
        pacer_.restart(lastFrame_);
    }
    Clock::time_point now = Clock::now();
    // A recorded session steps whole frames of its own clock, however long they took.
    double dt = usesFrameClock() ? engine::WallClock::kFrameSeconds
                                 : std::min(std::chrono::duration<double>(now - lastFrame_).count(),
                                            kLongestFrameSeconds);
    lastFrame_ = now;
    runGameFrame(dt, shown);
    if (shown) pacer_.waitForNextFrame(Clock::now());
    return true;
}

void DesktopWindow::updateFrameInterval() {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(getSdlWindow());
    int refreshRate =
        display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    pacer_.setInterval(FramePacer::intervalFor(
        refreshRate, engine::Director::getInstance().getAnimationInterval()));
}

bool DesktopWindow::waitInBackground(engine::Application& app) {
    // With a controller plugged in SDL would look at it every millisecond instead of sleeping;
    // nothing reads it while away.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "0");
    SDL_Event event;
    bool open = true;
    while (open && isInBackground()) open = SDL_WaitEvent(&event) != 0 && handleEvent(event, app);
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "1");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "1");
    return open;
}
