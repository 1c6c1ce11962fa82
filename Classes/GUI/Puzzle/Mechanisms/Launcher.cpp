/*
 * Takes a shot from template to moving projectile: the paths are checked, then the copy is placed,
 * parented, started, named and handed to the stage, and `drop` ends it later. A refused launch
 * returns before the copy has joined a parent.
 */
#include "GUI/Puzzle/Mechanisms/Launcher.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

namespace launcher {

bool launch(BaseObsControl& emitter, std::string_view what, MoveObsControl& shotTemplate, MoveObsControl* copy,
    int count, const Shot& shot)
{
    const std::string quoted = std::string(what) + " \"" + shotTemplate.getName() + "\"";
    if (!shotTemplate.canMove()) {
        emitter.logMapFault("fires nothing: its " + quoted + " cannot fly its path");
        return false;
    }
    engine::Node* parent = shotTemplate.getParent();
    if (!copy || !parent)
        return false;
    if (shot.points)
        copy->setPoints(*shot.points);
    if (shot.speed)
        copy->setSpeed(*shot.speed);
    // Checked again after the shot's own points and speed are set, since these can spoil a path
    // the template could fly.
    if (!copy->canMove()) {
        emitter.logMapFault("fires nothing: a copy of its " + quoted + " cannot fly the path it is given");
        return false;
    }
    // Placed and parented before it starts, so that a `start` callback finds the copy already
    // standing in the template's parent.
    copy->setPosition(shot.at);
    parent->addChild(copy);
    if (shot.start)
        shot.start(*copy);
    else
        copy->startMove();
    copy->showTheRectImage(false);
    copy->setName(shotTemplate.getName() + "_" + std::to_string(count));
    emitter.stage().addTrigger(copy);
    return true;
}

void drop(BaseObsControl& copy)
{
    copy.setCanCol(false);
    copy.setVisible(false);
    copy.setShouldRemove(true);
}

void makeDeadly(MoveObsControl& projectile)
{
    projectile.setCollisionCallListener([&projectile](int kind) {
        if (kind == COLLISION_NONE)
            return;
        hazard::killHeroine(&projectile);
        drop(projectile);
    });
    // No kill has disarmed the copy when it ends here, so `drop` has to clear the collision flag
    // itself.
    projectile.setSignalMoveEndCall([&projectile] { drop(projectile); });
}

} // namespace launcher
