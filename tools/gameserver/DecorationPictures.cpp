/*
 * Paints three winter pictures in memory and hands them out as PNG bytes under the names the game
 * server's default decoration reply uses. Each drawing function makes a Canvas, checks that it is
 * valid, paints from back to front and encodes the result. All painting ends in Canvas::put(),
 * which blends one pixel, so later shapes cover earlier ones and soft edges mix with what lies
 * below. A failure shows as an empty string, and draw() leaves such a picture out of its map.
 */
#include "DecorationPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "gameserver/GameServer.h"

namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

// A transparent RGBA canvas that is encoded as PNG when done.
class Canvas {
  public:
    // The surface starts fully transparent, so whatever is not painted stays see-through in the
    // PNG.
    Canvas(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                   SDL_FreeSurface) {
        if (surface_) {
            SDL_FillRect(surface_.get(), nullptr, 0);
        }
    }

    // Must be checked before painting or encoding, which use the surface without a test of their
    // own.
    bool isValid() const { return surface_ != nullptr; }

    // Clips to the canvas, so a rectangle may lie partly or wholly outside it.
    void fillRect(int x, int y, int width, int height, Rgba colour) {
        for (int row = std::max(0, y); row < std::min(y + height, surface_->h); ++row) {
            for (int column = std::max(0, x); column < std::min(x + width, surface_->w); ++column) {
                put(column, row, colour);
            }
        }
    }

    // A disc whose edge fades out over `softness` pixels.
    void fillCircle(double centreX, double centreY, double radius, Rgba colour,
                    double softness = 1.0) {
        for (int row = 0; row < surface_->h; ++row) {
            for (int column = 0; column < surface_->w; ++column) {
                // Measured from the pixel's centre, hence the 0.5. With radius 12 and softness 6,
                // coverage is full up to a distance of 6, half at 9 and gone at 12: the fade lies
                // inside the radius.
                const double distance = std::hypot(column + 0.5 - centreX, row + 0.5 - centreY);
                const double coverage = std::clamp((radius - distance) / softness, 0.0, 1.0);
                if (coverage > 0) {
                    put(column, row,
                        {colour.r, colour.g, colour.b,
                         static_cast<uint8_t>(std::lround(colour.a * coverage))});
                }
            }
        }
    }

    // Rows from `top` to `bottom` shading from `from` to `to`.
    void fillGradient(int top, int bottom, Rgba from, Rgba to) {
        for (int row = top; row < bottom; ++row) {
            // Dividing by one less than the row count makes the last row exactly `to`: for rows 0
            // to 599, t is 599 / 599 = 1. The max() avoids a division by zero for a single row.
            const double t = static_cast<double>(row - top) / std::max(1, bottom - top - 1);
            auto mix = [t](uint8_t a, uint8_t b) {
                return static_cast<uint8_t>(std::lround(a + (b - a) * t));
            };
            fillRect(0, row, surface_->w, 1,
                     {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), 255});
        }
    }

    std::string png() const {
        // An uncompressed PNG of the canvas fits in this with room to spare.
        std::vector<char> buffer(static_cast<size_t>(surface_->w) * surface_->h * 4 +
                                 surface_->h * 8 + 65536);
        // This stream cannot grow beyond the buffer, so the buffer's size has to cover the whole
        // PNG.
        SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
        if (!out) {
            return "";
        }
        // The 0 leaves the stream open after saving, because its position is still needed as the
        // length of the PNG.
        const bool saved = IMG_SavePNG_RW(surface_.get(), out, 0) == 0;
        const auto length = SDL_RWtell(out);
        SDL_RWclose(out);
        return saved && length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : "";
    }

  private:
    // Paints `colour` over the pixel, blending by its alpha.
    void put(int column, int row, Rgba colour) {
        // Rows are found by pitch, which may be more than four bytes times the width. RGBA32 puts
        // the bytes in the order r, g, b, a on every platform. There is no bounds check here; the
        // callers keep to the canvas.
        auto* pixel = static_cast<uint8_t*>(surface_->pixels) + row * surface_->pitch + column * 4;
        const double alpha = colour.a / 255.0;
        const double below = pixel[3] / 255.0;
        // Colours are stored without alpha multiplied in, so the mix is divided by outAlpha again.
        // White at alpha 128 over an empty pixel therefore stays 255 in each channel instead of
        // turning grey.
        const double outAlpha = alpha + below * (1 - alpha);
        // Both layers are fully transparent; going on would divide by zero.
        if (outAlpha <= 0) {
            return;
        }
        const uint8_t channels[3] = {colour.r, colour.g, colour.b};
        for (int i = 0; i < 3; ++i) {
            pixel[i] = static_cast<uint8_t>(
                std::lround((channels[i] * alpha + pixel[i] * below * (1 - alpha)) / outAlpha));
        }
        pixel[3] = static_cast<uint8_t>(std::lround(outAlpha * 255));
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
};

