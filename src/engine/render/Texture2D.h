#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

struct SDL_Surface;

namespace engine {

class Image;

// Pixels that nodes draw (32-bit ARGB, one texel per point). Each renderer uploads a texture
// to its own target on first use and again after markPixelsChanged().
class Texture2D : public Ref {
  public:
    // Shares the image's pixels; nothing when the image is empty.
    static Texture2D* createWithImage(const Image* image);
    // Takes a reference to `surface`, which must be 32-bit ARGB.
    static Texture2D* createWithSurface(SDL_Surface* surface);
    ~Texture2D() override;

    int getPixelsWide() const;
    int getPixelsHigh() const;
    Size getContentSize() const;
    SDL_Surface* getSurface() const { return surface_; }

    // What the alpha channel holds: nothing visible at all, nothing but opaque pixels, or
    // anything else. Worked out on first asking for each version of the pixels.
    enum class Alpha { Blank, Opaque, Mixed };
    Alpha getAlpha() const;

    // Renderers tell their copies apart by id and refresh them when the version moves on.
    uint64_t getId() const { return id_; }
    uint64_t getVersion() const { return version_; }
    void markPixelsChanged() { ++version_; }

  private:
    explicit Texture2D(SDL_Surface* surface);

    SDL_Surface* surface_;
    uint64_t id_;
    uint64_t version_ = 0;
    mutable Alpha alpha_ = Alpha::Mixed;
    // The version `alpha_` was worked out for; none yet when it is not `version_`.
    mutable uint64_t alphaVersion_ = ~uint64_t{0};
};

}  // namespace engine
