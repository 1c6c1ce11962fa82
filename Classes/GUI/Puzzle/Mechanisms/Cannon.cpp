#include "GUI/Puzzle/Mechanisms/Cannon.h"

#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleGame.h"

#include <cmath>

bool CannonShellObsControl::init()
{
    if (!MoveObsControl::init())
        return false;
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_NONE)
            return;
        hazard::killHeroine(this);
        retire();
    });
    setSignalMoveEndCall([this] { retire(); });
    return true;
}

void CannonShellObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    setVisible(false);
    setCanCol(false);
}

CannonShellObsControl* CannonShellObsControl::colonePaoDan()
{
    CannonShellObsControl* shell = newShell();
    if (shell)
        shell->cloneWithObs(this);
    return shell;
}

void CannonShellObsControl::retire()
{
    setCanCol(false);
    setVisible(false);
    setShouldRemove(true);
}

void CannonObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    shellName = mapvalue::readText(values, "paoDanName");
    period = mapvalue::readFloat(values, "paoDanTime");
}

void CannonObsControl::startKaiPao()
{
    if (firing)
        return;
    firing = true;
    fire();
}

void CannonObsControl::fire()
{
    ++shots;
    if (canPlaySound)
        playTheSound(shotSound);
    auto* shellTemplate = findTrigger<CannonShellObsControl>(shellName);
    PuzzleBaseGame* runner = puzzleRunner();
    if (shellTemplate && !shellTemplate->canMove()) {
        logMapFault("fires nothing: its shell \"" + shellName + "\" cannot fly its path");
    } else if (shellTemplate && runner && shellTemplate->getParent()) {
        if (CannonShellObsControl* shell = shellTemplate->colonePaoDan()) {
            shell->setPosition(shellTemplate->getPosition());
            shellTemplate->getParent()->addChild(shell);
            shell->startMove();
            shell->showTheRectImage(false);
            shell->setName(shellTemplate->getName() + "_" + std::to_string(shots));
            runner->addObsToPickArr(shell);
        }
    }
    if (!std::isfinite(period) || period <= 0) {
        logMapFault("fires once: its period " + std::to_string(period) + " s is not above 0");
        return;
    }
    callAfter(this, period, ACTION_TAG_CANNON_SHOT, [this] { fire(); });
}
