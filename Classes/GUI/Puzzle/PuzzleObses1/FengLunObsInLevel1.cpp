/*
 * Opens the wheel to touch once its tutorial is taught, and lets only the named wheel end that
 * step.
 */
#include "GUI/Puzzle/PuzzleObses1/FengLunObsInLevel1.h"

bool FengLunObsInLevel1Control::wheelTouchableAtStart() const
{
    return tutorial::taught(kTutorialFlag);
}

void FengLunObsInLevel1Control::wheelGripped()
{
    if (getName() == kTutorialWheel)
        tutorial::endStep(this, kTutorialStep);
}
