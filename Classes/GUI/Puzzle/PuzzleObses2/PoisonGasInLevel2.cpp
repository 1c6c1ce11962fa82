#include "GUI/Puzzle/PuzzleObses2/PoisonGasInLevel2.h"

#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void DuQiInLevel2ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    gasImage = childByPath(getImageNode(), "DuQiImag");
    delayTimeBeforeStart = mapvalue::readFloat(values, "delayTimeBeforeStart");
    delayTimeBeforeMoveUp = mapvalue::readFloat(values, "delayTimeBeforeMoveUp");
    hazard::makeDeadly(this);
    setActionTimeLineCallLinstener(byFrameEvent({
        {"startMove", [this] { active = false; }},
        {"endBaoFa", [this] { active = true; }},
        {"endMove", [this] { puffAfterPause(); }},
    }));
    callAfter(this, delayTimeBeforeStart, [this] { puffAfterPause(); });
}

void DuQiInLevel2ObsControl::puffAfterPause()
{
    callAfter(this, delayTimeBeforeMoveUp, [this] { playLook(this, kGasAnimation); });
}

engine::Vec2 DuQiInLevel2ObsControl::getNowPos()
{
    if (!active)
        return getPosition() + hazard::kOutOfReach;
    // Without its cloud picture the vent's own box is the cloud.
    if (!gasImage)
        return getPosition();
    // The layout's root stands at the middle of the vent's bottom, so the cloud's place in the layout, taken
    // in the vent's own space and moved across by half the vent, is where the cloud is.
    return pointIn(this, gasImage->getPosition(), getParent()) + engine::Vec2(collisionSize.width / 2, 0);
}
