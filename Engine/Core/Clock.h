#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's clock and dice. Tests set both, so that the same input gives the same run.
class Clock {
public:
    static Clock& instance();

    // Milliseconds since the epoch.
    int64_t nowMillis() const;
    // Seconds and microseconds since the epoch, as the C library's wall clock gives them.
    void wallClock(int64_t& seconds, int64_t& micros) const;

    // From now on the clock reads `millis` and moves only by advance() (the director advances it each step).
    void setFixed(int64_t millis);
    void useSystemClock();
    void advance(int64_t millis)
    {
        if (fixed)
            fixedMillis += millis;
    }

private:
    bool fixed = false;
    int64_t fixedMillis = 0;
};

// The game's dice: one generator, which tests seed.
class Random {
public:
    static Random& instance();
    void seed(uint32_t s) { generator.seed(s); }
    // Uniform in [0, 1).
    float uniform();
    // Uniform in [low, high].
    int between(int low, int high);
    // Like the C library's rand(): 0 to 32767.
    int rand() { return between(0, 32767); }

private:
    std::mt19937 generator{std::random_device{}()};
};

} // namespace engine
