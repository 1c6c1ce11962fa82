/*
 * Runs an endless cycle of drops, driven partly by a timer and partly by the events of its look.
 * startFallDuYe shows the drop, plays showAnim and books the next round. The events then lead
 * through normalAnim to fall, whose move ends in landed and the splash, and endPoSui hides the
 * drop. The falling flag ties these steps together: it decides whether a landing may sound and
 * which position getNowPos reports. A contact cuts the fall short through killedByDrop, but leaves
 * the timer running.
 */
#include "GUI/Puzzle/Mechanisms/Drip.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Ui/TimelineAction.h"

#include <cmath>

void DripObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    if (engine::Node* drop = getDrop())
        drop->setVisible(false);
    moveByDis = mapvalue::readFloat(values, "moveByDis");
    moveSpeed = mapvalue::readFloat(values, "moveSpeed");
    delayBeforeNextDown = mapvalue::readFloat(values, "delayBeforeNextDown");
    delayTimeBeforeStart = mapvalue::readFloat(values, "delayTimeBeforeStart");

    const std::string sourcePath = mapvalue::readText(values, sourceKey);
    // The start of every fall is measured from this place, so it is read once, before anything
    // moves the drop.
    dropStart = getDrop() ? getDrop()->getPosition() : engine::Vec2();

    LayoutWithTimeline crack = LayoutWithTimeline::load("res/" + sourcePath + ".csb");
    source = crack.root;
    sourceTimeline = crack.timeline;
    if (source) {
        source->setPosition(kSourcePos);
        addChild(source, kSourceZ);
    }
    if (sourceTimeline) {
        // Brings the crack back to normalAnim after the shuidiAnim that startFallDuYe plays for
        // each drop.
        sourceTimeline->setFrameEventCallFunc(byFrameEvent({{"endShuiDiAnim", [this] {
                                                                 if (sourceTimeline->hasAnimation("normalAnim"))
                                                                     sourceTimeline->play("normalAnim", true);
                                                             }}}));
        crack.play("normalAnim", true);
    }

    setActionTimeLineCallLinstener(byFrameEvent({
        {"endShow", [this] { playLook(this, "normalAnim"); }},
        {"startNormal", [this] { fall(); }},
        {"endPoSui",
            [this] {
                if (engine::Node* drop = getDrop()) {
                    drop->setVisible(false);
                    drop->setPosition(dropStart);
                }
            }},
    }));
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_NONE)
            killedByDrop();
    });
    hazard::rearmOnEveryCheckPoint(this);
    // These two checks just report: the first round still runs, and startFallDuYe then books no
    // other if the period is unusable.
    if (!(std::isfinite(delayBeforeNextDown) && delayBeforeNextDown > 0))
        logMapFault("drips once: its period " + std::to_string(delayBeforeNextDown) + " s is not above 0");
    if (!(std::isfinite(moveSpeed) && moveSpeed > 0))
        logMapFault("drops land at once: their speed " + std::to_string(moveSpeed) + " is not above 0");
    callAfter(this, delayTimeBeforeStart, [this] { startFallDuYe(); });
}

void DripObsControl::startFallDuYe()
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

void DripObsControl::fall()
{
    engine::Node* drop = getDrop();
    if (!drop)
        return;
    // Set before the move starts, so that getNowPos follows the drop from its first step.
    falling = true;
    drop->stopAllActionsByTag(kFallTag);
    drop->setPosition(dropStart + engine::Vec2(0, -kFallStartDrop));
    // The time counts the 38 off the distance whichever way the drop goes.
    const float seconds = legSeconds(moveByDis - kFallStartDrop, moveSpeed);
    // The end is measured from dropStart, not from the lowered start: with moveByDis -438 the drop
    // goes from 38 to 438 below it, 400 points.
    engine::Action* action = drop->runAction(engine::sequence(
        engine::moveTo(seconds, dropStart + engine::Vec2(0, moveByDis)), engine::call([this] { landed(); })));
    action->setTag(kFallTag);
}

void DripObsControl::landed()
{
    // The flag must be read before it is cleared below, or no landing would sound. The splash
    // plays whether or not there is a sound.
    if (falling && canPlaySound && landingSound)
        playTheSound(landingSound);
    falling = false;
    playLook(this, "posuiAnim");
}

void DripObsControl::killedByDrop()
{
    // Switched off first so that further contact does not kill again; the rearming set up in
    // initWithValueArr is what allows the next kill.
    setCanCol(false);
    if (engine::Node* drop = getDrop()) {
        // Ending the move here keeps landed from running, so a drop that killed neither sounds nor
        // splashes.
        drop->stopAllActionsByTag(kFallTag);
        drop->setVisible(false);
    }
    falling = false;
    hazard::killHeroine(this);
}

engine::Vec2 DripObsControl::getNowPos()
{
    engine::Node* drop = getDrop();
    // A drop that is waiting or splashing is reported far from where it is drawn.
    if (!falling || !drop)
        return getPosition() + hazard::kOutOfReach;
    return pointIn(this, drop->getPosition(), getParent());
}
