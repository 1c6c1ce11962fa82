/*
 * Lets a finger turn a gear between two limits and moves a platform up or down by the gear's
 * angle. The touch handlers step one state from Covered through Opening to Open, then between Open
 * and Gripped. Each accepted move works out a limited angle, hands it to the turn and places the
 * platform straight away, while update draws the turn on the gear's image. The platform is looked
 * up by name at each such move, so the gear keeps no pointer to it.
 */
#include "GUI/Puzzle/PuzzleObses7/FrameGearInLevel7.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"

void HuaKuangJiGuanDownTaiInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // Read once, after the base has loaded, and not changed later: it is the zero that offsets are
    // measured from.
    startPos = getNowPos();
}

void HuaKuangJiGuanDownTaiInLevel7ObsControl::setPosByRotanum(float angle)
{
    // Placed from startPos, not from the current position, so repeated calls do not add up. An
    // angle of 90 stands it 9 points lower, -90 stands it 9 points higher.
    setPosition(startPos + engine::Vec2(0, -angle / kDegreesPerPoint));
}

void HuaKuangJiGuanInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    platformName = mapvalue::readText(values, "liftName");
    minAngle = mapvalue::readFloat(values, "minRotaNum");
    maxAngle = mapvalue::readFloat(values, "maxRotaNum");
    setCanCol(false);
    engine::Node* look = getImageNode();
    // Touches are measured in gearNode's space. It is the parent of the image that turns, so its
    // axes stay still while the gear rotates.
    gearNode = look ? childByPath(look, "chiLunNode") : nullptr;
    gearImage = gearNode ? childByPath(gearNode, "chiLunImag") : nullptr;
    cover = look ? childByPath(look, "coverImag") : nullptr;
    setActionTimeLineCallLinstener(byFrameEvent({{"endCoverOpenAnim", [this] {
                                                      if (state != State::Opening)
                                                          return;
                                                      state = State::Open;
                                                      setTheTouchEnabled(true);
                                                  }}}));
    // A frame without its gear or cover could never be used; the lookups logged what it lacks.
    setTheTouchEnabled(gearImage && cover);
}

bool HuaKuangJiGuanInLevel7ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == State::Covered) {
        // The tap on the cover opens it; the touch itself is not taken.
        if (drag::touchOnNode(cover, touch)) {
            setTheTouchEnabled(false);
            state = State::Opening;
            // If the animation cannot be played, no end event can be relied on, so the gear opens
            // at once instead of staying shut with touches off.
            if (!playLookUntil(this, "coverOpenAnim", "endCoverOpenAnim")) {
                state = State::Open;
                setTheTouchEnabled(true);
            }
        }
        return false;
    }
    if (state != State::Open)
        return false;
    // The grip is a ring round gearNode's origin: a touch 40 points out takes the gear, one at 5
    // or 80 does not.
    const float d = gearNode->convertToNodeSpace(touch->getLocation()).length();
    if (d < kGripMin || d > kGripMax)
        return false;
    state = State::Gripped;
    turn.startFrom(gearImage->getRotation());
    scheduleUpdate();
    return true;
}

void HuaKuangJiGuanInLevel7ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Gripped)
        return;
    const engine::Vec2 p = gearNode->convertToNodeSpace(touch->getLocation());
    const float d = p.length();
    // A held finger may stray out to 200, well past the 70 allowed for a grip. Beyond that the
    // grip ends, but update runs on until the finger lifts and letGo stops it.
    if (d < kGripMin || d > kReachMax) {
        state = State::Open;
        return;
    }
    // Measured from where the finger was to where it is now: the vector angle grows counter-clockwise, the
    // gear's rotation clockwise. The limits are the map's own, not one range about 0, and the largest is
    // applied last.
    const engine::Vec2 before = p - touch->getDelta();
    float angle = gearImage->getRotation() + fingerturn::turnOf(before, touch->getDelta(), dial::HalfTurn::AtPlus180);
    // With limits 0 and 90, a gear at 85 turned by 10 gives 95 and is held at 90.
    if (angle <= minAngle)
        angle = minAngle;
    if (angle >= maxAngle)
        angle = maxAngle;
    turn.want(angle);
    if (auto* platform = findSolid<HuaKuangJiGuanDownTaiInLevel7ObsControl>(platformName))
        platform->setPosByRotanum(angle);
}

void HuaKuangJiGuanInLevel7ObsControl::update(float /*dt*/)
{
    turn.show(gearImage);
}

// Also runs when the grip was already lost on the way, since the update and the sound still have
// to stop then.
void HuaKuangJiGuanInLevel7ObsControl::letGo()
{
    unscheduleUpdate();
    turn.stopCreak();
    if (state == State::Gripped)
        state = State::Open;
}

void HuaKuangJiGuanInLevel7ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    letGo();
}

void HuaKuangJiGuanInLevel7ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    letGo();
}
