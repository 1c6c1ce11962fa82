#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a sound file claims, checked against the file itself before anything is decoded: the container is
// whole (every Ogg page present with a right checksum up to the last one, or a RIFF data chunk that fits),
// and rate, channels and length lie in a sane range.
struct SoundInfo {
    enum class Format { Ogg, Wave };

    Format format = Format::Ogg;
    int channels = 0;
    int rate = 0;
    double seconds = 0;
};

// Longer sounds are refused: nothing the game plays comes near this, and decoding one would take a great
// deal of memory.
constexpr double kMaxSoundSeconds = 600;

// The sound's shape, or nothing with the reason in `whatIsWrong`.
std::optional<SoundInfo> probeSound(const std::vector<uint8_t>& bytes, std::string& whatIsWrong);

} // namespace engine
