/*
 * Leads the shrine through a fixed chain of steps: turn the leaf, place the loose ball, swap balls
 * until they match the goal, set the crystal, then pull the lever that sinks the island. The field
 * step decides which part the touch handlers serve, so one mechanism answers at a time. The end
 * handlers switch touch off while something slides, and the slide's callback switches it on again,
 * often through stepDone. Drags of the leaf and the lever just note a wanted place, which update
 * shows frame by frame. The island is an obstacle of its own, found by its name from the map.
 */
#include "GUI/Puzzle/PuzzleObses9/StatueShrineInLevel9.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"
#include "Ui/ImageView.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The usual touch box of a picture: its content, in its own space.
bool touchOn(const engine::Node* node, const engine::Touch* touch)
{
    return node && drag::touchOnNode(node, touch);
}

// A ball's box grown by three tenths of its size each way, in its own space.
engine::Rect enlargedBox(const engine::Node* ball)
{
    // A ball 100 wide is touched from -30 to 130, which is 160 in all.
    const engine::Size size = ball->getContentSize();
    return {-0.3f * size.width, -0.3f * size.height, 1.6f * size.width, 1.6f * size.height};
}

// Slides keep one speed whatever the distance: 300 units at a speed of 600 would take half a
// second.
float flightSeconds(const engine::Vec2& from, const engine::Vec2& to)
{
    return std::fabs((to - from).length() / ShenXiangJiGuanInLevel9ObsControl::kBallSpeed);
}

} // namespace

void PiaoFuIslandInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // The map gives aidPosy in the editor's terms, so the island's own height is added and the
    // map's height serves to turn the sum into a node's y.
    loweredY = static_cast<float>(mapvalue::editorYToNodeY(
        mapvalue::readFloat(values, "aidPosy") + getCollisionSize().height, getTmxMapSize().height));
    startPos = getPosition();
    if (engine::Node* box = childByPath(getImageNode(), "colImag"))
        box->setVisible(false);
}

// Works from the kept start and not from the present place, so repeated calls don't add up. From a
// start of 400 and a lowered place of 250, 40 percent gives 400 - 150 * 0.4 = 340.
void PiaoFuIslandInLevel9ObsControl::moveByPercent(float percent)
{
    setPositionY(startPos.y - (startPos.y - loweredY) * percent / 100);
}

void ShenXiangJiGuanInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    islandName = mapvalue::readText(values, "xiaodaoName");
    engine::Node* root = getImageNode();
    leafNode = childByPath(root, "shuyeNode/yeziNode");
    leafImage = childByPath(root, "shuyeNode/yeziNode/yeziImag");
    looseBall = childByPath<engine::ImageView>(root, "shuyeNode/touchZhuZiImag");
    // The loose ball wears the same picture as the hidden ball of the missing slot, so
    // endLooseBall can put one in place of the other unnoticed.
    setTheQiuState(looseBall, kStartKinds[kMissingSlot - 1]);
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto* ball = childByPath<engine::ImageView>(root, "shenxiangNode/zhuziimag" + std::to_string(slot));
        if (ball) {
            setTheQiuState(ball, kStartKinds[slot - 1]);
            // The tag holds the ball's kind and goes with it from slot to slot; endSwap and
            // judgeIsPassQiuGame read it.
            ball->setTag(kStartKinds[slot - 1]);
            if (slot == kMissingSlot) {
                hiddenBall = ball;
                ball->setVisible(false);
            }
        }
        slots[slot - 1] = ball;
    }
    crystal = childByPath(root, "shenxiangNode/shuijingImag");
    if (crystal) {
        crystal->setOpacity(0);
        crystalStart = crystal->getPosition();
    }
    standCrystal = childByPath(root, "shuijingtaiNode/shuijingImag");
    if (standCrystal) {
        // Faint at first: once shown, it marks the place for the real crystal until endCrystal
        // makes it full.
        standCrystal->setOpacity(50);
        standCrystal->setVisible(false);
    }
    lever = childByPath(root, "shuijingtaiNode/caozhongganImag");
    if (lever)
        leverStart = lever->getPosition();
    setTheTouchEnabled(true);
    setCanCol(false);
}

void ShenXiangJiGuanInLevel9ObsControl::setTheQiuState(engine::ImageView* image, int kind)
{
    // A missing picture or a kind outside 1 to kSlots changes nothing.
    if (!image || kind < 1 || kind > kSlots)
        return;
    char picture[64];
    std::snprintf(picture, sizeof picture, kBallPicture, kind);
    image->loadTexture(picture);
}

// Compares the tag of the ball now in a slot with that slot's goal. A slot without a ball fails
// the game.
bool ShenXiangJiGuanInLevel9ObsControl::judgeIsPassQiuGame() const
{
    for (int slot = 1; slot <= kSlots; ++slot)
        if (!slots[slot - 1] || slots[slot - 1]->getTag() != kGoalKinds[slot - 1])
            return false;
    return true;
}

