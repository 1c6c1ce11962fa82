#pragma once

#include "Scene/Node.h"

// The facing of a figure.
enum EDirection : int {
    DIRECTION_LEFT = 0,
    DIRECTION_RIGHT = 1,
};

// The base of the game's own display nodes: the shared controls, the obstacles, the heroines, the monsters
// and the pick-ups. It is an engine node with an initialisation of its own, which its creation runs.
class BaseControl : public engine::Node {
public:
    virtual bool init() { return true; }
};
