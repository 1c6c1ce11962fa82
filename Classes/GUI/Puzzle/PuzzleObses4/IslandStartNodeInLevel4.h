#pragma once

#include "GUI/Puzzle/Mechanisms/IslandStartNode.h"

// The area of the fourth level that starts a moving island.
class AutoIslandStartNodeInLevel4ObsControl
    : public vuq::Creatable<AutoIslandStartNodeInLevel4ObsControl, IslandStartNode> { };
