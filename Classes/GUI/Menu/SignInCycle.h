#pragma once

#include <ctime>

namespace menu {

// The daily sign-in as the home screen keeps it: a cycle of at most seven days from its first, advanced
// by the server's time of each login answer. It depends on nothing but its dates, read in the device's
// time zone, so the same answers always give the same cycle.
struct SignInCycle {
    static constexpr int kLongestCycleDays = 6;

    std::time_t firstDay = 0;
    std::time_t lastDay = 0;
    // Days reached in the cycle, and their rewards collected.
    int days = 0;
    int received = 0;

    bool operator==(const SignInCycle&) const = default;
};

struct SignInStep {
    SignInCycle cycle;
    // The day's videos are counted afresh: on the first answer ever and on any other calendar day than
    // the last one counted.
    bool refillVideos = false;
};

// The cycle after a login answer at `now`. `started` tells whether a cycle was ever begun; until then
// the answer begins one today. The next calendar day counts one more day; a day missed, or a cycle older
// than seven days, begins again at day 1 with nothing collected.
SignInStep advanceSignIn(const SignInCycle& before, std::time_t now, bool started);

} // namespace menu
