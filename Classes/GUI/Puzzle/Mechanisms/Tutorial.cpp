/*
 * Ties the saved tutorial flags to the touch of the mechanisms and closes the running guide step.
 */
#include "GUI/Puzzle/Mechanisms/Tutorial.h"

#include "Data/SaveManager.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

namespace tutorial {

bool taught(const std::string& flag)
{
    // A flag with no saved value counts as untaught, so gateTouchBySavedFlag then keeps the
    // mechanism's touch off.
    return SaveManager::instance()->GetDataBoolForKey(flag, false);
}

void gateTouchBySavedFlag(BaseObsControl* mechanism, const std::string& flag)
{
    if (mechanism)
        mechanism->setTheTouchEnabled(taught(flag));
}

bool endStep(const BaseObsControl* mechanism, int step)
{
    if (!mechanism || mechanism->stage().guideStep() != step || mechanism->getGameLevel() != kTutorialLevel)
        return false;
    mechanism->stage().endGuideStep();
    return true;
}

} // namespace tutorial
