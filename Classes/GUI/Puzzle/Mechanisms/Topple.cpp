/*
 * Prepares an obstacle's pivot and builds its falling motion.
 */
#include "GUI/Puzzle/Mechanisms/Topple.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

void pivotOnLowerRight(BaseObsControl* obstacle)
{
    if (!obstacle)
        return;
    obstacle->setAnchorPoint({1, 0});
    // Makes up for the anchor's move from bottom centre: a box 80 wide shifts 40 to the right.
    obstacle->setPosition(obstacle->getPosition() + engine::Vec2{obstacle->getCollisionSize().width / 2, 0});
}

engine::FiniteTimeAction* toppleRight(Stage& stage)
{
    // The jolt fires 0.2 s in; the stage is held by reference and must outlive the action.
    return engine::sequence(engine::rotateTo(0.2f, 90),
        engine::spawn(engine::rotateTo(0.05f, 85), engine::call([&stage] { stage.jolt(); })),
        engine::rotateTo(0.05f, 90), engine::rotateTo(0.03f, 87), engine::rotateTo(0.03f, 90));
}
