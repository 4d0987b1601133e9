#include "host/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/View.h"

namespace {

// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr double kLongestFrameSeconds = 0.25;
// The window takes at most this share of the desktop.
constexpr float kDesktopShare = 0.9f;
constexpr int kFingerId = 0;

engine::Size windowSizeFor(const engine::Size& screen) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
    float scale = std::min(
        {1.0f, kDesktopShare * usable.w / screen.width, kDesktopShare * usable.h / screen.height});
    return {std::round(screen.width * scale), std::round(screen.height * scale)};
}

}  // namespace

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow() {
    renderer_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopWindow::open(const std::string& title, const engine::Size& screenSize,
                         std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    engine::Size size = windowSizeFor(screenSize);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    renderer_ = engine::SdlRenderer::createForWindow(window_, error);
    return renderer_ != nullptr;
}

int DesktopWindow::run(engine::Application& app) {
    engine::Director& director = engine::Director::getInstance();
    engine::Size frame(static_cast<float>(renderer_->getTargetWidth()),
                       static_cast<float>(renderer_->getTargetHeight()));
    if (director.getView() == nullptr) {
        director.setView(std::make_unique<engine::View>("mofuta", frame));
    }
    std::string audioError;
    if (auto device = engine::SdlMixerAudioBackend::open(audioError)) {
        engine::AudioEngine::getInstance().setBackend(std::move(device));
    }
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) return 1;
    director.setRenderer(renderer_.get());

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    bool running = true;
    while (running && !director.isEnded()) {
        SDL_Event event;
        while (running && SDL_PollEvent(&event)) running = handleEvent(event, app);
        if (!running) break;
        Clock::time_point now = Clock::now();
        double dt =
            std::min(std::chrono::duration<double>(now - last).count(), kLongestFrameSeconds);
        last = now;
        drawFrame(dt);
        // Without vertical sync the loop keeps the frame interval itself.
        auto next = now + std::chrono::duration<double>(director.getAnimationInterval());
        if (!renderer_->hasVsync()) std::this_thread::sleep_until(next);
    }
    director.setRenderer(nullptr);
    if (!director.isEnded()) enterBackground(app);
    engine::AudioEngine::getInstance().setBackend(nullptr);
    return 0;
}

void DesktopWindow::drawFrame(double dt) {
    engine::Director& director = engine::Director::getInstance();
    for (auto& callback : frameCallbacks_) callback(dt);
    renderer_->fitToView(*director.getView());
    renderer_->clear(engine::Color4B(0, 0, 0, 255));
    for (auto& drawer : underlayDrawers_) drawer(*renderer_);
    director.stepFrame(dt);
    if (!director.isAnimating()) director.drawScene(*renderer_);
    for (auto& drawer : overlayDrawers_) drawer(*renderer_);
    renderer_->present();
}

bool DesktopWindow::handleEvent(const SDL_Event& event, engine::Application& app) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                engine::Director::getInstance().getView()->setFrameSize(
                    {static_cast<float>(renderer_->getTargetWidth()),
                     static_cast<float>(renderer_->getTargetHeight())});
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                enterBackground(app);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                enterForeground(app);
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            if (!inBackground_) handleMouse(event);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!inBackground_) handleKey(event.key);
            return true;
        case SDL_MOUSEWHEEL:
            if (!inBackground_) {
                handleWheel(event.wheel);
                for (auto& callback : wheelCallbacks_) callback(event.wheel);
            }
            return true;
        default:
            return true;
    }
}

void DesktopWindow::handleMouse(const SDL_Event& event) {
    engine::Director& director = engine::Director::getInstance();
    engine::EventDispatcher& dispatcher = director.getEventDispatcher();
    auto designPoint = [&](int x, int y) {
        return director.getView()->frameToDesign({static_cast<float>(x), static_cast<float>(y)});
    };
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        fingerDown_ = true;
        dispatcher.handleTouch(engine::TouchPhase::Began, kFingerId,
                               designPoint(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && fingerDown_) {
        dispatcher.handleTouch(engine::TouchPhase::Moved, kFingerId,
                               designPoint(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT &&
               fingerDown_) {
        fingerDown_ = false;
        dispatcher.handleTouch(engine::TouchPhase::Ended, kFingerId,
                               designPoint(event.button.x, event.button.y));
    }
}

void DesktopWindow::handleWheel(const SDL_MouseWheelEvent& wheel) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const float notches =
        static_cast<float>(wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y);
    if (notches == 0) return;
    engine::Director& director = engine::Director::getInstance();
    director.getEventDispatcher().handleMouseScroll(
        director.getView()->frameToDesign({static_cast<float>(x), static_cast<float>(y)}), notches);
}

void DesktopWindow::handleKey(const SDL_KeyboardEvent& key) {
    for (auto& callback : keyCallbacks_) {
        if (callback(key)) return;
    }
    SDL_Keycode code = key.keysym.sym;
    if (key.type == SDL_KEYDOWN && key.repeat == 0 &&
        (code == SDLK_ESCAPE || code == SDLK_BACKSPACE || code == SDLK_AC_BACK)) {
        engine::Director::getInstance().getEventDispatcher().handleKey(engine::KeyCode::Back);
    }
}

void DesktopWindow::enterBackground(engine::Application& app) {
    if (inBackground_) return;
    inBackground_ = true;
    if (fingerDown_) {
        fingerDown_ = false;
        engine::Director::getInstance().getEventDispatcher().handleTouch(
            engine::TouchPhase::Cancelled, kFingerId, engine::Vec2());
    }
    app.applicationDidEnterBackground();
}

void DesktopWindow::enterForeground(engine::Application& app) {
    if (!inBackground_) return;
    inBackground_ = false;
    app.applicationWillEnterForeground();
}
