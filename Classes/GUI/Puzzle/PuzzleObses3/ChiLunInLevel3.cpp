/*
 * Runs a touch puzzle as a chain of stages, where chiLunStage decides what each touch event means.
 * The two rope stages advance when the finger lifts from a hooked head, and the gear stage when it
 * lifts after the stone has reached the top. The swing then runs as a chain of pivot actions until
 * a wide enough backswing starts the blow, and frame events from the layout's animation finish the
 * job. One flag, isHolding, serves both as "head hooked" and "finger holds", so it must be cleared
 * between stages.
 */
#include "GUI/Puzzle/PuzzleObses3/ChiLunInLevel3.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kNormalAnim = "normalAnim";
constexpr const char* kHitAnim = "stoneHitAnim";
constexpr uint8_t kOpaque = 255;
// Where an obstacle off the stage reports its nest.
const engine::Vec2 kNowhere{-10000, -10000};
// The puzzle brings its angles into (-180, 180]: a half turn is always +180.
constexpr dial::HalfTurn kRange = dial::HalfTurn::AtPlus180;

void showOpaque(engine::Node* node)
{
    node->setVisible(true);
    node->setOpacity(kOpaque);
}

} // namespace

void ChiLunInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    engine::Node* root = getImageNode();
    if (!root)
        logMapFault("has no layout");
    firstRope = childByPath(root, "firstShengImag");
    firstHead = childByPath(root, "firstShengTouNode");
    pulley = childByPath(root, "daHuaLunImag");
    pulleyRope = childByPath(root, "hualunShengImag");
    secondRope = childByPath(root, "secondShengImag");
    secondHead = childByPath(root, "secondShengtounode");
    nest = childByPath(root, "niaowoshuScroll/niaowoshuImag/niaowoImag");
    pivot = childByPath(root, "shiTouNode");
    stoneRope = childByPath(root, "shiTouNode/shiTouShengImag");
    stone = childByPath(root, "shiTouNode/shitouImag");
    gearCentre = childByPath(root, "chiLunNode");
    gear = childByPath(root, "chiLunNode/chiLunImag");

    // The nest is not solid until the "endStoneHit" event turns collision on.
    setCanCol(false);
    if (!hasParts()) {
        // A puzzle that cannot be played stays still rather than half-working.
        setTheTouchEnabled(false);
        return;
    }
    // Each head is moved to its rope's end before the rest pose is recorded, so that a missed drag
    // restores a rope and head that still meet.
    firstHead->setPosition(ropeEnd(firstRope, firstHead));
    firstRopeRotation = firstRope->getRotation();
    firstRopeSize = firstRope->getContentSize();
    firstHeadPos = firstHead->getPosition();
    secondHead->setPosition(ropeEnd(secondRope, secondHead));
    secondRopeRotation = secondRope->getRotation();
    secondRopeSize = secondRope->getContentSize();
    secondHeadPos = secondHead->getPosition();
    nestSize = nest->getContentSize();
    gearTurn.startFrom(gear->getRotation());
    pulleyRope->setVisible(false);
    secondRope->setVisible(false);
    stoneRope->setVisible(false);

    // The animation drives these stage changes. The nest becomes a platform only through
    // "endStoneHit", so a blow animation without that event would leave it unsolid.
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endUpStone",
            [this] {
                chiLunStage = STAGE_SWING;
                setTheTouchEnabled(true);
            }},
        {"endStoneHit",
            [this] {
                chiLunStage = STAGE_NEST;
                setCanCol(true);
            }},
    }));
    if (engine::TimelineAction* timeline = getActionTimeLine(); timeline && timeline->hasAnimation(kNormalAnim))
        timeline->play(kNormalAnim, false);
    setTheTouchEnabled(true);
}

bool ChiLunInLevel3ObsControl::hasParts() const
{
    return firstRope && firstHead && pulley && pulleyRope && secondRope && secondHead && nest && pivot && stoneRope
        && stone && gearCentre && gear;
}

engine::Node* ChiLunInLevel3ObsControl::part(const char* name) const
{
    engine::Node* root = getImageNode();
    return root ? childByPath(root, name) : nullptr;
}

