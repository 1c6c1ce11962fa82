/*
 * Turns a tapped tree into a walkable plank. Taps make it tremble until the last one fells it
 * about a lower corner; settle() then moves the anchor back, switches collision on and lifts the
 * heroine out of the way. While standing, the collision size is width by height; once lying, the
 * two change places, and both the rectangle and the heroine's landing height rely on that.
 */
#include "GUI/Puzzle/PuzzleObses1/TreeBridgeObsInLevel1.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Topple.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <span>
#include <vector>

namespace {

constexpr const char* kFallSound = "wood_down";

// She is put this far above the plank's top when she walks into its side.
constexpr float kStepUpGap = 0.01f;

// A turn to an angle, in a time.
struct Swing {
    float seconds;
    float degrees;
};
// The angles swing to both sides with less and less reach and end on 0, so the tree stands upright
// again after 0.12 seconds.
constexpr Swing kTremble[] = {{0.02f, 3}, {0.04f, -3}, {0.02f, 1}, {0.02f, -1}, {0.02f, 0}};
// The fall to the left: down in a fifth of a second, and one bounce.
constexpr Swing kFallLeft[] = {{0.2f, -90}, {0.05f, -85}, {0.05f, -90}};

engine::FiniteTimeAction* swings(std::span<const Swing> steps)
{
    std::vector<engine::FiniteTimeAction*> actions;
    for (const Swing& step : steps)
        actions.push_back(engine::rotateTo(step.seconds, step.degrees));
    return engine::sequence(actions);
}

} // namespace

void TreeBridgeObsInLevel1Control::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    setTouchSize(mapvalue::readSize(values, "touchWidth", "touchHeight"));
    bridgeType = mapvalue::readInt(values, "bridgeType");
    tutorial::gateTouchBySavedFlag(this, kTutorialFlag);
    setCanCol(false);
    setTouchCallListener([this] { onTouchCall(); });
}

void TreeBridgeObsInLevel1Control::onTouchCall()
{
    // Taps during a tremble are not counted, so each counted tap gets its full tremble.
    if (state != State::Standing)
        return;
    ++tapCount;
    if (getName() == kTutorialTree && tapCount == kTapsToFell)
        tutorial::endStep(this, kTutorialStep);
    if (tapCount >= kTapsToFell)
        fallDownAct();
    else
        doudongAct();
}

void TreeBridgeObsInLevel1Control::doudongAct()
{
    state = State::Trembling;
    runAction(engine::sequence(swings(kTremble), engine::call([this] {
        // Only a tree that is still trembling goes back to standing, so this late call cannot undo
        // another state.
        if (state == State::Trembling)
            state = State::Standing;
    })));
}

void TreeBridgeObsInLevel1Control::fallDownAct()
{
    setTheTouchEnabled(false);
    const float w = getCollisionSize().width;
    if (bridgeType == FALLS_RIGHT) {
        state = State::Falling;
        playTheSound(kFallSound);
        pivotOnLowerRight(this);
        runAction(engine::sequence(toppleRight(stage()), engine::call([this] { settle(); })));
    } else if (bridgeType == FALLS_LEFT) {
        state = State::Falling;
        playTheSound(kFallSound);
        setAnchorPoint({0, 0});
        // The anchor goes from bottom centre to the lower left corner, so the position goes half a
        // width left: with a width of 40, x 300 becomes 280 and the picture stays put.
        setPosition(getPosition() - engine::Vec2{w / 2, 0});
        runAction(engine::sequence(swings(kFallLeft), engine::call([this] { settle(); })));
    }
    // Any other type stands for good, its touch off.
}

void TreeBridgeObsInLevel1Control::settle()
{
    const float w = getCollisionSize().width;
    // After a quarter turn about its corner the trunk lies above the pivot, as thick as it was
    // wide. Its old bottom centre is then half a width up: a pivot at y 100 and a width of 40 give
    // 120.
    const engine::Vec2 lying = getPosition() + engine::Vec2{0, w / 2};
    // Back on the bottom-centre anchor, at the point that leaves the lying picture where it is.
    setAnchorPoint({0.5f, 0});
    setPosition(lying);
    setCanCol(true);
    recardLastPos(lying);
    state = State::Lying;
    // This must follow the change to Lying, since the collision rectangle it tests is empty
    // before.
    fallDwonResetRolePos();
}

engine::Rect TreeBridgeObsInLevel1Control::getCollisionRectByPosition(const engine::Vec2& p)
{
    if (state != State::Lying)
        return {};
    const float w = getCollisionSize().width;
    const float h = getCollisionSize().height;
    const float left = bridgeType == FALLS_RIGHT ? p.x : p.x - h;
    // The lying plank is h long and w thick, centred on p.y. At y 120 with a width of 40 it spans
    // 100 to 140, reaching right from p.x or left up to it.
    return {left, p.y - w / 2, h, w};
}

ColStruct TreeBridgeObsInLevel1Control::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct result = PuzzlePublic::roleColWithObs(role, next, this);
    // Walking into either end counts as landing on top: in the same example she is put at 140.01.
    // From below the contact is dropped and she keeps the position she was moving to.
    if (result.colType == COLLISION_LEFT || result.colType == COLLISION_RIGHT) {
        result.colType = COLLISION_TOP;
        result.rolePos = {next.x, getPosition().y + getCollisionSize().width / 2 + kStepUpGap};
    } else if (result.colType == COLLISION_BELOW) {
        result.colType = COLLISION_NONE;
        result.rolePos = next;
    }
    return result;
}

void TreeBridgeObsInLevel1Control::fallDwonResetRolePos()
{
    PuzzleRole* role = stage().heroine();
    if (!role)
        return;
    const engine::Vec2 q = role->getPosition();
    const float c = role->getCollisionSize().width;
    const engine::Rect plank = getCollisionRectByPosition(getPosition());
    // Two points are tested at her height, one collision width to each side of her. If the plank
    // covers either, she is set one full plank thickness above its centre line, at 160 in the
    // example, clear of its top at 140.
    if (plank.containsPoint({q.x + c, q.y}) || plank.containsPoint({q.x - c, q.y}))
        role->setPosition({q.x, getPosition().y + getCollisionSize().width});
}
