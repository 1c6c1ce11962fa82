#pragma once

#include "Core/Geometry.h"

// How the heroine met an obstacle in one frame's swept test.
enum ECollisionKind : int {
    COLLISION_NONE = 0,
    // She met the obstacle's left side and is put left of it.
    COLLISION_LEFT = 1,
    COLLISION_RIGHT = 2,
    // She hit its underside from below.
    COLLISION_BELOW = 3,
    // She landed on its top.
    COLLISION_TOP = 4,
    // Contact without correction: what triggers report, and some mechanisms' own tests.
    COLLISION_CONTACT = 5,
};

// The result of testing the heroine against one obstacle: where she goes on from, where the obstacle stood
// for the test (the runner records it as the obstacle's last position) and the kind of contact.
struct ColStruct {
    engine::Vec2 rolePos;
    engine::Vec2 obsPos;
    int colType = COLLISION_NONE;
};
