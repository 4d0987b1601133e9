#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/ImageFormat.h"

struct SDL_Surface;

namespace engine {

// A decoded picture in memory (32-bit ARGB). Decodes PNG and JPEG from a file or from bytes;
// anything else is refused with a message, never a crash.
class Image : public Ref {
  public:
    ENGINE_CREATE_FUNC(Image)
    // Nothing when the bytes are not a PNG or JPEG picture.
    static Image* createWithImageData(const unsigned char* data, size_t length);
    // Resolved through the search paths; nothing when missing or undecodable.
    static Image* createWithImageFile(const std::string& filename);
    ~Image() override;

    bool init() { return true; }
    bool initWithImageData(const unsigned char* data, size_t length);
    bool initWithImageFile(const std::string& filename);
    // Takes ownership of `surface` (converted to ARGB when it is not).
    bool initWithSurface(SDL_Surface* surface);

    // Why the last initialisation failed.
    const std::string& getLastError() const { return lastError_; }
    bool isValid() const { return surface_ != nullptr; }
    int getWidth() const;
    int getHeight() const;
    SDL_Surface* getSurface() const { return surface_; }

    bool saveToFile(const std::string& path, ImageFormat format, std::string& error) const;

  protected:
    Image() = default;

  private:
    bool fail(const std::string& message);

    SDL_Surface* surface_ = nullptr;
    std::string lastError_;
};

}  // namespace engine
