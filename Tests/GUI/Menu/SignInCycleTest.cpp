#include "GUI/Menu/SignInCycle.h"

#include <gtest/gtest.h>

using menu::advanceSignIn;
using menu::SignInCycle;

namespace {

// Noon of a local calendar day, so that every answer of that day falls on it whatever the time zone.
std::time_t noon(int year, int month, int day, int hour = 12)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(SignInCycleTest, TheFirstAnswerEverBeginsACycleTodayAndRefillsTheVideos)
{
    std::time_t today = noon(2027, 3, 9);
    auto step = advanceSignIn({}, today, false);
    EXPECT_EQ(step.cycle, (SignInCycle{today, today, 1, 0}));
    EXPECT_TRUE(step.refillVideos);
}

struct Answer {
    const char* what;
    std::time_t now;
    SignInCycle after;
    bool refill;

    // How a row reads in the test's name.
    friend void PrintTo(const Answer& a, std::ostream* out) { *out << a.what; }
};

class SignInCycleAnswers : public ::testing::TestWithParam<Answer> { };

// A cycle begun on 9 March, day 3 reached on 11 March, one reward collected.
const std::time_t kFirst = noon(2027, 3, 9);
const std::time_t kLast = noon(2027, 3, 11);
const SignInCycle kBefore{kFirst, kLast, 3, 1};

TEST_P(SignInCycleAnswers, ALaterAnswerMovesTheCycleByTheCalendar)
{
    const Answer& a = GetParam();
    auto step = advanceSignIn(kBefore, a.now, true);
    EXPECT_EQ(step.cycle, a.after) << a.what;
    EXPECT_EQ(step.refillVideos, a.refill) << a.what;
}

INSTANTIATE_TEST_SUITE_P(Dates, SignInCycleAnswers,
    ::testing::Values(Answer{"later the same day", noon(2027, 3, 11, 20), kBefore, false},
        Answer{"the next day", noon(2027, 3, 12), {kFirst, noon(2027, 3, 12), 4, 1}, true},
        Answer{"a day missed", noon(2027, 3, 13), {noon(2027, 3, 13), noon(2027, 3, 13), 1, 0}, true},
        // The same day of the next month is another date: the videos refill and the gap restarts the cycle.
        Answer{"a month later", noon(2027, 4, 11), {noon(2027, 4, 11), noon(2027, 4, 11), 1, 0}, true},
        // A year later on the very date.
        Answer{"a year later", noon(2028, 3, 11), {noon(2028, 3, 11), noon(2028, 3, 11), 1, 0}, true}));

TEST(SignInCycleTest, ACycleLastsSevenDaysFromItsFirst)
{
    // Signed in every day from the 9th: the 15th is day 7, the 16th begins again.
    SignInCycle daily{kFirst, noon(2027, 3, 15), 7, 7};
    auto step = advanceSignIn(daily, noon(2027, 3, 16), true);
    EXPECT_EQ(step.cycle, (SignInCycle{noon(2027, 3, 16), noon(2027, 3, 16), 1, 0}));
    SignInCycle sixth{kFirst, noon(2027, 3, 14), 6, 2};
    EXPECT_EQ(advanceSignIn(sixth, noon(2027, 3, 15), true).cycle, (SignInCycle{kFirst, noon(2027, 3, 15), 7, 2}));
}

} // namespace
