/*
 * Runs a particle effect: a definition, read from a file or passed in, decides the texture and the
 * room for particles, and a scheduled callback then emits, moves and retires them. Entering the
 * scene schedules update, which first emits, then checks the duration, then ages the particles,
 * and may at the end queue the node's own removal. Colour, size and rotation change at rates fixed
 * when a particle is born. Drawing only reads the particles and places each one as a tinted square
 * in the node's space.
 */
#include "engine/nodes/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = 0.017453292519943295f;
constexpr const char* kUpdateKey = "ParticleSystem.update";

// Uniform in [-1, 1].
float randomMinus1To1() {
    return static_cast<float>(RandomSource::getInstance().next() / 4294967295.0 * 2.0 - 1.0);
}

// A base of 90 with a variance of 10 gives values from 80 to 100.
float varied(float base, float variance) {
    return base + variance * randomMinus1To1();
}

Color4F clamped(const Color4F& c) {
    auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

// A soft white dot for systems whose picture is missing.
Texture2D* defaultParticleTexture() {
    // Built on first use and then shared by the systems that need it. The extra retain below is
    // not released here, so a system giving up its own reference does not destroy the dot.
    static Texture2D* texture = [] {
        constexpr int kSize = 32;
        SDL_Surface* dot =
            SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < kSize; ++y) {
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dot->pixels) + y * dot->pitch);
            for (int x = 0; x < kSize; ++x) {
                // Distances run from pixel centres, hence the 0.5. At x = y = 15 the distance is
                // about 0.71 of a radius of 16, so alpha is 243; at the corner it is about 21.9,
                // and the clamp gives 0.
                float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
                float fade =
                    std::clamp(1 - std::sqrt(dx * dx + dy * dy) / (kSize / 2.0f), 0.f, 1.f);
                row[x] = (static_cast<uint32_t>(fade * 255) << 24) | 0xFFFFFF;
            }
        }
        Texture2D* made = Texture2D::createWithSurface(dot);
        SDL_FreeSurface(dot);
        made->retain();
        return made;
    }();
    return texture;
}

std::string directoryOf(const std::string& path) {
    // The slash is kept so a file name can be appended directly: "particle/a.plist" gives
    // "particle/", and a bare name gives an empty string.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    return autoreleaseIfInitialised(system, system->initWithFile(plistFile));
}

ParticleSystem* ParticleSystem::createWithDefinition(const ParticleDefinition& definition) {
    auto* system = new ParticleSystem();
    return autoreleaseIfInitialised(system, system->initWithDefinition(definition));
}

ParticleSystem::~ParticleSystem() {
    if (texture_ != nullptr) texture_->release();
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(plistFile);
    ParticleDefinition definition;
    std::string error;
    if (path.empty() ||
        !ParticleDefinition::parse(files.getStringFromFile(path), definition, error)) {
        // The default definition has a rate and a duration of 0, so the first update with a
        // positive dt makes the system inactive without emitting.
        return initWithDefinition(ParticleDefinition());
    }
    if (!definition.textureFileName.empty() &&
        TextureCache::getInstance().addImage(definition.textureFileName) == nullptr) {
        // Like the files it comes from, a picture may also sit beside the particle file.
        std::string beside = directoryOf(path) + definition.textureFileName;
        if (TextureCache::getInstance().addImage(beside) != nullptr) {
            definition.textureFileName = beside;
        }
    }
    return initWithDefinition(definition);
}

