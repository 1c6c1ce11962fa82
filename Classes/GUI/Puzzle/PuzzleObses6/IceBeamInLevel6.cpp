/*
 * Lets the player lift and shift an ice beam, then drops it back to its resting height with a
 * small bounce. The beam stops being solid when pressed and becomes solid again only after the
 * bounce, when it also takes touches again. The height at load is both the floor for dragging and
 * the level it lands on.
 */
#include "GUI/Puzzle/PuzzleObses6/IceBeamInLevel6.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/Touch.h"

#include <algorithm>
#include <cmath>

void TouchMoveIceInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    const float halfWidth = getCollisionSize().width / 2;
    // Both limits are shifted by half the box's width: leftRangePosx 300 with a beam 200 wide
    // gives 400.
    leftLimit = mapvalue::readFloat(values, "leftRangePosx") + halfWidth;
    rightLimit = mapvalue::readFloat(values, "rightRangePosx") + halfWidth;
    dropSpeed = mapvalue::readFloat(values, "moveSpeed");
    if (!(dropSpeed > 0))
        logMapFault("has a moveSpeed that is not above 0; the beam settles at once");
    restY = getPositionY();
    setTouchSize(getCollisionSize());
    setCanCol(true);
    setTheTouchEnabled(true);
}

ColStruct TouchMoveIceInLevel6ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct swept = PuzzlePublic::roleColWithObs(role, next, this);
    // After a release, the first result that is not a landing on top is turned into no collision
    // and her move goes through unchanged. A landing on top is kept and leaves the flag set.
    if (justReleased && swept.colType != COLLISION_TOP) {
        justReleased = false;
        swept.colType = COLLISION_NONE;
        swept.rolePos = next;
    }
    return swept;
}

bool TouchMoveIceInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation())))
        return false;
    setCanCol(false);
    return true;
}

void TouchMoveIceInLevel6ObsControl::onTouchMoved(engine::Touch* touch)
{
    engine::Vec2 wanted = getPosition() + touch->getDelta();
    // clamp needs its bounds in rising order; min and max provide that even when the map gives the
    // limits the other way round.
    wanted.x = std::clamp(wanted.x, std::min(leftLimit, rightLimit), std::max(leftLimit, rightLimit));
    wanted.y = std::max(wanted.y, restY);
    setPosition(wanted);
}

void TouchMoveIceInLevel6ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    setTheTouchEnabled(false);
    const float held = std::fabs(getPositionY() - restY);
    float bounce = 0;
    float bounceSeconds = kStillBounceSeconds;
    // A short drop keeps a bounce of 0, so the two bounce moves only hold the beam still for their
    // time. A longer one rises by a share of the drop, at least kLeastBounce, in a capped time.
    if (held > kNoBounceDrop) {
        bounce = std::max(kBounceShare * held, kLeastBounce);
        bounceSeconds = std::min(legSeconds(bounce, dropSpeed), kLongestBounceSeconds);
    }
    justReleased = true;
    const engine::Vec2 rest{getPositionX(), restY};
    // The drop height is captured by value, because the beam is already back at restY when the
    // sound is decided.
    runAction(engine::sequence(engine::moveTo(legSeconds(held, dropSpeed), rest), engine::call([this, held] {
        if (held >= kSilentDrop)
            playTheSound(kLandSound);
    }),
        engine::moveBy(bounceSeconds, {0, bounce}), engine::moveTo(bounceSeconds, rest), engine::call([this] {
            setCanCol(true);
            setTheTouchEnabled(true);
        })));
}
