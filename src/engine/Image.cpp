/*
 * Decodes PNG or JPEG data into an SDL surface and can write it out again. A file is read through
 * FileUtils and passed to initWithImageData, whose decoded surface goes on to initWithSurface,
 * where it becomes ARGB8888 and replaces surface_. A failed load leaves its message in lastError_,
 * returns false and keeps the surface held before.
 */
#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/FileUtils.h"

namespace engine {

namespace {

// On SDL_image's scale of 0 to 100; PNG output does not use it.
constexpr int kJpegQuality = 90;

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
    // SDL_FreeSurface accepts null, so an image that never loaded needs no check.
    SDL_FreeSurface(surface_);
}

// Returns false so that a loading step can record its error and leave in one statement.
bool Image::fail(const std::string& message) {
    lastError_ = message;
    return false;
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    if (data == nullptr || length == 0) return fail("no image data");
    // The stream reads the caller's memory without copying it, so the data must stay alive until
    // decoding is over.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    if (stream == nullptr) return fail(SDL_GetError());
    SDL_Surface* decoded = nullptr;
    // The type tests put the stream back where it was, so the next test or the loader again starts
    // at the first byte.
    if (IMG_isPNG(stream)) {
        decoded = IMG_LoadPNG_RW(stream);
    } else if (IMG_isJPG(stream)) {
        decoded = IMG_LoadJPG_RW(stream);
    } else {
        SDL_RWclose(stream);
        return fail("not a PNG or JPEG image");
    }
    // The loaders leave the stream open. Closing it before the check below releases it after a
    // failed decode too.
    SDL_RWclose(stream);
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
        // The new message is built from the old one before replacing it, giving "no image data
        // (path)", for example.
        return fail(lastError_ + " (" + path + ")");
    }
    return true;
}

// Takes ownership of the surface: it is kept on success and freed when the conversion fails.
bool Image::initWithSurface(SDL_Surface* surface) {
    if (surface == nullptr) return fail("no surface");
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (converted == nullptr) return fail(SDL_GetError());
        surface = converted;
    }
    // The old surface goes only now that its replacement is ready.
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
    // Any format other than Png is written as JPEG.
    int result = format == ImageFormat::Png ? IMG_SavePNG(surface_, path.c_str())
                                            : IMG_SaveJPG(surface_, path.c_str(), kJpegQuality);
    if (result != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