// Takes the middle of the rope's far edge and converts it to the space of the head's parent. A
// rope 200 by 10 gives the local point (200, 5).
engine::Vec2 ChiLunInLevel3ObsControl::ropeEnd(engine::Node* rope, engine::Node* head)
{
    const engine::Size size = rope->getContentSize();
    return pointIn(rope, {size.width, size.height / 2}, head->getParent());
}

bool ChiLunInLevel3ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!hasParts())
        return false;
    switch (chiLunStage) {
    case STAGE_FIRST_ROPE:
        return beginRope(touch, firstHead);
    case STAGE_SECOND_ROPE:
        return beginRope(touch, secondHead);
    case STAGE_GEAR: {
        const float distance = drag::touchIn(gearCentre, touch).length();
        if (distance < kGearInner || distance > kGearOuter)
            return false;
        // Updates run only while the gear is being turned; endGear() stops them.
        scheduleUpdate();
        setFingerHolds(true);
        return true;
    }
    case STAGE_SWING:
        if (!touchOnStone(touch))
            return false;
        stone->stopAllActions();
        setFingerHolds(true);
        return true;
    default:
        return false;
    }
}

bool ChiLunInLevel3ObsControl::beginRope(engine::Touch* touch, engine::Node* head)
{
    if (!drag::touchInRect(head, {-kHeadGrab, -kHeadGrab, 2 * kHeadGrab, 2 * kHeadGrab}, touch))
        return false;
    // Clears a hook left from before, since dragRope() ignores movement while the flag is set and
    // endRope() would advance the stage.
    setHeadHooked(false);
    return true;
}

void ChiLunInLevel3ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (!hasParts())
        return;
    switch (chiLunStage) {
    case STAGE_FIRST_ROPE:
        dragRope(touch, firstRope, firstHead);
        break;
    case STAGE_SECOND_ROPE:
        dragRope(touch, secondRope, secondHead);
        break;
    case STAGE_GEAR:
        turnGear(touch);
        break;
    case STAGE_SWING:
        pullStone(touch);
        break;
    default:
        break;
    }
}

void ChiLunInLevel3ObsControl::dragRope(engine::Touch* touch, engine::Node* rope, engine::Node* head)
{
    // Once hooked, the head stays put for the rest of this touch, and dragging on cannot unhook
    // it.
    if (headHooked())
        return;
    head->setPosition(head->getPosition() + touch->getDelta());
    // The rope is redrawn from its own position to the head: its width becomes the distance and
    // its rotation the negated angle, as node rotation counts clockwise. A head 100 right and 100
    // up gives a rotation of -45 and a length of about 141.
    const engine::Vec2 v = head->getPosition() - rope->getPosition();
    rope->setRotation(static_cast<float>(-dial::degreesInDoubleOf(v)));
    rope->setContentSize({v.length(), rope->getContentSize().height});

    bool hooked = false;
    if (chiLunStage == STAGE_FIRST_ROPE) {
        const engine::Size size = pulley->getContentSize();
        const engine::Vec2 centre = pulley->getPosition();
        // The wheel's position is taken as its centre, so a wheel 200 wide at x 300 catches heads
        // from x 200 to 400.
        hooked = engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height)
                     .containsPoint(head->getPosition());
        if (hooked) {
            // The ropes are swapped at the moment of hooking, but the stage itself changes only
            // when the finger lifts.
            firstRope->setVisible(false);
            showOpaque(pulleyRope);
            showOpaque(secondRope);
        }
    } else {
        hooked = secondHeadOnStone();
        if (hooked) {
            secondRope->setVisible(false);
            showOpaque(stoneRope);
            // The stone rope takes over; a head left where it was hooked would float under the rising stone.
            secondHead->setVisible(false);
        }
    }
    setHeadHooked(hooked);
}

bool ChiLunInLevel3ObsControl::secondHeadOnStone() const
{
    // The stone hangs under the pivot node while the head belongs to another parent, so the head's
    // position has to be brought into the stone's space before the two can be compared.
    const engine::Vec2 onStone = pointIn(secondHead->getParent(), secondHead->getPosition(), stone);
    return engine::Rect({0, 0}, stone->getContentSize()).containsPoint(onStone);
}