bool ParticleSystem::initWithDefinition(const ParticleDefinition& definition) {
    if (!Node::init()) return false;
    definition_ = definition;
    Texture2D* texture = definition.textureFileName.empty()
                             ? nullptr
                             : TextureCache::getInstance().addImage(definition.textureFileName);
    texture_ = texture != nullptr ? texture : defaultParticleTexture();
    // Pairs with the release in the destructor, for a loaded picture and the shared dot alike.
    texture_->retain();
    // A definition passed in directly has not gone through the parser's limits, and a negative
    // count would turn into a huge unsigned size here.
    particles_.reserve(std::max(definition.maxParticles, 0));
    resetSystem();
    return true;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    active_ = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // The key check keeps a node that enters again from being scheduled twice, which would run the
    // effect at double speed.
    if (!isScheduled(kUpdateKey)) schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void ParticleSystem::emitOne() {
    const ParticleDefinition& d = definition_;
    float life = varied(d.lifespan, d.lifespanVariance);
    // The rates below divide by life, so it must be positive. The caller still spends an interval
    // on a particle dropped here.
    if (life <= 0) return;
    Particle p;
    p.timeToLive = life;
    p.position = {d.sourcePositionVariance.x * randomMinus1To1(),
                  d.sourcePositionVariance.y * randomMinus1To1()};
    float direction = varied(d.angle, d.angleVariance) * kDegreesToRadians;
    float speed = varied(d.speed, d.speedVariance);
    p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
    p.color = clamped(d.startColor);
    Color4F finish = clamped(d.finishColor);
    // Both ends are clamped before the rate is taken, so a fade spans the whole life: alpha from 1
    // to 0 over 2 seconds gives -0.5 per second.
    p.colorPerSecond = {(finish.r - p.color.r) / life, (finish.g - p.color.g) / life,
                        (finish.b - p.color.b) / life, (finish.a - p.color.a) / life};
    p.size = std::max(0.0f, varied(d.startSize, d.startSizeVariance));
    float finishSize = std::max(0.0f, varied(d.finishSize, d.finishSizeVariance));
    p.sizePerSecond = (finishSize - p.size) / life;
    p.rotation = d.rotationStart;
    p.rotationPerSecond = (d.rotationEnd - d.rotationStart) / life;
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    const ParticleDefinition& d = definition_;
    if (active_ && d.emissionRate > 0) {
        float interval = 1.0f / d.emissionRate;
        // Time is saved up only while there is room, so a full system does not store a burst for
        // later. At 40 particles a second the interval is 0.025: a dt of 0.06 on an empty counter
        // emits two and carries 0.01 over.
        if (getParticleCount() < d.maxParticles) emitCounter_ += dt;
        while (getParticleCount() < d.maxParticles && emitCounter_ > interval) {
            emitOne();
            emitCounter_ -= interval;
        }
    }
    elapsed_ += dt;
    // Checked after emission, so the step that passes the duration still emits. Only exactly
    // kForever means endless; another negative duration ends at the first step.
    if (active_ && d.duration != ParticleDefinition::kForever && elapsed_ > d.duration) {
        stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put so that the moved particle gets its own step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position: from rest, a gravity of -100 and a dt of 0.1 give a
        // velocity of -10 and a move of -1.
        p.velocity += d.gravity * dt;
        p.position += p.velocity * dt;
        p.color =
            clamped({p.color.r + p.colorPerSecond.r * dt, p.color.g + p.colorPerSecond.g * dt,
                     p.color.b + p.colorPerSecond.b * dt, p.color.a + p.colorPerSecond.a * dt});
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.rotation += p.rotationPerSecond * dt;
        ++i;
    }
    if (autoRemoveOnFinish_ && !active_ && particles_.empty()) removeWhenFinished();
}

void ParticleSystem::removeWhenFinished() {
    // Update can run again before the queued call does; the flag keeps the retain and removal from
    // being queued twice.
    if (removalQueued_) return;
    removalQueued_ = true;
    // Not now: this runs inside the system's own scheduled callback.
    retain();
    // The reference taken above keeps the node alive until this call runs. The release comes last
    // because it may destroy the node.
    Director::getInstance().performInMainThread([this] {
        removeFromParent();
        release();
    });
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Size textureSize = texture_->getContentSize();
    Rect source(Vec2::zero(), textureSize);
    BlendMode blend = definition_.blendAdditive ? BlendMode::Additive : BlendMode::Alpha;
    uint8_t opacity = getDisplayedOpacity();
    for (const Particle& p : particles_) {
        Color4B tint = p.color.toColor4B();
        // Scales the particle's alpha by the node's: 200 at opacity 128 gives 100.
        tint.a = static_cast<uint8_t>(tint.a * opacity / 255);
        if (p.size <= 0 || tint.a == 0) continue;
        // Placed at its centre, turned clockwise by its rotation.
        float angle = p.rotation * kDegreesToRadians;
        float cosA = std::cos(angle), sinA = std::sin(angle);
        AffineTransform place;
        place.a = cosA;
        place.b = -sinA;
        place.c = sinA;
        place.d = cosA;
        // The square is drawn from its corner, so the corner is shifted until the rotated centre
        // lands on the position. For size 10 at the origin, the shift is (-5, -5) unrotated and
        // (-5, 5) at 90 degrees.
        place.tx = p.position.x - (cosA + sinA) * p.size / 2;
        place.ty = p.position.y - (cosA - sinA) * p.size / 2;
        renderer.drawTexture(*texture_, source, nodeToWorld.concat(place), Size(p.size, p.size),
                             tint, blend);
    }
}

}  // namespace engine
