#pragma once

#include <string>

#include "engine/base/Color4F.h"
#include "engine/base/Vec2.h"

namespace engine {

// What a particle system emits, as read from the game's particle files. The fields and their
// file keys are listed in ParticleDefinition.cpp.
struct ParticleDefinition {
    std::string textureFileName;
    // Seconds the emitter emits; kForever keeps it going.
    static constexpr float kForever = -1;
    float duration = 0;
    // A file asking for more gets this many: the system keeps room for all of them at once.
    static constexpr int kMaxParticles = 10000;
    int maxParticles = 0;
    // Particles a second.
    float emissionRate = 0;
    float lifespan = 0;
    float lifespanVariance = 0;
    // Degrees, 0 = +x, counter-clockwise.
    float angle = 0;
    float angleVariance = 0;
    // Points a second.
    float speed = 0;
    float speedVariance = 0;
    // Points a second squared.
    Vec2 gravity;
    // How far from the emitter's origin particles start, in points.
    Vec2 sourcePositionVariance;
    float startSize = 0;
    float startSizeVariance = 0;
    float finishSize = 0;
    float finishSizeVariance = 0;
    Color4F startColor{0, 0, 0, 0};
    Color4F finishColor{0, 0, 0, 0};
    // Degrees, clockwise, from a particle's birth to its death.
    float rotationStart = 0;
    float rotationEnd = 0;
    bool blendAdditive = false;

    // Reads a particle file's text; false with `error` set when it is not one.
    static bool parse(const std::string& text, ParticleDefinition& out, std::string& error);
};

}  // namespace engine
