/*
 * Draws the director's scene into a new off-screen renderer and returns the pixels, or encodes
 * them as a PNG. Saving starts with captureFrame and reports the first step that fails through
 * `error`.
 */
#include "engine/nodes/ScreenCapture.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/View.h"

namespace engine {

SDL_Surface* ScreenCapture::captureFrame() {
    Director& director = Director::getInstance();
    const View* view = director.getView();
    if (view == nullptr) return nullptr;
    // Sizes are rounded, not cut: a width of 1279.6 gives 1280 pixels, where the cast alone would
    // give 1279.
    auto renderer =
        SdlRenderer::createOffscreen(static_cast<int>(std::lround(view->getFrameSize().width)),
                                     static_cast<int>(std::lround(view->getFrameSize().height)));
    if (!renderer) return nullptr;
    renderer->fitToView(*view);
    // Opaque black stays wherever the scene paints nothing.
    renderer->clear(Color4B(0, 0, 0, 255));
    director.drawScene(*renderer);
    return renderer->readPixels();
}

bool ScreenCapture::saveFrameAsPng(const std::string& path, std::string& error) {
    SDL_Surface* frame = captureFrame();
    if (frame == nullptr) {
        error = "no frame to capture (no view or no memory)";
        return false;
    }
    Image* image = Image::create();
    if (!image->initWithSurface(frame)) {
        error = image->getLastError();
        return false;
    }
    return image->saveToFile(path, ImageFormat::Png, error);
}

}  // namespace engine
