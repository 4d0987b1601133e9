/*
 * Keeps one retained texture per key and hands out borrowed pointers; a caller that needs one
 * beyond its removal must retain it. Lookups by file name go through keyFor, so different names
 * that resolve to the same full path share an entry.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& filename) const {
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(filename);
    // A name that resolves to no file serves as its own key, so a texture stored under such a name
    // can still be found.
    return fullPath.empty() ? filename : fullPath;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    std::string key = keyFor(filename);
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;
    Image* image = Image::createWithImageFile(key);
    // A failed load stores nothing, so the next request tries the file again.
    return image != nullptr ? addImage(image, key) : nullptr;
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    // The key is used as given here, without keyFor.
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (texture == nullptr) return nullptr;
    // The cache's own reference, matched by one release when the entry is removed.
    texture->retain();
    textures_.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    auto found = textures_.find(keyFor(filename));
    return found != textures_.end() ? found->second : nullptr;
}

void TextureCache::removeTextureForKey(const std::string& filename) {
    auto found = textures_.find(keyFor(filename));
    if (found == textures_.end()) return;
    found->second->release();
    textures_.erase(found);
}

void TextureCache::removeAllTextures() {
    for (auto& entry : textures_) entry.second->release();
    textures_.clear();
}

}  // namespace engine