void ChiLunInLevel3ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (!hasParts())
        return;
    switch (chiLunStage) {
    case STAGE_FIRST_ROPE:
        endRope(firstRope, firstHead, firstRopeRotation, firstRopeSize, firstHeadPos, STAGE_SECOND_ROPE);
        break;
    case STAGE_SECOND_ROPE:
        endRope(secondRope, secondHead, secondRopeRotation, secondRopeSize, secondHeadPos, STAGE_GEAR);
        break;
    case STAGE_GEAR:
        endGear();
        break;
    case STAGE_SWING:
        // pullStone() may already have let go and started the swing when the finger slid off.
        // Without this check the lift would start a second chain of swings.
        if (fingerHolds()) {
            setFingerHolds(false);
            theStoneStartYaoBai();
        }
        break;
    default:
        break;
    }
}

void ChiLunInLevel3ObsControl::onTouchCancelled(engine::Touch* touch)
{
    // A lost window ends the touch as a lift would, so no rope is left stretched and no gear left humming.
    onTouchEnded(touch);
}

void ChiLunInLevel3ObsControl::endRope(engine::Node* rope, engine::Node* head, float rotation, const engine::Size& size,
    const engine::Vec2& headPos, int next)
{
    // A hooked head moves the puzzle on, and the flag is cleared because the next stage may read
    // it with its other meaning. An unhooked rope falls through and springs back to its recorded
    // pose.
    if (headHooked()) {
        chiLunStage = next;
        setHeadHooked(false);
        return;
    }
    rope->setRotation(rotation);
    rope->setContentSize(size);
    head->setPosition(headPos);
}

void ChiLunInLevel3ObsControl::turnGear(engine::Touch* touch)
{
    // After the gear is let go, the same finger does nothing more until it is lifted and put down
    // again.
    if (!fingerHolds())
        return;
    const engine::Vec2 p = drag::touchIn(gearCentre, touch);
    const float distance = p.length();
    if (distance < kGearInner || distance > kGearLetGo) {
        setFingerHolds(false);
        return;
    }
    // Compares the finger's previous angle with its present one; counter-clockwise movement gives
    // a negative delta. Wrapping handles the seam: going from 179 to -179 degrees gives 358, which
    // wraps to -2, a small turn and not almost a full circle.
    const engine::Vec2 q = p - touch->getDelta();
    const float delta = dial::wrap(dial::degreesOf(q) - dial::degreesOf(p), kRange);
    // Only the finger going counter-clockwise about the centre winds the rope.
    if (!(delta < 0))
        return;
    // The new angle is only requested here; update() puts it on the gear.
    gearTurn.want(dial::wrap(gear->getRotation() + delta, kRange));
    // A delta of -4 lifts the stone by 0.2, so the whole way from -301 to -240 takes 1220 degrees,
    // a little over three turns.
    engine::Vec2 raised = stone->getPosition() + engine::Vec2{0, -delta / kTurnPerLift};
    // Stops the stone exactly at the top and drops the hold, so further turning is ignored. The
    // stage waits for the lift, when endGear() reads isStoneAtTop.
    if (raised.y >= kStoneTopY) {
        raised.y = kStoneTopY;
        setFingerHolds(false);
        isStoneAtTop = true;
    }
    stone->setPosition(raised);
    // The share of the way up, 0 at the bottom and 1 at the top. At -270.5 it is 0.5, which gives
    // the rope a scale of 1.4.
    const float lifted = (raised.y - kStoneBottomY) / (kStoneTopY - kStoneBottomY);
    stoneRope->setScaleX(kStoneRopeLongScale - lifted * (kStoneRopeLongScale - kStoneRopeShortScale));
}

void ChiLunInLevel3ObsControl::update(float /*dt*/)
{
    if (!gear)
        return;
    gearTurn.show(gear);
}

