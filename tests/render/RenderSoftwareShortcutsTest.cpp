// The software renderer's shortcuts (large upright rectangles copied as a picture of their
// colour, opaque pictures copied without blending, blank pictures not drawn) leave exactly the
// pixels the plain way of drawing them leaves.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/SdlDrawCommand.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

// Both targets are 400 x 400 with one design point to a pixel. The size is a multiple of 4, so the
// background's 4 x 4 cells tile it exactly.
constexpr int kSize = 400;

// A background of every shade, so that blending has something to round on.
void paintBackground(SDL_Renderer* target) {
    for (int y = 0; y < kSize; y += 4) {
        for (int x = 0; x < kSize; x += 4) {
            // Blending is off here so that each cell holds exactly the shade computed for it,
            // whatever the target held before.
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
            // The scaling keeps each channel inside a byte: the last cell starts at 396, giving
            // 396 * 255 / 400 = 252, and the blue of the far corner is 792 * 127 / 400 = 251.
            SDL_SetRenderDrawColor(target, static_cast<Uint8>(x * 255 / kSize),
                                   static_cast<Uint8>(y * 255 / kSize),
                                   static_cast<Uint8>((x + y) * 127 / kSize), 255);
            const SDL_Rect cell{x, y, 4, 4};
            SDL_RenderFillRect(target, &cell);
        }
    }
    // Blending must be on when this returns: SDL_RenderGeometry without a texture takes the
    // renderer's draw blend mode, so the plain triangles would otherwise overwrite the background.
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
}