constexpr Rgba kSnow{240, 246, 255, 255};

std::string drawFieldBackground() {
    Canvas canvas(640, 960);
    if (!canvas.isValid()) {
        return "";
    }
    // PNG rows run top to bottom: night sky above, snowy ground below.
    canvas.fillGradient(0, 600, {18, 32, 84, 255}, {120, 150, 210, 255});
    canvas.fillGradient(600, 960, {214, 226, 245, 255}, kSnow);
    // Multiplying and wrapping scatters the stars the same way on each run. Star 5 lands at 785 %
    // 640 = 145 and 445 % 520 = 445 with radius 2.5. The houses come later and hide the stars
    // behind them.
    for (int star = 0; star < 40; ++star) {
        canvas.fillCircle((star * 157) % 640, (star * 89) % 520, 1.5 + star % 3 * 0.5,
                          {255, 255, 220, 220});
    }
    struct House {
        int x, width, height;
        Rgba wall;
    };
    const House houses[] = {{30, 130, 170, {150, 90, 70, 255}},
                            {200, 110, 220, {90, 110, 150, 255}},
                            {350, 140, 150, {170, 140, 90, 255}},
                            {520, 100, 200, {110, 130, 100, 255}}};
    for (const House& house : houses) {
        // Each house stands on the line where the snow begins, at row 600. The first has its top
        // at 430; its roof covers rows 412 to 433, eight pixels wider on either side, and overlaps
        // the wall by four rows.
        const int top = 600 - house.height;
        canvas.fillRect(house.x, top, house.width, house.height, house.wall);
        canvas.fillRect(house.x - 8, top - 18, house.width + 16, 22, kSnow);
        canvas.fillRect(house.x + house.width / 2 - 14, top + 40, 28, 34, {255, 220, 120, 255});
    }
    return canvas.png();
}

std::string drawSnowman() {
    Canvas canvas(480, 600);
    if (!canvas.isValid()) {
        return "";
    }
    // The slightly larger grey disc under each snow disc shows as a rim six pixels wide.
    canvas.fillCircle(240, 420, 150, {200, 210, 230, 255}, 2);
    canvas.fillCircle(240, 420, 144, kSnow, 2);
    canvas.fillCircle(240, 200, 102, {200, 210, 230, 255}, 2);
    canvas.fillCircle(240, 200, 96, kSnow, 2);
    canvas.fillCircle(205, 180, 10, {30, 30, 40, 255});
    canvas.fillCircle(275, 180, 10, {30, 30, 40, 255});
    canvas.fillCircle(240, 215, 12, {240, 130, 40, 255});
    // The scarf comes after both balls because it hides where the head overlaps the body, between
    // rows 270 and 302.
    canvas.fillRect(150, 270, 180, 26, {200, 40, 50, 255});
    canvas.fillRect(170, 40, 140, 80, {40, 40, 50, 255});
    canvas.fillRect(140, 110, 200, 20, {40, 40, 50, 255});
    for (int button = 0; button < 3; ++button) {
        canvas.fillCircle(240, 360 + button * 50, 9, {30, 30, 40, 255});
    }
    return canvas.png();
}

std::string drawSnowFlake() {
    Canvas canvas(32, 32);
    if (!canvas.isValid()) {
        return "";
    }
    canvas.fillCircle(16, 16, 12, {255, 255, 255, 255}, 6);
    return canvas.png();
}

}  // namespace

std::map<std::string, std::string> DecorationPictures::draw() {
    std::map<std::string, std::string> pictures;
    const std::pair<const char*, std::string (*)()> drawings[] = {
        {GameServer::kDecoFieldPicture, drawFieldBackground},
        {GameServer::kDecoCenterPicture, drawSnowman},
        {GameServer::kDecoSnowPicture, drawSnowFlake},
    };
    for (const auto& [name, drawing] : drawings) {
        std::string png = drawing();
        // A missing entry tells the caller more clearly than an empty picture that the drawing
        // failed.
        if (!png.empty()) {
            pictures.emplace(name, std::move(png));
        }
    }
    return pictures;
}
