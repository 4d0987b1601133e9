#pragma once

#include <optional>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/render/DrawCallRecorder.h"

namespace engine {

class RenderTexture;

// A layer whose children, once they have drawn the same for a few frames running, are drawn
// from one picture of them kept on the target's own pixel grid: a still backdrop and dialog
// cost one copy a frame instead of every picture in them. Each frame the children's drawing is
// still worked out (without pixels) and compared with the picture's, so that any change draws
// them directly again until they hold still once more: nothing under it freezes.
// Only where the processor draws (a graphics card draws the pieces for little). It is meant to
// stand upright on the screen, its children drawing within its content rectangle.
class StillLayer : public Layer {
  public:
    // Frames of unchanged drawing before the picture is made: a scene that changes a few
    // times a second (a person flickering ten steps a second) does not pay for a picture at
    // each change.
    static constexpr int kSteadyFrames = 10;

    ENGINE_CREATE_FUNC(StillLayer)
    ~StillLayer() override;

    // `node`, within this layer and drawn over all else in it (a sign that bobs), is left out
    // of the picture and drawn over it every frame.
    void drawOver(Node* node);
    // The last frame was drawn from the kept picture.
    bool isDrawnFromPicture() const { return drawnFromPicture_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    StillLayer() = default;

  private:
    // The transform from `node`'s parent to this layer; nothing when the node has left the
    // layer or something between them is hidden.
    std::optional<AffineTransform> parentToLayer(const Node* node) const;
    // How far the corner of `world` lies past the whole target pixel at or before it.
    static Vec2 pixelOffset(const Renderer& renderer, const Rect& world);
    // Makes the picture of `calls` over `world`, its corner `offset` into its first pixel;
    // false when it cannot be made.
    bool compose(const DrawCallRecorder& calls, const Rect& world, float pixelsPerPoint,
                 const Vec2& offset);
    void drawPicture(Renderer& renderer);
    // The nodes left out of the picture, over what the children drew.
    void drawOverNodes(Renderer& renderer, const AffineTransform& nodeToWorld);

    std::vector<Node*> drawnOver_;
    DrawCallRecorder frame_;
    DrawCallRecorder previous_;
    int steadyFrames_ = 0;
    // The kept picture and what it shows.
    RenderTexture* picture_ = nullptr;
    DrawCallRecorder pictureCalls_;
    Rect pictureWorld_;
    float picturePixelsPerPoint_ = 0;
    Vec2 pictureOffset_;
    bool drawnFromPicture_ = false;
};

}  // namespace engine
