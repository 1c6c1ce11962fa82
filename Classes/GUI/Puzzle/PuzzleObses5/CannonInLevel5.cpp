/*
 * Hands the first touch on to the cannon named by "dapaoName", looked up only at that moment; if
 * none is found, nothing fires.
 */
#include "GUI/Puzzle/PuzzleObses5/CannonInLevel5.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

void StartDaPaoNodeInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    cannonName = mapvalue::readText(values, "dapaoName");
    fireOnce(this, [this] {
        if (auto* cannon = findSolid<DaPaoInLevel5ObsControl>(cannonName))
            cannon->startKaiPao();
    });
}
