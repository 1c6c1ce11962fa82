/*
 * Swaps the block between a lying state, turned about its bottom-left corner, and an upright one,
 * held by its bottom middle. standUp() makes that change and drop() follows each release
 * afterwards; both shut touch off, run an action sequence and end in rest(), which turns touch and
 * collision back on. The limits, ground height and speed are read once at load.
 */
#include "GUI/Puzzle/PuzzleObses3/WoodBlockInLevel3.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/Touch.h"

#include <algorithm>
#include <cmath>

void TouchMoveMuKuaiInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    const float w = getCollisionSize().width;
    // An upright block's x is its middle, so half the width is added and the map's values bound
    // its left edge: with 100 and a width of 40, the middle stops at 120 and the left edge at 100.
    leftLimitX = mapvalue::readFloat(values, "leftRangePosx") + w / 2;
    rightLimitX = mapvalue::readFloat(values, "rightRangePosx") + w / 2;
    dropSpeed = mapvalue::readFloat(values, "moveSpeed");
    if (!(dropSpeed > 0) || !std::isfinite(dropSpeed))
        logMapFault("has no falling speed: it drops at once");
    groundY = getPositionY();
    // Turning about the bottom-left corner, the block stays where it is on screen.
    setAnchorPoint({0, 0});
    setPosition(getPosition() - engine::Vec2{w / 2, 0});
    setTouchSize(getCollisionSize());
    setRotation(kLyingRotation);
    setCanCol(false);
    setTheTouchEnabled(true);
}

bool TouchMoveMuKuaiInLevel3ObsControl::touchOnBlock(engine::Touch* touch)
{
    return getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool TouchMoveMuKuaiInLevel3ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!touchOnBlock(touch))
        return false;
    // A held block is no platform.
    if (blockState == BLOCK_UPRIGHT)
        setCanCol(false);
    return true;
}

void TouchMoveMuKuaiInLevel3ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (blockState != BLOCK_UPRIGHT)
        return;
    engine::Vec2 at = getPosition() + touch->getDelta();
    // std::clamp is undefined when its upper bound lies below the lower one; if the map gives such
    // limits, the block stays at the left one.
    at.x = std::clamp(at.x, leftLimitX, std::max(leftLimitX, rightLimitX));
    at.y = std::max(at.y, groundY);
    setPosition(at);
}

void TouchMoveMuKuaiInLevel3ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (blockState == BLOCK_UPRIGHT) {
        // Even a tap that moved nothing goes through drop(), since onTouchBegan() turned collision
        // off and rest() turns it back on.
        drop();
        return;
    }
    if (touchOnBlock(touch))
        standUp();
}

void TouchMoveMuKuaiInLevel3ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    // A block held when the window lost its touches falls as if let go.
    if (blockState == BLOCK_UPRIGHT)
        drop();
}

void TouchMoveMuKuaiInLevel3ObsControl::standUp()
{
    setTheTouchEnabled(false);
    runAction(engine::sequence(engine::rotateTo(kStandSeconds, 0), engine::call([this] { playTheSound(kLandSound); }),
        engine::rotateTo(kRockOutSeconds, kRockRotation), engine::rotateTo(kRockBackSeconds, 0), engine::call([this] {
            // The anchor goes half a width to the right and the position with it, so the picture
            // stays in place.
            setAnchorPoint({0.5f, 0});
            setPosition(getPosition() + engine::Vec2{getCollisionSize().width / 2, 0});
            blockState = BLOCK_UPRIGHT;
            rest();
        })));
}

void TouchMoveMuKuaiInLevel3ObsControl::drop()
{
    setTheTouchEnabled(false);
    const engine::Vec2 target{getPositionX(), groundY};
    const float dy = std::abs(getPositionY() - groundY);
    float bounce = 0;
    float bounceSeconds = kLeastBounceSeconds;
    if (dy > kBounceFrom) {
        // A fall of 100 would give 5 and is raised to 10; a fall of 400 gives 20. From 10 or less
        // the bounce stays 0 and its two legs last 0.01 seconds each.
        bounce = std::max(dy * kBounceShare, kBounceFrom);
        bounceSeconds = std::min(legSeconds(bounce, dropSpeed), kMostBounceSeconds);
    }
    std::vector<engine::FiniteTimeAction*> steps{engine::moveTo(legSeconds(dy, dropSpeed), target)};
    if (dy >= kHeardFrom)
        steps.push_back(engine::call([this] { playTheSound(kLandSound); }));
    steps.push_back(engine::moveBy(bounceSeconds, {0, bounce}));
    steps.push_back(engine::moveTo(bounceSeconds, target));
    steps.push_back(engine::call([this] { rest(); }));
    runAction(engine::sequence(steps));
}

void TouchMoveMuKuaiInLevel3ObsControl::rest()
{
    recardLastPos(getPosition());
    setCanCol(true);
    setTheTouchEnabled(true);
}

ColStruct TouchMoveMuKuaiInLevel3ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}
