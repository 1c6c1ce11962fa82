/*
 * Simulates particles step by step and hands them to the renderer as one list of textured quads. A
 * system starts idle; apply() gives it a configuration, a texture and a limit, after which
 * update() emits, ages and moves particles, and draw() only reads them. Stopping ends emission
 * alone, so living particles play out. Free and relative particles keep the emitter's place at
 * birth, and draw() compares it with the present one, so moving the emitter never touches the
 * particles.
 */
#include "Render/ParticleSystem.h"

#include "Core/Log.h"
#include "Io/FileUtils.h"
#include "Render/Renderer.h"
#include "Render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Each system rolls its own dice, so that effects on screen never shift the game's random numbers, and
// the same run of the game still gives the same particles.
uint32_t nextSeed()
{
    // Counted up before the multiplication, so the first seed is the constant itself, not 0.
    // Unsigned overflow wraps, and an odd multiplier keeps the seeds distinct until the counter
    // itself wraps.
    static uint32_t systems = 0;
    return 0x9e3779b9u * ++systems;
}

Color4F clampColour(Color4F c)
{
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)};
}

} // namespace

// Until apply() runs the limit is 0, so isFull() is true and the scheduled updates emit nothing.
ParticleSystem::ParticleSystem()
    : dice(nextSeed())
{
    scheduleUpdate();
}

ParticleSystem* ParticleSystem::create(const std::string& particleFile)
{
    auto* system = make<ParticleSystem>();
    auto data = FileUtils::instance().getData(particleFile);
    if (!data)
        return system;
    std::string error;
    auto config = ParticleConfig::fromText(std::string(data->begin(), data->end()), error);
    if (!config) {
        logResourceError(particleFile, error);
        return system;
    }
    Texture* picture = loadParticleTexture(*config, particleFile);
    if (!picture)
        return system;
    system->apply(*config, picture);
    return system;
}

void ParticleSystem::apply(const ParticleConfig& c, Texture* t)
{
    config = c;
    texture = t;
    // A negative count has to become 0 before the cast below, which would turn it into an enormous
    // size.
    totalParticles = std::clamp(c.maxParticles, 0, ParticleConfig::kMaxParticles);
    particles.reserve(static_cast<size_t>(totalParticles));
    // Designers place the emitter in the file; the game usually places it again.
    setPosition(c.sourcePosition);
    // With a limit of 0 the system counts as finished at once, so auto-remove takes it off its
    // parent at its next update.
    active = totalParticles > 0;
    elapsed = 0;
    emitCounter = 0;
}

// Each call advances dice, so adding, dropping or reordering calls changes the particles that
// follow.
float ParticleSystem::spread()
{
    return std::uniform_real_distribution<float>(-1.f, 1.f)(dice);
}

// Taken by emit() at birth and by draw() now; only the difference is used, so both must be in the
// same space.
Vec2 ParticleSystem::currentReference() const
{
    switch (positionType) {
    case PositionType::Free:
        return convertToWorldSpace({});
    case PositionType::Relative:
        return getPosition();
    case PositionType::Grouped:
        break;
    }
    return {};
}

// The particles dropped are the last in storage, not the oldest or youngest, because update()
// fills gaps from the back. Raising the limit from 0 does not start an inactive system;
// resetSystem() does.
void ParticleSystem::setTotalParticles(int count)
{
    totalParticles = std::clamp(count, 0, ParticleConfig::kMaxParticles);
    if (static_cast<int>(particles.size()) > totalParticles)
        particles.resize(static_cast<size_t>(totalParticles));
}

void ParticleSystem::setLife(float seconds)
{
    // Tested for finiteness first, because clamp passes NaN through unchanged.
    config.life.value = std::isfinite(seconds) ? std::clamp(seconds, 0.f, ParticleConfig::kMaxSeconds) : 0;
}

void ParticleSystem::stopSystem()
{
    active = false;
    elapsed = config.duration;
    emitCounter = 0;
}

// Unlike stopSystem(), drops living particles at once. dice carries on from where it stood, so a
// restart does not repeat the first run.
void ParticleSystem::resetSystem()
{
    active = totalParticles > 0;
    elapsed = 0;
    emitCounter = 0;
    particles.clear();
}

