/*
 * Holds the swing's touch back until its tutorial is taught; a touch the seat accepts ends the
 * step, on the named swing only.
 */
#include "GUI/Puzzle/PuzzleObses1/SwingObsInLevel1.h"

void SwingObsInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    SwingSeat::initWithValueArr(values);
    tutorial::gateTouchBySavedFlag(this, kTutorialFlag);
}

bool SwingObsInLevel1Control::onTouchBegan(engine::Touch* touch)
{
    if (!SwingSeat::onTouchBegan(touch))
        return false;
    if (getName() == kTutorialSwing)
        tutorial::endStep(this, kTutorialStep);
    return true;
}
