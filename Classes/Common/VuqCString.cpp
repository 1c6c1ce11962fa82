/*
 * Tests, copies and reads numbers from terminated character arrays, keeping no state between
 * calls. Null texts are treated as empty, and the copying methods bound their output by the size,
 * leaving one byte for the terminator; given a null destination or size 0 they do nothing.
 * Trimming ends in copyRange and case changes in copyChanged. string2Double hands texts without a
 * dot to string2Int and joins the results of tranUInt and tranDecimal for the others.
 */
#include "Common/VuqCString.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace vuq {

namespace {
const char* orEmpty(const char* text)
{
    return text ? text : "";
}

bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(const char* begin, const char* end)
{
    // An empty range counts as all digits; string2Double relies on this to accept ".5", which has
    // nothing before the dot.
    for (const char* p = begin; p < end; ++p)
        if (!isDigitChar(*p))
            return false;
    return true;
}

// The white space that the C library's number conversions skip.
bool isSkippedSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <class Change> void copyChanged(char* destination, size_t size, const char* source, Change change)
{
    if (!destination || size == 0)
        return;
    source = orEmpty(source);
    size_t n = 0;
    for (; n + 1 < size && source[n]; ++n)
        destination[n] = change(source[n]);
    destination[n] = '\0';
}

// Copies [begin, end) into the destination, cut to fit, terminated.
void copyRange(char* destination, size_t size, const char* begin, const char* end)
{
    if (!destination || size == 0)
        return;
    size_t n = end > begin ? static_cast<size_t>(end - begin) : 0;
    if (n > size - 1)
        n = size - 1;
    // memcpy needs separate memory, so the source must not overlap the destination. With size 4,
    // "hello" is cut to "hel".
    std::memcpy(destination, begin, n);
    destination[n] = '\0';
}
} // namespace

bool VuqCString::isDigit(const char* text)
{
    text = orEmpty(text);
    return allDigits(text, text + std::strlen(text));
}

int VuqCString::string2Int(const char* text)
{
    if (!text)
        return 0;
    const char* p = text;
    while (isSkippedSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    if (!isDigitChar(*p))
        return 0;
    // Times written as 14 digits pass through here; they saturate instead of wrapping.
    int64_t value = 0;
    for (; isDigitChar(*p); ++p) {
        value = value * 10 + (*p - '0');
        // The cap is one above INT_MAX, the magnitude of INT_MIN, so "-2147483648" comes out
        // exact. Capping at each digit keeps value * 10 + 9 far inside 64 bits however long the
        // text is: "20240101123000" hits the cap at its eleventh digit and ends as INT_MAX.
        if (value > static_cast<int64_t>(INT_MAX) + 1)
            value = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double VuqCString::tranUInt(const char* begin, const char* end)
{
    double value = 0;
    double weight = 1;
    // Walks back from the last digit: "304" is 4 * 1 + 0 * 10 + 3 * 100.
    for (const char* p = end; p > begin; --p, weight *= 10)
        value += (p[-1] - '0') * weight;
    return value;
}

double VuqCString::tranDecimal(const char* begin, const char* end)
{
    double value = 0;
    double weight = 0.1;
    for (const char* p = begin; p < end; ++p, weight /= 10)
        value += (*p - '0') * weight;
    return value;
}

double VuqCString::string2Double(const char* text)
{
    text = orEmpty(text);
    const char* dot = std::strchr(text, '.');
    // Without a dot the result is held to the int range: "3000000000" gives 2147483647, while
    // "3000000000.0" keeps its value.
    if (!dot)
        return string2Int(text);

    const char* p = text;
    while (isSkippedSpace(*p))
        ++p;
    double factor = 1;
    if (*p == '-') {
        factor = -1;
        ++p;
    } else if (*p == '+') {
        ++p;
    }
    const char* fraction = dot + 1;
    const char* end = fraction + std::strlen(fraction);
    // Digits are required after the dot but not before it: "12." gives 0, and " -3.25" gives -(3 +
    // 0.25). A second dot fails the digit test and also gives 0.
    if (*fraction == '\0' || !allDigits(p, dot) || !allDigits(fraction, end))
        return 0;
    if (p == dot)
        return factor * tranDecimal(fraction, end);
    return factor * (tranUInt(p, dot) + tranDecimal(fraction, end));
}

void VuqCString::toUpper(char* destination, size_t size, const char* source)
{
    copyChanged(destination, size, source, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
}

void VuqCString::toLower(char* destination, size_t size, const char* source)
{
    copyChanged(destination, size, source, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
}

bool VuqCString::isWhiteSpace(const char* text)
{
    for (const char* p = orEmpty(text); *p; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            return false;
    return true;
}

bool VuqCString::isStartsWidth(const char* text, const char* prefix)
{
    text = orEmpty(text);
    prefix = orEmpty(prefix);
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool VuqCString::isEndsWidth(const char* text, const char* suffix)
{
    text = orEmpty(text);
    suffix = orEmpty(suffix);
    size_t textLength = std::strlen(text);
    size_t suffixLength = std::strlen(suffix);
    // The length test must come first, since a longer suffix would start the comparison before the
    // beginning of the text.
    return suffixLength <= textLength && std::memcmp(text + textLength - suffixLength, suffix, suffixLength) == 0;
}

void VuqCString::ltrim(char* destination, size_t size, const char* source)
{
    source = orEmpty(source);
    while (*source == ' ')
        ++source;
    copyRange(destination, size, source, source + std::strlen(source));
}

void VuqCString::rtrim(char* destination, size_t size, const char* source)
{
    if (!destination || size == 0)
        return;
    // Wipes the destination before the source is read, so the two must be separate buffers. It
    // also leaves the bytes past the terminator zero, which ltrim does not do.
    std::memset(destination, 0, size);
    source = orEmpty(source);
    const char* end = source + std::strlen(source);
    while (end > source && end[-1] == ' ')
        --end;
    copyRange(destination, size, source, end);
}

void VuqCString::trim(char* destination, size_t size, const char* source)
{
    if (!destination || size == 0)
        return;
    std::memset(destination, 0, size);
    source = orEmpty(source);
    while (*source == ' ')
        ++source;
    const char* end = source + std::strlen(source);
    // For a text of spaces alone, source already stands on the terminator, so end stays there and
    // the result is empty.
    while (end > source && end[-1] == ' ')
        --end;
    copyRange(destination, size, source, end);
}

void VuqCString::replace(
    char* destination, size_t size, const char* source, const char* pattern, const char* replacement)
{
    if (!destination || size == 0)
        return;
    source = orEmpty(source);
    pattern = orEmpty(pattern);
    replacement = orEmpty(replacement);
    size_t patternLength = std::strlen(pattern);
    size_t room = size - 1;
    size_t written = 0;
    while (*source && written < room) {
        // An empty pattern would match without moving source on, so it is ruled out first. Output
        // is not searched again: replacing "a" by "aa" turns "aba" into "aabaa".
        if (patternLength > 0 && std::strncmp(source, pattern, patternLength) == 0) {
            for (const char* r = replacement; *r; ++r) {
                // With size 6, replacing "-" by "12345" in "a-b" leaves room for 5 characters and
                // gives "a1234".
                if (written == room) {
                    destination[written] = '\0';
                    return;
                }
                destination[written++] = *r;
            }
            source += patternLength;
        } else {
            destination[written++] = *source++;
        }
    }
    destination[written] = '\0';
}

} // namespace vuq
