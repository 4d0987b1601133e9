#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Image;
class Texture2D;

// Textures by file: each file is decoded once and kept until it is dropped. Keys are full
// paths; names are resolved through the search paths.
class TextureCache {
  public:
    static TextureCache& getInstance();
    ~TextureCache();

    // The texture of the file, loading it on first use; nothing when it is missing or not a
    // picture.
    Texture2D* addImage(const std::string& filename);
    // Keeps a texture of `image` under `key` (a texture already there wins).
    Texture2D* addImage(const Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeTextureForKey(const std::string& filename);
    void removeAllTextures();

  private:
    TextureCache() = default;
    std::string keyFor(const std::string& filename) const;

    std::unordered_map<std::string, Texture2D*> textures_;
};

}  // namespace engine
