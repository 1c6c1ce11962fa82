#include "GUI/Puzzle/PuzzleObses6/GeyserInLevel6.h"

#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

void SiWangPenQuanInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    gas = childByPath(getImageNode(), "DuQiImag");
    startDelay = mapvalue::readFloat(values, "delayTimeBeforeStart");
    pauseBeforeEruption = mapvalue::readFloat(values, "delayTimeBeforeMoveUp");
    hazard::makeDeadly(this);
    setActionTimeLineCallLinstener(byFrameEvent({
        {"startMove", [this] { deadly = false; }},
        {"endBaoFa", [this] { deadly = true; }},
        {"endMove", [this] { callAfter(this, pauseBeforeEruption, [this] { erupt(); }); }},
    }));
    callAfter(this, startDelay, [this] { callAfter(this, pauseBeforeEruption, [this] { erupt(); }); });
}

void SiWangPenQuanInLevel6ObsControl::erupt()
{
    playLook(this, kAnimation);
}

// While harmless the box waits far below; while deadly it stands on the gas picture's anchor, wherever the
// eruption carries it.
engine::Vec2 SiWangPenQuanInLevel6ObsControl::getNowPos()
{
    if (!deadly || !gas || !getParent())
        return getPosition() + hazard::kOutOfReach;
    return positionIn(gas, getParent());
}
