#pragma once

#include "GUI/Puzzle/Mechanisms/IslandStartNode.h"

// The area of the third level that starts a moving island.
class AutoIslandStartMoveNodeInLevel3ObsControl
    : public vuq::Creatable<AutoIslandStartMoveNodeInLevel3ObsControl, IslandStartNode> { };
