/*
 * Runs a rockfall between a contact switch and the rocks it names. The switch starts the rumble
 * and sends the rocks off; each rock waits its delay, rolls its path and reports back by the
 * switch's name, and the switch then asks all its rocks whether the rumble may stop. A revive at
 * the shared check point resets the rocks and arms the switch again.
 */
#include "GUI/Puzzle/PuzzleObses1/RunRockInLevel1.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

void RunRockObsInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    runDelay = mapvalue::readFloat(values, "delayBeforeRun");
    switchName = mapvalue::readText(values, "controlName");
    // The picture spins about its middle while the rock keeps its bottom-centre anchor.
    if (engine::Node* picture = getImageNode()) {
        // Moving the anchor from the lower left corner to the middle would shift the picture, so
        // its position moves by half its size: an 80 by 60 picture goes 40 right and 30 up and
        // looks unmoved.
        const engine::Size size = picture->getContentSize();
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPosition(picture->getPosition() + engine::Vec2{size.width / 2, size.height / 2});
    }
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_NONE)
            collisionWithRoleCall();
    });
    setSignalMoveEndCall([this] { rolledToTheEnd(); });
    // Revives at other check points leave the rock as it is.
    setOnCheckCallListener([this](int tag) {
        if (tag == getEffectCheckTag())
            onCheckPonitCall();
    });
}

void RunRockObsInLevel1Control::startRunRockMove()
{
    if (engine::Node* picture = getImageNode()) {
        // A spin left from an earlier start is removed first, or the two would add up and turn the
        // picture at double speed.
        picture->stopAllActionsByTag(ACTION_TAG_ROCK_SPIN);
        engine::Action* spin = engine::repeatForever(engine::rotateBy(kSecondsPerTurn, -360));
        spin->setTag(ACTION_TAG_ROCK_SPIN);
        picture->runAction(spin);
    }
    runAction(engine::sequence(engine::delayTime(runDelay), engine::call([this] {
        // A rock that cannot run its path is logged by the move and stays at rest, so the rumble still stops.
        if (canMove())
            state = State::Rolling;
        startMove();
    })));
}

bool RunRockObsInLevel1Control::isSpinning() const
{
    const engine::Node* picture = getImageNode();
    return picture && picture->getActionByTag(ACTION_TAG_ROCK_SPIN);
}

void RunRockObsInLevel1Control::rolledToTheEnd()
{
    // The state must change before the switch is told, because the switch asks this rock too and
    // would otherwise find it still rolling.
    state = State::Resting;
    if (auto* trap = findTrigger<RunRockObsSwitchInLevel1Control>(switchName))
        trap->onRockMoveFinished();
}

void RunRockObsInLevel1Control::collisionWithRoleCall()
{
    hazard::killHeroine(this);
}

void RunRockObsInLevel1Control::onCheckPonitCall()
{
    state = State::Resting;
    // Its wait before rolling too: a rock put back does not set off by itself.
    stopAllActions();
    stopTheMoveAndReInit();
    if (engine::Node* picture = getImageNode()) {
        picture->stopAllActions();
        // Stopping the spin leaves the picture at whatever angle it had reached, so it is set
        // upright by hand.
        picture->setRotation(0);
    }
    // Recorded after the move is reset, so that the last position is the one the rock was put back
    // to.
    recardLastPos(getPosition());
    setCanCol(true);
}

void RunRockObsSwitchInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // The map writes the rocks in one text: "a|b" names two of them.
    rockNames = ES_PubFunc::split(mapvalue::readText(values, "reletiveObsesName"), "|", "");
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_NONE)
            collisionCall();
    });
    setOnCheckCallListener([this](int tag) { onCheckPonitCall(tag); });
}

void RunRockObsSwitchInLevel1Control::collisionCall()
{
    rumble.setMoving(true);
    // Before the check point is reached the contact stays on, so a later touch can still release
    // the rocks.
    if (stage().checkPointTag() < getEffectCheckTag())
        return;
    setCanCol(false);
    for (const std::string& name : rockNames)
        if (auto* rock = findTrigger<RunRockObsInLevel1Control>(name))
            rock->startRunRockMove();
}

void RunRockObsSwitchInLevel1Control::onCheckPonitCall(int tag)
{
    if (tag != getEffectCheckTag())
        return;
    setCanCol(true);
    // The rocks hear of the check point before the switch asks them whether they rest.
    for (const std::string& name : rockNames)
        if (auto* rock = findTrigger<RunRockObsInLevel1Control>(name))
            rock->onCheckPonit(tag);
    onRockMoveFinished();
}

void RunRockObsSwitchInLevel1Control::onRockMoveFinished()
{
    for (const std::string& name : rockNames) {
        auto* rock = findTrigger<RunRockObsInLevel1Control>(name);
        // One rolling rock keeps the rumble going; a name that finds no rock does not hold it up.
        if (rock && !rock->getHaveMoveFinished())
            return;
    }
    rumble.stop();
}
