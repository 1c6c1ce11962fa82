/*
 * Plays out the seahorse rescue as a chain of swims, each started by the end of the one before.
 * The revived seahorse swims to the meeting place, pauses, sends the other one off, then swims to
 * the gates, opens them and leaves. The other seahorse and the gates are found by name when they
 * are needed, while places and speeds are read once from the map.
 */
#include "GUI/Puzzle/PuzzleObses8/SeahorsesInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Swim.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"

namespace {

// A seahorse's place from two editor keys, with its own box: (x + w / 2, H − h − y).
engine::Vec2 placeOf(const BaseObsControl& seahorse, const engine::ValueMap& values, const char* x, const char* y)
{
    // With a box 40 wide and 20 high on a map 640 high, the keys (100, 200) give (120, 420).
    return mapvalue::editorTopLeftToNode(
        mapvalue::readPoint(values, x, y), seahorse.getCollisionSize(), seahorse.getTmxMapSize().height);
}

// A swim speed that is not above 0 is the map's fault; the seahorse then arrives at once.
float swimSpeed(const BaseObsControl& seahorse, const engine::ValueMap& values)
{
    const float speed = mapvalue::readFloat(values, "moveSpeed");
    // Written as a negation so that a speed that is not a number is reported too.
    if (!(speed > 0))
        seahorse.logMapFault("swims at no speed: it arrives at once");
    return speed;
}

} // namespace

void HaiMaDoorInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    hazard::makeDeadly(this);
}

void HaiMaDoorInLevel8ObsControl::theDoorBeEffected()
{
    opened = true;
    startMove();
}

void HaiMaInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    outPos = placeOf(*this, values, "moveOutPosx", "moveOutPosy");
    gatePos = placeOf(*this, values, "moveToDoorPosx", "moveToDoorPosy");
    speed = swimSpeed(*this, values);
    playLook(this, "normalAnim", true);
    setCanCol(false);
}

void HaiMaInLevel8ObsControl::startMoveOut()
{
    setScaleX(-1);
    callAfter(this, kSetOffDelay, [this] {
        // The outer callback starts the second swim, and the seahorse is hidden only after
        // reaching its last place.
        swimTo(this, gatePos, speed, [this] { swimTo(this, outPos, speed, [this] { setVisible(false); }); });
    });
}

void DieHaiMaInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    meetingPos = placeOf(*this, values, "movetoYuPosx", "movetoYuPosy");
    outPos = placeOf(*this, values, "moveOutPosx", "moveOutPosy");
    gatePos = placeOf(*this, values, "moveToDoorPosx", "moveToDoorPosy");
    speed = swimSpeed(*this, values);
    otherName = mapvalue::readText(values, "otherHaiMaName");
    gateName1 = mapvalue::readText(values, "haimamenName1");
    gateName2 = mapvalue::readText(values, "haimamenName2");
    // Filled before the first animation plays, because the listener hands its frames to this
    // table.
    frameEvents = byFrameEvent({{"endFuHuoAnim", [this] { revived(); }}});
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    playLook(this, "siwangAnim");
    setCanCol(false);
}

void DieHaiMaInLevel8ObsControl::fuhuoCall()
{
    if (state != State::Dying)
        return;
    state = State::Reviving;
    // A look without its revival swims off at once, so the gates still open.
    if (!playLook(this, "fuhuoAnim"))
        revived();
}

void DieHaiMaInLevel8ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

void DieHaiMaInLevel8ObsControl::revived()
{
    // Reached from the end event or straight from a missing animation; the state lets just the
    // first arrival start the swim.
    if (state != State::Reviving)
        return;
    state = State::Swimming;
    playLook(this, "youdongAnim", true);
    swimTo(this, meetingPos, speed, [this] { callAfter(this, kMeetingPause, [this] { moveToYuEndCall(); }); });
}

void DieHaiMaInLevel8ObsControl::moveToYuEndCall()
{
    // The other seahorse waits kSetOffDelay before it moves, while this one leaves at once. If
    // none is found, the way to the gates goes on regardless.
    if (auto* other = findTrigger<HaiMaInLevel8ObsControl>(otherName))
        other->startMoveOut();
    swimTo(this, gatePos, speed, [this] {
        openTheHaiMaDoor();
        swimTo(this, outPos, speed, [this] {
            state = State::Gone;
            setVisible(false);
        });
    });
}

void DieHaiMaInLevel8ObsControl::openTheHaiMaDoor()
{
    // Each name is looked up on its own, so a missing gate does not keep the other shut.
    for (const std::string& name : {gateName1, gateName2})
        if (auto* gate = findTrigger<HaiMaDoorInLevel8ObsControl>(name))
            gate->theDoorBeEffected();
}
