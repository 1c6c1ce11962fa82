/*
 * Runs a turret through its states, from Sunk by way of Rising to Aiming, then Dragging, and from
 * there to Returning or Firing. The end of the rise opens the barrel to touch, and the end of a
 * drag either sends the barrel back for another try or leads through a delayed shot to the wall.
 * Nothing leaves Firing, so the turret shoots once. Animation end events drive the rise and the
 * shot, each with a direct call in its place when the look cannot play it.
 */
#include "GUI/Puzzle/PuzzleObses8/TurretInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"

void PaoTaiInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    wallName = mapvalue::readText(values, "zawuObsName");
    body = childByPath(getImageNode(), "paoTaiImag");
    barrel = childByPath(getImageNode(), "paoshenNode");
    barrelPicture = barrel ? childByPath(barrel, "paoshenImag") : nullptr;
    if (barrel) {
        // Kept before any drag can move the barrel, as this is where a missed aim sends it back.
        barrelStart = barrel->getPosition();
        barrel->setLocalZOrder(kBarrelZ);
    }
    // The seat's 15 lies between the barrel's two depths: at rest the barrel (10) is drawn behind
    // the seat, while dragged (20) in front of it.
    if (engine::Node* seat = childByPath(getImageNode(), "paozuoImag"))
        seat->setLocalZOrder(kSeatZ);
    setTheTouchEnabled(false);
    playLook(this, "normalAnim");
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endMoveUpAnim", [this] { risen(); }},
        {"endHitAnim", [this] { clearTheWall(); }},
    }));
}

engine::Vec2 PaoTaiInLevel8ObsControl::getNowPos()
{
    if (!body)
        return BaseObsControl::getNowPos();
    if (!getParent())
        return {};
    // Follows the body rather than this control, whose own position does not change when the
    // animation lifts the body.
    return positionIn(body, getParent());
}

engine::Rect PaoTaiInLevel8ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    if (!body)
        return BaseObsControl::getCollisionRectByPosition(position);
    // The body's own size standing on its place: the rise moves the box, a scale or turn of the body does not
    // change it.
    const engine::Size size = body->getContentSize();
    // The position is the middle of the box's bottom edge: a body 100 wide at x 200 covers 150 to
    // 250.
    return {position.x - size.width / 2, position.y, size.width, size.height};
}

// The player cannot steer her while it rises. A look that cannot show the rise skips it, so that her
// controls are never left off.
void PaoTaiInLevel8ObsControl::paoTaiMoveUp()
{
    if (state != State::Sunk)
        return;
    state = State::Rising;
    if (!playLookUntil(this, "moveUpAnim", "endMoveUpAnim")) {
        risen();
        return;
    }
    playUnlessPlaying(SoundRoad::Stage, kRiseSound);
    if (PuzzleRole* role = stage().heroine())
        role->stopWalkAndBeControled();
    // Reached only when the rise really plays, since its end event is what leads to the release in
    // risen.
    rising = stage().holdControls(Stage::Held::Controls);
}

void PaoTaiInLevel8ObsControl::risen()
{
    if (state != State::Rising)
        return;
    stopTheSound(kRiseSound);
    state = State::Aiming;
    // Touch needs both nodes, so the touch methods can use them without a null check.
    setTheTouchEnabled(barrel && barrelPicture);
    rising.release();
}

bool PaoTaiInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state != State::Aiming || !drag::touchOnNode(barrelPicture, touch))
        return false;
    state = State::Dragging;
    barrel->setLocalZOrder(kDraggedBarrelZ);
    return true;
}

void PaoTaiInLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Dragging)
        return;
    // A finger that leaves the picture drops the barrel there. The state is then no longer
    // Dragging, so the finger's later moves and its lift do nothing.
    if (!drag::touchOnNode(barrelPicture, touch)) {
        judgeThePaoShenPos();
        return;
    }
    barrel->setPosition(barrel->getPosition() + touch->getDelta());
}

void PaoTaiInLevel8ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (state == State::Dragging)
        judgeThePaoShenPos();
}

void PaoTaiInLevel8ObsControl::judgeThePaoShenPos()
{
    if (state != State::Dragging)
        return;
    // Keeps the barrel from being caught again while it flies. Only the way back turns touch on
    // again; after a hit it stays off.
    setTheTouchEnabled(false);
    // With the aim at (7.78, 78.4) and a reach of 35, the barrel hits for x from about -27 to 43
    // and y from about 43 to 113.
    const bool aimed = drop::settle(
        barrel, kAim, barrelStart, kAimReach, kSnapSeconds,
        [this] {
            barrel->setLocalZOrder(kBarrelZ);
            callAfter(this, kFireDelay, [this] { fire(); });
        },
        [this] {
            barrel->setLocalZOrder(kBarrelZ);
            state = State::Aiming;
            setTheTouchEnabled(true);
        });
    state = aimed ? State::Firing : State::Returning;
    if (aimed)
        playTheSound(kAimedSound);
}

void PaoTaiInLevel8ObsControl::fire()
{
    playTheSound(kShotSound);
    if (!playLookUntil(this, "hitAnim", "endHitAnim"))
        clearTheWall();
}

void PaoTaiInLevel8ObsControl::clearTheWall()
{
    // The wall is looked up by name at the moment of the shot; if none is found, the shot changes
    // nothing.
    if (auto* wall = findSolid<ZaWuZuDangInLevel8ObsControl>(wallName))
        wall->beHitCall();
}
