#include "Core/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

std::optional<int> checkedInt(double value, int low, int high)
{
    // Compared in double before the cast: a cast of NaN or of a value beyond the int range is undefined.
    if (!std::isfinite(value))
        return std::nullopt;
    double whole = std::trunc(value);
    if (whole < static_cast<double>(low) || whole > static_cast<double>(high))
        return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<int> parseInt(std::string_view text, int low, int high, IntText rules)
{
    if (text.empty())
        return std::nullopt;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes no plus sign; a file may write one.
    if (*begin == '+' && text.size() > 1 && begin[1] != '-')
        ++begin;
    long long integer = 0;
    auto [stop, error] = std::from_chars(begin, end, integer);
    if (error == std::errc() && stop == end) {
        if (integer < low || integer > high)
            return std::nullopt;
        return static_cast<int>(integer);
    }
    if (!rules.decimals)
        return std::nullopt;
    double decimal = 0;
    auto [decimalStop, decimalError] = std::from_chars(begin, end, decimal);
    if (decimalError != std::errc() || decimalStop != end)
        return std::nullopt;
    if (!rules.truncate && decimal != std::trunc(decimal))
        return std::nullopt;
    return checkedInt(decimal, low, high);
}

int saturatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (auto inside = checkedInt(value))
        return *inside;
    return value > 0 ? INT_MAX : INT_MIN;
}

} // namespace engine
