/*
 * Leads the player through a touch puzzle in stages, with phase deciding what a finger may do in
 * each. A touch on a loose piece or a shown rune puts it in selected, the move handler shifts it,
 * and the release hands it to endPieceDrag or endRuneDrag. Numbers pair things up: a node's tag is
 * the number in its name, and a drop counts only when both tags agree. The counter placed serves
 * the pieces first and then, once reset, the runes. Touch is switched off while a dropped node
 * settles or a limb turns, so every path that ends such a step has to switch it on again, except
 * the last one.
 */
#include "GUI/Puzzle/PuzzleObses11/StatueInLevel11.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/GoHome.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

#include <string>

namespace {

// The turn of each limb as its pose becomes true; it turns back by as much as the pose becomes false.
constexpr std::array<float, ShenXiangJiGuanInLevel11ObsControl::kLimbs> kLimbTurns{135, -135, -90, 90};

} // namespace

void TuTengZhuInLevel11ObsControl::myStartMove()
{
    stage().jolt();
    startMove();
}

bool ShenXiangJiGuanInLevel11ObsControl::init()
{
    if (!BaseObsControl::init())
        return false;
    placed = 0;
    phase = Phase::Pieces;
    return true;
}

void ShenXiangJiGuanInLevel11ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    poleName = mapvalue::readText(values, "needControlName");
    engine::Node* body = childByPath(getImageNode(), "ShenTiNode");
    for (int k = 1; k <= kPieces; ++k) {
        engine::Node* place = childByPath(body, "yincangshenti" + std::to_string(k));
        if (place) {
            // The tag makes the pairing: endPieceDrag accepts place k only for the piece tagged k.
            // The place itself is hidden and serves for its position and size alone.
            place->setTag(k);
            place->setVisible(false);
        }
        places[k - 1] = place;
    }
    for (int k = 1; k <= kParts; ++k) {
        engine::Node* part = childByPath(body, "shenti" + std::to_string(k));
        if (part)
            part->setTag(k);
        parts[k - 1] = part;
        // Only pieces 1 to 8 have a home to return to; parts 9 and 10 are limbs that are never
        // dragged, and homes has no room for them.
        if (k <= kPieces)
            homes[k - 1] = part ? part->getPosition() : engine::Vec2();
    }
    pole = childByPath(getImageNode(), "TuTengZhuNode");
    for (int k = 1; k <= kRunes; ++k) {
        engine::Node* rune = childByPath(pole, "fuwen" + std::to_string(k));
        if (rune) {
            rune->setTag(k);
            rune->setVisible(false);
            // Every rune that misses its mark goes back to where the last one lies in the look.
            runeHome = rune->getPosition();
        }
        runes[k - 1] = rune;
        engine::Node* target = childByPath(pole, "mudidifuwen" + std::to_string(k));
        if (target)
            target->setTag(k);
        targets[k - 1] = target;
    }
    mouthPicture = childByPath(parts[0], "Image_1_0");
    limbPose = {};
    poseFound = {};
    shownCount = 0;
    playLook(this, "putongAnim");
    // Opening the mouth plays once, and its closing frame event brings back the resting look, now
    // looped.
    setActionTimeLineCallLinstener(byFrameEvent({{"endzhangzui", [this] { playLook(this, "putongAnim", true); }}}));
    setCanCol(false);
    setTheTouchEnabled(true);
}

// Tags double as a mark of being placed: piece 3 is pickable with tag 3, but once placed it
// carries 103 and fails the test.
bool ShenXiangJiGuanInLevel11ObsControl::isPickable(const engine::Node* node)
{
    return node && node->getTag() < kPickableBelow;
}

// Returns true only when a node has been selected for dragging. Turning limbs does not claim the
// touch, so a rune lying over a limb can still be picked by the same tap.
bool ShenXiangJiGuanInLevel11ObsControl::onTouchBegan(engine::Touch* touch)
{
    // On a piece, a limb or a rune as its parent sees it, turned and mirrored.
    const auto held = [touch](const engine::Node* node) { return drag::touchOnBox(node, touch); };
    if (phase == Phase::Pieces) {
        for (int k = 0; k < kPieces; ++k)
            if (isPickable(parts[k]) && held(parts[k])) {
                selected = parts[k];
                return true;
            }
        return false;
    }
    if (phase != Phase::Limbs && phase != Phase::AllPoses)
        return false;
    // Every limb under the finger turns, overlapping ones together; a limb's tap takes no drag.
    for (int limb = 0; limb < static_cast<int>(limbs.size()); ++limb)
        if (held(limbs[limb]))
            turnLimb(limb);
    // Searched from the newest rune back, because poJieLogic gives later runes a higher z order;
    // the one seen on top is the one picked.
    for (auto rune = shownRunes.rbegin(); rune != shownRunes.rend(); ++rune)
        if (isPickable(*rune) && held(*rune)) {
            selected = *rune;
            return true;
        }
    return false;
}