void ShenXiangJiGuanInLevel9ObsControl::setTheXiaoDaoPercent(float percent)
{
    // The island is looked up when first needed, and again at later calls while it isn't found.
    // Without it the lever still moves.
    if (!island.get())
        island = findSolid<PiaoFuIslandInLevel9ObsControl>(islandName);
    if (auto* found = island.get())
        found->moveByPercent(percent);
}

void ShenXiangJiGuanInLevel9ObsControl::stepDone(Step next)
{
    step = next;
    setTheTouchEnabled(true);
}

bool ShenXiangJiGuanInLevel9ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (step) {
    case Step::Leaf:
        return beginLeaf(touch);
    case Step::LooseBall:
        // The hidden ball is asked for here because endLooseBall uses it unchecked.
        return touchOn(looseBall, touch) && hiddenBall;
    case Step::Swap:
        return beginSwap(touch);
    case Step::Crystal:
        // The stand's crystal must exist too, since endCrystal reads its place unchecked.
        return touchOn(crystal, touch) && standCrystal;
    case Step::Lever:
        return beginLever(touch);
    default:
        return false;
    }
}

void ShenXiangJiGuanInLevel9ObsControl::onTouchMoved(engine::Touch* touch)
{
    const engine::Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
    switch (step) {
    case Step::Leaf:
        moveLeaf(touch);
        break;
    case Step::LooseBall:
        looseBall->setPosition(looseBall->getPosition() + delta);
        break;
    case Step::Swap:
        if (draggedBall)
            draggedBall->setPosition(draggedBall->getPosition() + delta);
        break;
    case Step::Crystal:
        crystal->setPosition(crystal->getPosition() + delta);
        break;
    case Step::Lever:
        moveLever(touch);
        break;
    default:
        break;
    }
}

void ShenXiangJiGuanInLevel9ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    switch (step) {
    case Step::Leaf:
        endLeaf();
        break;
    case Step::LooseBall:
        endLooseBall();
        break;
    case Step::Swap:
        endSwap();
        break;
    case Step::Crystal:
        endCrystal();
        break;
    case Step::Lever:
        // Reached when the finger lifts before the end of the stroke; at the end showLever has
        // already set Done and stopped everything itself.
        held = Held::Nothing;
        unscheduleUpdate();
        islandRumble.stop();
        break;
    default:
        break;
    }
}

void ShenXiangJiGuanInLevel9ObsControl::update(float /*dt*/)
{
    if (step == Step::Leaf)
        showLeaf();
    else if (step == Step::Lever)
        showLever();
}

// The leaf turns only clockwise, up to its end, following a finger that keeps to a band along it.
bool ShenXiangJiGuanInLevel9ObsControl::beginLeaf(engine::Touch* touch)
{
    if (!leafNode || !touchOn(leafImage, touch))
        return false;
    held = Held::Leaf;
    // A leaf left half turned goes on from its present angle.
    leafTurn.startFrom(leafImage->getRotation());
    scheduleUpdate();
    return true;
}

void ShenXiangJiGuanInLevel9ObsControl::moveLeaf(engine::Touch* touch)
{
    if (held != Held::Leaf)
        return;
    const engine::Size size = leafImage->getContentSize();
    // The band reaches one leaf height beyond the leaf on both sides: for a leaf 50 high, y from
    // -50 to 100. A finger that leaves it loses the leaf until a new touch.
    if (!drag::touchInRect(leafImage, {0, -size.height, size.width, 3 * size.height}, touch)) {
        held = Held::Nothing;
        return;
    }
    const engine::Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
    float turn = fingerturn::unwrappedTurnOf(drag::touchIn(leafNode, touch), delta, dial::Precision::Float);
    // A backward turn counts as none, so the leaf keeps its angle.
    if (turn <= 0)
        turn = 0;
    float wanted = dial::wrap(leafImage->getRotation() + turn, dial::HalfTurn::AtMinus180);
    if (wanted >= kMaxLeafAngle)
        wanted = kMaxLeafAngle;
    leafTurn.want(wanted);
}

void ShenXiangJiGuanInLevel9ObsControl::showLeaf()
{
    leafTurn.show(leafImage);
}

