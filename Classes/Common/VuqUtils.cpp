/*
 * Parses the bracketed value forms of tables and level data, writes string maps as JSON and looks
 * up sprite frames. The list readers share braceContent, which strips the outer braces; the number
 * lists then go through SplitString and convert piece by piece, while SplitPoints cuts out each
 * point and gives it to toPoint. Text that does not fit the form yields empty or partly filled
 * results instead of an error.
 */
#include "Common/VuqUtils.h"

#include "Common/VuqString.h"
#include "Render/SpriteFrameCache.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

namespace vuq {

namespace {
constexpr const char* kFallbackFrame = "chuangketie_bg_01.png";

// The text between the opening brace and the first closing brace (or the end); none when the text does
// not begin with a brace or nothing is inside.
bool braceContent(const std::string& text, std::string& content)
{
    if (text.empty() || text[0] != '{')
        return false;
    size_t close = text.find('}', 1);
    // The content starts at index 1, so its length is close - 1: in "{a,b}" the brace is at 4 and
    // three characters are taken.
    content = text.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    return !content.empty();
}
} // namespace

engine::Vec2 VuqUtils::toPoint(const char* text)
{
    engine::Vec2 point;
    if (text)
        std::sscanf(text, "[%g,%g]", &point.x, &point.y);
    return point;
}

engine::Size VuqUtils::toSize(const char* text)
{
    engine::Size size;
    if (text)
        std::sscanf(text, "{%g,%g}", &size.width, &size.height);
    return size;
}

engine::Rect VuqUtils::toRect(const char* text)
{
    engine::Rect rect;
    if (text)
        std::sscanf(text, "{%g,%g,%g,%g}", &rect.origin.x, &rect.origin.y, &rect.size.width, &rect.size.height);
    return rect;
}

std::vector<std::string> VuqUtils::SplitString(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    std::string content;
    if (!braceContent(text, content))
        return pieces;
    // An empty separator would match at every position without moving start on, so the content is
    // returned as one piece.
    if (separator.empty()) {
        pieces.push_back(content);
        return pieces;
    }
    size_t start = 0;
    for (size_t at = content.find(separator); at != std::string::npos; at = content.find(separator, start)) {
        pieces.push_back(content.substr(start, at - start));
        start = at + separator.size();
    }
    // What follows the last separator is a piece as well, even when empty: "{1,,2}" gives "1", ""
    // and "2", and "{1,}" gives "1" and "".
    pieces.push_back(content.substr(start));
    return pieces;
}

std::vector<engine::Vec2> VuqUtils::SplitPoints(const std::string& text, const std::string& separator)
{
    std::vector<engine::Vec2> points;
    std::string content;
    if (!braceContent(text, content) || separator.empty())
        return points;
    // The added separator closes a last point that lacks its own, so the loop need not treat the
    // tail separately.
    content += separator;
    for (size_t i = 0; i < content.size();) {
        size_t at = content.find(separator, i);
        if (at == std::string::npos)
            break;
        size_t end = at + separator.size();
        points.push_back(toPoint(content.substr(i, end - i).c_str()));
        // Steps over the comma between points. For "{[1,2],[3,4]}" with "]", the first piece
        // covers indexes 0 to 4 and i becomes 6; the second covers 6 to 10 and i becomes 12, the
        // content's length, so the added "]" at 11 is passed over.
        i = end + 1;
    }
    return points;
}

std::vector<int> VuqUtils::SplitStringToInt(const std::string& text, const std::string& separator)
{
    std::vector<int> values;
    // Each piece gives one value, empty pieces included, so a value's index matches the position
    // of its piece in the text.
    for (const auto& piece : SplitString(text, separator))
        values.push_back(VuqString::string2Int(piece));
    return values;
}

std::vector<float> VuqUtils::SplitStringToFloat(const std::string& text, const std::string& separator)
{
    std::vector<float> values;
    for (const auto& piece : SplitString(text, separator))
        values.push_back(VuqString::string2Float(piece));
    return values;
}

std::list<int> VuqUtils::SplitStrToListInt(const std::string& text, const std::string& separator)
{
    auto values = SplitStringToInt(text, separator);
    return {values.begin(), values.end()};
}

std::string VuqUtils::ToJsonString(const std::map<std::string, std::string>& members)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : members) {
        // Lengths are passed explicitly, so a zero byte inside a key or value does not cut it
        // short; the writer does the escaping.
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return {buffer.GetString(), buffer.GetSize()};
}

engine::SpriteFrame* VuqUtils::getSpriteFrame(const std::string& frameName)
{
    auto& cache = engine::SpriteFrameCache::instance();
    if (auto* frame = cache.getSpriteFrameByName(frameName))
        return frame;
    return cache.getSpriteFrameByName(kFallbackFrame);
}

} // namespace vuq
