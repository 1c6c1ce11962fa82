/*
 * Ties the area's armed flag to an island found by name: contact disarms the area and starts the
 * island, and the matching check-point tag undoes both.
 */
#include "GUI/Puzzle/Mechanisms/IslandStartNode.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

void IslandStartNode::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    islandName = mapvalue::readText(values, "autoIslandName");
    fireOnce(this, [this] {
        // Looked up at each contact, so no pointer to the island is kept here.
        if (auto* island = findSolid<MoveObsControl>(islandName))
            island->startMove();
    });
    setOnCheckCallListener([this](int tag) {
        if (tag != effectCheckTag)
            return;
        setCanCol(true);
        if (auto* island = findSolid<MoveObsControl>(islandName))
            island->stopTheMoveAndReInit();
    });
}
