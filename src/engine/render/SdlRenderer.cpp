/*
 * Turns polygons, pictures and clip rectangles given in design points (y up) into SdlDrawCommand
 * values in target pixels (y down). Each drawing call fills the shared scratch_, and issue() runs
 * it on SDL and copies it to the command log if one is set. The design mapping must be set before
 * drawing or pushing clips, since both are converted to pixels at once. A frame then goes from
 * clear() through the draws to present() or readPixels(). Pictures are uploaded at first use and
 * kept by texture id and version, and a list of live renderers lets a dying texture remove its
 * uploads.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/render/View.h"

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;

// Textures outlive renderers and renderers outlive textures; the list never dies so that
// textures released during shutdown still find it.
std::vector<SdlRenderer*>& liveRenderers() {
    static auto* renderers = new std::vector<SdlRenderer*>();
    return *renderers;
}

SDL_Color toSdl(const Color4B& c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_BlendMode toSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool nearlyZero(float v) {
    return std::fabs(v) < 1e-5f;
}

// The slack absorbs float error from the mapping: 100.0004 counts as whole, 100.01 does not.
bool nearlyWhole(float v) {
    return std::fabs(v - std::round(v)) < 1e-3f;
}

// OpenGL that the processor draws (Mesa's llvmpipe and softpipe, the older swrast, as on a
// machine without a graphics card or under a virtual display).
bool drawsOpenGlInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Comparing six characters also accepts SDL's "opengles" and "opengles2" drivers.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    // glGetString answers for the current context, which SDL made current when it created the
    // renderer.
    if (SDL_GL_GetCurrentContext() == nullptr) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // Looked up at run time, so nothing here links against an OpenGL library; APIENTRY keeps the
    // calling convention right on Windows.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr) return false;
    const std::string text = reinterpret_cast<const char*>(name);
    for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(rasterizer) != std::string::npos) return true;
    }
    return false;
}

// SDL's own software renderer, putting its pixels on the window directly rather than through
// an OpenGL texture (which would bring the software OpenGL back).
SDL_Renderer* createWindowSoftwareRenderer(SDL_Window* window) {
    // The hint has to be in place before the renderer is created, because SDL consults it when it
    // sets up the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Software goes straight to the software renderer. Accelerated keeps whatever accelerated renderer
// SDL gives, even one drawn by the processor, and fills `note` when there is none. Automatic gives
// up an OpenGL renderer that the processor draws and falls back without a note.
std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, WindowRendering how,
                                                          std::string& note, std::string& error) {
    SDL_Renderer* renderer = nullptr;
    if (how != WindowRendering::Software) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr && how == WindowRendering::Accelerated) {
            note = std::string("no accelerated renderer (") + SDL_GetError() +
                   "); drawing in software";
        }
        if (renderer != nullptr && how == WindowRendering::Automatic &&
            drawsOpenGlInSoftware(renderer)) {
            // SDL allows one renderer per window, so this one must go before the software renderer
            // can be created.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    bool accelerated = renderer != nullptr;
    if (renderer == nullptr) renderer = createWindowSoftwareRenderer(window);
    if (renderer == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    auto created = std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, accelerated));
    // Until another mapping is set, one point is one pixel, with the design origin at the target's
    // bottom left.
    created->setDesignMapping(Rect(0, 0, static_cast<float>(created->getTargetWidth()),
                                   static_cast<float>(created->getTargetHeight())),
                              1, 1, static_cast<float>(created->getTargetHeight()));
    return created;
}

// A width or height below 1 becomes 1. The renderer draws into `target`, which the created object
// then owns; on failure it is freed here, and SDL_FreeSurface accepts null.
std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                         32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target != nullptr ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (renderer == nullptr) {
        SDL_FreeSurface(target);
        return nullptr;
    }
    auto created = std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, target, false));
    created->setDesignMapping(
        Rect(0, 0, static_cast<float>(target->w), static_cast<float>(target->h)), 1, 1,
        static_cast<float>(target->h));
    created->clear(Color4B(0, 0, 0, 0));
    return created;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedTarget, bool accelerated)
    : renderer_(renderer), ownedTarget_(ownedTarget), accelerated_(accelerated), designHeight_(0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    liveRenderers().push_back(this);
}

// The order matters: leave the live list first, destroy textures while their renderer still
// exists, then the renderer, and last the surface it draws into.
SdlRenderer::~SdlRenderer() {
    auto& renderers = liveRenderers();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
    for (auto& entry : uploads_) SDL_DestroyTexture(entry.second.texture);
    for (const SolidFill& fill : solidFills_) SDL_DestroyTexture(fill.texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(ownedTarget_);
}

// Runs from the Texture2D destructor. forgetTexture() must not add or remove live renderers, as
// the list is being walked.
void SdlRenderer::forgetTextureEverywhere(uint64_t textureId) {
    for (SdlRenderer* renderer : liveRenderers()) renderer->forgetTexture(textureId);
}

void SdlRenderer::forgetTexture(uint64_t textureId) {
    auto found = uploads_.find(textureId);
    if (found == uploads_.end()) return;
    SDL_DestroyTexture(found->second.texture);
    uploads_.erase(found);
}

// Affects later calls alone: clips already on the stack are held in pixels and do not move.
void SdlRenderer::setDesignMapping(const Rect& viewport, float scaleX, float scaleY,
                                   float designHeight) {
    viewport_ = viewport;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    designHeight_ = designHeight;
}

// Copies the view's values as they are now, so a later change to the view needs another call.
void SdlRenderer::fitToView(const View& view) {
    setDesignMapping(view.getViewport(), view.getScaleX(), view.getScaleY(),
                     view.getDesignResolutionSize().height);
}

const char* SdlRenderer::getDriverName() const {
    SDL_RendererInfo info;
    // The name points at SDL's own string, not into the local `info`, so it may be returned.
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

// Measured in output pixels, which on a high-density display can exceed the window's size in
// screen units.
int SdlRenderer::getTargetWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int SdlRenderer::getTargetHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

// These calls bypass issue(), so a command log receives neither the clip reset nor the clear.
void SdlRenderer::clear(const Color4B& color) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer_);
}

// Call it before present(), after which SDL no longer guarantees the back buffer's contents.
// Returns null when the copy cannot be made or read.
SDL_Surface* SdlRenderer::readPixels() const {
    int width = getTargetWidth();
    int height = getTargetHeight();
    SDL_Surface* copy =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (copy == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels,
                             copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    return copy;
}

// Turns y over. With the viewport at (0, 40), scale 2 and design height 640, the point (10, 600)
// lands at x = 20 and y = 40 + 40 * 2 = 120.
Vec2 SdlRenderer::toPixels(const Vec2& world) const {
    return {viewport_.origin.x + world.x * scaleX_,
            viewport_.origin.y + (designHeight_ - world.y) * scaleY_};
}

// The same mapping as toPixels() in matrix form, so the two must change together. With the numbers
// there, ty = 40 + 640 * 2 = 1320, and 1320 - 2 * 600 gives 120 again.
AffineTransform SdlRenderer::worldToPixels() const {
    AffineTransform t;
    t.a = scaleX_;
    t.d = -scaleY_;
    t.tx = viewport_.origin.x;
    t.ty = viewport_.origin.y + designHeight_ * scaleY_;
    return t;
}

// A new version replaces the old upload. A failed upload leaves a null entry, so the next draw
// tries again.
SDL_Texture* SdlRenderer::upload(const Texture2D& texture) {
    Upload& entry = uploads_[texture.getId()];
    if (entry.texture != nullptr && entry.version == texture.getVersion()) return entry.texture;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = SDL_CreateTextureFromSurface(renderer_, texture.getSurface());
    entry.version = texture.getVersion();
    if (entry.texture != nullptr && accelerated_) {
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return entry.texture;
}

// The log needs its own copy, since `command` is usually scratch_, which the next call overwrites.
void SdlRenderer::issue(const SdlDrawCommand& command) {
    command.issue(renderer_);
    if (commandLog_ != nullptr) commandLog_->push_back(command);
}

// Looking at the innermost clip is enough, because pushClipRect() has already cut it to those
// around it.
bool SdlRenderer::isClippedAway() const {
    return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
}

// Cuts the polygon into a fan around its first point, which suits a convex outline with its points
// in order: five points give (0,1,2), (0,2,3), (0,3,4).
void SdlRenderer::fillPolygon(const Vec2* points, int count, const Color4B& color) {
    if (count < 3 || color.a == 0 || isClippedAway()) return;
    // When this returns false nothing has been drawn, and the triangles below take over.
    if (count == 4 && !accelerated_ && fillLargeRectangle(points, color)) return;
    SdlDrawCommand& polygon = scratch_;
    polygon.kind = SdlDrawCommand::Kind::Triangles;
    polygon.texture = nullptr;
    polygon.vertices.resize(count);
    for (int i = 0; i < count; ++i) {
        Vec2 p = toPixels(points[i]);
        polygon.vertices[i] = {{p.x, p.y}, toSdl(color), {0, 0}};
    }
    polygon.indices.clear();
    for (int i = 1; i + 1 < count; ++i)
        polygon.indices.insert(polygon.indices.end(), {0, i, i + 1});
    issue(polygon);
}

bool SdlRenderer::fillLargeRectangle(const Vec2* points, const Color4B& color) {
    // Four corners in turn, each side along an axis, on whole pixels (where the triangles would
    // cover exactly the same pixels): a colour layer, a dialog's cover.
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = toPixels(points[i]);
        if (!nearlyWhole(corners[i].x) || !nearlyWhole(corners[i].y)) return false;
    }
    // With the corners given in turn, sides along the axes make corners 0 and 2 opposite, so those
    // two give the bounds.
    for (int i = 0; i < 4; ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % 4];
        if (!nearlyZero(a.x - b.x) && !nearlyZero(a.y - b.y)) return false;
    }
    const int left = static_cast<int>(std::lround(std::min({corners[0].x, corners[2].x})));
    const int right = static_cast<int>(std::lround(std::max({corners[0].x, corners[2].x})));
    const int top = static_cast<int>(std::lround(std::min({corners[0].y, corners[2].y})));
    const int bottom = static_cast<int>(std::lround(std::max({corners[0].y, corners[2].y})));
    const int width = right - left;
    const int height = bottom - top;
    // The limit is 65536 pixels: 400 x 100 stays with triangles, 400 x 200 goes on.
    if (width * height < kLargeFillPixels) return false;
    SDL_Texture* texture = solidFill(width, height, toSdl(color));
    if (texture == nullptr) return false;
    SdlDrawCommand& fill = scratch_;
    fill.kind = SdlDrawCommand::Kind::Copy;
    fill.texture = texture;
    fill.blend = SDL_BLENDMODE_BLEND;
    // The picture already holds the colour and its alpha. Tinting with them again would apply both
    // twice, turning an alpha of 128 into about 64.
    fill.tint = {255, 255, 255, 255};
    fill.source = {0, 0, width, height};
    fill.target = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                   static_cast<float>(height)};
    fill.flip = SDL_FLIP_NONE;
    issue(fill);
    return true;
}

// A kept picture is reused on an exact match of size and colour, alpha included. Each alpha step
// of a fading cover therefore takes a place of its own, and once the places are gone new fills are
// drawn as triangles.
SDL_Texture* SdlRenderer::solidFill(int width, int height, const SDL_Color& color) {
    for (const SolidFill& kept : solidFills_) {
        if (kept.width == width && kept.height == height && kept.color.r == color.r &&
            kept.color.g == color.g && kept.color.b == color.b && kept.color.a == color.a) {
            return kept.texture;
        }
    }
    // Kept for the renderer's life (a command log may name them): a few, then no more.
    if (solidFills_.size() >= kKeptSolidFills) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // The texture has its own copy of the pixels.
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    solidFills_.push_back({width, height, color, texture});
    return texture;
}

// Picks the simplest command that can show the quad: an upright copy, a turned copy, or two
// triangles when it is sheared. `source` is in texture pixels from the top left, while the quad
// runs from (0, 0) at its bottom left to `quadSize`.
void SdlRenderer::drawTexture(const Texture2D& texture, const Rect& source,
                              const AffineTransform& quadToWorld, const Size& quadSize,
                              const Color4B& tint, BlendMode blend) {
    if (tint.a == 0 || quadSize.width <= 0 || quadSize.height <= 0 || isClippedAway()) return;
    // A picture with no visible pixel (a touch catcher's) changes nothing on the target.
    const Texture2D::Alpha alpha = texture.getAlpha();
    if (alpha == Texture2D::Alpha::Blank) return;
    SdlDrawCommand& picture = scratch_;
    picture.texture = upload(texture);
    if (picture.texture == nullptr) return;
    // An opaque picture drawn opaque covers what is under it: copied, not blended, the same
    // pixels at a fraction of the cost.
    picture.blend = blend == BlendMode::Alpha && tint.a == 255 && alpha == Texture2D::Alpha::Opaque
                        ? SDL_BLENDMODE_NONE
                        : toSdl(blend);
    picture.tint = toSdl(tint);
    picture.source = {static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                      static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
    // Takes quad points straight to target pixels. As y is turned over, an upright unmirrored
    // picture has a > 0 and d < 0.
    AffineTransform m = worldToPixels().concat(quadToWorld);
    float w = quadSize.width;
    float h = quadSize.height;

    if (nearlyZero(m.b) && nearlyZero(m.c)) {
        // Upright: a plain (possibly mirrored) stretch.
        picture.kind = SdlDrawCommand::Kind::Copy;
        // SDL wants the top left corner, but (tx, ty) is the quad's bottom left. With ty = 120, d
        // = -2 and h = 30, top is min(120, 60) = 60 and the height is 60.
        float left = std::min(m.tx, m.tx + m.a * w);
        float top = std::min(m.ty, m.ty + m.d * h);
        picture.target = {left, top, std::fabs(m.a * w), std::fabs(m.d * h)};
        picture.angle = 0;
        picture.flip = static_cast<SDL_RendererFlip>((m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                     (m.d > 0 ? SDL_FLIP_VERTICAL : 0));
        issue(picture);
        return;
    }

    float lengthX = std::hypot(m.a, m.b);
    float lengthY = std::hypot(m.c, m.d);
    // The dot product of the two axes, measured against their lengths, is the cosine of the angle
    // between them, so the test does not depend on scale. Using <= also lets in an axis of zero
    // length.
    if (std::fabs(m.a * m.c + m.b * m.d) <= 1e-3f * lengthX * lengthY) {
        // Rotated without shear: SDL turns the picture about its centre.
        picture.kind = SdlDrawCommand::Kind::CopyTurned;
        float width = w * lengthX;
        float height = h * lengthY;
        Vec2 centre = m.apply({w / 2, h / 2});
        picture.target = {centre.x - width / 2, centre.y - height / 2, width, height};
        // With y down, atan2 gives clockwise degrees: a quarter turn anticlockwise in the world
        // has a = 0 and b = -1, hence -90. A mirror along x comes out as a half turn plus the
        // vertical flip below.
        picture.angle = std::atan2(m.b, m.a) * kRadiansToDegrees;
        // In pixels (y down) an unmirrored picture keeps a negative determinant.
        picture.flip = m.a * m.d - m.b * m.c > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        issue(picture);
        return;
    }

    // Sheared: two textured triangles.
    picture.kind = SdlDrawCommand::Kind::Triangles;
    float tw = static_cast<float>(texture.getPixelsWide());
    float th = static_cast<float>(texture.getPixelsHigh());
    float u0 = source.getMinX() / tw, u1 = source.getMaxX() / tw;
    float v0 = source.getMinY() / th, v1 = source.getMaxY() / th;
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = m.apply({x, y});
        return SDL_Vertex{{p.x, p.y}, picture.tint, {u, v}};
    };
    // The quad's top edge (y = h) takes v0, because texture rows count downwards. The two
    // triangles share the diagonal from corner 0 to corner 2.
    picture.vertices = {corner(0, h, u0, v0), corner(w, h, u1, v0), corner(w, 0, u1, v1),
                        corner(0, 0, u0, v1)};
    picture.indices = {0, 1, 2, 0, 2, 3};
    issue(picture);
}

// Turning y over swaps top and bottom, hence the min and max. The result is cut to the enclosing
// clip: 80..150 inside 0..100 becomes 80..100.
void SdlRenderer::pushClipRect(const Rect& worldRect) {
    Vec2 a = toPixels({worldRect.getMinX(), worldRect.getMinY()});
    Vec2 b = toPixels({worldRect.getMaxX(), worldRect.getMaxY()});
    int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int right = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
    int bottom = static_cast<int>(std::lround(std::max(a.y, b.y)));
    if (!clips_.empty()) {
        const PixelClip& outer = clips_.back();
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.w);
        bottom = std::min(bottom, outer.y + outer.h);
    }
    // A clip wholly outside its parent is pushed with zero size rather than skipped, so that each
    // push still has its pop and isClippedAway() can drop the draws.
    clips_.push_back({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
    applyClip();
}

// With an empty stack this just turns clipping off again.
void SdlRenderer::popClipRect() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    SdlDrawCommand& clip = scratch_;
    clip.kind = SdlDrawCommand::Kind::Clip;
    clip.clipped = !clips_.empty();
    if (clip.clipped)
        clip.clip = {clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
    issue(clip);
}

}  // namespace engine
