/*
 * Runs the turtle puzzle, whose two halves are solved in either order: runes dragged into shell
 * slots and a beam turned by tapping a crystal. The grip records what a touch began on, and
 * onTouchEnded turns it into a beam tap or a rune drop. Touches go off when a rune is dropped and
 * come back once the pieces have settled, unless that move solved the puzzle. Each half is judged
 * after its movement ends; when both are right, the state becomes Solved and frame events carry
 * the turtle through its animations.
 */
#include "GUI/Puzzle/PuzzleObses10/RainbowInLevel10.h"

#include "Actions/Actions.h"
#include "Core/Log.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "Input/Touch.h"

#include <string>

void CaiHongJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    // The closing sequence is chained by events: endMoveAnim starts StandAnim, and endStandAnim
    // starts ZouAnim. The shell becomes solid at endMoveAnim, not when the puzzle is solved.
    setActionTimeLineCallLinstener(byFrameEvent({
        {"heMiaoGrow", [this] { playSound(SoundRoad::Straight, kGrowSound); }},
        {"wuguistand", [this] { playSound(SoundRoad::Straight, kUpSound); }},
        {"wuguiStartMove", [this] { playSound(SoundRoad::Straight, kMoveSound); }},
        {"wuguiEndMove", [this] { stopTheSound(kMoveSound); }},
        {"wuguiDown",
            [this] {
                stopTheSound(kMoveSound);
                playSound(SoundRoad::Straight, kDownSound);
            }},
        {"endMoveAnim",
            [this] {
                setCanCol(true);
                playLookUntil(this, "StandAnim", "endStandAnim");
            }},
        {"endStandAnim", [this] { playLook(this, "ZouAnim"); }},
    }));
    engine::Node* look = getImageNode();
    shellBox = childByPath(look, "wuGuiNode/beiKeBGImag/beiKeColImag");
    beamImage = childByPath(look, "LightNode/lightImag");
    crystal = childByPath(look, "LightNode/shuijingImag");
    for (int i = 1; i <= kPieces; ++i) {
        engine::Node* slot = childByPath(look, "wuGuiNode/fuwen/xiangQianFuWen_" + std::to_string(i));
        engine::Node* piece = childByPath(look, "wuGuiNode/beiKeBGImag/FuWenImag" + std::to_string(i));
        slots[static_cast<size_t>(i - 1)] = slot;
        pieces[static_cast<size_t>(i - 1)] = piece;
        if (slot) {
            slot->setTag(i);
            // Slots stay hidden because they only mark where a rune belongs; slotPlace reads their
            // positions.
            slot->setVisible(false);
        }
        if (piece) {
            piece->setTag(i);
            // At the start this shows rune 3 alone. The others appear when passWoNiuJiGuanCall
            // hands them over.
            piece->setVisible(fuWenCanTouch[static_cast<size_t>(i - 1)]);
            if (engine::Node* glow = glowOf(piece))
                glow->setVisible(false);
        }
    }
    if (shellBox)
        shellBox->setOpacity(0);
    beam.setState(kBeam.start, beamImage, nullptr);
    // The light's half is read from the dial rather than assumed. With start state 5 and target 3
    // it begins as wrong.
    state = Solving{beam.atTarget(), false};
    // The turtle is only touched until it walks.
    setCanCol(false);
    setTheTouchEnabled(complete());
}

bool CaiHongJiGuanInLevel10ObsControl::complete() const
{
    for (size_t i = 0; i < kPieces; ++i)
        if (!slots[i] || !pieces[i])
            return false;
    return shellBox && beamImage && crystal;
}

// Gives null for a missing piece or a piece without a glow picture, so callers test the result
// before using it.
engine::Node* CaiHongJiGuanInLevel10ObsControl::glowOf(engine::Node* piece) const
{
    return piece ? piece->getChildByName("LiangImag") : nullptr;
}

engine::Vec2 CaiHongJiGuanInLevel10ObsControl::getNowPos()
{
    if (!getParent() || !shellBox)
        return {};
    // Read from the shell picture on each call, so the collision box travels with the animated
    // turtle.
    return positionIn(shellBox, getParent());
}

engine::Rect CaiHongJiGuanInLevel10ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = shellBox ? shellBox->getContentSize() : engine::Size{};
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

void CaiHongJiGuanInLevel10ObsControl::roleDiedCall()
{
    // Her death can come in the middle of the walk, before the event that would stop this sound.
    stopTheSound(kMoveSound);
}

