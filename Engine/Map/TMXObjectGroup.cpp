/*
 * Reads an object group from its XML node into value maps and lets the game look them up by name.
 * readObjectGroup sums the offsets, reads the group's properties and hands each object to
 * readObject, which converts positions from the file's downward y to the map's upward y. Any
 * malformed object discards the whole group: helpers return false with the reason in `error`, and
 * the group reader returns an empty reference.
 */
#include "Map/TMXObjectGroup.h"

#include "Map/TMXXml.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

// Scans in file order, so the first of several objects with one name is returned. The result is a
// copy, and an empty map means no match.
ValueMap TMXObjectGroup::getObject(const std::string& objectName) const
{
    for (const Value& object : objects)
        if (valueAt(object.asValueMap(), "name").asString() == objectName)
            return object.asValueMap();
    return {};
}

Value TMXObjectGroup::getProperty(const std::string& propertyName) const
{
    return valueAt(properties, propertyName);
}

namespace tmx {

namespace {
// "0,0 32,-8.5 64,0": the points of an outline relative to its object, y down as in the file.
bool readPoints(const char* text, ValueVector& out, std::string& error)
{
    const char* p = text;
    while (true) {
        while (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r')
            ++p;
        if (!*p)
            break;
        char* end = nullptr;
        // strtof sets errno on a range error but does not clear it, so an old value would look
        // like a failure here.
        errno = 0;
        float x = std::strtof(p, &end);
        // The comma must follow x directly, though space after it is fine because strtof skips
        // leading space.
        if (end == p || *end != ',' || errno != 0) {
            error = "an outline has a malformed point";
            return false;
        }
        p = end + 1;
        float y = std::strtof(p, &end);
        // strtof also reads "nan" and "inf", which is why both numbers are tested for being
        // finite.
        if (end == p || errno != 0 || !std::isfinite(x) || !std::isfinite(y)) {
            error = "an outline has a malformed point";
            return false;
        }
        p = end;
        out.emplace_back(ValueMap{{"x", x}, {"y", y}});
    }
    if (out.empty()) {
        error = "an outline has no points";
        return false;
    }
    return true;
}

bool readGid(pugi::xml_node object, uint32_t& gid, std::string& error)
{
    pugi::xml_attribute a = object.attribute("gid");
    // Without the attribute `gid` keeps the caller's value. readObject passes 0, which it then
    // treats as "not a tile object".
    if (!a)
        return true;
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(a.value(), &end, 10);
    // strtoull takes an empty text as 0 and negates a number with a minus sign instead of failing,
    // so both are refused by hand.
    if (!*a.value() || *end || errno != 0 || value > UINT32_MAX || a.value()[0] == '-') {
        error = "an object's 'gid' is not a tile id";
        return false;
    }
    gid = static_cast<uint32_t>(value);
    return true;
}

// May leave `object` half filled when it returns false; the caller then drops it.
bool readObject(pugi::xml_node node, float mapHeight, Vec2 offset, ValueMap& object, std::string& error)
{
    if (node.attribute("template")) {
        error = "objects made from templates are not supported";
        return false;
    }
    int id = 0;
    float x = 0, y = 0, width = 0, height = 0, rotation = 0;
    uint32_t gid = 0;
    if (!readOptionalInt(node, "id", 0, INT_MAX, id, error) || !readOptionalFloat(node, "x", x, error)
        || !readOptionalFloat(node, "y", y, error) || !readOptionalFloat(node, "width", width, error)
        || !readOptionalFloat(node, "height", height, error) || !readOptionalFloat(node, "rotation", rotation, error)
        || !readGid(node, gid, error))
        return false;

    object["id"] = id;
    // pugixml gives an empty text for a missing attribute, so "name" and "type" are set on every
    // object.
    object["name"] = std::string(node.attribute("name").value());
    // Newer editors call the type a class.
    pugi::xml_attribute type = node.attribute("type") ? node.attribute("type") : node.attribute("class");
    object["type"] = std::string(type.value());
    // The file measures y downward to the object's top, except for a tile object, whose y is its bottom.
    float bottom = y + offset.y + (gid ? 0 : height);
    object["x"] = x + offset.x;
    // With a map 320 high, a shape at y 64 and 32 high has its bottom at 96 and gets 224. A tile
    // object written at y 96 gets the same 224.
    object["y"] = mapHeight - bottom;
    object["width"] = width;
    object["height"] = height;
    // Rotation, gid and visible are stored only when there is something to say, so readers must
    // allow for the missing keys.
    if (rotation != 0)
        object["rotation"] = rotation;
    // The flip flags are dropped here, so a flipped tile object is stored with its plain tile id.
    if (gid)
        object["gid"] = static_cast<int>(gid & kTMXGidMask);
    if (node.attribute("visible")) {
        int visible = 1;
        if (!readOptionalInt(node, "visible", INT_MIN, INT_MAX, visible, error))
            return false;
        object["visible"] = visible != 0;
    }

    struct Outline {
        const char* element = nullptr;
        const char* key = nullptr;
    };
    // The two shapes use different keys so that a reader can tell a closed outline from an open
    // line. An element without points fails in readPoints.
    for (Outline outline : {Outline{"polygon", "points"}, Outline{"polyline", "polylinePoints"}}) {
        if (pugi::xml_node shape = node.child(outline.element)) {
            ValueVector points;
            if (!readPoints(shape.attribute("points").value(), points, error))
                return false;
            object[outline.key] = std::move(points);
        }
    }
    // Properties come last, so that a property named like an attribute is what the game reads.
    return readProperties(node, object, error);
}
} // namespace

RefPtr<TMXObjectGroup> readObjectGroup(pugi::xml_node node, float mapHeight, Vec2 offset, std::string& error)
{
    RefPtr<TMXObjectGroup> group = make<TMXObjectGroup>();
    // Set before the objects are read because the error message below quotes it.
    group->setGroupName(node.attribute("name").value());
    Vec2 own;
    if (!readOptionalFloat(node, "offsetx", own.x, error) || !readOptionalFloat(node, "offsety", own.y, error))
        return {};
    offset += own;
    // Negated because the file measures y downward: (10, 20) becomes (10, -20). The objects'
    // coordinates already include this offset, so adding it to them again would shift them twice.
    group->setPositionOffset({offset.x, -offset.y});
    if (!readProperties(node, group->getProperties(), error))
        return {};
    for (pugi::xml_node child : node.children("object")) {
        ValueMap object;
        if (!readObject(child, mapHeight, offset, object, error)) {
            error += " (object group '" + group->getGroupName() + "')";
            return {};
        }
        group->getObjects().emplace_back(std::move(object));
    }
    return group;
}

} // namespace tmx

} // namespace engine
