/*
 * Works out a sound's channels, rate and length from its container alone, without decoding any
 * audio. probeSound picks a parser by the first bytes: probeOgg walks pages, probeWave walks RIFF
 * chunks, and both finish in sane(), which applies the shared limits. A refusal leaves a phrase
 * without a subject in whatIsWrong, such as "is truncated", so a caller can put a name before it.
 * The whole file must be in memory, and sizes read from it are compared with the bytes left before
 * the walk moves on.
 */
#include "Audio/SoundProbe.h"

#include <array>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int kMaxChannels = 8;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

// Puts the bytes together lowest first, so neither the host's byte order nor the alignment of p
// matters. The caller must have checked that four bytes are there.
uint32_t read32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t read16(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}
int64_t read64(const uint8_t* p)
{
    // The cast turns eight 0xff bytes into -1, the value probeOgg tests for.
    return static_cast<int64_t>(uint64_t(read32(p)) | uint64_t(read32(p + 4)) << 32);
}

// The page checksum of Ogg: CRC-32 with polynomial 0x04c11db7, not reflected, starting at 0.
const std::array<uint32_t, 256>& crcTable()
{
    // Built on the first call and kept. Entry i is what eight shifts make of byte i placed in the
    // top bits, so entry 1 is the polynomial itself.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

uint32_t pageCrc(const uint8_t* page, size_t size)
{
    const auto& table = crcTable();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        // The checksum field itself counts as zeros.
        uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

bool sane(SoundInfo& info, std::string& whatIsWrong)
{
    if (info.channels < 1 || info.channels > kMaxChannels) {
        whatIsWrong = "has " + std::to_string(info.channels) + " channels";
        return false;
    }
    if (info.rate < kMinRate || info.rate > kMaxRate) {
        whatIsWrong = "has a sample rate of " + std::to_string(info.rate);
        return false;
    }
    // A length still at its default 0 ends here. The negated test would refuse a NaN as well.
    if (!(info.seconds > 0)) {
        whatIsWrong = "holds no sound";
        return false;
    }
    if (info.seconds > kMaxSoundSeconds) {
        whatIsWrong = "is longer than " + std::to_string(static_cast<int>(kMaxSoundSeconds)) + " seconds";
        return false;
    }
    return true;
}

// Steps through the file by the sizes the pages state, so one wrong size shows up as a missing
// "OggS" at the next step.
std::optional<SoundInfo> probeOgg(const std::vector<uint8_t>& bytes, std::string& whatIsWrong)
{
    constexpr size_t kHeader = 27;
    SoundInfo info;
    info.format = SoundInfo::Format::Ogg;
    size_t at = 0;
    uint32_t serial = 0;
    int64_t lastGranule = -1;
    bool ended = false;
    for (int page = 0; at < bytes.size(); ++page) {
        const uint8_t* p = bytes.data() + at;
        size_t left = bytes.size() - at;
        // Reached only when bytes remain behind a page flagged as the last, so trailing data is
        // refused.
        if (ended) {
            whatIsWrong = "goes on after its last page";
            return std::nullopt;
        }
        if (left < kHeader || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) {
            whatIsWrong = "is truncated or damaged at byte " + std::to_string(at);
            return std::nullopt;
        }
        size_t segments = p[26];
        if (left < kHeader + segments) {
            whatIsWrong = "is truncated";
            return std::nullopt;
        }
        // Each table byte adds 0 to 255 to the body: segments of 255, 255 and 10 make a body of
        // 520 and a page of 27 + 3 + 520 = 550 bytes.
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i)
            body += p[kHeader + i];
        size_t pageSize = kHeader + segments + body;
        if (left < pageSize) {
            whatIsWrong = "is truncated";
            return std::nullopt;
        }
        // Must follow the size check above, because the checksum reads the entire page.
        if (pageCrc(p, pageSize) != read32(p + 22)) {
            whatIsWrong = "has a damaged page at byte " + std::to_string(at);
            return std::nullopt;
        }
        uint8_t flags = p[5];
        if (page == 0) {
            const uint8_t* packet = p + kHeader + segments;
            // The identification header: type 1, "vorbis", version, channels, rate.
            if (!(flags & 0x02) || body < 30 || std::memcmp(packet, "\x01vorbis", 7) != 0 || read32(packet + 7) != 0) {
                whatIsWrong = "is not an Ogg Vorbis sound";
                return std::nullopt;
            }
            // The first page fixes the stream; a later page with another serial number is refused.
            serial = read32(p + 14);
            info.channels = packet[11];
            // Capped before the cast so that a huge rate stays positive; sane() then refuses it as
            // too high.
            info.rate = static_cast<int>(std::min<uint32_t>(read32(packet + 12), 0x7fffffff));
        } else if (read32(p + 14) != serial) {
            whatIsWrong = "holds more than one stream";
            return std::nullopt;
        }
        // A position of -1 marks a page on which no packet ends, so the last real position is
        // kept.
        int64_t granule = read64(p + 6);
        if (granule != -1)
            lastGranule = granule;
        ended = (flags & 0x04) != 0;
        at += pageSize;
    }
    if (!ended) {
        whatIsWrong = "is truncated (no last page)";
        return std::nullopt;
    }
    // In Vorbis the position counts samples per channel: 441000 at a rate of 44100 is 10 seconds.
    // A rate of 0 skips the division and is reported by sane().
    if (info.rate > 0 && lastGranule > 0)
        info.seconds = static_cast<double>(lastGranule) / info.rate;
    if (!sane(info, whatIsWrong))
        return std::nullopt;
    return info;
}

// Starts behind the 12 bytes of "RIFF", size and "WAVE" and returns at the first data chunk, so
// whatever follows the samples is not looked at.
std::optional<SoundInfo> probeWave(const std::vector<uint8_t>& bytes, std::string& whatIsWrong)
{
    SoundInfo info;
    info.format = SoundInfo::Format::Wave;
    size_t at = 12;
    int blockAlign = 0;
    bool haveFormat = false;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = read32(chunk + 4);
        size_t left = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > left) {
                whatIsWrong = "has a damaged format chunk";
                return std::nullopt;
            }
            // Offsets count from the chunk's tag, so the fields begin at 8. In the extensible form
            // the real encoding is at 32, which is why that form needs a size of at least 40.
            uint16_t encoding = read16(chunk + 8);
            // Plain integer or float samples, possibly in the extensible wrapper.
            if (encoding == 0xFFFE && size >= 40)
                encoding = read16(chunk + 8 + 24);
            if (encoding != 1 && encoding != 3) {
                whatIsWrong = "uses a WAV encoding other than plain samples";
                return std::nullopt;
            }
            info.channels = read16(chunk + 10);
            info.rate = static_cast<int>(std::min<uint32_t>(read32(chunk + 12), 0x7fffffff));
            blockAlign = read16(chunk + 20);
            int bits = read16(chunk + 22);
            // One sample for every channel must fill a block exactly: 16-bit stereo needs 2 * 16 /
            // 8 = 4 bytes.
            if (bits == 0 || bits % 8 != 0 || bits > 32 || blockAlign != info.channels * bits / 8) {
                whatIsWrong = "has a damaged format chunk";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                whatIsWrong = "has its samples before their format";
                return std::nullopt;
            }
            if (size > left) {
                whatIsWrong = "is truncated";
                return std::nullopt;
            }
            // The integer division drops an incomplete last block: 176403 bytes in blocks of 4 are
            // 44100 samples per channel, one second at 44100. Zero channels leave blockAlign at 0,
            // and sane() then names the channels as the reason.
            if (blockAlign > 0 && info.rate > 0)
                info.seconds = static_cast<double>(size / blockAlign) / info.rate;
            if (!sane(info, whatIsWrong))
                return std::nullopt;
            return info;
        }
        // Chunks are padded to an even size.
        size_t next = static_cast<size_t>(size) + (size & 1);
        // A chunk running past the end stops the walk, and the message below depends on whether a
        // format was seen.
        if (next > left)
            break;
        at += 8 + next;
    }
    whatIsWrong = haveFormat ? "has no samples" : "is truncated or has no format chunk";
    return std::nullopt;
}
} // namespace

std::optional<SoundInfo> probeSound(const std::vector<uint8_t>& bytes, std::string& whatIsWrong)
{
    if (bytes.empty()) {
        whatIsWrong = "is empty";
        return std::nullopt;
    }
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return probeOgg(bytes, whatIsWrong);
    // The 12 bytes cover both comparisons and the point where probeWave starts.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0
        && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return probeWave(bytes, whatIsWrong);
    whatIsWrong = "is not a sound (Ogg Vorbis or WAV)";
    return std::nullopt;
}

} // namespace engine
