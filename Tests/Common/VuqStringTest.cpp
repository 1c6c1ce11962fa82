/*
 * Checks the text helpers in two forms: one works on std::string, the other writes into a caller's
 * buffer of a given size. Most tests run a table of inputs through one function, with the odd
 * inputs beside the ordinary ones. The buffer tests fill the destination beforehand, so that they
 * can tell which bytes a call has written.
 */
#include "Common/VuqString.h"
#include "Common/VuqCString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using vuq::VuqCString;
using vuq::VuqString;

namespace {

TEST(VuqStringTest, NumbersBecomeTextOfAtMostFifteenCharacters)
{
    EXPECT_EQ(VuqString::float2String(3), "3.0") << "the key of table row 3";
    EXPECT_EQ(VuqString::float2String(12), "12.0");
    // One decimal is kept; -7.25 lies halfway between two results and goes to the even digit,
    // -7.2.
    EXPECT_EQ(VuqString::double2String(-7.25), "-7.2");
    EXPECT_EQ(VuqString::int2String(-42), "-42");
    // The full number has 19 digits. The first 15 characters are kept, so a long value loses its
    // last digits without any sign of it.
    EXPECT_EQ(VuqString::int2String(INT64_MAX), "922337203685477");
    EXPECT_EQ(VuqString::double2String(1e20), "100000000000000");
}

TEST(VuqStringTest, TextBecomesNumbers)
{
    struct Row {
        const char* text;
        double expected;
    };
    // Once there is a point, digits must follow it and a second point spoils the whole text,
    // giving 0 and not the part read so far. The digits before the point may be missing.
    const Row doubles[] = {
        {"-0.5", -0.5},
        {".25", 0.25},
        {"-.5", -0.5},
        {"12", 12},
        {"+3.5", 3.5},
        {"7.125", 7.125},
        {"1e5", 1}, // no point: read as an integer, which stops at the letter
        {"", 0},
        {"1.", 0},
        {"a.5", 0},
        {"1.2.3", 0},
        {"3.x", 0},
    };
    for (const auto& row : doubles)
        EXPECT_DOUBLE_EQ(VuqString::string2Double(row.text), row.expected) << row.text;
    EXPECT_FLOAT_EQ(VuqString::string2Float("0.3"), 0.3f);

    struct IntRow {
        const char* text;
        int expected;
    };
    // Leading spaces are skipped, reading stops at the first character that is no digit, and a
    // value beyond the int range is held at its nearest end.
    const IntRow ints[] = {
        {" 42x", 42},
        {"-7", -7},
        {"+8", 8},
        {"x1", 0},
        {"-", 0},
        {"20270101120000", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& row : ints)
        EXPECT_EQ(VuqString::string2Int(row.text), row.expected) << row.text;
    EXPECT_EQ(VuqCString::string2Int(nullptr), 0);
}

TEST(VuqStringTest, ReplaceGoesOnOneCharacterAfterEachMatchAndAlwaysEnds)
{
    struct Row {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    };
    // In "aaa" the first match gives "ba" and the search goes on at index 1, where a single "a" is
    // no match. A replacement that contains the pattern, such as "aa" for "a", is passed over
    // whole; otherwise each pass would find a new match. An empty pattern changes nothing.
    const Row rows[] = {
        {"{0} of {0}", "{0}", "5", "5 of 5"},
        {"a-b-c", "-", "", "abc"},
        {"aaa", "aa", "b", "ba"},
        // The search resumes inside the inserted "xa" and finds "ab" made of it and the text after it.
        {"abb", "ab", "xa", "xxa"},
        {"abc", "", "z", "abc"},
        {"a", "a", "aa", "aa"},
        {"xax", "a", "bab", "xbabx"},
        {"banana", "na", "nana", "banananana"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(VuqString::replace(std::string(row.text), row.pattern, row.replacement), row.expected) << row.text;
        std::string inPlace = row.text;
        // Comparing addresses shows that the in-place form returns its argument and not a copy.
        EXPECT_EQ(&VuqString::replace(&inPlace, std::string(row.pattern), std::string(row.replacement)), &inPlace);
        EXPECT_EQ(inPlace, row.expected) << row.text;
    }
}

TEST(VuqStringTest, SplitAppendsEveryPieceToTheList)
{
    struct Row {
        const char* text;
        const char* separator;
        bool trimEach;
        std::vector<std::string> expected;
    };
    // The pieces number one more than the separators, so empty text still gives one empty piece.
    // An empty separator gives none.
    const Row rows[] = {
        {"a\nb", "\n", false, {"a", "b"}},
        {"a\n", "\n", false, {"a", ""}},
        {"", "\n", false, {""}},
        {" a , b ", ",", true, {"a", "b"}},
        {" a , b ", ",", false, {" a ", " b "}},
        {"x--y", "--", false, {"x", "y"}},
        {"abc", "", false, {}},
    };
    for (const auto& row : rows) {
        // The entry already in the list must survive, since split() adds to the list without
        // clearing it.
        std::vector<std::string> pieces{"kept"};
        VuqString::split(pieces, row.text, row.separator, row.trimEach);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), row.expected.begin(), row.expected.end());
        EXPECT_EQ(pieces, expected) << row.text;
    }
}

TEST(VuqStringTest, TrimRemovesSpacesOnlyAndCaseChangesAsciiOnly)
{
    EXPECT_EQ(VuqString::ltrim(std::string("  a b  ")), "a b  ");
    EXPECT_EQ(VuqString::rtrim(std::string("  a b  ")), "  a b");
    EXPECT_EQ(VuqString::trim(std::string("   ")), "");
    EXPECT_EQ(VuqString::trim(std::string("\ta \n ")), "\ta \n");

    // The last two bytes lie outside ASCII and must pass unchanged, or UTF-8 text would be broken.
    const std::string mixed = "aZ9\xC3\xA4";
    EXPECT_EQ(VuqString::toUpper(mixed), "AZ9\xC3\xA4");
    EXPECT_EQ(VuqString::toLower(mixed), "az9\xC3\xA4");
    std::string changed = mixed;
    VuqString::toUpper(&changed);
    EXPECT_EQ(changed, "AZ9\xC3\xA4");
    EXPECT_EQ(mixed, "aZ9\xC3\xA4") << "the copy form leaves its argument";
}

TEST(VuqCStringTest, CopiesStayInsideTheDestination)
{
    // Of the three bytes one is needed for the terminator, so two letters of "abcd" fit.
    char small[3] = {'x', 'x', 'x'};
    VuqCString::toUpper(small, sizeof small, "abcd");
    EXPECT_STREQ(small, "AB");

    char roomy[10];
    std::memset(roomy, 'x', sizeof roomy);
    VuqCString::toUpper(roomy, sizeof roomy, "ab");
    EXPECT_STREQ(roomy, "AB");
    EXPECT_EQ(roomy[3], 'x') << "only the terminator follows the copy";

    char cleared[8];
    std::memset(cleared, 'x', sizeof cleared);
    VuqCString::rtrim(cleared, sizeof cleared, "ab  ");
    // Trimming clears the rest of the buffer, unlike toUpper() above. The explicit lengths make
    // the comparison cover all eight bytes and not stop at the first NUL.
    EXPECT_EQ(std::string(cleared, sizeof cleared), std::string("ab\0\0\0\0\0\0", 8));
    VuqCString::trim(cleared, sizeof cleared, "  long text  ");
    EXPECT_STREQ(cleared, "long te");
    VuqCString::ltrim(cleared, sizeof cleared, "  ab ");
    EXPECT_STREQ(cleared, "ab ");
}

TEST(VuqCStringTest, ReplaceCutsAReplacementThatDoesNotFit)
{
    struct Row {
        const char* source;
        const char* pattern;
        const char* replacement;
        size_t size;
        const char* expected;
    };
    // The fourth value is the destination size including the terminator: with 4, "aXYZ" is cut to
    // the three characters "aXY".
    const Row rows[] = {
        {"a-b-c", "-", "+", 16, "a+b+c"},
        {"ab", "b", "XYZ", 4, "aXY"},
        {"abab", "ab", "", 16, ""},
        {"abc", "", "z", 16, "abc"},
        {"aaaa", "a", "b", 3, "bb"},
    };
    for (const auto& row : rows) {
        char out[16];
        VuqCString::replace(out, row.size, row.source, row.pattern, row.replacement);
        EXPECT_STREQ(out, row.expected) << row.source;
    }
}

TEST(VuqCStringTest, PrefixSuffixAndClassTests)
{
    struct Row {
        const char* text;
        const char* affix;
        bool starts;
        bool ends;
    };
    // In the third row the suffix is longer than the text, which must count as no match and not
    // lead to a read before the text's start.
    const Row rows[] = {
        {"abc", "bc", false, true},
        {"xc", "bc", false, false},
        {"c", "bc", false, false},
        {"abc", "ab", true, false},
        {"abc", "", true, true},
        {"", "", true, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(VuqCString::isStartsWidth(row.text, row.affix), row.starts) << row.text << " " << row.affix;
        EXPECT_EQ(VuqCString::isEndsWidth(row.text, row.affix), row.ends) << row.text << " " << row.affix;
    }
    // Tabs and line ends count as white space here, although the trim functions remove spaces
    // alone.
    EXPECT_TRUE(VuqCString::isWhiteSpace(" \t\r\n"));
    EXPECT_FALSE(VuqCString::isWhiteSpace(" a"));
    // Empty text passes as digits, so a caller that needs a number has to check for emptiness
    // itself.
    EXPECT_TRUE(VuqCString::isDigit(""));
    EXPECT_FALSE(VuqCString::isDigit("12a"));
    EXPECT_TRUE(VuqString::isDigit("0123"));
    EXPECT_FALSE(VuqString::isDigit("-1"));
}

} // namespace
