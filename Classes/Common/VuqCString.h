#pragma once

#include <cstddef>

namespace vuq {

// Tests and edits on terminated character arrays. A destination comes with its size in bytes, terminator
// included, and is never written past it. A null text reads as an empty one. Blank means the space
// character alone, except for isWhiteSpace.
class VuqCString {
public:
    // True when every character is '0'..'9'; an empty text is true.
    static bool isDigit(const char* text);
    // The integer at the start of the text (leading white space skipped, one optional sign), saturated
    // to the int range; 0 when the text holds no such integer.
    static int string2Int(const char* text);
    // An optional sign, digits, and optionally '.' and digits. Text outside that form reads as 0.
    static double string2Double(const char* text);

    // Copy at most size - 1 characters, changing ASCII letters only, and terminate the copy.
    static void toUpper(char* destination, size_t size, const char* source);
    static void toLower(char* destination, size_t size, const char* source);

    // True when every character is space, tab, carriage return or line feed; an empty text is true.
    static bool isWhiteSpace(const char* text);
    static bool isStartsWidth(const char* text, const char* prefix);
    static bool isEndsWidth(const char* text, const char* suffix);

    static void ltrim(char* destination, size_t size, const char* source);
    static void rtrim(char* destination, size_t size, const char* source);
    static void trim(char* destination, size_t size, const char* source);

    // Copies the source with every occurrence of the pattern replaced. When a replacement does not fit
    // whole, as much of it as fits is written and the copy ends there. An empty pattern copies unchanged.
    static void replace(
        char* destination, size_t size, const char* source, const char* pattern, const char* replacement);

private:
    // The digits [begin, end) as a whole number, and as the digits after a decimal point.
    static double tranUInt(const char* begin, const char* end);
    static double tranDecimal(const char* begin, const char* end);
};

} // namespace vuq
