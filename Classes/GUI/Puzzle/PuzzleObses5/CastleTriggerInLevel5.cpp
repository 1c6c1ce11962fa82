/*
 * Turns the first touch of the gate into a move to part kNextPart, and does nothing when there is
 * no puzzle form.
 */
#include "GUI/Puzzle/PuzzleObses5/CastleTriggerInLevel5.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/PuzzleGameForm.h"

void CanstalInLevel5ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    fireOnce(this, [this] { gotoStep2(); });
}

void CanstalInLevel5ObsControl::gotoStep2()
{
    if (PuzzleGameForm* form = puzzleForm())
        form->goToNextPart(kNextPart);
}
