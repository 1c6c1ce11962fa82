#include "GUI/Puzzle/PuzzleObses6/GeyserInLevel6.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

#include <cmath>

namespace {

// A wait of the map; one that is not a finite time of 0 or more is no wait.
float waitOf(engine::ValueMap& values, const char* key)
{
    const float seconds = mapvalue::readFloat(values, key);
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

} // namespace

void SiWangPenQuanInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    gas = childByPath(getImageNode(), "DuQiImag");
    startDelay = waitOf(values, "delayTimeBeforeStart");
    pauseBeforeEruption = waitOf(values, "delayTimeBeforeMoveUp");
    hazard::makeDeadly(this);
    setActionTimeLineCallLinstener(byFrameEvent({
        {"startMove", [this] { deadly = false; }},
        {"endBaoFa", [this] { deadly = true; }},
        {"endMove", [this] { callAfter(this, pauseBeforeEruption, [this] { erupt(); }); }},
    }));
    // One sequence of both waits: the time left over from the first carries into the second.
    runAction(engine::sequence(
        engine::delayTime(startDelay), engine::delayTime(pauseBeforeEruption), engine::call([this] { erupt(); })));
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
