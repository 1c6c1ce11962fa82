/*
 * Reads a map object's values as numbers, text, points and sizes, and turns editor coordinates
 * into node positions. Points and sizes go through readFloat, so a number that is not finite is
 * reported and zeroed in one place. parsePath splits its text into items, reads each corner in
 * double and passes it to editorTopLeftToNode. The functions share no state.
 */
#include "GUI/Puzzle/Mechanisms/MapValues.h"

#include "Common/ES_PubFunc.h"
#include "Common/VuqUtils.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace mapvalue {

int readInt(const engine::ValueMap& values, const std::string& key)
{
    return engine::valueAt(values, key).asInt();
}

float readFloat(const engine::ValueMap& values, const std::string& key)
{
    const engine::Value& value = engine::valueAt(values, key);
    const float number = value.asFloat();
    // The test comes after the conversion to float, so a number that overflows float is caught as
    // well. The report reads its names through readText, which makes no such test.
    if (std::isfinite(number))
        return number;
    reportMapFault(readText(values, "name"), readText(values, "baseType"),
        "\"" + key + "\" is \"" + value.asString() + "\", not a finite number; it reads as 0");
    return 0;
}

std::string readText(const engine::ValueMap& values, const std::string& key)
{
    return engine::valueAt(values, key).asString();
}

engine::Vec2 readPoint(const engine::ValueMap& values, const std::string& xKey, const std::string& yKey)
{
    return {readFloat(values, xKey), readFloat(values, yKey)};
}

engine::Size readSize(const engine::ValueMap& values, const std::string& widthKey, const std::string& heightKey)
{
    return {readFloat(values, widthKey), readFloat(values, heightKey)};
}

double editorYToNodeY(double editorY, double mapHeight)
{
    return mapHeight - editorY;
}

engine::Vec2 editorTopLeftToNode(const engine::Vec2& topLeft, const engine::Size& box, double mapHeight)
{
    return editorTopLeftToNode(topLeft.x, topLeft.y, box, mapHeight);
}

engine::Vec2 editorTopLeftToNode(double left, double top, const engine::Size& box, double mapHeight)
{
    const double x = left + static_cast<double>(box.width) / 2;
    // With left 100, top 50, a box of 40 by 20 and a map height of 640, x is 120 and y is 640 - 50
    // - 20 = 570.
    const double y = editorYToNodeY(top, mapHeight) - static_cast<double>(box.height);
    return {static_cast<float>(x), static_cast<float>(y)};
}

namespace {

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A whole piece as one finite number.
bool readNumber(const std::string& piece, double& number)
{
    const std::string text = trimmed(piece);
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old value would make a good
    // number fail.
    errno = 0;
    number = std::strtod(text.c_str(), &end);
    // The end must be the end of the text: "12px" stops after two characters and is refused. "nan"
    // is read whole, and isfinite refuses it.
    return end == text.c_str() + text.size() && errno == 0 && std::isfinite(number);
}

} // namespace

Path parsePath(const std::string& text, const engine::Size& box, double mapHeight)
{
    Path path;
    if (trimmed(text).empty())
        return path;
    for (const std::string& raw : ES_PubFunc::split(text, "|", "")) {
        const std::string item = trimmed(raw);
        double x = 0;
        double y = 0;
        // The first closing brace must be the last character, so "{1,2}{3,4}" is refused. The size
        // test comes first because front() needs a character.
        bool good = item.size() >= 2 && item.front() == '{' && item.find('}') == item.size() - 1;
        if (good) {
            // The item goes in with its braces on and readNumber accepts no brace, so this relies
            // on SplitString dropping them.
            const auto pieces = vuq::VuqUtils::SplitString(item, ",");
            good = pieces.size() == 2 && readNumber(pieces[0], x) && readNumber(pieces[1], y);
        }
        if (!good) {
            path.points.clear();
            path.fault = "the path item \"" + raw + "\" is not {x,y}";
            return path;
        }
        path.points.push_back(editorTopLeftToNode(x, y, box, mapHeight));
    }
    return path;
}

} // namespace mapvalue
