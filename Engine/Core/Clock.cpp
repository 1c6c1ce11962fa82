/*
 * Supplies time and random numbers from two shared instances; once the clock is fixed, both of its
 * reads come from one stored millisecond count.
 */
#include "Core/Clock.h"

#include <chrono>

namespace engine {

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

int64_t Clock::nowMillis() const
{
    if (fixed)
        return fixedMillis;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::wallClock(int64_t& seconds, int64_t& micros) const
{
    // A fixed 1234 ms reads as 1 second and 234000 microseconds.
    if (fixed) {
        seconds = fixedMillis / 1000;
        micros = (fixedMillis % 1000) * 1000;
        return;
    }
    using namespace std::chrono;
    auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    seconds = us / 1000000;
    micros = us % 1000000;
}

void Clock::setFixed(int64_t millis)
{
    fixed = true;
    fixedMillis = millis;
}

void Clock::useSystemClock()
{
    fixed = false;
}

Random& Random::instance()
{
    static Random random;
    return random;
}

float Random::uniform()
{
    // The top 24 of the generator's 32 bits fit a float exactly, so the result never rounds up to
    // 1.
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

int Random::between(int low, int high)
{
    if (high < low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(generator);
}

} // namespace engine
