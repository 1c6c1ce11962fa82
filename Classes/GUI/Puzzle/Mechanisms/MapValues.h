#pragma once

#include "Core/Geometry.h"
#include "Core/Value.h"

#include <string>
#include <vector>

// Reading a map object's values. A missing key reads as 0 or empty text, as the level data expects.
namespace mapvalue {

int readInt(const engine::ValueMap& values, const std::string& key);
// A value that is no finite number (a text such as "nan" or "inf", or one past the float range) is a map fault
// of the object, and reads as 0, as a missing key does.
float readFloat(const engine::ValueMap& values, const std::string& key);
std::string readText(const engine::ValueMap& values, const std::string& key);
// A point of two keys, such as "maxMovex" and "maxMovey".
engine::Vec2 readPoint(const engine::ValueMap& values, const std::string& xKey, const std::string& yKey);
engine::Size readSize(const engine::ValueMap& values, const std::string& widthKey, const std::string& heightKey);

// The map editor counts y down from the top of the map; nodes count it up from the bottom.
double editorYToNodeY(double editorY, double mapHeight);
// The node position (bottom centre of the box) of an object whose top left corner the editor puts at
// `topLeft`, with the box's size: (x + w / 2, H − h − y).
engine::Vec2 editorTopLeftToNode(const engine::Vec2& topLeft, const engine::Size& box, double mapHeight);
// The same from the corner as read, in double: the sum is rounded to float once, at the end.
engine::Vec2 editorTopLeftToNode(double left, double top, const engine::Size& box, double mapHeight);

// A path as the level data writes it: items "{x,y}" of editor top-left corners, separated by "|".
struct Path {
    std::vector<engine::Vec2> points;
    // Empty when the text read cleanly; otherwise what is wrong, with the item.
    std::string fault;
    bool ok() const { return fault.empty(); }
};
// The path's node positions for a box of that size. An empty text is an empty path; an empty item, an
// item without braces or two finite numbers is a fault, and the points read so far are dropped.
Path parsePath(const std::string& text, const engine::Size& box, double mapHeight);

} // namespace mapvalue
