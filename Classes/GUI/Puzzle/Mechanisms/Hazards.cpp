/*
 * Deaths and one-shot triggers are built from the same two parts: a collision listener, and the
 * flag set by `setCanCol`. A contact clears the flag, and `rearmOnEveryCheckPoint` installs the
 * listener that sets it again.
 */
#include "GUI/Puzzle/Mechanisms/Hazards.h"

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

using CallSlot = BaseObsControl::CallSlot;

namespace hazard {

void killHeroine(BaseObsControl* hazard, float reviveDelay)
{
    if (!hazard)
        return;
    hazard->setCanCol(false);
    hazard->stage().killHeroine(reviveDelay);
}

void rearmOnEveryCheckPoint(BaseObsControl* obstacle)
{
    if (!obstacle)
        return;
    obstacle->setOnCheckCallListener([obstacle](int /*tag*/) { obstacle->setCanCol(true); });
    obstacle->claimCallSlot(CallSlot::CheckPoint, "hazard::rearmOnEveryCheckPoint");
}

void makeDeadly(BaseObsControl* hazard)
{
    if (!hazard)
        return;
    hazard->setCollisionCallListener([hazard](int kind) {
        if (kind != COLLISION_NONE)
            killHeroine(hazard);
    });
    hazard->claimCallSlot(CallSlot::Collision, "hazard::makeDeadly");
    rearmOnEveryCheckPoint(hazard);
}

} // namespace hazard

void fireOnce(BaseObsControl* trigger, std::function<void()> action)
{
    if (!trigger)
        return;
    trigger->setCollisionCallListener([trigger, action = std::move(action)](int kind) {
        // The flag is tested here as well, so a contact reported while the trigger is disarmed
        // does nothing.
        if (kind == COLLISION_NONE || !trigger->getCanCol())
            return;
        // Disarmed before the action runs, so that an action which arms the trigger again is not
        // undone.
        trigger->setCanCol(false);
        if (action)
            action();
    });
    trigger->claimCallSlot(CallSlot::Collision, "fireOnce");
}
