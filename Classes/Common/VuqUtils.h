#pragma once

#include "Core/Geometry.h"

#include <ctime>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
}

namespace vuq {

// Readers of the value forms written in tables and level data, and the game's local-time arithmetic.
// Time comes from the engine's clock; calendar questions are answered in the device's time zone.
class VuqUtils {
public:
    // "[x,y]"; components that do not parse stay 0, and so does everything for a null text.
    static engine::Vec2 toPoint(const char* text);
    // "{w,h}".
    static engine::Size toSize(const char* text);
    // "{x,y,w,h}".
    static engine::Rect toRect(const char* text);

    // The pieces between separators of "{a,b,c}", empty pieces included; the content runs to the first
    // closing brace or the end. A text that does not begin with a brace, or has nothing inside, gives
    // no pieces.
    static std::vector<std::string> SplitString(const std::string& text, const std::string& separator);
    // "{[x1,y1],[x2,y2]}" with the separator "]": one character is skipped between points.
    static std::vector<engine::Vec2> SplitPoints(const std::string& text, const std::string& separator);
    static std::vector<int> SplitStringToInt(const std::string& text, const std::string& separator);
    static std::vector<float> SplitStringToFloat(const std::string& text, const std::string& separator);
    static std::list<int> SplitStrToListInt(const std::string& text, const std::string& separator);

    // A compact JSON object of string members in key order.
    static std::string ToJsonString(const std::map<std::string, std::string>& members);

    // The cached frame of that name, or else the stand-in frame "chuangketie_bg_01.png", or null.
    static engine::SpriteFrame* getSpriteFrame(const std::string& frameName);

    // Now, and now plus a day, as the 14 digits YYYYMMDDhhmmss of local time.
    static std::string getcurrTime();
    static std::string getTomorrowTime();
    // Hours, the minutes of the hour and the seconds of the minute of a duration, at least two digits;
    // a negative value gives "00".
    static std::string toStringForHourTime(float seconds);
    static std::string toStringForMinuteTime(float seconds);
    static std::string toStringForSecondTime(float seconds);
    static std::tm getCurrTimStruct();
    // Days between two dates (year, month 1..12, day of month) of the Gregorian calendar.
    static int getTwoTimeDis(int year1, int month1, int day1, int year2, int month2, int day2);
    // Whether two times (seconds since the epoch) fall on one local day; a first time of 0 never does.
    static bool isSameDay(std::time_t time1, std::time_t time2);
};

} // namespace vuq
