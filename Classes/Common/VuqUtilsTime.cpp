/*
 * Formats clock times and durations as digits and compares calendar days. The current-time methods
 * turn the engine clock's milliseconds into seconds and then into local time, while the duration
 * methods cut a float to whole seconds and take one unit from it. Day distances use a running day
 * count computed from the date alone, without any time zone.
 */
#include "Common/VuqUtils.h"

#include "Common/VuqString.h"
#include "Core/Clock.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vuq {

namespace {
constexpr std::time_t kSecondsPerDay = 86400;

std::time_t nowSeconds()
{
    return static_cast<std::time_t>(engine::Clock::instance().nowMillis() / 1000);
}

std::tm localTimeOf(std::time_t seconds)
{
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string digitsOf(const std::tm& t)
{
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
        t.tm_min, t.tm_sec);
    return text;
}

// Whole seconds of a duration, truncated toward zero; durations beyond any clock are held at a bound.
int64_t wholeSeconds(float seconds)
{
    constexpr double kBound = 1e15;
    // Must precede the clamp: fmin and fmax ignore a NaN operand, so NaN would come out as the
    // upper bound.
    if (std::isnan(seconds))
        return 0;
    // Converting a double outside the range of int64_t is undefined, so the value is bounded
    // first.
    double clamped = std::fmax(-kBound, std::fmin(kBound, static_cast<double>(seconds)));
    return static_cast<int64_t>(clamped);
}

std::string twoDigits(int64_t value)
{
    if (value < 0)
        return "00";
    if (value < 10)
        return {'0', static_cast<char>('0' + value)};
    return VuqString::int2String(value);
}

int64_t dayNumber(int64_t year, int64_t month, int64_t day)
{
    // Counts months from March, 0 to 11, which puts a leap day at the end of its year.
    int64_t a = ((month + 9) % 12 + 12) % 12;
    // January and February (10 and 11) belong to the year before.
    int64_t y = year - a / 10;
    // (306 * a + 5) / 10 is the number of days before month a: 31 for April. From 28 February to 1
    // March 2024 the count rises by 2, through the leap day.
    return 365 * y + y / 4 - y / 100 + y / 400 + (306 * a + 5) / 10 + (day - 1);
}
} // namespace

std::string VuqUtils::getcurrTime()
{
    return digitsOf(localTimeOf(nowSeconds()));
}

std::string VuqUtils::getTomorrowTime()
{
    return digitsOf(localTimeOf(nowSeconds() + kSecondsPerDay));
}

std::string VuqUtils::toStringForHourTime(float seconds)
{
    return twoDigits(wholeSeconds(seconds) / 3600);
}

std::string VuqUtils::toStringForMinuteTime(float seconds)
{
    // 3725 seconds leave 125 after the hour, so the minutes are "02" and the seconds "05".
    return twoDigits(wholeSeconds(seconds) % 3600 / 60);
}

std::string VuqUtils::toStringForSecondTime(float seconds)
{
    return twoDigits(wholeSeconds(seconds) % 3600 % 60);
}

std::tm VuqUtils::getCurrTimStruct()
{
    return localTimeOf(nowSeconds());
}

int VuqUtils::getTwoTimeDis(int year1, int month1, int day1, int year2, int month2, int day2)
{
    int64_t days = dayNumber(year1, month1, day1) - dayNumber(year2, month2, day2);
    days = days < 0 ? -days : days;
    // The count is kept in 64 bits and held at INT32_MAX, so extreme years do not wrap when
    // narrowed.
    return days > INT32_MAX ? INT32_MAX : static_cast<int>(days);
}

bool VuqUtils::isSameDay(std::time_t time1, std::time_t time2)
{
    if (time1 == 0)
        return false;
    std::tm first = localTimeOf(time1);
    std::tm second = localTimeOf(time2);
    return first.tm_year == second.tm_year && first.tm_yday == second.tm_yday;
}

} // namespace vuq
