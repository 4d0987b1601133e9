/*
 * Decodes PNG and JPEG bytes into an ARGB surface that the object owns, and writes that surface to
 * files. Loading by name reads the bytes and passes them to initWithImageData, which checks the
 * type and the claimed size before decoding and gives the result to initWithSurface. A failed
 * initialisation records its message through fail and leaves the surface held before in place.
 * Saving reports through its own error argument instead.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "engine/platform/FileUtils.h"
#include "engine/render/ImageHeader.h"

namespace engine {

namespace {

constexpr int kJpegQuality = 90;
// Larger pictures are refused before decoding: no texture could hold them, and a few bytes of
// a hostile download must not make the game ask for gigabytes.
constexpr uint32_t kMaxSide = 8192;

}  // namespace

Image* Image::createWithImageData(const unsigned char* data, size_t length) {
    auto* image = new Image();
    return autoreleaseIfInitialised(image, image->initWithImageData(data, length));
}

Image* Image::createWithImageFile(const std::string& filename) {
    auto* image = new Image();
    return autoreleaseIfInitialised(image, image->initWithImageFile(filename));
}

Image::~Image() {
    SDL_FreeSurface(surface_);
}

bool Image::fail(const std::string& message) {
    lastError_ = message;
    return false;
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    if (data == nullptr || length == 0) return fail("no image data");
    // SDL takes the length as an int, so anything longer would not survive the cast below.
    if (length > static_cast<size_t>(INT32_MAX)) return fail("image data too large");
    // The stream reads straight from `data` without copying it, so the bytes must stay valid until
    // decoding ends, but not after.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    if (stream == nullptr) return fail(SDL_GetError());
    // Both type checks put the stream back where it was, so the decoder still starts at the first
    // byte.
    bool png = IMG_isPNG(stream);
    bool jpeg = !png && IMG_isJPG(stream);
    if (png || jpeg) {
        ImageHeader header;
        if (!(png ? ImageHeader::readPng(data, length, header)
                  : ImageHeader::readJpeg(data, length, header))) {
            SDL_RWclose(stream);
            return fail("damaged picture: no size, or data cut short");
        }
        // A side of 8192 passes and 8193 does not, which bounds the ARGB surface at 8192 x 8192 x
        // 4 bytes = 256 MiB.
        if (header.width > kMaxSide || header.height > kMaxSide) {
            SDL_RWclose(stream);
            return fail("image too large: " + std::to_string(header.width) + " x " +
                        std::to_string(header.height));
        }
    }
    SDL_Surface* decoded = png ? IMG_LoadPNG_RW(stream) : jpeg ? IMG_LoadJPG_RW(stream) : nullptr;
    // The decoders leave the stream open, so it is closed here whether or not they succeeded.
    SDL_RWclose(stream);
    // Tested before the null check: no decoder ran in this case, so IMG_GetError would have
    // nothing to say about these bytes.
    if (!png && !jpeg) return fail("not a PNG or JPEG image");
    if (decoded == nullptr) return fail(std::string("cannot decode image: ") + IMG_GetError());
    return initWithSurface(decoded);
}

bool Image::initWithImageFile(const std::string& filename) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(filename);
    if (path.empty()) return fail("image not found: " + filename);
    std::optional<std::string> bytes = files.getContents(path);
    if (!bytes) return fail("cannot read image: " + path);
    if (!initWithImageData(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size())) {
        // lastError_ already holds the reason from the byte load; the path is added to it in a new
        // string before fail stores the result.
        return fail(lastError_ + " (" + path + ")");
    }
    return true;
}

bool Image::initWithSurface(SDL_Surface* surface) {
    if (surface == nullptr) return fail("no surface");
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // Freed before the result is checked, so the caller's surface is released even when the
        // conversion fails.
        SDL_FreeSurface(surface);
        if (converted == nullptr) return fail(SDL_GetError());
        surface = converted;
    }
    // The old surface goes only once its replacement is ready; pointers obtained earlier from
    // getSurface dangle from here on. On first use it is null, which SDL ignores.
    SDL_FreeSurface(surface_);
    surface_ = surface;
    lastError_.clear();
    return true;
}

int Image::getWidth() const {
    return surface_ != nullptr ? surface_->w : 0;
}

int Image::getHeight() const {
    return surface_ != nullptr ? surface_->h : 0;
}

bool Image::saveToFile(const std::string& path, ImageFormat format, std::string& error) const {
    if (surface_ == nullptr) {
        error = "empty image";
        return false;
    }
    // Both writers return 0 on success, and `error` is then left as the caller passed it.
    int result = format == ImageFormat::Png ? IMG_SavePNG(surface_, path.c_str())
                                            : IMG_SaveJPG(surface_, path.c_str(), kJpegQuality);
    if (result != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
