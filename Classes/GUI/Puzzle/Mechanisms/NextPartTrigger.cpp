#include "GUI/Puzzle/Mechanisms/NextPartTrigger.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/PuzzleGameForm.h"

void NextPartTrigger::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    fireOnce(this, [this] { gotoNextPart(); });
}

void NextPartTrigger::gotoNextPart()
{
    if (PuzzleGameForm* form = puzzleForm())
        form->goToNextPart(nextPart);
}