// Mirrors the limb and turns it relative to where it stands, so two taps cancel out: limb 0 goes
// to scale -1 and +135 degrees, then back to scale 1 and -135. The pose is compared with the runes
// only after the turn is done.
void ShenXiangJiGuanInLevel11ObsControl::turnLimb(int limb)
{
    setTheTouchEnabled(false);
    limbPose[limb] = !limbPose[limb];
    const float turn = limbPose[limb] ? kLimbTurns[limb] : -kLimbTurns[limb];
    limbs[limb]->runAction(engine::sequence(
        engine::scaleTo(0, limbPose[limb] ? -1.0f : 1.0f, 1.0f), engine::rotateBy(0, turn), engine::call([this] {
            poJieLogic();
            setTheTouchEnabled(true);
        })));
}

void ShenXiangJiGuanInLevel11ObsControl::onTouchMoved(engine::Touch* touch)
{
    engine::Node* parent = selected ? selected->getParent() : nullptr;
    if (!parent)
        return;
    // The finger's movement on the screen moves the node in its parent's space, as it always has.
    engine::Vec2 next = selected->getPosition() + (touch->getLocation() - touch->getPreviousLocation());
    engine::Node* form = stage().screen();
    if (!form) {
        selected->setPosition(next);
        return;
    }
    // The limits are checked in the screen's space but the node moves in its parent's, hence the
    // conversion both ways. For a node 100 wide, a middle at x 30 would put its left edge at -20,
    // so x becomes the parent's equivalent of 50.
    const engine::Vec2 s = form->convertToNodeSpace(parent->convertToWorldSpace(next));
    const engine::Size size = selected->getContentSize();
    const engine::Size window = engine::Director::instance().getWinSize();
    const auto fromForm
        = [&](const engine::Vec2& p) { return parent->convertToNodeSpace(form->convertToWorldSpace(p)); };
    if (s.x - size.width / 2 < 0)
        next.x = fromForm({size.width / 2, 0}).x;
    else if (s.x + size.width / 2 > window.width)
        next.x = fromForm({window.width - size.width / 2, 0}).x;
    // A piece may leave the screen up or down; a rune may not.
    if (phase != Phase::Pieces) {
        if (s.y - size.height / 2 < 0)
            next.y = fromForm({0, size.height / 2}).y;
        else if (s.y + size.height / 2 > window.height)
            next.y = fromForm({0, window.height - size.height / 2}).y;
    }
    selected->setPosition(next);
}

void ShenXiangJiGuanInLevel11ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    setTheTouchEnabled(false);
    engine::Node* dropped = selected;
    // Cleared before the node settles, so that a later move or release cannot act on it again.
    selected = nullptr;
    if (!dropped) {
        setTheTouchEnabled(true);
        return;
    }
    if (phase == Phase::Pieces)
        endPieceDrag(dropped);
    else
        endRuneDrag(dropped);
}

// The tag is that of the dragged piece, not of the place. For pieces 7 and 8 a place 200 high
// takes them at height 160; for the others it is the middle, 100.
engine::Vec2 ShenXiangJiGuanInLevel11ObsControl::dropPointOf(const engine::Node* place, int tag)
{
    const engine::Size size = place->getContentSize();
    const bool upperLimb = tag == kFirstLimb || tag == kFirstLimb + 1;
    return {size.width / 2, upperLimb ? kUpperLimbDropHeight * size.height : size.height / 2};
}

void ShenXiangJiGuanInLevel11ObsControl::endPieceDrag(engine::Node* piece)
{
    const int tag = piece->getTag();
    engine::Node* hit = nullptr;
    // The first place within reach, in number order, decides the drop; if its number is not the
    // piece's, the piece goes home.
    for (engine::Node* place : places)
        if (place
            && drop::withinSquare(
                pointIn(piece->getParent(), piece->getPosition(), place), dropPointOf(place, tag), kDropReach)) {
            hit = place;
            break;
        }
    if (!hit || hit->getTag() != tag) {
        goHome(this, piece, homes[tag - 1], kSettleSeconds);
        return;
    }
    // Marked before the slide begins, so the piece can no longer be picked. Piece and place share
    // one parent, which is why the place's position can be used directly as the goal.
    piece->setTag(tag + kPlacedMark);
    drop::slideTo(piece, hit->getPosition(), kSettleSeconds, [this] {
        ++placed;
        if (isPinHeWanChen())
            PinHeWanChen();
        else
            setTheTouchEnabled(true);
    });
}

