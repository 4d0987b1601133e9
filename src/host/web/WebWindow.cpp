#include "host/web/WebWindow.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/WallClock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/View.h"

namespace {

// More time than this between two animation frames (a tab brought back, a debugger) runs as
// this much: the game does not race through what it missed.
constexpr double kLongestGapSeconds = 0.25;

}  // namespace

bool WebWindow::open(const engine::Size& screenSize, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the page cannot start its video: ") + SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A canvas with an alpha channel, so that the camera's picture behind it can show where the
    // game leaves its background open.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // The page's style sizes the canvas; the screen size only stands in until it does.
    SDL_Window* window =
        SDL_CreateWindow("mofuta", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         static_cast<int>(screenSize.width), static_cast<int>(screenSize.height),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        error = std::string("the page cannot show the game: ") + SDL_GetError();
        return false;
    }
    // The game picks its layout from the frame it launches with: the phone's screen, as in a
    // headless run; the canvas's own size follows once it has launched.
    engine::Director::getInstance().setView(std::make_unique<engine::View>("mofuta", screenSize));
    return attach(window, engine::WindowRendering::Accelerated, error);
}

bool WebWindow::start(engine::Application& app) {
    if (!launch(app)) return false;
    engine::SdlRenderer* renderer = getRenderer();
    engine::Director::getInstance().getView()->setFrameSize(
        {static_cast<float>(renderer->getTargetWidth()),
         static_cast<float>(renderer->getTargetHeight())});
    return true;
}

bool WebWindow::animationFrame(engine::Application& app, double nowSeconds) {
    engine::Director& director = engine::Director::getInstance();
    if (director.isEnded() || !handlePendingEvents(app)) return false;
    const double gap = lastFrameSeconds_ < 0 ? 0 : nowSeconds - lastFrameSeconds_;
    lastFrameSeconds_ = nowSeconds;
    if (isInBackground()) {
        owedSeconds_ = 0;
        return true;
    }
    owedSeconds_ += std::min(gap, kLongestGapSeconds);
    const double frame = engine::WallClock::kFrameSeconds;
    // A little slack: an animation frame that comes a hair early still runs its step.
    int frames = static_cast<int>((owedSeconds_ + frame * 0.05) / frame);
    owedSeconds_ = std::max(0.0, owedSeconds_ - frames * frame);
    for (int i = 0; i < frames; ++i) runGameFrame(frame, /*shown=*/i == frames - 1);
    return !director.isEnded();
}

void WebWindow::stepFrame(engine::Application& app) {
    handlePendingEvents(app);
    if (!isInBackground()) runGameFrame(engine::WallClock::kFrameSeconds, /*shown=*/false);
}

void WebWindow::redraw(engine::Application& app) {
    handlePendingEvents(app);
    if (!isInBackground()) drawWithoutStepping();
}

void WebWindow::waitUntilDrawn() {
    // Reading a pixel back waits for everything drawn before it.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(getRenderer()->getSdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof pixel);
}

void WebWindow::setPageHidden(engine::Application& app, bool hidden) {
    if (hidden) {
        enterBackground(app);
    } else {
        enterForeground(app);
        lastFrameSeconds_ = -1;
    }
}

engine::Vec2 WebWindow::designToCanvas(const engine::Vec2& designPoint) const {
    const engine::View& view = *engine::Director::getInstance().getView();
    return {view.getViewport().origin.x + designPoint.x * view.getScaleX(),
            view.getViewport().origin.y +
                (view.getDesignResolutionSize().height - designPoint.y) * view.getScaleY()};
}
