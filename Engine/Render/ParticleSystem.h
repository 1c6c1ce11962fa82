#pragma once

#include "Render/ParticleFile.h"
#include "Render/Texture.h"
#include "Scene/Node.h"

#include <random>
#include <string>
#include <vector>

namespace engine {

// Where emitted particles live. Free: they stay where they were emitted in the world when the emitter
// moves. Relative: they stay in the parent's space, moving with the parent but not with the emitter.
// Grouped: they move with the emitter.
enum class PositionType { Free, Relative, Grouped };

// Particles from a particle file (a property list), simulated each step and drawn as one batch of
// quads. A missing or malformed file leaves a system that emits nothing.
class ParticleSystem : public Node {
public:
    ParticleSystem();
    static ParticleSystem* create(const std::string& particleFile);

    // Emission.
    void stopSystem();
    void resetSystem();
    bool isActive() const { return active; }
    bool isFull() const { return static_cast<int>(particles.size()) >= totalParticles; }
    int getParticleCount() const { return static_cast<int>(particles.size()); }
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish = on; }

    void setPositionType(PositionType type) { positionType = type; }

    // Fewer particles drops those beyond the new count at once; never more than the limit of a file.
    void setTotalParticles(int count);
    int getTotalParticles() const { return totalParticles; }
    // Applies to particles emitted from now on; 0 makes new ones die as they are born.
    void setLife(float seconds);

    Texture* getTexture() const { return texture.get(); }
    const ParticleConfig& getConfig() const { return config; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 position; // From the emitter, in the emitter's space.
        Vec2 reference; // Where the emitter was when this one was born (see PositionType).
        Color4F color;
        Color4F deltaColor;
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;
        float deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 direction;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        // Radius mode.
        float angle = 0;
        float degreesPerSecond = 0;
        float radius = 0;
        float deltaRadius = 0;
    };

    void apply(const ParticleConfig& c, Texture* t);
    void emit();
    // Uniform in [-1, 1].
    float spread();
    float vary(const ParticleConfig::Range& r) { return r.value + r.variance * spread(); }
    Vec2 currentReference() const;

    ParticleConfig config;
    RefPtr<Texture> texture;
    std::vector<Particle> particles;
    int totalParticles = 0;
    PositionType positionType = PositionType::Free;
    bool active = false;
    bool autoRemoveOnFinish = false;
    float elapsed = 0;
    float emitCounter = 0;
    std::minstd_rand dice;
};

} // namespace engine
