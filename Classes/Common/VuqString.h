#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vuq {

// Conversions between numbers and text and edits of owned strings. Each edit has a copy form, which takes
// a constant text and returns a new one, and an in-place form, which takes the text by address, changes
// it and returns it. Case changes touch ASCII letters only; trimming removes spaces only.
class VuqString {
public:
    static bool isDigit(const std::string& text);

    // "%lld", at most 15 characters.
    static std::string int2String(int64_t value);
    // One decimal, "%0.1f", at most 15 characters: the numeric row keys of the tables (3 gives 3.0).
    static std::string double2String(double value);
    static std::string float2String(float value);

    static int string2Int(const std::string& text);
    static double string2Double(const std::string& text);
    static float string2Float(const std::string& text);

    static std::string toUpper(const std::string& text);
    static std::string& toUpper(std::string* text);
    static std::string toLower(const std::string& text);
    static std::string& toLower(std::string* text);

    static std::string ltrim(const std::string& text);
    static std::string& ltrim(std::string* text);
    static std::string rtrim(const std::string& text);
    static std::string& rtrim(std::string* text);
    static std::string trim(const std::string& text);
    static std::string& trim(std::string* text);

    // Replaces the pattern from the left. The search after a replacement goes on one character after the
    // start of the match, so a match may begin inside the inserted text; a match that lies wholly inside
    // inserted text is left alone, which is what makes the walk end when the replacement holds the
    // pattern. An empty pattern changes nothing.
    static std::string replace(const std::string& text, std::string_view pattern, std::string_view replacement);
    static std::string& replace(std::string* text, std::string_view pattern, std::string_view replacement);

    // Appends the pieces of the text between separators to the list, the last piece also when empty (an
    // empty text gives one empty piece). The list is not cleared first. An empty separator adds nothing.
    static void split(std::vector<std::string>& pieces, const char* text, const char* separator, bool trimEach);
};

} // namespace vuq
