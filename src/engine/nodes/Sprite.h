#pragma once

#include <string>

#include "engine/base/BlendMode.h"
#include "engine/base/Rect.h"
#include "engine/core/Node.h"

namespace engine {

class Texture2D;

// A picture. It draws its texture rectangle at one point per texel. The content size starts
// as the rectangle's size and may be set apart from it: scenes set the wanted size, then scale
// the sprite by wanted size over texture size so that the picture fills it. Either way the
// picture's anchor point (the same fraction of the picture) sits on the node's anchor point,
// so the anchor places the picture as the scene means it. Colour tints and opacity fades the
// picture.
class Sprite : public Node {
  public:
    // Without a picture: draws nothing until a texture is set.
    ENGINE_CREATE_FUNC(Sprite)
    // The picture of a file (through the texture cache). A file that is missing or not a
    // picture gives a sprite without a picture rather than nothing, so a lost asset shows as
    // a gap instead of stopping the game.
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Swaps the picture for the whole of `texture`, keeping the content size (frame
    // animations swap textures of one size under an unchanged sprite).
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return texture_; }
    // The part of the texture drawn (texels, origin top-left); also sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Sprite() = default;

  private:
    void replaceTexture(Texture2D* texture);

    Texture2D* texture_ = nullptr;
    Rect textureRect_;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine
