#include "engine/nodes/StillLayer.h"

#include <cmath>
#include <utility>

#include "engine/nodes/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The drawing starts with an opaque picture over all of `world`, so that the whole
// composition is opaque.
bool startsOpaqueOver(const DrawCallRecorder& calls, const Rect& world) {
    if (calls.calls().empty()) return false;
    const DrawCallRecorder::Call& first = calls.calls().front();
    if (first.kind != DrawCallRecorder::Call::Kind::Texture || first.color.a != 255 ||
        first.blend != BlendMode::Alpha || first.texture->getAlpha() != Texture2D::Alpha::Opaque ||
        first.quadToWorld.b != 0 || first.quadToWorld.c != 0) {
        return false;
    }
    const Rect covered = first.quadToWorld.applyToRect(Rect(Vec2::zero(), first.quadSize));
    return covered.getMinX() <= world.getMinX() && covered.getMinY() <= world.getMinY() &&
           covered.getMaxX() >= world.getMaxX() && covered.getMaxY() >= world.getMaxY();
}

}  // namespace

StillLayer::~StillLayer() {
    for (Node* node : drawnOver_) node->release();
    if (picture_ != nullptr) picture_->release();
}

void StillLayer::drawOver(Node* node) {
    if (node == nullptr) return;
    node->retain();
    drawnOver_.push_back(node);
}

std::optional<AffineTransform> StillLayer::parentToLayer(const Node* node) const {
    AffineTransform transform;
    for (const Node* up = node->getParent(); up != this; up = up->getParent()) {
        if (up == nullptr || !up->isVisible()) return std::nullopt;
        transform = up->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

void StillLayer::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    drawnFromPicture_ = false;
    if (!isVisible()) return;
    // The children's drawing without the nodes drawn over it. A graphics card draws the pieces
    // for little, and filters scaled ones as a picture made by the processor would not: there
    // they are always drawn straight to the target, with nothing written down to compare.
    const bool accelerated = renderer.isAccelerated();
    std::vector<Node*> hidden;
    for (Node* node : drawnOver_) {
        if (!node->isVisible()) continue;
        node->setVisible(false);
        hidden.push_back(node);
    }
    if (accelerated) {
        Layer::visit(renderer, parentToWorld);
    } else {
        frame_.clear();
        frame_.setPixelsPerPoint(renderer.getPixelsPerPoint());
        Layer::visit(frame_, parentToWorld);
    }
    for (Node* node : hidden) node->setVisible(true);
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    if (accelerated) {
        steadyFrames_ = 0;
        drawOverNodes(renderer, nodeToWorld);
        return;
    }

    steadyFrames_ = frame_.drawsTheSameAs(previous_) ? steadyFrames_ + 1 : 0;
    std::swap(frame_, previous_);
    const DrawCallRecorder& drawing = previous_;

    const Rect world = nodeToWorld.applyToRect(Rect(Vec2::zero(), getContentSize()));
    const float pixelsPerPoint = renderer.getPixelsPerPoint();
    const Vec2 offset = pixelOffset(renderer, world);
    const bool pictureHolds = picture_ != nullptr && world == pictureWorld_ &&
                              pixelsPerPoint == picturePixelsPerPoint_ &&
                              offset == pictureOffset_ && drawing.drawsTheSameAs(pictureCalls_);
    if (pictureHolds ||
        (steadyFrames_ >= kSteadyFrames && compose(drawing, world, pixelsPerPoint, offset))) {
        drawPicture(renderer);
    } else {
        drawing.replay(renderer);
    }
    drawOverNodes(renderer, nodeToWorld);
}

void StillLayer::drawOverNodes(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (Node* node : drawnOver_) {
        const std::optional<AffineTransform> toLayer = parentToLayer(node);
        if (toLayer) node->visit(renderer, nodeToWorld.concat(*toLayer));
    }
}

Vec2 StillLayer::pixelOffset(const Renderer& renderer, const Rect& world) {
    const Vec2 corner = renderer.toTargetPixels({world.getMinX(), world.getMaxY()});
    return {corner.x - std::floor(corner.x), corner.y - std::floor(corner.y)};
}

bool StillLayer::compose(const DrawCallRecorder& calls, const Rect& world, float pixelsPerPoint,
                         const Vec2& offset) {
    // The target's own pixels: the picture starts on the whole pixel at or before the layer's
    // corner, so that each piece lands in it on the pixels it would take on the target.
    const int width = static_cast<int>(std::ceil(offset.x + world.size.width * pixelsPerPoint));
    const int height = static_cast<int>(std::ceil(offset.y + world.size.height * pixelsPerPoint));
    if (width <= 0 || height <= 0) return false;
    if (picture_ == nullptr ||
        picture_->getContentSize() != Size(static_cast<float>(width), static_cast<float>(height))) {
        if (picture_ != nullptr) picture_->release();
        picture_ = RenderTexture::create(width, height);
        if (picture_ == nullptr) return false;
        picture_->retain();
    }
    picture_->clear(Color4B(0, 0, 0, 0));
    picture_->setOpaque(startsOpaqueOver(calls, world));
    picture_->drawWorld({world.getMinX(), world.getMaxY()}, offset, pixelsPerPoint,
                        [&calls](Renderer& target) { calls.replay(target); });
    if (picture_->getTexture() == nullptr) return false;
    pictureCalls_ = calls;
    pictureWorld_ = world;
    picturePixelsPerPoint_ = pixelsPerPoint;
    pictureOffset_ = offset;
    return true;
}

void StillLayer::drawPicture(Renderer& renderer) {
    Texture2D* texture = picture_->getTexture();
    const float pixelsWide = static_cast<float>(texture->getPixelsWide());
    const float pixelsHigh = static_cast<float>(texture->getPixelsHigh());
    const float toPoints = 1 / picturePixelsPerPoint_;
    // A pixel of it to a pixel of the target, its corner on the whole pixel it was made from.
    // A quarter of a pixel more on each, so that cutting the rectangle down to whole pixels
    // (as SDL's software renderer does) cannot lose one to the float's last digit.
    constexpr float kSlack = 0.25f;
    const Size size((pixelsWide + kSlack) * toPoints, (pixelsHigh + kSlack) * toPoints);
    const float left = pictureWorld_.getMinX() + (kSlack - pictureOffset_.x) * toPoints;
    const float top = pictureWorld_.getMaxY() + (pictureOffset_.y - kSlack) * toPoints;
    AffineTransform placed;
    placed.tx = left;
    placed.ty = top - size.height;
    renderer.drawTexture(*texture, Rect(0, 0, pixelsWide, pixelsHigh), placed, size,
                         Color4B(255, 255, 255, 255), BlendMode::Alpha);
    drawnFromPicture_ = true;
}

}  // namespace engine
