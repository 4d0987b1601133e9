/*
 * Shows one rectangle of a texture as a scene node. init, initWithFile and createWithTexture all
 * lead to initWithTexture, which takes the texture through replaceTexture and then sets rectangle
 * and content size together. The sprite holds one reference to its current texture, and draw works
 * from these stored values.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& filename) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithFile(filename));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Rect whole = texture != nullptr ? Rect(Vec2::zero(), texture->getContentSize()) : Rect();
    return createWithTexture(texture, whole);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* sprite = new Sprite();
    return autoreleaseIfInitialised(sprite, sprite->initWithTexture(texture, rect));
}

Sprite::~Sprite() {
    if (texture_ != nullptr) texture_->release();
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    // A null texture goes on with an empty rectangle, and initialisation still succeeds.
    Rect whole = texture != nullptr ? Rect(Vec2::zero(), texture->getContentSize()) : Rect();
    return initWithTexture(texture, whole);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    replaceTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::replaceTexture(Texture2D* texture) {
    // Setting the same texture again leaves the reference count alone; otherwise one reference is
    // taken on the new texture and one given up on the old.
    if (texture == texture_) return;
    if (texture != nullptr) texture->retain();
    if (texture_ != nullptr) texture_->release();
    texture_ = texture;
}

void Sprite::setTexture(Texture2D* texture) {
    replaceTexture(texture);
    // Written directly, because setTextureRect would also overwrite the content size.
    textureRect_ = texture != nullptr ? Rect(Vec2::zero(), texture->getContentSize()) : Rect();
}

void Sprite::setTexture(const std::string& filename) {
    setTexture(TextureCache::getInstance().addImage(filename));
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (texture_ == nullptr) return;
    const Size& content = getContentSize();
    const Vec2& anchor = getAnchorPoint();
    AffineTransform anchored;
    // Shifts the picture so that both anchors meet: with content 100 wide, a 40-wide rectangle and
    // anchor 0.5, tx is 30, so the picture spans 30 to 70 around the middle at 50. Equal sizes
    // give no shift.
    anchored.tx = anchor.x * (content.width - textureRect_.size.width);
    anchored.ty = anchor.y * (content.height - textureRect_.size.height);
    renderer.drawTexture(*texture_, textureRect_, nodeToWorld.concat(anchored), textureRect_.size,
                         Color4B(getDisplayedColor(), getDisplayedOpacity()), blend_);
}

}  // namespace engine