void CaiHongJiGuanInLevel10ObsControl::passWoNiuJiGuanCall(const engine::Vec2& world, int rune)
{
    // The number becomes an array index in getPiece, so one outside 1 to 3 is logged and dropped
    // before anything changes.
    if (rune < 1 || rune > kPieces) {
        logMapFault("no rune " + std::to_string(rune) + " to hand over");
        return;
    }
    engine::Node* piece = getPiece(rune);
    if (!piece || !piece->getParent())
        return;
    // The giver speaks in world coordinates, while a piece is placed in those of its parent.
    piece->setPosition(piece->getParent()->convertToNodeSpace(world));
    piece->setVisible(true);
    fuWenCanTouch[static_cast<size_t>(rune - 1)] = true;
}

bool CaiHongJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    grip = NoGrip{};
    // The crystal is tested first, so it wins over a rune lying on top of it.
    if (drag::touchOnNode(crystal, touch)) {
        grip = OnCrystal{};
        return true;
    }
    for (size_t i = 0; i < kPieces; ++i) {
        engine::Node* piece = pieces[i];
        // A rune not yet handed over is skipped even if the finger is on its place.
        if (!fuWenCanTouch[i] || !drag::touchOnNode(piece, touch))
            continue;
        // The starting place is kept so that a drop beside the slots can bring the rune back.
        grip = HoldingRune{piece, piece->getPosition()};
        piece->setLocalZOrder(kHeldZ);
        if (engine::Node* glow = glowOf(piece))
            glow->setVisible(false);
        return true;
    }
    return false;
}

