/*
 * Turns one object of the tile map into an invisible box with a type and an optional talk section.
 */
#include "GUI/Dispel/DisItem.h"

bool DisItem::init()
{
    if (!BaseControl::init())
        return false;
    // With the corner as anchor, x 100 and width 50 give a box from 100 to 150.
    setAnchorPoint({0, 0});
    return true;
}

void DisItem::extraInit(const engine::ValueMap& object)
{
    name = engine::valueAt(object, "name").asInt();
    type = engine::valueAt(object, "type").asInt();
    const engine::Value& section = engine::valueAt(object, "talk");
    talk = section.isNull() ? std::string() : section.asString();
    setPosition({engine::valueAt(object, "x").asFloat(), engine::valueAt(object, "y").asFloat()});
    setContentSize({engine::valueAt(object, "width").asFloat(), engine::valueAt(object, "height").asFloat()});
}