// Adds at most one particle; the caller checks isFull(). Changes are stored per second of life: a
// size going from 10 to 30 over 2 seconds gets a deltaSize of 10.
void ParticleSystem::emit()
{
    Particle p;
    p.timeToLive = std::max(0.f, vary(config.life));
    // Also keeps the divisions by timeToLive below from dividing by zero.
    if (p.timeToLive <= 0)
        return; // Born dead: a life of 0 stops new particles showing.
    p.position = {config.positionVariance.x * spread(), config.positionVariance.y * spread()};
    p.reference = currentReference();
    Color4F start = clampColour({config.startColor.r + config.startColorVariance.r * spread(),
        config.startColor.g + config.startColorVariance.g * spread(),
        config.startColor.b + config.startColorVariance.b * spread(),
        config.startColor.a + config.startColorVariance.a * spread()});
    Color4F end = clampColour({config.endColor.r + config.endColorVariance.r * spread(),
        config.endColor.g + config.endColorVariance.g * spread(),
        config.endColor.b + config.endColorVariance.b * spread(),
        config.endColor.a + config.endColorVariance.a * spread()});
    p.color = start;
    p.deltaColor = {(end.r - start.r) / p.timeToLive, (end.g - start.g) / p.timeToLive,
        (end.b - start.b) / p.timeToLive, (end.a - start.a) / p.timeToLive};
    p.size = std::max(0.f, vary(config.startSize));
    // An end size of exactly -1 means the size stays as it started: deltaSize comes out 0, and no
    // dice are rolled for it.
    float endSize = config.endSize.value == -1 ? p.size : std::max(0.f, vary(config.endSize));
    p.deltaSize = (endSize - p.size) / p.timeToLive;
    p.rotation = vary(config.startSpin);
    p.deltaRotation = (vary(config.endSpin) - p.rotation) / p.timeToLive;

    float angle = degreesToRadians(vary(config.angle));
    if (config.mode == EmitterMode::Gravity) {
        p.direction = Vec2{std::cos(angle), std::sin(angle)} * vary(config.speed);
        p.radialAcceleration = vary(config.radialAcceleration);
        p.tangentialAcceleration = vary(config.tangentialAcceleration);
        // Direction angles run counterclockwise and rotation clockwise, hence the minus: flying
        // straight up, at 90 degrees, gives -90.
        if (config.rotationIsDirection)
            p.rotation = -radiansToDegrees(p.direction.angle());
    } else {
        // In this mode update() works the position out from angle and radius, replacing the one
        // set above within the same step.
        p.radius = vary(config.startRadius);
        p.deltaRadius = (vary(config.endRadius) - p.radius) / p.timeToLive;
        p.angle = angle;
        // Holds radians per second despite its name, as update() adds it straight to an angle in
        // radians.
        p.degreesPerSecond = degreesToRadians(vary(config.rotatePerSecond));
    }
    particles.push_back(p);
}

void ParticleSystem::update(float dt)
{
    if (active && config.emissionRate > 0) {
        float interval = 1.f / config.emissionRate;
        if (!isFull())
            emitCounter += dt;
        // A file asking for more than the step can hold still emits at most the total.
        emitCounter = std::min(emitCounter, interval * static_cast<float>(totalParticles + 1));
        // emitCounter is time not yet spent on particles. At 50 a second the interval is 0.02, so
        // a step of 0.05 emits two and carries 0.01 over. When particles are born dead the system
        // never fills, and the cap above is what bounds this loop.
        while (!isFull() && emitCounter > interval) {
            emit();
            emitCounter -= interval;
        }
        elapsed += dt;
        // A negative duration emits without end.
        if (config.duration >= 0 && config.duration < elapsed)
            stopSystem();
    }

    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle takes the dead one's slot, so removal costs the same at any count.
            // i stays put, since the particle moved in has not been updated yet.
            particles[i] = particles.back();
            particles.pop_back();
            continue;
        }
        if (config.mode == EmitterMode::Gravity) {
            Vec2 radial = p.position.normalized();
            // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
            Vec2 tangential{-radial.y, radial.x};
            Vec2 acceleration = radial * p.radialAcceleration + tangential * p.tangentialAcceleration + config.gravity;
            p.direction += acceleration * dt;
            p.position += p.direction * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The minus signs put angle 0 on the left: a radius of 10 gives (-10, 0).
            p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
            p.color.a + p.deltaColor.a * dt};
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Stays last, because the parent may hold the last reference to this system.
    if (!active && particles.empty() && autoRemoveOnFinish && getParent()) {
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld)
{
    // A system squashed to nothing shows nothing, and its space has no way back.
    if (particles.empty() || !texture || !toWorld.invertible())
        return;
    uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0)
        return;
    Color3B tint = getDisplayedColor();
    Vec2 now = currentReference();
    // The reference moves in the world (free) or the parent (relative); particles are drawn in the
    // emitter's space, so the difference is taken back out of that space's scale and turn.
    Transform fromReference;
    if (positionType == PositionType::Free)
        fromReference = getWorldToNodeTransform();
    else if (positionType == PositionType::Relative)
        fromReference = getNodeToParentTransform().inverse();
    // A difference between two places must be turned and scaled but not shifted. If a free emitter
    // at scale 2 moves 10 to the right, the difference of -10 becomes -5 here, and toWorld doubles
    // it back to -10, so the particle stays put.
    fromReference.tx = fromReference.ty = 0;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    for (const Particle& p : particles) {
        Vec2 center = p.position;
        if (positionType != PositionType::Grouped)
            center += fromReference.apply(p.reference - now);
        Color4F c = clampColour(p.color);
        // The clamp above matters here: converting a float outside a byte's range is undefined.
        Color4B color{static_cast<uint8_t>(c.r * tint.r), static_cast<uint8_t>(c.g * tint.g),
            static_cast<uint8_t>(c.b * tint.b), static_cast<uint8_t>(c.a * static_cast<float>(opacity))};
        if (color.a == 0 || p.size <= 0)
            continue;
        float half = p.size / 2;
        float radians = -degreesToRadians(p.rotation); // Clockwise.
        float cs = std::cos(radians) * half, sn = std::sin(radians) * half;
        // Corners run round the edge from the bottom left, the order Renderer::drawTriangles()
        // expects of a quad. Unrotated at size 10, cs is 5 and sn 0, giving (-5, -5), (5, -5), (5,
        // 5), (-5, 5).
        Vec2 corners[4] = {{-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
        static const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        int base = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k)
            vertices.push_back({toWorld.apply(center + corners[k]), color, uvs[k]});
        for (int k : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + k);
    }
    if (vertices.empty())
        return;
    renderer.drawTriangles(texture.get(), config.blend, vertices.data(), static_cast<int>(vertices.size()),
        indices.data(), static_cast<int>(indices.size()));
}

} // namespace engine
