/*
 * Checks how loosely typed values and numbers from files turn into ints, floats and text. Value is
 * lenient: what cannot be read becomes 0 or empty, and what is too large for an int is held at the
 * limit. The helpers from Numbers.h are strict instead and return an empty optional, apart from
 * saturatedInt, which clamps. Callers that must tell a bad number from a real 0 need the strict
 * ones.
 */
#include "Core/Value.h"

#include "Core/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Map properties and table cells arrive as whatever the file wrote; the game reads them as it needs them.
TEST(ValueTest, TextIntAndFloatConvertIntoEachOther)
{
    // One value and what it must read as in three types. Text to int cuts towards zero, so -7.75
    // gives -7 and not -8, and 99999999999 stops at 2147483647.
    struct Row {
        Value value;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Row rows[] = {
        {Value("42"), 42, 42.f, "42"},
        {Value("-7.75"), -7, -7.75f, "-7.75"},
        {Value(" 3.5"), 3, 3.5f, " 3.5"},
        {Value("not a number"), 0, 0.f, "not a number"},
        {Value(12), 12, 12.f, "12"},
        {Value(-2.5f), -2, -2.5f, "-2.5"},
        // Far along a long map: text keeps every digit of the float.
        {Value(123456.5f), 123456, 123456.5f, "123456.5"},
        {Value(0.1f), 0, 0.1f, "0.1"},
        {Value(true), 1, 1.f, "true"},
        {Value("99999999999"), 2147483647, 99999999999.f, "99999999999"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.asString);
        EXPECT_EQ(r.value.asInt(), r.asInt);
        EXPECT_EQ(r.value.asFloat(), r.asFloat);
        EXPECT_EQ(r.value.asString(), r.asString);
    }
    // Text has to carry enough digits to name one float exactly, yet no more than needed, as 0.1f
    // must still read "0.1" in the table above.
    EXPECT_EQ(Value(Value(0.3f).asString()).asFloat(), 0.3f) << "a float read back from its text is the same float";
    EXPECT_EQ(Value(std::nanf("")).asInt(), 0);
}

TEST(ValueTest, AMissingKeyReadsAsNothingAndItsAbsenceCanBeTold)
{
    ValueMap map{{"name", Value("gate")}, {"zero", Value(0)}};
    EXPECT_FALSE(hasKey(map, "width"));
    // A missing key gives a null value that can be read as any of the types below, so a caller
    // needs no check first. Only isNull() or hasKey() tells it from a stored 0.
    EXPECT_TRUE(valueAt(map, "width").isNull());
    EXPECT_EQ(valueAt(map, "width").asInt(), 0);
    EXPECT_EQ(valueAt(map, "width").asFloat(), 0.f);
    EXPECT_EQ(valueAt(map, "width").asString(), "");
    EXPECT_FALSE(valueAt(map, "width").asBool());
    EXPECT_TRUE(valueAt(map, "width").asValueMap().empty());
    EXPECT_TRUE(hasKey(map, "zero")) << "a key that holds 0 is there";
    EXPECT_FALSE(hasKey(map, "Name")) << "keys are case-sensitive";
}

// Every number a file gives as an int passes here: what is not a number, or not inside the range the reader
// asks for, gives nothing, where a plain cast would be undefined.
TEST(ValueTest, FileNumbersBecomeIntsOnlyInsideTheirRange)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The fraction is cut before the range is tested: 2147483647.9 becomes INT_MAX and passes,
    // while 2147483648.0 is one too many and gives nothing.
    struct Number {
        double value;
        std::optional<int> expected;
    } numbers[] = {
        {-7.9, -7},
        {2147483647.9, INT_MAX},
        {-2147483648.9, INT_MIN},
        {2147483648.0, std::nullopt},
        {3e9, std::nullopt},
        {-1e30, std::nullopt},
        {nan, std::nullopt},
        {infinity, std::nullopt},
    };
    for (const Number& n : numbers)
        EXPECT_EQ(checkedInt(n.value), n.expected) << n.value;
    // The same order with a narrower range: 10.5 is cut to 10 and fits, 11 does not.
    EXPECT_EQ(checkedInt(10.5, 0, 10), 10);
    EXPECT_EQ(checkedInt(11, 0, 10), std::nullopt);

    // Empty rules accept a decimal or exponent form as long as the number is whole, so "16.0" and
    // "1e3" pass and "16.5" does not. With truncate the fraction is cut; without decimals even
    // "16.0" is refused. The text must be a number from its first character to its last, so a
    // leading space or a unit fails, although Value reads " 3.5".
    struct Text {
        const char* text;
        IntText rules;
        std::optional<int> expected;
    } texts[] = {
        {"16", {}, 16},
        {"+16", {}, 16},
        {"-16", {}, -16},
        {"16.0", {}, 16},
        {"1e3", {}, 1000},
        {"16.5", {}, std::nullopt},
        {"16.5", {.truncate = true}, 16},
        {"16.0", {.decimals = false}, std::nullopt},
        {"1e30", {}, std::nullopt},
        {"1e400", {}, std::nullopt},
        {"99999999999", {}, std::nullopt},
        {"nan", {}, std::nullopt},
        {"", {}, std::nullopt},
        {"+", {}, std::nullopt},
        {"+-1", {}, std::nullopt},
        {" 16", {}, std::nullopt},
        {"16px", {}, std::nullopt},
    };
    for (const Text& t : texts)
        EXPECT_EQ(parseInt(t.text, INT_MIN, INT_MAX, t.rules), t.expected) << '"' << t.text << '"';
    EXPECT_EQ(parseInt("300", 0, 255), std::nullopt);
    // For callers that want some int in every case: too large becomes the limit, and NaN, which
    // has no nearer end, becomes 0.
    EXPECT_EQ(saturatedInt(3e9), INT_MAX);
    EXPECT_EQ(saturatedInt(nan), 0);
}

} // namespace
