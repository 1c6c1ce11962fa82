/*
 * Checks the parsers for bracketed values and lists, the JSON writer, the sprite frame lookup and
 * the time helpers. Malformed text is expected to give zeros or an empty list, not an error. The
 * date and duration tests use fixed numbers, while the local time tests need a set clock and time
 * zone, which their fixture puts in place and takes away again.
 */
#include "Common/VuqUtils.h"

#include "Core/Clock.h"
#include "Render/SpriteFrame.h"
#include "Render/SpriteFrameCache.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <ctime>

using engine::Vec2;
using vuq::VuqUtils;

namespace {

TEST(VuqUtilsTest, ValueFormsKeepZeroWhereTheyDoNotParse)
{
    EXPECT_EQ(VuqUtils::toPoint("[1.5,-2]"), Vec2(1.5f, -2));
    // The numbers read before the bad one are kept; just the rest stays zero.
    EXPECT_EQ(VuqUtils::toPoint("[3,x]"), Vec2(3, 0));
    EXPECT_EQ(VuqUtils::toPoint(nullptr), Vec2());
    EXPECT_EQ(VuqUtils::toSize("{1136,640}"), engine::Size(1136, 640));
    // Without the braces nothing is read, not even the leading 1136.
    EXPECT_EQ(VuqUtils::toSize("1136x640"), engine::Size());
    EXPECT_EQ(VuqUtils::toRect("{1,2,3,4}"), engine::Rect(1, 2, 3, 4));
    EXPECT_EQ(VuqUtils::toRect("{1,2}"), engine::Rect(1, 2, 0, 0));
    EXPECT_EQ(VuqUtils::toRect(nullptr), engine::Rect());
}

TEST(VuqUtilsTest, SplitStringKeepsEmptyPiecesInsideTheBraces)
{
    struct Row {
        const char* text;
        const char* separator;
        std::vector<std::string> expected;
    };
    // Reading runs from the opening brace to the first closing one, or to the end of the text if
    // there is none. Text without an opening brace gives no pieces, and neither does "{}", whereas
    // an empty piece beside a separator is kept.
    const Row rows[] = {
        {"{1,2,3}", ",", {"1", "2", "3"}},
        {"{1,,2}", ",", {"1", "", "2"}},
        {"{1,2,}", ",", {"1", "2", ""}},
        {"{5}", ",", {"5"}},
        {"{a|b}tail}", "|", {"a", "b"}},
        {"{a,b", ",", {"a", "b"}},
        {"{}", ",", {}},
        {"1,2", ",", {}},
        {"", ",", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VuqUtils::SplitString(row.text, row.separator), row.expected) << row.text;

    // A piece that is no number becomes 0 and keeps its place, so later values do not shift.
    EXPECT_EQ(VuqUtils::SplitStringToInt("{1,x,-3}", ","), (std::vector<int>{1, 0, -3}));
    EXPECT_EQ(VuqUtils::SplitStringToFloat("{0.5,2}", ","), (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(VuqUtils::SplitStrToListInt("{4,5}", ","), (std::list<int>{4, 5}));
}

TEST(VuqUtilsTest, ListsLongerThanAnyLineBufferArriveWhole)
{
    std::string text = "{";
    std::string points = "{";
    // A hundred four-digit numbers with 99 commas and two braces make 501 characters.
    for (int i = 0; i < 100; ++i) {
        text += (i ? "," : "") + std::to_string(1000 + i);
        points += (i ? ",[" : "[") + std::to_string(i) + "," + std::to_string(-i) + "]";
    }
    text += "}";
    points += "}";
    auto values = VuqUtils::SplitStringToInt(text, ",");
    ASSERT_EQ(values.size(), 100u);
    EXPECT_EQ(values.back(), 1099);
    auto parsed = VuqUtils::SplitPoints(points, "]");
    ASSERT_EQ(parsed.size(), 100u);
    EXPECT_EQ(parsed.back(), Vec2(99, -99));
}

TEST(VuqUtilsTest, SplitPointsSkipsOneCharacterBetweenPoints)
{
    struct Row {
        const char* text;
        std::vector<Vec2> expected;
    };
    // The character skipped after each "]" is meant to be the comma. Without a comma the skip
    // takes the "[" of the next point, which then reads as (0, 0). A comma after the last point
    // adds one more zero point.
    const Row rows[] = {
        {"{[1,2],[3,4]}", {{1, 2}, {3, 4}}},
        {"{[1,2]}", {{1, 2}}},
        {"{[1,2][3,4]}", {{1, 2}, {0, 0}}},
        {"{[1,2],}", {{1, 2}, {0, 0}}},
        {"{}", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VuqUtils::SplitPoints(row.text, "]"), row.expected) << row.text;
}

TEST(VuqUtilsTest, JsonObjectsOfTextAreEscapedAndInKeyOrder)
{
    // The values hold a quote, a backslash, a line end, a control character and UTF-8 bytes. The
    // map sorts its keys, so "channel" comes first whatever the order here.
    std::map<std::string, std::string> members{
        {"id", "login"}, {"channel", "say \"hi\"\\\n"}, {"name", "\xE5\xB0\x8F\x01"}};
    std::string json = VuqUtils::ToJsonString(members);
    EXPECT_EQ(json.substr(0, 12), "{\"channel\":\"");
    // Parsing the text back checks the values without fixing which of JSON's equivalent escapes is
    // used.
    rapidjson::Document parsed;
    parsed.Parse(json.c_str());
    ASSERT_FALSE(parsed.HasParseError()) << json;
    ASSERT_TRUE(parsed.IsObject());
    EXPECT_EQ(parsed.MemberCount(), 3u);
    for (const auto& [key, value] : members)
        EXPECT_EQ(parsed[key.c_str()].GetString(), value);
    EXPECT_EQ(VuqUtils::ToJsonString({}), "{}");
}

TEST(VuqUtilsTest, MissingSpriteFramesFallBackToTheStandIn)
{
    auto& cache = engine::SpriteFrameCache::instance();
    auto* own = engine::SpriteFrame::create(nullptr, {0, 0, 4, 4});
    auto* standIn = engine::SpriteFrame::create(nullptr, {0, 0, 8, 8});
    cache.addSpriteFrame(own, "seal.png");
    EXPECT_EQ(VuqUtils::getSpriteFrame("seal.png"), own);
    EXPECT_EQ(VuqUtils::getSpriteFrame("nothing.png"), nullptr);
    cache.addSpriteFrame(standIn, "chuangketie_bg_01.png");
    EXPECT_EQ(VuqUtils::getSpriteFrame("nothing.png"), standIn);
    cache.removeSpriteFrameByName("seal.png");
    cache.removeSpriteFrameByName("chuangketie_bg_01.png");
    engine::AutoreleasePool::instance().drain();
}

TEST(VuqUtilsTest, DurationsReadAsTwoDigitParts)
{
    struct Row {
        float seconds;
        const char* hours;
        const char* minutes;
        const char* secs;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. Negative times read as zero, fractions are dropped, and two
    // digits are a minimum, as 100 hours shows. The huge last value is held at 10^15 seconds:
    // 277777777777 hours, 46 minutes and 40 seconds.
    const Row rows[] = {
        {3725, "01", "02", "05"},
        {-5, "00", "00", "00"},
        {-3725, "00", "00", "00"},
        {9.9f, "00", "00", "09"},
        {360000, "100", "00", "00"},
        {3e30f, "277777777777", "46", "40"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(VuqUtils::toStringForHourTime(row.seconds), row.hours) << row.seconds;
        EXPECT_EQ(VuqUtils::toStringForMinuteTime(row.seconds), row.minutes) << row.seconds;
        EXPECT_EQ(VuqUtils::toStringForSecondTime(row.seconds), row.secs) << row.seconds;
    }
}

TEST(VuqUtilsTest, DaysBetweenDatesFollowTheGregorianCalendar)
{
    struct Row {
        int y1, m1, d1, y2, m2, d2, days;
    };
    // 1900 is no leap year and 2000 is one, by the rules for centuries.
    const Row rows[] = {
        {2020, 2, 28, 2020, 3, 1, 2},
        {2019, 2, 28, 2019, 3, 1, 1},
        {1900, 2, 28, 1900, 3, 1, 1},
        {2000, 2, 28, 2000, 3, 1, 2},
        {2019, 12, 31, 2020, 1, 1, 1},
        {2020, 1, 1, 2021, 1, 1, 366},
        {2026, 5, 17, 2026, 5, 17, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(VuqUtils::getTwoTimeDis(r.y1, r.m1, r.d1, r.y2, r.m2, r.d2), r.days) << r.y1 << "-" << r.m1;
        // The result is a distance, so the order of the two dates does not change its sign.
        EXPECT_EQ(VuqUtils::getTwoTimeDis(r.y2, r.m2, r.d2, r.y1, r.m1, r.d1), r.days) << "swapped";
    }
}

// A clock set to 2027-01-01 00:00 UTC in a zone eight hours east, where it is 08:00.
class LocalTimeTest : public ::testing::Test {
protected:
    static constexpr std::time_t kNewYearUtc = 1798761600;

    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // Copied, because setenv() may invalidate the pointer from getenv(). hadZone separates an
        // unset variable from an empty one.
        savedZone = zone ? zone : "";
        hadZone = zone != nullptr;
        // POSIX counts the offset westward, so -8 means eight hours ahead of UTC.
        setenv("TZ", "XST-8", 1);
        tzset();
        engine::Clock::instance().setFixed(int64_t(kNewYearUtc) * 1000);
    }
    void TearDown() override
    {
        engine::Clock::instance().useSystemClock();
        if (hadZone)
            setenv("TZ", savedZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    std::string savedZone;
    bool hadZone = false;
};

TEST_F(LocalTimeTest, NowIsReadFromTheEngineClockInLocalTime)
{
    EXPECT_EQ(VuqUtils::getcurrTime(), "20270101080000");
    EXPECT_EQ(VuqUtils::getTomorrowTime(), "20270102080000");
    std::tm now = VuqUtils::getCurrTimStruct();
    // The C library counts years from 1900 and months and days of the year from 0; weekday 5 is a
    // Friday.
    EXPECT_EQ(now.tm_year, 127);
    EXPECT_EQ(now.tm_mon, 0);
    EXPECT_EQ(now.tm_yday, 0);
    EXPECT_EQ(now.tm_hour, 8);
    EXPECT_EQ(now.tm_wday, 5);
}

TEST_F(LocalTimeTest, SameDayMeansTheSameLocalCalendarDay)
{
    // The clock's start is 08:00 local time, so sixteen hours later it is midnight at the start of
    // January 2.
    const std::time_t localMidnight = kNewYearUtc + 16 * 3600;
    EXPECT_FALSE(VuqUtils::isSameDay(localMidnight - 1, localMidnight)) << "one second across local midnight";
    EXPECT_TRUE(VuqUtils::isSameDay(localMidnight, localMidnight + 86399));
    EXPECT_TRUE(VuqUtils::isSameDay(kNewYearUtc - 1, kNewYearUtc)) << "UTC midnight is 08:00 here";
    // 365 days on it is January 2 again, so the year has to be compared too.
    EXPECT_FALSE(VuqUtils::isSameDay(localMidnight, localMidnight + 365 * 86400)) << "same day of another year";
    EXPECT_FALSE(VuqUtils::isSameDay(0, 0)) << "a time never stored is never today";
}

} // namespace
