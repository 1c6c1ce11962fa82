/*
 * Moves heavy stones up and down in endless loops and kills the heroine when she meets the band
 * along a stone's lower edge. Each leg's end callback starts the next leg or a rest, so a loop
 * lives on as long as every step hands over. Legs and waits share one action tag, which marks them
 * as the stone's current step. One kind starts at its top and waits for a call to begin; the other
 * starts at its bottom and sets itself going.
 */
#include "GUI/Puzzle/PuzzleObses2/CrushingStoneInLevel2.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <cmath>

void CrushingStoneInLevel2::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // Solid like any ground: the runner's correction is all a contact does. Only the crush band kills.
    hazard::rearmOnEveryCheckPoint(this);
}

engine::Rect CrushingStoneInLevel2::crushBand()
{
    // The band is drawn in on both sides so that brushing a flank does not kill: a box 100 wide
    // with an inset of 10 gives a band 80 wide.
    const engine::Rect box = getCollisionRectByPosition(getNowPos());
    return {box.getMinX() + bandInset, box.getMinY(), box.size.width - 2 * bandInset, bandHeight};
}

void CrushingStoneInLevel2::otherRelationWithRoleInUpdate(float /*dt*/)
{
    PuzzleRole* role = stage().heroine();
    if (!role || !getCanCol())
        return;
    if (crushBand().intersectsRect(role->getCollisionRectByPos(role->getNowPos())))
        hazard::killHeroine(this);
}

void CrushingStoneInLevel2::thud(const char* sound)
{
    // This gate covers the jolt as well as the sound.
    if (!canPlaySound)
        return;
    playTheSound(sound);
    stage().jolt();
}

void CrushingStoneInLevel2::moveStraight(const engine::Vec2& target, float speed, std::function<void()> then)
{
    // Written as a negated test so that NaN fails too, along with zero, negative and infinite
    // speeds. `then` is not called in that case, so the loop ends here.
    if (!(std::isfinite(speed) && speed > 0)) {
        logMapFault("does not move: its speed " + std::to_string(speed) + " is not above 0");
        return;
    }
    stopAllActionsByTag(ACTION_TAG_CRUSHER_STEP);
    // Height alone sets the duration, which fits because the targets below keep the stone's own x.
    const float seconds = legSeconds(getPositionY() - target.y, speed);
    engine::Action* leg = runAction(engine::sequence(engine::moveTo(seconds, target), engine::call(std::move(then))));
    leg->setTag(ACTION_TAG_CRUSHER_STEP);
}

void UpDownMoveShiTaiInLevel2ObsControl::initWithValueArr(engine::ValueMap& values)
{
    CrushingStoneInLevel2::initWithValueArr(values);
    delayBeforeUpDownMove = mapvalue::readFloat(values, "delayBeforeUpDownMove");
    upPos = getPosition();
    // The stone's height comes off the converted map value: 500 after conversion with a stone 120
    // high gives 380.
    downPos = {upPos.x,
        static_cast<float>(mapvalue::editorYToNodeY(mapvalue::readFloat(values, "downPosy"), tmxMapSize.height)
            - collisionSize.height)};
    upSpeed = mapvalue::readFloat(values, "upSpeed");
    downSpeed = mapvalue::readFloat(values, "downSpeed");
}

void UpDownMoveShiTaiInLevel2ObsControl::startUpDownMove()
{
    callAfter(this, delayBeforeUpDownMove, ACTION_TAG_CRUSHER_STEP, [this] { moveDownAct(); });
}

void UpDownMoveShiTaiInLevel2ObsControl::moveDownAct()
{
    // The stone turns back up at once after landing; unlike the falling rock below it takes no
    // rest.
    moveStraight(downPos, downSpeed, [this] {
        thud(kLandSound);
        moveUpAct();
    });
}

void UpDownMoveShiTaiInLevel2ObsControl::moveUpAct()
{
    moveStraight(upPos, upSpeed, [this] { moveDownAct(); });
}

void FallRockJiGuanInLevel2ObsControl::initWithValueArr(engine::ValueMap& values)
{
    CrushingStoneInLevel2::initWithValueArr(values);
    rockType = mapvalue::readInt(values, "rockType");
    // Other types read no movement values and schedule nothing, so they stay where the map put
    // them.
    if (rockType != kMovingTrap)
        return;
    delayBeforeUpDownMove = mapvalue::readFloat(values, "delayBeforeUpDownMove");
    // The map position is the lower end here, while the stone above takes its own as the upper
    // end.
    restPos = getPosition();
    upPos = {restPos.x,
        static_cast<float>(
            mapvalue::editorYToNodeY(mapvalue::readFloat(values, "upPosy"), tmxMapSize.height) - collisionSize.height)};
    downSpeed = mapvalue::readFloat(values, "downSpeed");
    upSpeed = mapvalue::readFloat(values, "upSpeed");
    callAfter(this, delayBeforeUpDownMove, ACTION_TAG_CRUSHER_STEP, [this] { startUpMove(); });
}

void FallRockJiGuanInLevel2ObsControl::startUpMove()
{
    moveStraight(upPos, upSpeed, [this] { startDownMove(); });
}

void FallRockJiGuanInLevel2ObsControl::startDownMove()
{
    moveStraight(restPos, downSpeed, [this] {
        thud(kLandSound);
        // The rest carries the step tag too, so a new leg would cancel a wait still pending.
        callAfter(this, kRestSeconds, ACTION_TAG_CRUSHER_STEP, [this] { startUpMove(); });
    });
}
