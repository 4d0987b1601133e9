/*
 * Loads one texture through the cache and holds a reference to it until the node is destroyed; the
 * capacity is merely stored.
 */
#include "engine/nodes/SpriteBatchNode.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, int capacity) {
    auto* holder = new SpriteBatchNode();
    return autoreleaseIfInitialised(holder, holder->initWithFile(filename, capacity));
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_ != nullptr) texture_->release();
}

bool SpriteBatchNode::initWithFile(const std::string& filename, int capacity) {
    if (!Node::init()) return false;
    capacity_ = capacity;
    texture_ = TextureCache::getInstance().addImage(filename);
    // A null texture is no failure: the holder is still created, and getTexture then returns null.
    if (texture_ != nullptr) texture_->retain();
    return true;
}

}  // namespace engine
