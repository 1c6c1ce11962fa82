#include "GUI/Puzzle/PuzzleObses1/SwingObsInLevel1.h"

#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "GUI/Puzzle/PuzzlePublic.h"

void SwingObsInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    TouchMoveObsControl::initWithValueArr(values);
    setCanTouchMove();
    setTouchInMoveCall([this](bool moved) { creak.setMoving(moved); });
    tutorial::gateTouchBySavedFlag(this, kTutorialFlag);
}

ColStruct SwingObsInLevel1Control::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}

bool SwingObsInLevel1Control::onTouchBegan(engine::Touch* touch)
{
    if (!TouchMoveObsControl::onTouchBegan(touch))
        return false;
    if (getName() == kTutorialSwing)
        tutorial::endStep(this, kTutorialStep);
    return true;
}
