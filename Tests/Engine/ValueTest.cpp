#include "Core/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

// Map properties and table cells arrive as whatever the file wrote; the game reads them as it needs them.
TEST(ValueTest, TextIntAndFloatConvertIntoEachOther)
{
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
    EXPECT_EQ(Value(Value(0.3f).asString()).asFloat(), 0.3f) << "a float read back from its text is the same float";
    EXPECT_EQ(Value(std::nanf("")).asInt(), 0);
}

TEST(ValueTest, AMissingKeyReadsAsNothingAndItsAbsenceCanBeTold)
{
    ValueMap map{{"name", Value("gate")}, {"zero", Value(0)}};
    EXPECT_FALSE(hasKey(map, "width"));
    EXPECT_TRUE(valueAt(map, "width").isNull());
    EXPECT_EQ(valueAt(map, "width").asInt(), 0);
    EXPECT_EQ(valueAt(map, "width").asFloat(), 0.f);
    EXPECT_EQ(valueAt(map, "width").asString(), "");
    EXPECT_FALSE(valueAt(map, "width").asBool());
    EXPECT_TRUE(valueAt(map, "width").asValueMap().empty());
    EXPECT_TRUE(hasKey(map, "zero")) << "a key that holds 0 is there";
    EXPECT_FALSE(hasKey(map, "Name")) << "keys are case-sensitive";
}

} // namespace
