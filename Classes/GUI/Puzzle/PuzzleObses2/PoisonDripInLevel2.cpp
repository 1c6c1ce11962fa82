/*
 * Drips poison from a crack in a repeating cycle: a timer starts a drop, frame events lead it from
 * showing to falling, and its move action decides when it lands and breaks up. The falling flag
 * ties these together: only while it is set does the deadly box sit on the drop, and a landing or
 * a kill clears it. The crack is a separate layout with its own timeline, played beside the
 * drop's.
 */
#include "GUI/Puzzle/PuzzleObses2/PoisonDripInLevel2.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Ui/TimelineAction.h"

#include <cmath>

namespace {

constexpr const char* kSplashSound = "duyeShuiDiLevel2";

} // namespace

void DuYeInLevel2ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    if (engine::Node* drop = getDrop())
        drop->setVisible(false);
    duYeSourcePath = mapvalue::readText(values, "duYeSourcePath");
    moveByDis = mapvalue::readFloat(values, "moveByDis");
    moveSpeed = mapvalue::readFloat(values, "moveSpeed");
    delayBeforeNextDown = mapvalue::readFloat(values, "delayBeforeNextDown");
    delayTimeBeforeStart = mapvalue::readFloat(values, "delayTimeBeforeStart");
    // Taken once before anything moves; each fall is measured from here and each drop is put back
    // here.
    dropStart = getDrop() ? getDrop()->getPosition() : engine::Vec2();

    LayoutWithTimeline crack = LayoutWithTimeline::load("res/" + duYeSourcePath + ".csb");
    source = crack.root;
    sourceTimeline = crack.timeline;
    if (source) {
        source->setPosition(kSourcePos);
        addChild(source, kSourceZ);
    }
    if (sourceTimeline) {
        sourceTimeline->setFrameEventCallFunc([this](engine::Frame* frame) { duYeSourceAnimFrameCall(frame); });
        crack.play("normalAnim", true);
    }

    setActionTimeLineCallLinstener([this](engine::Frame* frame) { duYeAnimFrameCall(frame); });
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_NONE)
            killedByDrop();
    });
    hazard::rearmOnEveryCheckPoint(this);
    // The isfinite test is needed because infinity is above 0 and would pass the second test
    // alone; NaN fails both.
    if (!(std::isfinite(delayBeforeNextDown) && delayBeforeNextDown > 0))
        logMapFault("drips once: its period " + std::to_string(delayBeforeNextDown) + " s is not above 0");
    if (!(std::isfinite(moveSpeed) && moveSpeed > 0))
        logMapFault("drops land at once: their speed " + std::to_string(moveSpeed) + " is not above 0");
    callAfter(this, delayTimeBeforeStart, [this] { startFallDuYe(); });
}

void DuYeInLevel2ObsControl::startFallDuYe()
{
    if (engine::Node* drop = getDrop()) {
        drop->setPosition(dropStart);
        drop->setVisible(true);
    }
    if (sourceTimeline && sourceTimeline->hasAnimation("shuidiAnim"))
        sourceTimeline->play("shuidiAnim", false);
    playLook(this, "showAnim");
    // The cycle goes on whatever the last drop is doing; a period that is no time would drip every frame.
    if (std::isfinite(delayBeforeNextDown) && delayBeforeNextDown > 0)
        callAfter(this, delayBeforeNextDown, [this] { startFallDuYe(); });
}

void DuYeInLevel2ObsControl::duYeAnimFrameCall(engine::Frame* frame)
{
    byFrameEvent({
        {"endShow", [this] { playLook(this, "normalAnim"); }},
        {"startNormal", [this] { fall(); }},
        {"endPoSui",
            [this] {
                if (engine::Node* drop = getDrop()) {
                    drop->setVisible(false);
                    drop->setPosition(dropStart);
                }
            }},
    })(frame);
}

void DuYeInLevel2ObsControl::duYeSourceAnimFrameCall(engine::Frame* frame)
{
    byFrameEvent({{"endShuiDiAnim", [this] {
                       if (sourceTimeline && sourceTimeline->hasAnimation("normalAnim"))
                           sourceTimeline->play("normalAnim", true);
                   }}})(frame);
}

void DuYeInLevel2ObsControl::fall()
{
    engine::Node* drop = getDrop();
    if (!drop)
        return;
    falling = true;
    // With a period shorter than the fall, the previous drop may still be moving. Stopping it
    // keeps two moves from fighting over one node and the old one from reporting a landing.
    drop->stopAllActionsByTag(kFallTag);
    drop->setPosition(dropStart + engine::Vec2(0, -kFallStartDrop));
    // The time counts the 38 off the distance whichever way the drop goes.
    const float seconds = legSeconds(moveByDis - kFallStartDrop, moveSpeed);
    // The end is measured from dropStart, not from the lowered start: with moveByDis -400 the drop
    // runs from 38 below its place to 400 below, a path of 362.
    engine::Action* action = drop->runAction(engine::sequence(
        engine::moveTo(seconds, dropStart + engine::Vec2(0, moveByDis)), engine::call([this] { landed(); })));
    action->setTag(kFallTag);
}

void DuYeInLevel2ObsControl::landed()
{
    if (falling && canPlaySound)
        playTheSound(kSplashSound);
    falling = false;
    playLook(this, "posuiAnim");
}

void DuYeInLevel2ObsControl::killedByDrop()
{
    // Contact goes off until a check point, but the drip timer is not stopped, so drops go on
    // falling without killing.
    setCanCol(false);
    if (engine::Node* drop = getDrop()) {
        // Stopping the move also cancels the landed call queued behind it, so a drop that killed
        // makes no splash.
        drop->stopAllActionsByTag(kFallTag);
        drop->setVisible(false);
    }
    falling = false;
    hazard::killHeroine(this);
}

engine::Vec2 DuYeInLevel2ObsControl::getNowPos()
{
    engine::Node* drop = getDrop();
    // A drop that is still showing, has landed or has killed is placed out of reach, so its splash
    // cannot kill.
    if (!falling || !drop)
        return getPosition() + hazard::kOutOfReach;
    return pointIn(this, drop->getPosition(), getParent());
}
