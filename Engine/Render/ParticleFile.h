#pragma once

#include "Core/Geometry.h"
#include "Core/Value.h"
#include "Render/Renderer.h"

#include <optional>
#include <string>

namespace engine {

class Texture;

enum class EmitterMode { Gravity, Radius };

// What a particle file describes, every number checked and held within range: the common property-list
// keys of particle designers ("maxParticles", "particleLifespan", "startColorRed" and so on).
struct ParticleConfig {
    struct Range {
        float value = 0;
        float variance = 0;
    };

    int maxParticles = 0;
    float duration = -1; // -1: emits for ever.
    EmitterMode mode = EmitterMode::Gravity;
    Range angle;
    Range life;
    Range startSize;
    Range endSize; // A value of -1 keeps the start size.
    Range startSpin;
    Range endSpin;
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 1}, endColorVariance{0, 0, 0, 0};
    Vec2 sourcePosition;
    Vec2 positionVariance;
    BlendMode blend = BlendMode::Alpha;
    float emissionRate = 0; // Particles a second.

    // Gravity mode.
    Vec2 gravity;
    Range speed;
    Range radialAcceleration;
    Range tangentialAcceleration;
    bool rotationIsDirection = false;

    // Radius mode.
    Range startRadius;
    Range endRadius;
    Range rotatePerSecond;

    std::string textureFileName;
    std::string textureImageData; // Base64 of a PNG, often gzipped.

    // The limits no file may pass.
    static constexpr int kMaxParticles = 2000;
    static constexpr float kMaxSeconds = 600;
    static constexpr float kMaxSize = 2048;
    static constexpr float kMaxSpeed = 100000;

    // From a property list; null with `error` set when it is not a particle file.
    static std::optional<ParticleConfig> fromValues(const ValueMap& values, std::string& error);
    static std::optional<ParticleConfig> fromText(const std::string& text, std::string& error);
};

// The picture of a particle file: the named file beside it (or as named), else the embedded one.
// Null (logged under the particle file's name) when neither can be had.
Texture* loadParticleTexture(const ParticleConfig& config, const std::string& particleFile);

} // namespace engine
