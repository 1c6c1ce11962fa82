/*
 * Sets two platforms moving along their MoveObsControl paths: one waits for a landing on its top,
 * the other starts during its own setup.
 */
#include "GUI/Puzzle/PuzzleObses6/PlainPlatformsInLevel6.h"

void XueQiaoInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_TOP || started)
            return;
        started = true;
        startMove();
    });
    setOnCheckCallListener([this](int tag) {
        // Check points with another tag leave the bridge wherever it is.
        if (tag != getEffectCheckTag())
            return;
        stopTheMoveAndReInit();
        started = false;
    });
}

void AutoIslandInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    startMove();
}