// Works as endPieceDrag does, except that each mark takes its rune at its middle and all runes
// share one home.
void ShenXiangJiGuanInLevel11ObsControl::endRuneDrag(engine::Node* rune)
{
    const int tag = rune->getTag();
    engine::Node* hit = nullptr;
    for (engine::Node* target : targets) {
        if (!target)
            continue;
        const engine::Size size = target->getContentSize();
        if (drop::withinSquare(pointIn(rune->getParent(), rune->getPosition(), target),
                {size.width / 2, size.height / 2}, kDropReach)) {
            hit = target;
            break;
        }
    }
    if (!hit || hit->getTag() != tag) {
        goHome(this, rune, runeHome, kSettleSeconds);
        return;
    }
    rune->setTag(tag + kPlacedMark);
    drop::slideTo(rune, hit->getPosition(), kSettleSeconds, [this] {
        ++placed;
        // Once the poles sets off, the statue takes no touch again.
        if (!isPass())
            setTheTouchEnabled(true);
    });
}

bool ShenXiangJiGuanInLevel11ObsControl::isPinHeWanChen()
{
    if (placed < kPieces)
        return false;
    // Asking also resets: the count starts again for the runes. Left at 8, it would already
    // satisfy the count in isPass.
    placed = 0;
    return true;
}

void ShenXiangJiGuanInLevel11ObsControl::PinHeWanChen()
{
    setTheTouchEnabled(true);
    phase = Phase::Limbs;
    if (mouthPicture)
        mouthPicture->setVisible(false);
    playLook(this, "zhangzuiAnim");
    limbs.clear();
    for (int k = kFirstLimb; k < kFirstLimb + kLimbs; ++k)
        if (engine::Node* limb = parts[k - 1]) {
            // Parts 7 and 8 come here tagged 107 and 108 from being placed and get their plain
            // numbers back. The order matters: limbs[0] is part 7, and limbPose, kLimbTurns and
            // kRunePoses are indexed the same way.
            limb->setTag(k);
            limbs.push_back(limb);
        }
}

// Gives out a rune the first time its pose is struck, in any order. From all false, a tap on limb
// 0 matches the second pose, so rune 2 appears first with z order 10; taps on limbs 1 and 3 then
// match the first pose, and rune 1 appears with z order 20.
void ShenXiangJiGuanInLevel11ObsControl::poJieLogic()
{
    for (int r = 0; r < kRunes; ++r) {
        if (poseFound[r] || limbPose != kRunePoses[r])
            continue;
        poseFound[r] = true;
        ++shownCount;
        if (engine::Node* rune = runes[r]) {
            rune->setVisible(true);
            rune->setLocalZOrder(kRuneZStep * shownCount);
            shownRunes.push_back(rune);
        }
        playLook(this, "zhangzuiAnim");
    }
    if (poseFound[0] && poseFound[1] && poseFound[2])
        phase = Phase::AllPoses;
}

// More than a question: when the third rune is placed and all poses are found, it starts the
// ending and moves to Passed, in which onTouchBegan refuses everything.
bool ShenXiangJiGuanInLevel11ObsControl::isPass()
{
    if (placed < kRunes || phase != Phase::AllPoses)
        return false;
    stage().startShaking(false);
    if (pole)
        pole->setVisible(false);
    TengZhuMoveDown();
    phase = Phase::Passed;
    return true;
}

void ShenXiangJiGuanInLevel11ObsControl::TengZhuMoveDown()
{
    auto* totem = findSolid<TuTengZhuInLevel11ObsControl>(poleName);
    // Held weakly because the totem may be gone by the time the delay has run out.
    engine::WeakPtr<TuTengZhuInLevel11ObsControl> weakTotem(totem);
    callAfter(this, kPoleAfter, [this, weakTotem] {
        if (TuTengZhuInLevel11ObsControl* found = weakTotem.get())
            found->myStartMove();
        // The shake stops even when there is no pole to start.
        stage().stopShaking();
    });
}
