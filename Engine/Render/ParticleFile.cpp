/*
 * Reads a particle description from a property list and finds the picture that goes with it.
 * fromText() parses and hands over to fromValues(), which passes its numbers through number() so
 * that missing, non-finite or huge values cannot reach the emitter. loadParticleTexture() works
 * later from the finished config: it looks for the named file first and otherwise decodes the
 * embedded text through fromBase64(), inflate() if compressed, and the picture decoder. Pictures
 * are shared through the TextureCache.
 */
#include "Render/ParticleFile.h"

#include "Core/Log.h"
#include "Core/Numbers.h"
#include "Io/FileUtils.h"
#include "Render/PropertyList.h"
#include "Render/SpriteSheetFile.h"
#include "Render/Texture.h"
#include "Render/TextureCache.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// An embedded picture is refused beyond this, before and after inflating.
constexpr size_t kMaxEmbeddedBytes = 16u << 20;

// The blend factors a particle file names, by their numbers in the files.
constexpr int kGlOne = 1;
constexpr int kGlSrcAlpha = 770;
constexpr int kGlOneMinusSrcAlpha = 771;
// No angle or spin in a file is larger, in degrees, and no position or spread, in design units.
constexpr float kMaxDegrees = 36000;
constexpr float kMaxCoordinate = 1e6f;

// A missing or non-finite value gives the fallback as it is, without clamping; other values are
// clamped to low..high, so 5000 with a high of 2000 becomes 2000.
float number(const ValueMap& values, const char* key, float low, float high, float fallback = 0)
{
    const Value& v = valueAt(values, key);
    if (v.isNull())
        return fallback;
    float f = v.asFloat();
    return std::isfinite(f) ? std::clamp(f, low, high) : fallback;
}

ParticleConfig::Range range(
    const ValueMap& values, const char* key, const char* varianceKey, float limit, float fallback = 0)
{
    // The fallback is for the value alone; a missing variance is 0.
    return {number(values, key, -limit, limit, fallback), number(values, varianceKey, -limit, limit)};
}

Color4F colour(const ValueMap& values, const std::string& prefix, float fallback)
{
    auto part = [&](const char* name) { return number(values, (prefix + name).c_str(), 0, 1, fallback); };
    return {part("Red"), part("Green"), part("Blue"), part("Alpha")};
}

std::vector<uint8_t> fromBase64(const std::string& text)
{
    std::vector<uint8_t> out;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int v = c >= 'A' && c <= 'Z' ? c - 'A'
            : c >= 'a' && c <= 'z'   ? c - 'a' + 26
            : c >= '0' && c <= '9'   ? c - '0' + 52
            : c == '+'               ? 62
            : c == '/'               ? 63
                                     : -1;
        if (v < 0)
            continue; // Line breaks, padding and blanks.
        // Each letter adds 6 bits and a byte leaves once 8 are waiting. "TW" is 19 and 22: 19 * 64
        // + 22 = 1238 with 12 bits, and 1238 >> 4 is 77, the letter M; 4 bits wait for the next
        // letter. Older bits shift out of the top harmlessly, and bits left at the end are
        // dropped.
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(buffer >> bits));
        }
        if (out.size() > kMaxEmbeddedBytes)
            return {};
    }
    return out;
}

// Inflates gzip or zlib data; empty when it is damaged or grows past the limit.
std::vector<uint8_t> inflate(const std::vector<uint8_t>& packed)
{
    z_stream stream{};
    // 15 is the largest window; adding 32 makes zlib tell gzip from zlib by the header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return {};
    std::vector<uint8_t> out;
    std::vector<uint8_t> chunk(64 * 1024);
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        // The global qualifier reaches zlib's function instead of calling this one again.
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        // Only the filled part of the chunk is kept. A full chunk with no input left is no error
        // yet, since zlib may still hold output; the next turn finds out. Setting an error status
        // ends the loop and makes the result empty.
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        if (out.size() > kMaxEmbeddedBytes)
            status = Z_MEM_ERROR;
        else if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            status = Z_DATA_ERROR; // Ran out of input before the end.
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

} // namespace