void ShenXiangJiGuanInLevel9ObsControl::endLeaf()
{
    setTheTouchEnabled(false);
    held = Held::Nothing;
    leafTurn.stopCreak();
    unscheduleUpdate();
    // Too far from its end, the leaf stays as it is and can be taken up again. Within reach it
    // turns the rest by itself, and the next step opens when it arrives.
    if (std::fabs(leafImage->getRotation() - kMaxLeafAngle) > kLeafSnapReach) {
        setTheTouchEnabled(true);
        return;
    }
    leafImage->stopActionByTag(ACTION_TAG_LEAF_SNAP);
    engine::Action* snap = engine::sequence(
        engine::rotateTo(kLeafSnapSeconds, kMaxLeafAngle), engine::call([this] { stepDone(Step::LooseBall); }));
    snap->setTag(ACTION_TAG_LEAF_SNAP);
    leafImage->runAction(snap);
}

// Gives a ball's box in the dropped ball's space, so it can be tested against the dropped ball's
// own box. The shrink comes off the whole width and height, half at each edge: a ball of 60 with a
// shrink of 20 would catch 20 to either side of its centre.
engine::Rect ShenXiangJiGuanInLevel9ObsControl::catchBoxIn(const engine::Node* ball, const engine::Node* dropped) const
{
    const engine::Vec2 centre = positionIn(ball, dropped);
    const engine::Size size = ball->getContentSize();
    const float w = size.width - kCatchShrink;
    const float h = size.height - kCatchShrink;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// The loose ball goes into the slot it is dropped on, or into the empty one; a ball it displaces moves to
// the empty one.
void ShenXiangJiGuanInLevel9ObsControl::endLooseBall()
{
    setTheTouchEnabled(false);
    const engine::Rect dropBox{{0, 0}, looseBall->getContentSize()};
    // A drop that meets no ball counts as one on the missing slot. Where several balls are met,
    // the lowest slot wins.
    int k = kMissingSlot;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (slots[slot - 1] && catchBoxIn(slots[slot - 1], looseBall).intersectsRect(dropBox)) {
            k = slot;
            break;
        }
    engine::ImageView* target = slots[k - 1] ? slots[k - 1] : hiddenBall;
    // The two balls hang under different nodes, so the target's place is converted for the loose
    // ball's parent.
    const engine::Vec2 to = positionIn(target, looseBall->getParent());
    drop::slideTo(looseBall, to, flightSeconds(looseBall->getPosition(), to), [this, k] {
        playSound(SoundRoad::Straight, kBallSound);
        engine::ImageView* displaced = slots[k - 1];
        // Must be read before the hidden ball is moved, or the displaced ball would be sent to the
        // place it already has.
        const engine::Vec2 emptyPlace = hiddenBall->getPosition();
        if (displaced)
            hiddenBall->setPosition(displaced->getPosition());
        // The hidden ball takes over from the loose one, which has just landed on the same spot.
        hiddenBall->setVisible(true);
        looseBall->setVisible(false);
        if (k == kMissingSlot || !displaced) {
            stepDone(Step::Swap);
            return;
        }
        // The table follows the balls: if slot 3 were the missing one and the drop fell on slot 1,
        // the hidden ball would go into slot 1 and the displaced one into slot 3.
        slots[k - 1] = hiddenBall;
        slots[kMissingSlot - 1] = displaced;
        drop::slideTo(displaced, emptyPlace, flightSeconds(displaced->getPosition(), emptyPlace), [this] {
            playSound(SoundRoad::Straight, kBallSound);
            stepDone(Step::Swap);
        });
    });
}

bool ShenXiangJiGuanInLevel9ObsControl::beginSwap(engine::Touch* touch)
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        engine::ImageView* ball = slots[slot - 1];
        // Enlarged boxes of neighbours can overlap; the lowest slot is then taken.
        if (ball && drag::touchInRect(ball, enlargedBox(ball), touch)) {
            draggedBall = ball;
            draggedStart = ball->getPosition();
            draggedSlot = slot;
            // Lifts the ball above the others while it is dragged; endSwap sets it back to 1.
            ball->setLocalZOrder(10);
            return true;
        }
    }
    return false;
}

