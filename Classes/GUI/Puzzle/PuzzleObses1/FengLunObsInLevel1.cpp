#include "GUI/Puzzle/PuzzleObses1/FengLunObsInLevel1.h"

#include "Data/SaveManager.h"
#include "GUI/Puzzle/Mechanisms/Tutorial.h"

bool FengLunObsInLevel1Control::wheelTouchableAtStart() const
{
    return SaveManager::instance()->GetDataBoolForKey(kTutorialFlag, false);
}

void FengLunObsInLevel1Control::wheelGripped()
{
    if (getName() == kTutorialWheel)
        tutorial::endStep(this, kTutorialStep);
}
