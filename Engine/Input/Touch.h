#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"

namespace engine {

// One finger (or the mouse) from press to release, in design space.
class Touch : public Ref {
public:
    Touch(int id, Vec2 location)
        : id(id)
        , location(location)
        , previous(location)
        , start(location)
    { }

    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    // The location delivered with the event before this one.
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }

    void moveTo(Vec2 p)
    {
        previous = location;
        location = p;
    }

private:
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

// The engine's key codes.
enum class KeyCode : int {
    None = 0,
    Back = 6, // Also Escape.
    Enter = 35,
    Space = 59,
    LeftArrow = 26,
    RightArrow = 27,
    UpArrow = 28,
    DownArrow = 29,
    A = 124, // Letters run on to Z = 149.
    D = 127,
    S = 142,
    W = 146,
    Z = 149,
};

} // namespace engine
