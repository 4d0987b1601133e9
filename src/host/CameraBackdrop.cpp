#include "host/CameraBackdrop.h"

#include <cmath>
#include <utility>

#include "engine/base/AffineTransform.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"

namespace {

// Points the view moves per radian of heading: the radius of the ring of boxes.
constexpr double kRingRadius = 814.8733086537949;

}  // namespace

CameraBackdrop::CameraBackdrop(std::string picture) : picture_(std::move(picture)) {}

CameraBackdrop::~CameraBackdrop() {
    if (tile_ != nullptr) tile_->release();
}

void CameraBackdrop::draw(engine::Renderer& renderer, float heading) {
    if (tile_ == nullptr) {
        tile_ = engine::Sprite::create(picture_);
        if (tile_ == nullptr) return;
        tile_->retain();
        tile_->setAnchorPoint({0, 0});
    }
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Size picture = tile_->getContentSize();
    if (picture.width <= 0 || picture.height <= 0) return;
    // The picture covers the visible height and repeats sideways, every other copy mirrored:
    // its left and right edges do not match, a mirrored neighbour always does. Which copies
    // are mirrored follows the street, not the screen, so nothing flips while turning.
    const float scale = visible.height / picture.height;
    const double tileWidth = picture.width * scale;
    const double shift = kRingRadius * heading;
    auto tile = static_cast<long long>(std::floor(-shift / tileWidth));
    for (double x = shift + tile * tileWidth; x < visible.width; x += tileWidth, ++tile) {
        const bool mirrored = tile % 2 != 0;
        tile_->setScaleY(scale);
        tile_->setScaleX(mirrored ? -scale : scale);
        tile_->setPosition(static_cast<float>(mirrored ? x + tileWidth : x), 0);
        tile_->visit(renderer, engine::AffineTransform::identity());
    }
}
