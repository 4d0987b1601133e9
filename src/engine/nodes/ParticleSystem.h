#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/nodes/ParticleDefinition.h"

namespace engine {

class Texture2D;

// Emits textured particles from its origin as its definition says, moves and fades them each
// frame while it is in the running scene, and (when asked to) removes itself once it has
// stopped emitting and its last particle died. Particles live in the system's own space, so
// they move with it. Randomness comes from the game's RandomSource.
class ParticleSystem : public Node {
  public:
    // A system of the file's definition. A file that is missing or not a particle file gives
    // a system that emits nothing (and removes itself at once when auto-removing), so a lost
    // effect never stops the game.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithDefinition(const ParticleDefinition& definition);
    ~ParticleSystem() override;

    bool initWithFile(const std::string& plistFile);
    bool initWithDefinition(const ParticleDefinition& definition);

    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // Emitting (its duration has not run out and it was not stopped).
    bool isActive() const { return active_; }
    void stopSystem() { active_ = false; }
    // Starts emitting again from the beginning, without particles.
    void resetSystem();
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const ParticleDefinition& getDefinition() const { return definition_; }
    Texture2D* getTexture() const { return texture_; }

    // One step of `dt` seconds: emission, motion, deaths, and the removal when finished.
    void update(float dt);

    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    ParticleSystem() = default;

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color4F color;
        Color4F colorPerSecond;
        float size;
        float sizePerSecond;
        float rotation;
        float rotationPerSecond;
        float timeToLive;
    };
    void emitOne();
    void removeWhenFinished();

    ParticleDefinition definition_;
    Texture2D* texture_ = nullptr;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    bool removalQueued_ = false;
};

}  // namespace engine
