#include "GUI/Puzzle/Mechanisms/Tutorial.h"

#include "Data/SaveManager.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleGame.h"

namespace tutorial {

void gateTouchBySavedFlag(BaseObsControl* mechanism, const std::string& flag)
{
    if (mechanism)
        mechanism->setTheTouchEnabled(SaveManager::instance()->GetDataBoolForKey(flag, false));
}

bool endStep(const BaseObsControl* mechanism, int step)
{
    PuzzleBaseGame* runner = puzzleRunner();
    if (!runner || !mechanism || runner->guideStep != step || mechanism->getGameLevel() != kTutorialLevel)
        return false;
    if (TouchTiShiControl* hint = runner->touchHint.get())
        hint->removeFromParentAndCleanup(true);
    runner->touchHint = nullptr;
    runner->guideStep = 0;
    return true;
}

} // namespace tutorial
