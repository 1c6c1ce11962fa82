/*
 * Fires copies of a hidden shell template on a repeating timer. Starting the cannon fires the
 * first shot, and each shot then schedules the next one, so there is no separate loop to keep in
 * step.
 */
#include "GUI/Puzzle/Mechanisms/Cannon.h"

#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Launcher.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <cmath>

bool CannonShellObsControl::init()
{
    if (!MoveObsControl::init())
        return false;
    launcher::makeDeadly(*this);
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
    // Counted before the launch, so the first shot is number 1. A template that can't be found
    // costs only the shell: the sound, the count and the timer go on.
    ++shots;
    if (canPlaySound)
        playTheSound(shotSound);
    if (auto* shellTemplate = findTrigger<CannonShellObsControl>(shellName)) {
        launcher::Shot shot;
        shot.at = shellTemplate->getPosition();
        launcher::launch(*this, "shell", *shellTemplate, shellTemplate->colonePaoDan(), shots, shot);
    }
    // Tested after the launch, so a bad period still gives one shot; `firing` stays true, so a
    // later start adds none.
    if (!std::isfinite(period) || period <= 0) {
        logMapFault("fires once: its period " + std::to_string(period) + " s is not above 0");
        return;
    }
    callAfter(this, period, ACTION_TAG_CANNON_SHOT, [this] { fire(); });
}
