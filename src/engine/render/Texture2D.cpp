/*
 * Holds a picture as a shared ARGB8888 surface, under an id by which each SdlRenderer keeps its
 * own upload. Renderers compare the version to see whether their upload is current, and the
 * destructor has them drop it.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

namespace {

// Ids start at 1 and are not reused, so a new texture cannot match an old upload.
uint64_t nextTextureId() {
    static uint64_t lastId = 0;
    return ++lastId;
}

}  // namespace

Texture2D* Texture2D::createWithImage(const Image* image) {
    if (image == nullptr || image->getSurface() == nullptr) return nullptr;
    return createWithSurface(image->getSurface());
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    // Shares the caller's surface without copying; the destructor's SDL_FreeSurface gives this
    // reference back.
    ++surface->refcount;
    auto* texture = new Texture2D(surface);
    texture->autorelease();
    return texture;
}

Texture2D::Texture2D(SDL_Surface* surface) : surface_(surface), id_(nextTextureId()) {}

Texture2D::~Texture2D() {
    SdlRenderer::forgetTextureEverywhere(id_);
    SDL_FreeSurface(surface_);
}

int Texture2D::getPixelsWide() const {
    return surface_->w;
}

int Texture2D::getPixelsHigh() const {
    return surface_->h;
}

// Scans the pixels once per version and keeps the answer. The scan stops early once one visible
// and one not fully opaque pixel are found, which means Mixed.
Texture2D::Alpha Texture2D::getAlpha() const {
    if (alphaVersion_ == version_) return alpha_;
    bool anyVisible = false;
    bool allOpaque = true;
    for (int y = 0; y < surface_->h && (allOpaque || !anyVisible); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        for (int x = 0; x < surface_->w; ++x) {
            const Uint32 alpha = row[x] >> 24;
            anyVisible = anyVisible || alpha != 0;
            allOpaque = allOpaque && alpha == 0xFF;
            if (!allOpaque && anyVisible) break;
        }
    }
    alpha_ = !anyVisible ? Alpha::Blank : allOpaque ? Alpha::Opaque : Alpha::Mixed;
    alphaVersion_ = version_;
    return alpha_;
}

Size Texture2D::getContentSize() const {
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

}  // namespace engine
