#pragma once

#include <climits>
#include <optional>
#include <string_view>

namespace engine {

// The one way a number read from a file becomes an int. The value is truncated toward zero; a value that is
// not a number, or whose truncation lies outside [low, high], gives nothing, and the caller reports the fault.
std::optional<int> checkedInt(double value, int low = INT_MIN, int high = INT_MAX);

// A whole text as a number, then as checkedInt: decimal digits with an optional sign, or a decimal number
// ("16.0", "1e3") when `decimals` allows it. A fraction is then refused unless `truncate` is set. Leading or
// trailing characters, an empty text and an overflowing exponent give nothing.
struct IntText {
    bool decimals = true;
    bool truncate = false;
};
std::optional<int> parseInt(std::string_view text, int low = INT_MIN, int high = INT_MAX, IntText rules = {});

// For readers whose rule is to hold a value inside the int range instead of refusing it; NaN reads as 0.
int saturatedInt(double value);

} // namespace engine