// Compares row by row because a row's pitch may exceed its w * 4 bytes of pixels, and the padding
// is of no interest. Both surfaces must have 4-byte pixels and one size, as only a's dimensions
// are consulted. Alpha counts too.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, a->w * 4) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(RenderSoftwareShortcutsTest, ARectangleLeavesThePixelsItsTwoTrianglesLeave) {
    // The first rectangle runs from x = -10 to 410 and so overhangs the 400-pixel target by 10 on
    // both sides. The last two are ones the shortcut leaves alone, so they check that the choice
    // between the two ways changes nothing.
    const struct {
        const char* what;
        Rect rect;  // design points, one a pixel
        Color4B color;
    } cases[] = {
        {"a dialog's cover past both sides", {-10, 0, 420, 400}, {0, 0, 0, 204}},
        {"a translucent layer inside", {40, 60, 300, 250}, {250, 250, 250, 100}},
        {"an opaque layer", {0, 0, 400, 300}, {30, 60, 90, 255}},
        {"on half pixels (drawn as triangles)", {20.5f, 30.5f, 300, 300}, {255, 0, 0, 128}},
        {"small (drawn as triangles)", {10, 10, 50, 40}, {0, 255, 0, 77}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh pair of targets, so a difference in one cannot carry over into
        // the next.
        auto ours = SdlRenderer::createOffscreen(kSize, kSize);
        auto plain = SdlRenderer::createOffscreen(kSize, kSize);
        paintBackground(ours->getSdlRenderer());
        paintBackground(plain->getSdlRenderer());
        // Order matters: bottom-left, top-left, top-right, bottom-right goes round the outline,
        // and the triangle indices below rely on it.
        const Vec2 corners[] = {{c.rect.getMinX(), c.rect.getMinY()},
                                {c.rect.getMinX(), c.rect.getMaxY()},
                                {c.rect.getMaxX(), c.rect.getMaxY()},
                                {c.rect.getMaxX(), c.rect.getMinY()}};
        ours->fillPolygon(corners, 4, c.color);
        // The same rectangle as two triangles straight through SDL (y down on the target).
        std::vector<SDL_Vertex> vertices;
        for (const Vec2& p : corners) {
            // Design y counts up and SDL's counts down: the layer from y = 60 to 310 lands on rows
            // 340 to 90. The texture coordinates stay zero, as no texture is used.
            vertices.push_back({{p.x, kSize - p.y}, {c.color.r, c.color.g, c.color.b, c.color.a}});
        }
        // The two triangles share the diagonal from corner 0 to corner 2 and together cover the
        // rectangle once.
        const int indices[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(plain->getSdlRenderer(), nullptr, vertices.data(), 4, indices, 6);
        rendertest::SurfacePtr a(ours->readPixels());
        rendertest::SurfacePtr b(plain->readPixels());
        EXPECT_TRUE(samePixels(a.get(), b.get())) << c.what;
    }
}

TEST(RenderSoftwareShortcutsTest, OpaquePicturesAreCopiedAndBlankOnesNotDrawnAtAll) {
    const struct {
        const char* what;
        Color4B color;
        Texture2D::Alpha alpha;
        bool drawn;
        SDL_BlendMode blend;
    } cases[] = {
        {"opaque", {200, 100, 50, 255}, Texture2D::Alpha::Opaque, true, SDL_BLENDMODE_NONE},
        {"translucent", {200, 100, 50, 128}, Texture2D::Alpha::Mixed, true, SDL_BLENDMODE_BLEND},
        {"blank", {200, 100, 50, 0}, Texture2D::Alpha::Blank, false, SDL_BLENDMODE_NONE},
    };
    for (const auto& c : cases) {
        // Both halves get the same colour, so one alpha value decides the class of the whole
        // picture.
        rendertest::SurfacePtr picture = rendertest::makeSurface(120, 90, c.color, c.color);
        Texture2D* texture = Texture2D::createWithSurface(picture.get());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getAlpha(), c.alpha) << c.what;

        auto ours = SdlRenderer::createOffscreen(kSize, kSize);
        auto plain = SdlRenderer::createOffscreen(kSize, kSize);
        paintBackground(ours->getSdlRenderer());
        paintBackground(plain->getSdlRenderer());
        std::vector<SdlDrawCommand> log;
        // The log receives the commands the renderer issues, which shows which way was taken;
        // equal pixels alone could not tell a copy from a blend.
        ours->setCommandLog(&log);
        // Stretched to 200 x 150 at (30, 40) from the bottom-left.
        AffineTransform place;
        place.tx = 30;
        place.ty = 40;
        ours->drawTexture(*texture, Rect(0, 0, 120, 90), place, Size(200, 150),
                          Color4B(255, 255, 255, 255), BlendMode::Alpha);
        // Detached before the log goes away: it is declared after the renderer and therefore
        // destroyed first.
        ours->setCommandLog(nullptr);
        // An assertion that stops the test, since the next line reads log[0]. The blank case has
        // no command, so its blend value is never compared.
        ASSERT_EQ(log.size(), c.drawn ? 1u : 0u) << c.what;
        if (c.drawn) EXPECT_EQ(log[0].blend, c.blend) << c.what;
        // The same picture blended straight through SDL.
        SDL_Texture* raw = SDL_CreateTextureFromSurface(plain->getSdlRenderer(), picture.get());
        // Set for every case, so that even the opaque picture is blended here and the copy is
        // measured against real blending.
        SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
        // SDL wants the top edge: 400 - 40 - 150 = 210, which puts the bottom edge at 360, 40
        // above the target's lower border.
        const SDL_FRect target{30, kSize - 40 - 150, 200, 150};
        SDL_RenderCopyF(plain->getSdlRenderer(), raw, nullptr, &target);
        SDL_DestroyTexture(raw);
        rendertest::SurfacePtr a(ours->readPixels());
        rendertest::SurfacePtr b(plain->readPixels());
        EXPECT_TRUE(samePixels(a.get(), b.get())) << c.what;
    }
    AutoreleasePool::getInstance().clear();
}

TEST(RenderSoftwareShortcutsTest, APictureWhosePixelsChangeIsLookedAtAgain) {
    rendertest::SurfacePtr picture =
        rendertest::makeSurface(8, 8, Color4B(0, 0, 0, 0), Color4B(0, 0, 0, 0));
    Texture2D* texture = Texture2D::createWithSurface(picture.get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getAlpha(), Texture2D::Alpha::Blank);
    // Writes straight into the surface the texture was made from. The texture is not told, so it
    // goes on giving the answer it found first until it is marked.
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 9, 9, 9, 255));
    EXPECT_EQ(texture->getAlpha(), Texture2D::Alpha::Blank) << "unchanged until marked";
    texture->markPixelsChanged();
    EXPECT_EQ(texture->getAlpha(), Texture2D::Alpha::Opaque);
    AutoreleasePool::getInstance().clear();
}