std::optional<ParticleConfig> ParticleConfig::fromValues(const ValueMap& values, std::string& error)
{
    if (!hasKey(values, "maxParticles")) {
        error = "no maxParticles: not a particle file";
        return std::nullopt;
    }
    ParticleConfig c;
    c.maxParticles = checkedInt(number(values, "maxParticles", 0, kMaxParticles)).value_or(0);
    c.duration = number(values, "duration", -1, kMaxSeconds, -1);
    // Any negative duration means endless, so -0.5 becomes -1 too.
    if (c.duration < 0)
        c.duration = -1;
    c.mode = valueAt(values, "emitterType").asInt() == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    c.angle = range(values, "angle", "angleVariance", kMaxDegrees);
    c.life = range(values, "particleLifespan", "particleLifespanVariance", kMaxSeconds);
    c.life.value = std::max(c.life.value, 0.f);
    c.startSize = range(values, "startParticleSize", "startParticleSizeVariance", kMaxSize);
    // Without the key the value is -1, which keeps the start size, where 0 would shrink the
    // particles to nothing.
    c.endSize = range(values, "finishParticleSize", "finishParticleSizeVariance", kMaxSize, -1);
    c.startSpin = range(values, "rotationStart", "rotationStartVariance", kMaxDegrees);
    c.endSpin = range(values, "rotationEnd", "rotationEndVariance", kMaxDegrees);
    c.startColor = colour(values, "startColor", 1);
    c.startColorVariance = colour(values, "startColorVariance", 0);
    c.endColor = colour(values, "finishColor", 1);
    c.endColorVariance = colour(values, "finishColorVariance", 0);
    c.sourcePosition = {number(values, "sourcePositionx", -kMaxCoordinate, kMaxCoordinate),
        number(values, "sourcePositiony", -kMaxCoordinate, kMaxCoordinate)};
    c.positionVariance = {number(values, "sourcePositionVariancex", -kMaxCoordinate, kMaxCoordinate),
        number(values, "sourcePositionVariancey", -kMaxCoordinate, kMaxCoordinate)};
    // A missing factor counts as the usual alpha pair. A file that gives only a destination of 1
    // therefore becomes additive, as its source defaults to 770.
    int source = checkedInt(number(values, "blendFuncSource", 0, 1e6f, kGlSrcAlpha)).value_or(kGlSrcAlpha);
    int destination = checkedInt(number(values, "blendFuncDestination", 0, 1e6f, kGlOneMinusSrcAlpha))
                          .value_or(kGlOneMinusSrcAlpha);
    // Adding onto what is behind is what glows, fire and sparks ask for; every other pair blends.
    c.blend
        = destination == kGlOne && (source == kGlSrcAlpha || source == kGlOne) ? BlendMode::Additive : BlendMode::Alpha;

    c.gravity = {number(values, "gravityx", -kMaxSpeed, kMaxSpeed), number(values, "gravityy", -kMaxSpeed, kMaxSpeed)};
    c.speed = range(values, "speed", "speedVariance", kMaxSpeed);
    c.radialAcceleration = range(values, "radialAcceleration", "radialAccelVariance", kMaxSpeed);
    c.tangentialAcceleration = range(values, "tangentialAcceleration", "tangentialAccelVariance", kMaxSpeed);
    c.rotationIsDirection = valueAt(values, "rotationIsDir").asBool();

    // Particles start at the file's maxRadius and end at its minRadius, whichever is larger.
    c.startRadius = range(values, "maxRadius", "maxRadiusVariance", kMaxSpeed);
    c.endRadius = range(values, "minRadius", "minRadiusVariance", kMaxSpeed);
    c.rotatePerSecond = range(values, "rotatePerSecond", "rotatePerSecondVariance", kMaxDegrees);

    c.textureFileName = valueAt(values, "textureFileName").asString();
    c.textureImageData = valueAt(values, "textureImageData").asString();
    // Checked on the text, before any decoding. Base64 takes 4 letters for 3 bytes, so twice the
    // byte limit leaves room for line breaks.
    if (c.textureImageData.size() > kMaxEmbeddedBytes * 2) {
        error = "embedded picture too large";
        return std::nullopt;
    }
    // Without a rate of its own the emitter keeps about maxParticles alive: 300 particles living
    // 1.5 seconds need 200 a second. A zero lifespan gives rate 0 instead of a division by zero.
    if (hasKey(values, "emissionRate"))
        c.emissionRate = number(values, "emissionRate", 0, 1e5f);
    else
        c.emissionRate = c.life.value > 0 ? static_cast<float>(c.maxParticles) / c.life.value : 0;
    return c;
}

std::optional<ParticleConfig> ParticleConfig::fromText(const std::string& text, std::string& error)
{
    auto values = parsePropertyList(text, error);
    if (!values)
        return std::nullopt;
    return fromValues(*values, error);
}

Texture* loadParticleTexture(const ParticleConfig& config, const std::string& particleFile)
{
    TextureCache& cache = TextureCache::instance();
    const std::string& name = config.textureFileName;
    if (!name.empty()) {
        // The path beside the particle file wins over the plain name, and for each the cache is
        // asked before the disk. Once a file exists its load result is final: the embedded picture
        // is not tried even if that result is null.
        for (const std::string& candidate : {siblingPath(particleFile, name), name}) {
            if (Texture* cached = cache.getTextureForKey(candidate))
                return cached;
            if (FileUtils::instance().isFileExist(candidate))
                return cache.addImage(candidate);
        }
    }
    if (config.textureImageData.empty()) {
        logResourceError(particleFile, name.empty() ? "no picture" : "its picture " + name + " is missing");
        return nullptr;
    }
    // The key comes from the particle file's name, so a second load of the same file skips
    // decoding.
    std::string key = particleFile + "#embedded";
    if (Texture* cached = cache.getTextureForKey(key))
        return cached;
    std::vector<uint8_t> bytes = fromBase64(config.textureImageData);
    // 1f 8b opens gzip data and 78 the common zlib header. A bare PNG starts with 89 and goes on
    // unchanged.
    if (bytes.size() >= 2 && ((bytes[0] == 0x1f && bytes[1] == 0x8b) || (bytes[0] == 0x78)))
        bytes = inflate(bytes);
    if (bytes.empty()) {
        logResourceError(particleFile, "its embedded picture is damaged");
        return nullptr;
    }
    SDL_Surface* surface
        = TextureCache::decodePicture(bytes.data(), bytes.size(), particleFile + " (embedded picture)");
    if (!surface)
        return nullptr;
    Texture* texture = Texture::createFromSurface(surface, key);
    // Freed whether or not the texture was made; a failed texture is not cached, so a later call
    // tries again.
    SDL_FreeSurface(surface);
    if (texture)
        cache.addTexture(key, texture);
    return texture;
}

} // namespace engine
