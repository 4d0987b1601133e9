#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SdlDrawCommand.h"
#include "engine/render/WindowRendering.h"

namespace engine {

class View;

// Draws through an SDL renderer: a window's (see WindowRendering) or a software one over a
// surface in memory (headless frames, render textures). Design points are mapped onto the
// target's pixels by a viewport and a scale.
class SdlRenderer : public Renderer {
  public:
    // Nothing, with `error` set, when the window has no usable renderer. An accelerated
    // renderer asked for where the machine has none falls back to software, saying so in
    // `note`.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, WindowRendering how,
                                                        std::string& note, std::string& error);
    // A transparent surface of the given pixels; one design point per pixel until mapped.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Where the design area lands: `viewport` in target pixels (origin top-left), `scaleX`
    // and `scaleY` pixels per point, `designHeight` the height of the design area in points.
    void setDesignMapping(const Rect& viewport, float scaleX, float scaleY, float designHeight);
    // The mapping of the view's fit, with the view's frame as the target.
    void fitToView(const View& view);

    // Clears the whole target (letterbox included) and drops any clip.
    void clear(const Color4B& color);
    // Shows what was drawn (window targets).
    void present();
    // A copy of the target's pixels (32-bit ARGB); the caller frees it.
    SDL_Surface* readPixels() const;
    int getTargetWidth() const;
    int getTargetHeight() const;
    bool isAccelerated() const override { return accelerated_; }
    // SDL's name of the renderer in use ("software", "opengl", ...).
    const char* getDriverName() const;
    SDL_Renderer* getSdlRenderer() const { return renderer_; }

    void fillPolygon(const Vec2* points, int count, const Color4B& color) override;
    void drawTexture(const Texture2D& texture, const Rect& source,
                     const AffineTransform& quadToWorld, const Size& quadSize, const Color4B& tint,
                     BlendMode blend) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;
    float getPixelsPerPoint() const override { return scaleX_; }
    Vec2 toTargetPixels(const Vec2& world) const override { return toPixels(world); }

    // From now on a copy of every command handed to SDL also goes to `log` (not owned), until
    // called with nothing. The textures it names live as long as this renderer and their
    // pictures stay unchanged.
    void setCommandLog(std::vector<SdlDrawCommand>* log) { commandLog_ = log; }

    // Called when a texture is destroyed: every live renderer drops its copy.
    static void forgetTextureEverywhere(uint64_t textureId);

  private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    struct PixelClip {
        int x, y, w, h;
    };
    struct SolidFill {
        int width, height;
        SDL_Color color;
        SDL_Texture* texture;
    };
    // Smaller rectangles are cheap enough as triangles.
    static constexpr int kLargeFillPixels = 256 * 256;
    static constexpr size_t kKeptSolidFills = 4;

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedTarget, bool accelerated);
    SDL_Texture* upload(const Texture2D& texture);
    void forgetTexture(uint64_t textureId);
    Vec2 toPixels(const Vec2& world) const;
    AffineTransform worldToPixels() const;
    // A four-cornered polygon that is a large upright rectangle on whole pixels, drawn in
    // software as a picture of its colour copied over the target: the same pixels as its two
    // triangles (which SDL draws through a picture of the whole target made afresh), at a
    // fraction of the cost. False, drawing nothing, when it is not one.
    bool fillLargeRectangle(const Vec2* points, const Color4B& color);
    // A picture of `width` x `height` pixels of `color`, kept; nullptr once enough are kept.
    SDL_Texture* solidFill(int width, int height, const SDL_Color& color);
    void applyClip();
    bool isClippedAway() const;
    void issue(const SdlDrawCommand& command);

    SDL_Renderer* renderer_;
    SDL_Surface* ownedTarget_;
    bool accelerated_;
    Rect viewport_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float designHeight_;
    std::unordered_map<uint64_t, Upload> uploads_;
    std::vector<PixelClip> clips_;
    std::vector<SolidFill> solidFills_;
    // Reused from call to call so that drawing does not allocate.
    SdlDrawCommand scratch_;
    std::vector<SdlDrawCommand>* commandLog_ = nullptr;
};

}  // namespace engine
