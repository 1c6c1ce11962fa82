#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

class MoveObsControl;

// An area that starts an island on its path when the heroine first walks into it. A revive at the area's own
// save point ("effectCheck") puts the island back at its start, still, and arms the area again; a revive at
// any other leaves both as they are. The levels' start nodes are this with their own names.
class IslandStartNode : public BaseObsControl {
public:
    using MapNeeds = mapneeds::Solid<"autoIslandName", MoveObsControl>;
    void initWithValueArr(engine::ValueMap& values) override;

private:
    std::string islandName;
};