void CaiHongJiGuanInLevel10ObsControl::onTouchMoved(engine::Touch* touch)
{
    // Moving by the finger's step, not to the finger's place, keeps the rune from jumping when it
    // is gripped off centre.
    if (auto* held = std::get_if<HoldingRune>(&grip))
        held->piece->setPosition(held->piece->getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

engine::Node* CaiHongJiGuanInLevel10ObsControl::getHeldPiece() const
{
    const auto* held = std::get_if<HoldingRune>(&grip);
    return held ? held->piece : nullptr;
}

void CaiHongJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (std::holds_alternative<OnCrystal>(grip)) {
        grip = NoGrip{};
        if (!drag::touchOnNode(crystal, touch))
            return;
        playSound(SoundRoad::Straight, kCrystalSound);
        beam.tap(*this, beamImage, [this] { judgeTheLightIsCorrect(); });
        return;
    }
    const auto* held = std::get_if<HoldingRune>(&grip);
    if (!held)
        return;
    // No new touch may begin while pieces are settling. The callbacks at the end of the moves turn
    // touches on again.
    setTheTouchEnabled(false);
    int slotTag = 0;
    // The lowest-numbered slot in reach wins, and 0 means none. Half of kSlotSide is 50, so a rune
    // 40 off on both axes lands, while one 60 off on a single axis does not.
    for (int slot = 1; slot <= kPieces && slotTag == 0; ++slot)
        if (drop::withinSquare(held->piece->getPosition(), slotPlace(slot, held->piece), kSlotSide / 2))
            slotTag = slot;
    changeTouchFuwenToXiangQian(slotTag);
}

void CaiHongJiGuanInLevel10ObsControl::onTouchCancelled(engine::Touch* touch)
{
    // A drag the window takes away is dropped where the piece is, so the piece never stays held.
    onTouchEnded(touch);
}

engine::Vec2 CaiHongJiGuanInLevel10ObsControl::slotPlace(int slot, const engine::Node* piece) const
{
    // Slots and pieces hang under different parents, so a slot's position must be converted before
    // it is compared with a piece's or used as a target.
    return positionIn(getSlot(slot), piece->getParent());
}

void CaiHongJiGuanInLevel10ObsControl::changeTouchFuwenToXiangQian(int slotTag)
{
    const auto* held = std::get_if<HoldingRune>(&grip);
    if (!held)
        return;
    engine::Node* piece = held->piece;
    const engine::Vec2 takenFrom = held->takenFrom;
    // Letting go of the grip destroys the HoldingRune that held points to, so the piece and its
    // old place are copied out first.
    grip = NoGrip{};
    piece->stopAllActionsByTag(ACTION_TAG_DROP_SETTLE);
    if (slotTag == 0) {
        // Dropped beside every slot: back where it was taken, keeping the slot it lay in.
        engine::Action* back
            = piece->runAction(engine::sequence(engine::moveTo(kPlaceSeconds, takenFrom), engine::call([this, piece] {
                  // Nothing is judged on this path, because no slot has changed its rune.
                  piece->setLocalZOrder(kRestingZ);
                  setTheTouchEnabled(true);
                  playSound(SoundRoad::Straight, kInsetSound);
              })));
        back->setTag(ACTION_TAG_DROP_SETTLE);
        return;
    }
    const int tag = piece->getTag();
    // The rune leaves its old slot before the target is read. This keeps a rune in one slot at
    // most, and a rune dropped on its own slot finds it empty and displaces nothing.
    for (int& held : slotFuWenTags)
        if (held == tag) {
            held = 0;
            break;
        }
    const size_t at = static_cast<size_t>(slotTag - 1);
    const int old = slotFuWenTags[at];
    // Example of a swap: from 1, 2, 3, rune 2 dropped on slot 1 first gives 1, 0, 3, then 2, 0, 3
    // with rune 1 displaced. placeDisplaced puts that into slot 2, which makes 2, 1, 3, the
    // solution.
    slotFuWenTags[at] = tag;
    engine::Action* in = piece->runAction(engine::sequence(
        engine::moveTo(kPlaceSeconds, slotPlace(slotTag, piece)), engine::call([this, piece, slotTag, old] {
            pieceArrived(piece, slotTag);
            // With a rune displaced, the judging waits for that one to arrive, so the swap is
            // judged once.
            if (old == 0)
                judgePassTheFuWenGame();
        })));
    in->setTag(ACTION_TAG_DROP_SETTLE);
    if (old != 0)
        placeDisplaced(old);
}

void CaiHongJiGuanInLevel10ObsControl::pieceArrived(engine::Node* piece, int slot)
{
    piece->setLocalZOrder(kRestingZ);
    playSound(SoundRoad::Straight, kInsetSound);
    // The glow marks a rune in its right slot, such as rune 2 in slot 1, even while the others are
    // still wrong.
    if (kRightTags[static_cast<size_t>(slot - 1)] == piece->getTag())
        if (engine::Node* glow = glowOf(piece))
            glow->setVisible(true);
}

void CaiHongJiGuanInLevel10ObsControl::placeDisplaced(int tag)
{
    engine::Node* displaced = getPiece(tag);
    displaced->setLocalZOrder(kHeldZ);
    if (engine::Node* glow = glowOf(displaced))
        glow->setVisible(false);
    int empty = 0;
    // The displaced rune takes the lowest empty slot, not always the one the dragged rune left:
    // from 0, 1, 2, rune 2 dropped on slot 2 sends rune 1 to slot 1. Three slots and at most two
    // other runes leave one free.
    for (int slot = 1; slot <= kPieces && empty == 0; ++slot)
        if (slotFuWenTags[static_cast<size_t>(slot - 1)] == 0)
            empty = slot;
    if (empty == 0) {
        engine::logAssert(false, "CaiHongJiGuanInLevel10ObsControl::changeTouchFuwenToXiangQian error");
        return;
    }
    slotFuWenTags[static_cast<size_t>(empty - 1)] = tag;
    displaced->stopAllActionsByTag(ACTION_TAG_DROP_SETTLE);
    engine::Action* move = displaced->runAction(engine::sequence(
        engine::moveTo(kPlaceSeconds, slotPlace(empty, displaced)), engine::call([this, displaced, empty] {
            pieceArrived(displaced, empty);
            judgePassTheFuWenGame();
        })));
    move->setTag(ACTION_TAG_DROP_SETTLE);
}

void CaiHongJiGuanInLevel10ObsControl::judgePassTheFuWenGame()
{
    auto* solving = std::get_if<Solving>(&state);
    if (!solving)
        return;
    // The whole order must match. An empty slot holds 0, which is no rune's number, so a
    // half-filled shell is never right.
    solving->runesRight = slotFuWenTags == kRightTags;
    if (solving->runesRight)
        judgeIsPassTheGame();
    else
        setTheTouchEnabled(true);
}

void CaiHongJiGuanInLevel10ObsControl::judgeTheLightIsCorrect()
{
    auto* solving = std::get_if<Solving>(&state);
    if (!solving)
        return;
    // Judged afresh after each turn, so tapping past the third direction makes the light wrong
    // again.
    solving->lightRight = beam.atTarget();
    if (solving->lightRight)
        judgeIsPassTheGame();
    else
        setTheTouchEnabled(true);
}

void CaiHongJiGuanInLevel10ObsControl::judgeIsPassTheGame()
{
    const auto* solving = std::get_if<Solving>(&state);
    // Reached from whichever half has just come right. If the other is still open, touches return
    // so that play can go on.
    if (solving && solving->lightRight && solving->runesRight)
        passTheJiGuanCall();
    else
        setTheTouchEnabled(true);
}

void CaiHongJiGuanInLevel10ObsControl::passTheJiGuanCall()
{
    // From here the judging methods return early, as they find no Solving state. The change also
    // destroys the flags their pointers refer to, so nothing may read those after this call.
    state = Solved{};
    setTheTouchEnabled(false);
    // A look that cannot walk still lets her ride the shell where it stands.
    if (!playLookUntil(this, "MoveAnim", "endMoveAnim"))
        setCanCol(true);
}