// A ball dropped on another changes places with it; one dropped beside them all goes back.
void ShenXiangJiGuanInLevel9ObsControl::endSwap()
{
    engine::ImageView* dragged = std::exchange(draggedBall, nullptr);
    if (!dragged)
        return;
    setTheTouchEnabled(false);
    const engine::Rect dropBox = enlargedBox(dragged);
    int k = 0;
    for (int slot = 1; slot <= kSlots && !k; ++slot) {
        engine::ImageView* other = slots[slot - 1];
        // Comparing kinds rules out the dragged ball itself, and also balls of the same kind,
        // whose exchange would change nothing.
        if (other && other->getTag() != dragged->getTag() && catchBoxIn(other, dragged).intersectsRect(dropBox))
            k = slot;
    }
    const engine::Vec2 home = draggedStart;
    if (!k) {
        drop::slideTo(dragged, home, flightSeconds(dragged->getPosition(), home), [this, dragged] {
            playSound(SoundRoad::Straight, kBallSound);
            dragged->setLocalZOrder(1);
            setTheTouchEnabled(true);
        });
        return;
    }
    engine::ImageView* target = slots[k - 1];
    // The slot and the places are copied into the callbacks, which run after this method has
    // returned.
    const int from = draggedSlot;
    const engine::Vec2 to = target->getPosition();
    drop::slideTo(dragged, to, flightSeconds(dragged->getPosition(), to), [this, dragged, target, from, k, home] {
        playSound(SoundRoad::Straight, kBallSound);
        dragged->setLocalZOrder(1);
        // The table changes at the first landing, but the game is judged when the second ball is
        // home. Touch stays off until then, so no new drag can start from a half-finished
        // exchange.
        std::swap(slots[from - 1], slots[k - 1]);
        drop::slideTo(target, home, flightSeconds(target->getPosition(), home), [this] {
            playSound(SoundRoad::Straight, kBallSound);
            if (!judgeIsPassQiuGame()) {
                setTheTouchEnabled(true);
                return;
            }
            if (!crystal) {
                stepDone(Step::Crystal);
                return;
            }
            crystal->stopActionByTag(ACTION_TAG_CRYSTAL_FADE);
            engine::Action* fade = engine::sequence(engine::fadeIn(kCrystalFadeSeconds), engine::call([this] {
                // The step changes at the end of the fade, with touch off since the drop, so the
                // crystal can't be dragged while it is still appearing.
                step = Step::Crystal;
                playSound(SoundRoad::Straight, kCrystalShowSound);
                setTheTouchEnabled(true);
                if (standCrystal)
                    standCrystal->setVisible(true);
            }));
            fade->setTag(ACTION_TAG_CRYSTAL_FADE);
            crystal->runAction(fade);
        });
    });
}

void ShenXiangJiGuanInLevel9ObsControl::endCrystal()
{
    setTheTouchEnabled(false);
    const engine::Vec2 target = positionIn(standCrystal, crystal->getParent());
    if (drop::withinSquare(crystal->getPosition(), target, kCrystalReach)) {
        drop::slideTo(crystal, target, drop::kSettleSeconds, [this] {
            playSound(SoundRoad::Straight, kCrystalSetSound);
            crystal->setVisible(false);
            // The dragged crystal vanishes on the spot and the stand's faint one turns full in its
            // place.
            standCrystal->setOpacity(255);
            stepDone(Step::Lever);
        });
        return;
    }
    // A miss leaves the step as it is, so she can try again once the crystal is home.
    drop::slideTo(crystal, crystalStart, kCrystalHomeSeconds, [this] {
        playSound(SoundRoad::Straight, kCrystalSetSound);
        setTheTouchEnabled(true);
    });
}

// The lever goes only down, as far as its stroke, and the island sinks by the same share of its way.
bool ShenXiangJiGuanInLevel9ObsControl::beginLever(engine::Touch* touch)
{
    if (!touchOn(lever, touch))
        return false;
    held = Held::Lever;
    // Both begin at the lever's present place, so a new touch causes no jump and no rumble.
    leverLast = leverWanted = lever->getPosition();
    scheduleUpdate();
    return true;
}

void ShenXiangJiGuanInLevel9ObsControl::moveLever(engine::Touch* touch)
{
    if (held != Held::Lever)
        return;
    // A finger that slips off lets go of the lever, which stays where it is until touched again.
    if (!touchOn(lever, touch)) {
        held = Held::Nothing;
        islandRumble.stop();
        return;
    }
    const float dy = touch->getLocation().y - touch->getPreviousLocation().y;
    if (dy < 0)
        leverWanted = lever->getPosition() + engine::Vec2{0, dy};
    else
        islandRumble.stop();
}

void ShenXiangJiGuanInLevel9ObsControl::showLever()
{
    float travel = leverStart.y - leverWanted.y;
    const bool finished = travel >= kLeverStroke;
    if (finished) {
        // An overshoot is cut back before it is shown, so the island ends at exactly 100 percent.
        leverWanted.y = leverStart.y - kLeverStroke;
        held = Held::Nothing;
        travel = kLeverStroke;
    }
    lever->setPosition(leverWanted);
    // Compares with the place shown last frame, so a finger held still gives no rumble.
    islandRumble.setMoving(std::fabs(leverLast.y - leverWanted.y) > 0.01f);
    // With a stroke of 80, a travel of 20 would give 25 percent.
    setTheXiaoDaoPercent(travel * 100 / kLeverStroke);
    leverLast = leverWanted;
    if (finished) {
        // The finger may still be down here; with the step at Done its further moves and its
        // release do nothing, so the rumble and the update must be stopped now.
        step = Step::Done;
        islandRumble.stop();
        unscheduleUpdate();
    }
}
