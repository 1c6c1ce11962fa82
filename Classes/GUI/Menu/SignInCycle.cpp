/*
 * Advances the sign-in cycle by comparing calendar dates, not elapsed seconds, so 23:59 and 00:01
 * count as neighbouring days. The function works on a copy and returns it; storing the result is
 * the caller's task.
 */
#include "GUI/Menu/SignInCycle.h"

#include "Common/VuqUtils.h"

namespace {
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const Date&) const = default;
};

Date dateOf(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int daysBetween(const Date& a, const Date& b)
{
    return vuq::VuqUtils::getTwoTimeDis(a.year, a.month, a.day, b.year, b.month, b.day);
}

void beginAt(menu::SignInCycle& cycle, std::time_t now)
{
    cycle.firstDay = now;
    cycle.lastDay = now;
    cycle.received = 0;
    cycle.days = 1;
}
} // namespace

namespace menu {

SignInStep advanceSignIn(const SignInCycle& before, std::time_t now, bool started)
{
    SignInStep step{before, false};
    SignInCycle& cycle = step.cycle;
    if (!started) {
        cycle.firstDay = now;
        cycle.lastDay = now;
        cycle.received = 0;
        cycle.days += 1;
        step.refillVideos = true;
    }
    Date today = dateOf(now);
    // Read before lastDay is moved to now below; afterwards the two dates would always match.
    Date last = dateOf(cycle.lastDay);
    int sinceLast = daysBetween(today, last);
    int sinceStart = daysBetween(today, dateOf(cycle.firstDay));
    if (last != today)
        step.refillVideos = true;
    if (sinceLast > 1) {
        beginAt(cycle, now);
    } else if (sinceLast == 1) {
        cycle.lastDay = now;
        cycle.days += 1;
    }
    // A cycle begun on the 1st still holds on the 7th, at distance 6, and restarts on the 8th, at
    // distance 7, even with no day missed.
    if (sinceStart > SignInCycle::kLongestCycleDays)
        beginAt(cycle, now);
    return step;
}

} // namespace menu
