/*
 * Keeps a small, changing set of squares moving over the backdrop picture. Each step moves the
 * present squares, drops the spent ones and then counts down to the next. The list holds plain
 * pointers to children of the layer, so list and children must change together.
 */
#include "scenes/collection/RareColleBgLayer.h"

#include "engine/core/RandomSource.h"
#include "engine/nodes/Sprite.h"
#include "scenes/collection/RareColleBgMoveObj.h"
#include "ui/StretchedSprite.h"

namespace {

const engine::Color4B kObjColour(255, 240, 160, 255);
// Where new squares start: across the screen, in a band 300 to 100 points below the top.
constexpr int kStartLeft = 20;
constexpr unsigned kStartWidth = 600;
constexpr int kStartBelowTop = 300;
constexpr unsigned kStartBand = 200;
// Turning steps of -5 .. +5 degrees.
constexpr unsigned kRotationChoices = 11;
constexpr int kRotationMiddle = 5;

}  // namespace

void RareColleBgLayer::initView() {
    addChild(StretchedSprite::createAt("system/rarecolle_bg01.png", getContentSize()), kPictureZ,
             kPictureTag);
}

void RareColleBgLayer::action() {
    std::erase_if(moveObjs_, [this](RareColleBgMoveObj* obj) {
        if (obj->action()) return false;
        // The child goes in the same pass as its list entry, so no pointer to a removed square
        // stays behind.
        removeChild(obj);
        return true;
    });
    // The count starts at 0, so the first step adds a square; eight steps then count 8 down to 0
    // and the ninth adds another.
    if (stepsToNextObj_ <= 0) {
        addMoveObj();
        stepsToNextObj_ = kStepsBetweenObjs;
    } else {
        --stepsToNextObj_;
    }
}

void RareColleBgLayer::addMoveObj() {
    engine::RandomSource& chance = engine::RandomSource::getInstance();
    const float x = static_cast<float>(kStartLeft + static_cast<int>(chance.next() % kStartWidth));
    const float y =
        getContentSize().height - kStartBelowTop + static_cast<float>(chance.next() % kStartBand);
    // The remainder becomes an int before 5 is taken off, since 0 - 5 in unsigned arithmetic would
    // wrap to a huge number.
    const float rotationStep =
        static_cast<float>(static_cast<int>(chance.next() % kRotationChoices) - kRotationMiddle);
    RareColleBgMoveObj* obj = RareColleBgMoveObj::create(kObjColour, rotationStep);
    obj->setAnchorPoint({0.5f, 0.5f});
    obj->setPosition(x, y);
    addChild(obj, createdCount_, createdCount_);
    moveObjs_.push_back(obj);
    // Restarting after 65500 keeps the squares off the picture's tag, 65501.
    createdCount_ = createdCount_ >= kLastObjNumber ? 0 : createdCount_ + 1;
}
