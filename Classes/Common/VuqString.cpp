/*
 * Implements the text conversions and edits on top of a few in-place helpers. The copy forms
 * duplicate their argument and run the same helper on the duplicate, so both forms of an edit give
 * the same result. Parsing of numbers is passed on to VuqCString, and formatting goes through a
 * small fixed buffer that bounds the length of the result.
 */
#include "Common/VuqString.h"

#include "Common/VuqCString.h"

#include <cstdio>

namespace vuq {

namespace {
constexpr size_t kNumberTextSize = 16; // 15 characters and the terminator.

std::string& changeCase(std::string& text, char from, char to)
{
    // The range spans 26 letters, so 'c' becomes 'c' - 'a' + 'A' = 'C'. Bytes of multi-byte UTF-8
    // characters lie outside it and stay as they are.
    for (char& c : text)
        if (c >= from && c <= from + 25)
            c = static_cast<char>(c - from + to);
    return text;
}

std::string& trimLeft(std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    // Without any character but spaces the search gives npos, and the whole text is erased.
    text.erase(0, first == std::string::npos ? text.size() : first);
    return text;
}

std::string& trimRight(std::string& text)
{
    size_t last = text.find_last_not_of(' ');
    // Erases from just behind the last character kept; npos means only spaces, so erasing starts
    // at 0.
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}
} // namespace

bool VuqString::isDigit(const std::string& text)
{
    // An empty text passes, since no character fails the test; a sign or a decimal point makes it
    // false.
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string VuqString::int2String(int64_t value)
{
    char text[kNumberTextSize];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return text;
}

std::string VuqString::double2String(double value)
{
    char text[kNumberTextSize];
    std::snprintf(text, sizeof text, "%0.1f", value);
    return text;
}

std::string VuqString::float2String(float value)
{
    return double2String(static_cast<double>(value));
}

int VuqString::string2Int(const std::string& text)
{
    return VuqCString::string2Int(text.c_str());
}

double VuqString::string2Double(const std::string& text)
{
    return VuqCString::string2Double(text.c_str());
}

float VuqString::string2Float(const std::string& text)
{
    return static_cast<float>(string2Double(text));
}

std::string VuqString::toUpper(const std::string& text)
{
    std::string copy = text;
    // The helper returns a reference to the local copy; the by-value return type copies the text
    // out before the local is gone.
    return changeCase(copy, 'a', 'A');
}

std::string& VuqString::toUpper(std::string* text)
{
    return changeCase(*text, 'a', 'A');
}

std::string VuqString::toLower(const std::string& text)
{
    std::string copy = text;
    return changeCase(copy, 'A', 'a');
}

std::string& VuqString::toLower(std::string* text)
{
    return changeCase(*text, 'A', 'a');
}

std::string VuqString::ltrim(const std::string& text)
{
    std::string copy = text;
    return trimLeft(copy);
}

std::string& VuqString::ltrim(std::string* text)
{
    return trimLeft(*text);
}

std::string VuqString::rtrim(const std::string& text)
{
    std::string copy = text;
    return trimRight(copy);
}

std::string& VuqString::rtrim(std::string* text)
{
    return trimRight(*text);
}

std::string VuqString::trim(const std::string& text)
{
    std::string copy = text;
    return trimLeft(trimRight(copy));
}

std::string& VuqString::trim(std::string* text)
{
    return trimLeft(trimRight(*text));
}

std::string VuqString::replace(const std::string& text, std::string_view pattern, std::string_view replacement)
{
    std::string copy = text;
    return replace(&copy, pattern, replacement);
}

// The pattern and replacement must not view into the text itself, because each edit can move its
// characters.
std::string& VuqString::replace(std::string* text, std::string_view pattern, std::string_view replacement)
{
    if (pattern.empty())
        return *text;
    // Everything from `untouched` on is still text of the caller's; each replacement consumes some of it,
    // so the walk ends.
    size_t untouched = 0;
    for (size_t at = text->find(pattern); at != std::string::npos; at = text->find(pattern, at + 1)) {
        // Skips a match that ends within text already handled. Replacing "X" by "XX" in "aXb"
        // gives "aXXb" with untouched at 3; the match at 2 ends at 3 and is passed over. Replacing
        // "ab" by "ca" in "abb" gives "cab" with untouched at 2; the match at 1 ends at 3, so it
        // is replaced too, giving "cca".
        if (at + pattern.size() <= untouched)
            continue;
        text->replace(at, pattern.size(), replacement);
        untouched = at + replacement.size();
    }
    return *text;
}

void VuqString::split(std::vector<std::string>& pieces, const char* text, const char* separator, bool trimEach)
{
    // A null separator counts as empty and a null text as an empty text, so neither reaches the
    // string_view constructor.
    std::string_view sep = separator ? separator : "";
    if (sep.empty())
        return;
    std::string_view all = text ? text : "";
    auto add = [&](std::string_view piece) {
        std::string owned(piece);
        // The copy form of trim is chosen here, as owned is passed by value and not by address.
        pieces.push_back(trimEach ? trim(owned) : owned);
    };
    size_t start = 0;
    for (size_t at = all.find(sep); at != std::string_view::npos; at = all.find(sep, start)) {
        add(all.substr(start, at - start));
        start = at + sep.size();
    }
    // With "a,,b" and "," the loop adds "a" and "", and this adds "b". A start equal to the length
    // is valid for substr and gives the empty last piece.
    add(all.substr(start));
}

} // namespace vuq
