/*
 * Lets a finger turn a crank handle one way and passes each change of rotation to a partner that
 * decides when the crank is finished. A grab starts the owner's update, moves set the wanted
 * rotation, the update shows it, and a release stops the update and the sound.
 */
#include "GUI/Puzzle/Mechanisms/CrankRule.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Input/Touch.h"

#include <algorithm>

CrankRule::CrankRule(BaseObsControl* owner, std::string gearSound, GripEdge edge, LetGo letGo)
    : owner(owner)
    , edge(edge)
    , letGo(letGo)
    , dial(owner, SoundRoad::Stage, std::move(gearSound))
{ }

void CrankRule::setParts(engine::Node* hubNode, engine::Node* handleNode)
{
    hub = hubNode;
    handle = handleNode;
}

bool CrankRule::grab(const engine::Touch* touch)
{
    if (!hub || !handle)
        return false;
    const float r = drag::touchIn(hub, touch).length();
    const bool onRing = r >= kHubRadius && (edge == GripEdge::Inside ? r <= kGripRadius : r < kGripRadius);
    if (!onRing)
        return false;
    dragging = true;
    dial.startFrom(handle->getRotation());
    owner->scheduleUpdate();
    return true;
}

bool CrankRule::turn(const engine::Touch* touch, const std::function<bool(float step)>& partner)
{
    if (!dragging)
        return false;
    const engine::Vec2 p = drag::touchIn(hub, touch);
    // Distances of exactly 10 and 200 still hold. Letting go here leaves the update running until
    // `release` is called.
    if (letGo == LetGo::BeforeStep && outOfReach(p.length())) {
        dragging = false;
        return false;
    }
    const float current = handle->getRotation();
    // The smaller value wins, so a clockwise move leaves the rotation as it was and gives the
    // partner a step of 0. From 40, a turn of -6 gives 34 and a step of -6.
    const float turned
        = std::min(current + fingerturn::turnOf(p, touch->getDelta(), dial::HalfTurn::AtMinus180), current);
    dial.want(turned);
    // The rotation is set directly because `release` ends the update that would otherwise have
    // shown it.
    if (partner && partner(turned - current)) {
        // The last turn shows at once and silently: the crank is done.
        handle->setRotation(turned);
        dial.startFrom(turned);
        release();
        owner->setTheTouchEnabled(false);
        return true;
    }
    if (letGo == LetGo::AfterStep && outOfReach(p.length()))
        dragging = false;
    return false;
}

void CrankRule::show()
{
    dial.show(handle);
}

void CrankRule::release()
{
    dragging = false;
    owner->unscheduleUpdate();
    dial.stopCreak();
}
