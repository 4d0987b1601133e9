/*
 * Drawings go straight into the off-screen target, while the texture and the saved file come from
 * a snapshot of its pixels. Each drawing method sets snapshotDirty_, and getTexture() reads the
 * pixels back only when that flag is set, so several drawings in a row cost one read. Both showing
 * the node and saving it go through getTexture(). The methods that draw or read use target_
 * without testing it, so initWithSize() has to succeed first.
 */
#include "engine/nodes/RenderTexture.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Drawing over a transparent target leaves colours multiplied by their coverage; a picture
// file and a texture want them back at full strength.
void unpremultiply(SDL_Surface* surface) {
    // Pixels are 32-bit with alpha in the top byte. Rows are stepped by pitch, which counts bytes
    // and may exceed the width times four.
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // Zero alpha would divide by zero, and full alpha would change nothing.
            if (a == 0 || a == 255) continue;
            auto channel = [&](int shift) {
                // With alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. A stored 130, above its
                // alpha, would give 258 and spill into the next channel, hence the cap at 255.
                uint32_t c = ((p >> shift) & 0xFF) * 255 / a;
                return (c > 255 ? 255 : c) << shift;
            };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

void makeOpaque(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) row[x] |= 0xFF000000u;
    }
}

// An empty name would yield the bare directory; saveToFile() turns it away beforehand.
std::string fullPathFor(const std::string& filename) {
    if (!filename.empty() && filename.front() == '/') return filename;
    return FileUtils::getInstance().getWritablePath() + filename;
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new RenderTexture();
    return autoreleaseIfInitialised(texture, texture->initWithSize(width, height));
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // Gives back the reference that getTexture() took.
    if (snapshot_ != nullptr) snapshot_->release();
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init() || width <= 0 || height <= 0) return false;
    target_ = SdlRenderer::createOffscreen(width, height);
    if (!target_) return false;
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    return true;
}

void RenderTexture::clear(const Color4B& color) {
    target_->clear(color);
    snapshotDirty_ = true;
}

void RenderTexture::drawNode(Node* node) {
    if (node == nullptr) return;
    node->visit(*target_, AffineTransform::identity());
    snapshotDirty_ = true;
}

void RenderTexture::drawWorld(const Vec2& topLeft, const Vec2& topLeftPixel, float pixelsPerPoint,
                              const std::function<void(Renderer&)>& drawing) {
    if (pixelsPerPoint <= 0) return;
    const float width = getContentSize().width;
    const float height = getContentSize().height;
    // The horizontal shift puts topLeft.x on its pixel: with topLeft.x 100, two pixels a point and
    // topLeftPixel.x 10, the origin is 10 - 200 = -190, and point 100 lands on -190 + 200 = 10.
    target_->setDesignMapping(
        Rect(topLeftPixel.x - topLeft.x * pixelsPerPoint, topLeftPixel.y, width, height),
        pixelsPerPoint, pixelsPerPoint, topLeft.y);
    drawing(*target_);
    // drawNode() counts on one point per pixel from the bottom-left corner, so that mapping is put
    // back after each drawing.
    target_->setDesignMapping(Rect(0, 0, width, height), 1, 1, height);
    snapshotDirty_ = true;
}

Texture2D* RenderTexture::getTexture() {
    if (!snapshotDirty_) return snapshot_;
    SDL_Surface* pixels = target_->readPixels();
    // The previous snapshot, if there is one, serves on, and the flag stays set so that the next
    // call tries again.
    if (pixels == nullptr) return snapshot_;
    // Over opaque pixels the colours are at full strength already.
    if (opaque_) {
        makeOpaque(pixels);
    } else {
        unpremultiply(pixels);
    }
    // The old snapshot is replaced, not altered. A save still waiting holds its own reference and
    // keeps the earlier pixels.
    if (snapshot_ != nullptr) snapshot_->release();
    snapshot_ = Texture2D::createWithSurface(pixels);
    SDL_FreeSurface(pixels);
    if (snapshot_ != nullptr) snapshot_->retain();
    snapshotDirty_ = false;
    return snapshot_;
}

void RenderTexture::setOpaque(bool opaque) {
    if (opaque == opaque_) return;
    opaque_ = opaque;
    // The alpha treatment is baked into the snapshot, so a change needs a new one.
    snapshotDirty_ = true;
}

// True means that the write is queued, not that it succeeded: a later failure is shown only by
// `saved` not being called.
bool RenderTexture::saveToFile(const std::string& filename, ImageFormat format,
                               SavedCallback saved) {
    Texture2D* picture = getTexture();
    if (picture == nullptr || filename.empty()) return false;
    // The texture's pixels do not change once taken: later drawing makes a new snapshot.
    picture->retain();
    // The task uses both the picture and this node after the call returns, so each is held until
    // the task releases it.
    retain();
    std::string path = fullPathFor(filename);
    Director::getInstance().performInMainThread([this, picture, path, format, saved] {
        Image* image = Image::create();
        SDL_Surface* surface = picture->getSurface();
        // SDL_FreeSurface only lowers the count while other users remain, so the image's side can
        // free the surface and the texture still has it.
        ++surface->refcount;
        std::string error;
        if (image->initWithSurface(surface) && image->saveToFile(path, format, error) && saved) {
            saved(this, path);
        }
        picture->release();
        release();
    });
    return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture2D* texture = getTexture();
    if (texture == nullptr) return;
    Size size = texture->getContentSize();
    renderer.drawTexture(*texture, Rect(Vec2::zero(), size), nodeToWorld, size,
                         Color4B(getDisplayedColor(), getDisplayedOpacity()), BlendMode::Alpha);
}

}  // namespace engine
