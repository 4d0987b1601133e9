#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr int kJpegQuality = 90;
// Larger pictures are refused before decoding: no texture could hold them, and a few bytes of
// a hostile download must not make the game ask for gigabytes.
constexpr uint32_t kMaxSide = 8192;

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

// The size a PNG's header claims, when the header is there.
bool pngSize(const unsigned char* data, size_t length, uint32_t& width, uint32_t& height) {
    if (length < 24) return false;
    width = bigEndian(data + 16, 4);
    height = bigEndian(data + 20, 4);
    return true;
}

// The size in a JPEG's first frame header, when one is found.
bool jpegSize(const unsigned char* data, size_t length, uint32_t& width, uint32_t& height) {
    size_t pos = 2;
    while (pos + 4 <= length) {
        if (data[pos] != 0xFF) return false;
        unsigned char marker = data[pos + 1];
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        size_t segment = bigEndian(data + pos + 2, 2);
        bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            if (pos + 9 > length) return false;
            height = bigEndian(data + pos + 5, 2);
            width = bigEndian(data + pos + 7, 2);
            return true;
        }
        if (marker == 0xDA || marker == 0xD9) return false;
        pos += 2 + segment;
    }
    return false;
}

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
    if (length > static_cast<size_t>(INT32_MAX)) return fail("image data too large");
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    if (stream == nullptr) return fail(SDL_GetError());
    bool png = IMG_isPNG(stream);
    bool jpeg = !png && IMG_isJPG(stream);
    uint32_t width = 0, height = 0;
    bool sized =
        png ? pngSize(data, length, width, height) : jpeg && jpegSize(data, length, width, height);
    if ((png || jpeg) && sized && (width > kMaxSide || height > kMaxSide)) {
        SDL_RWclose(stream);
        return fail("image too large: " + std::to_string(width) + " x " + std::to_string(height));
    }
    SDL_Surface* decoded = png ? IMG_LoadPNG_RW(stream) : jpeg ? IMG_LoadJPG_RW(stream) : nullptr;
    SDL_RWclose(stream);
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
        return fail(lastError_ + " (" + path + ")");
    }
    return true;
}

bool Image::initWithSurface(SDL_Surface* surface) {
    if (surface == nullptr) return fail("no surface");
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (converted == nullptr) return fail(SDL_GetError());
        surface = converted;
    }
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
    int result = format == ImageFormat::Png ? IMG_SavePNG(surface_, path.c_str())
                                            : IMG_SaveJPG(surface_, path.c_str(), kJpegQuality);
    if (result != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
