/*
 * Links a trigger zone, a cracked pillar and a rolling pillar into a chain. First contact with the
 * zone enables taps on the cracked pillar, a tap breaks it and starts the roll, and the roll's
 * frame event makes the landing block solid. Each link finds the next by its map name at the
 * moment it acts.
 */
#include "GUI/Puzzle/PuzzleObses4/StonePillarsInLevel4.h"

#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Ui/TimelineAction.h"

void RollShiZhuTopInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    shouldEffect = mapvalue::readInt(values, "shouldEffect");
    if (shouldEffect == 0)
        setCanCol(false);
}

void RollShiZhuInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    topName = mapvalue::readText(values, "ShiZhuTopName");
    setCanCol(false);
    if (actionTimeLine && actionTimeLine->hasAnimation(kRestAnimation))
        actionTimeLine->play(kRestAnimation, true);
    setActionTimeLineCallLinstener(byFrameEvent({{kLandedEvent, [this] { land(); }}}));
}

void RollShiZhuInLevel4ObsControl::startFanGunAnim()
{
    if (state != State::Resting)
        return;
    // The state must change before the animation is tried, because land refuses to run unless the
    // pillar is rolling.
    state = State::Rolling;
    // A look without its roll lands at once, so the way is never left shut.
    if (!playLook(this, kRollAnimation))
        land();
}

void RollShiZhuInLevel4ObsControl::land()
{
    // A landing event that comes outside a roll, or a second time, is ignored.
    if (state != State::Rolling)
        return;
    state = State::Landed;
    setCanCol(false);
    playTheSound(kLandSound);
    stage().jolt();
    if (auto* top = findSolid<BaseObsControl>(topName))
        top->setCanCol(true);
}

void PoSuiShiZhuInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    rollerName = mapvalue::readText(values, "RollShiZhuName");
    topName = mapvalue::readText(values, "ShiZhuTopName");
    setTouchSize(getCollisionSize());
    // Only the handler is set here; the trigger zone turns touches on later.
    setTouchCallListener([this] { breakUp(); });
}

void PoSuiShiZhuInLevel4ObsControl::breakUp()
{
    if (broken)
        return;
    broken = true;
    setCanCol(false);
    setTheTouchEnabled(false);
    // This block is cleared before the roller starts, since a roller without its animation lands
    // at once. If both name the same block, the other order would leave it passable.
    if (auto* top = findSolid<BaseObsControl>(topName))
        top->setCanCol(false);
    if (auto* roller = findSolid<RollShiZhuInLevel4ObsControl>(rollerName))
        roller->startFanGunAnim();
}

void CanTouchPoSuiShiZhuJiGuanInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    pillarName = mapvalue::readText(values, "poSuiShiZhuName");
    fireOnce(this, [this] {
        if (auto* pillar = findSolid<PoSuiShiZhuInLevel4ObsControl>(pillarName))
            pillar->setTheTouchEnabled(true);
    });
}
