#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color4B.h"
#include "engine/core/Node.h"
#include "engine/render/ImageFormat.h"

namespace engine {

class Renderer;
class SdlRenderer;
class Texture2D;

// An off-screen picture of a fixed size that node trees are drawn into (one point per
// pixel, origin bottom-left), then saved as a file. As a node it shows what was drawn.
class RenderTexture : public Node {
  public:
    using SavedCallback = std::function<void(RenderTexture*, const std::string& path)>;

    // Nothing when the size is not positive.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    bool initWithSize(int width, int height);

    // Fills the whole picture with one colour (transparent to start with).
    void clear(const Color4B& color);
    // Draws `node` and its children, placed by the node's own position, over what is there.
    void drawNode(Node* node);
    // Draws what `drawing` draws, over what is there, with the world point `topLeft` (design
    // points) at `topLeftPixel` of the picture (counted from its top-left corner) and
    // `pixelsPerPoint` pixels to a point.
    void drawWorld(const Vec2& topLeft, const Vec2& topLeftPixel, float pixelsPerPoint,
                   const std::function<void(Renderer&)>& drawing);

    // Writes the picture as it is now to `filename` (relative names go to the writable
    // directory). The file is written on the main thread at the start of the next frame, and
    // `saved` is called with its full path once it exists; false when the picture cannot be
    // taken.
    bool saveToFile(const std::string& filename, ImageFormat format, SavedCallback saved = nullptr);

    // What was drawn so far, as a texture (a new snapshot after each drawing).
    Texture2D* getTexture();
    // The picture is known to be opaque (its first drawing covered it with opaque pixels):
    // its texture is made fully opaque, where blending over opaque pixels leaves the alpha a
    // step short now and then.
    void setOpaque(bool opaque);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    RenderTexture();

  private:
    std::unique_ptr<SdlRenderer> target_;
    Texture2D* snapshot_ = nullptr;
    bool snapshotDirty_ = true;
    bool opaque_ = false;
};

}  // namespace engine