// Ends a gear touch whether or not the stone is up. The stone keeps its height, so the winding can
// be spread over several touches.
void ChiLunInLevel3ObsControl::endGear()
{
    unscheduleUpdate();
    gearTurn.stopCreak();
    setFingerHolds(false);
    if (isStoneAtTop) {
        setTheTouchEnabled(true);
        chiLunStage = STAGE_SWING;
    }
}

bool ChiLunInLevel3ObsControl::touchOnStone(engine::Touch* touch) const
{
    return drag::touchOnNode(stone, touch);
}

void ChiLunInLevel3ObsControl::pullStone(engine::Touch* touch)
{
    if (!fingerHolds())
        return;
    // Sliding off the stone counts as letting go and starts the swing at once.
    if (!touchOnStone(touch)) {
        setFingerHolds(false);
        theStoneStartYaoBai();
        return;
    }
    const engine::Vec2 p = drag::touchIn(pivot, touch);
    const float delta = fingerturn::turnOf(p, touch->getDelta(), kRange);
    // Only a pull clockwise about the pivot counts.
    if (!(delta > 0))
        return;
    // The pull adds up over moves and stops at the limit: 40 plus 10 gives 45.
    pivot->setRotation(std::min(dial::wrap(pivot->getRotation() + delta, kRange), kMostPull));
}

// Swings the stone from its present angle back to the middle, then lets swingStep() carry it to
// the other side, which calls this again. Let go at 45 it reaches -35, which is past -30 and
// strikes the tree; let go at 35 it reaches only -25 and dies down without a hit.
void ChiLunInLevel3ObsControl::theStoneStartYaoBai()
{
    if (!pivot)
        return;
    const float r = pivot->getRotation();
    auto step = engine::call([this, r] { swingStep(r); });
    // The nest can be struck once; isNestHit lets later swings pass as ordinary ones.
    if (r <= kHitSwing && !isNestHit) {
        playTheSound(kHitSound);
        isNestHit = true;
        setTheTouchEnabled(false);
        hitNiaoShu();
        // The stone stays against the tree for one swing time before it starts back.
        pivot->runAction(engine::sequence(engine::delayTime(kSwingSeconds), engine::rotateTo(kSwingSeconds, 0), step));
        return;
    }
    pivot->runAction(engine::sequence(engine::rotateTo(kSwingSeconds, 0), step));
}

void ChiLunInLevel3ObsControl::swingStep(float from)
{
    // Grabbed again: the player's pull takes over.
    if (fingerHolds())
        return;
    // Each crossing loses 10 degrees and changes side, so after a hit at -35 the swing goes 25,
    // -15, 5 and then rests at 0.
    const float out = std::abs(from) - kSwingLoss;
    if (out > 0) {
        pivot->runAction(engine::sequence(
            engine::rotateTo(kSwingSeconds, from > 0 ? -out : out), engine::call([this] { theStoneStartYaoBai(); })));
        return;
    }
    pivot->runAction(engine::rotateTo(kSwingSeconds, 0));
}

// Puts the ropes into their finished state and plays the blow, whose end event opens the nest
// stage.
void ChiLunInLevel3ObsControl::hitNiaoShu()
{
    setTheTouchEnabled(false);
    if (!hasParts())
        return;
    firstRope->setVisible(false);
    secondRope->setVisible(false);
    showOpaque(pulleyRope);
    showOpaque(stoneRope);
    playLook(this, kHitAnim);
}

// Reports the nest's place, not the puzzle's own, in the space of the puzzle's parent. It is
// worked out afresh on each call, so it follows the nest as the animation moves it.
engine::Vec2 ChiLunInLevel3ObsControl::getNowPos()
{
    if (!getParent() || !nest)
        return kNowhere;
    return pointIn(nest->getParent(), nest->getPosition(), getParent());
}

// The box is centred on the given point except for 5 taken off the top. A nest 50 high at y 0
// spans -25 to 20.
engine::Rect ChiLunInLevel3ObsControl::getCollisionRectByPosition(const engine::Vec2& p)
{
    return {p.x - nestSize.width / 2, p.y - nestSize.height / 2, nestSize.width, nestSize.height - kNestTopTrim};
}
