#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {

class Texture2D;

// Keeps one picture loaded for sprites that take its texture (frame animations swap
// textures between such holders). It draws nothing of its own.
class SpriteBatchNode : public Node {
  public:
    static constexpr int DEFAULT_CAPACITY = 29;

    // A holder whose file is missing holds no texture; sprites given it draw nothing.
    static SpriteBatchNode* create(const std::string& filename, int capacity = DEFAULT_CAPACITY);
    ~SpriteBatchNode() override;

    bool initWithFile(const std::string& filename, int capacity);
    Texture2D* getTexture() const { return texture_; }
    int getCapacity() const { return capacity_; }

  protected:
    SpriteBatchNode() = default;

  private:
    Texture2D* texture_ = nullptr;
    int capacity_ = DEFAULT_CAPACITY;
};

}  // namespace engine
