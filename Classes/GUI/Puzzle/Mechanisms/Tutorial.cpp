#include "GUI/Puzzle/Mechanisms/Tutorial.h"

#include "Data/SaveManager.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleGame.h"

namespace tutorial {

bool taught(const std::string& flag)
{
    return SaveManager::instance()->GetDataBoolForKey(flag, false);
}

void gateTouchBySavedFlag(BaseObsControl* mechanism, const std::string& flag)
{
    if (mechanism)
        mechanism->setTheTouchEnabled(taught(flag));
}

bool endStep(const BaseObsControl* mechanism, int step)
{
    PuzzleBaseGame* runner = puzzleRunner();
    if (!runner || !mechanism || runner->guideStep != step || mechanism->getGameLevel() != kTutorialLevel)
        return false;
    runner->endGuideStep();
    return true;
}

} // namespace tutorial
