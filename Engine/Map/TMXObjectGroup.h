#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "Core/Value.h"

#include <string>

namespace engine {

// The objects of one object group of a map, in file order. Each object is one value map that holds its
// "x" and "y" (the lower left corner, y up), "width", "height", "name", "type", "id" and, for outlines,
// "points" (a polygon) or "polylinePoints" (a line): points relative to the object with y down, as drawn
// in the editor. The object's own properties sit in the same map.
class TMXObjectGroup : public Ref {
public:
    const std::string& getGroupName() const { return groupName; }
    void setGroupName(const std::string& name) { groupName = name; }

    ValueVector& getObjects() { return objects; }
    const ValueVector& getObjects() const { return objects; }
    // The first object of that name; an empty map when there is none.
    ValueMap getObject(const std::string& objectName) const;

    ValueMap& getProperties() { return properties; }
    const ValueMap& getProperties() const { return properties; }
    // A null value when the group has no such property.
    Value getProperty(const std::string& propertyName) const;

    // Where the editor shifted the whole group, in map space (y up).
    const Vec2& getPositionOffset() const { return positionOffset; }
    void setPositionOffset(const Vec2& offset) { positionOffset = offset; }

private:
    std::string groupName;
    ValueVector objects;
    ValueMap properties;
    Vec2 positionOffset;
};

} // namespace engine
