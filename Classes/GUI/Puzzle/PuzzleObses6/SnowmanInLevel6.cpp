/*
 * Lets the player drag the snowman's loose pieces and opens the door when the last one is in
 * place. A touch picks a piece by its grip area, moves carry it within the borders, and letting go
 * or slipping out of the grip has it judged. Touches are off while the judged piece slides to its
 * spot or back home, and the end of that slide turns them on again unless the game is won.
 */
#include "GUI/Puzzle/PuzzleObses6/SnowmanInLevel6.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"

#include <algorithm>

namespace {

constexpr const char* kPieceNodes[] = {"headNode", "leftHandNode", "rightHandNode"};
constexpr const char* kPieceImages[] = {"headImag", "leftHandImag", "rightHandImag"};

} // namespace

void XueRenGameInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    const float halfWidth = getCollisionSize().width / 2;
    downBorder = static_cast<float>(mapvalue::editorYToNodeY(
        mapvalue::readFloat(values, "touchDownBorder") + getCollisionSize().height, getTmxMapSize().height));
    leftBorder = mapvalue::readFloat(values, "touchLeftBorder") + halfWidth;
    rightBorder = mapvalue::readFloat(values, "touchRightBorder") + halfWidth;
    doorName = mapvalue::readText(values, "doorName");
    if (auto* body = childByPath(getImageNode(), "bodyImag"))
        body->setLocalZOrder(kBodyZ);
    for (int i = 0; i < kPieceCount; ++i) {
        pieces[i] = childByPath(getImageNode(), kPieceNodes[i]);
        images[i] = pieces[i] ? childByPath(pieces[i], kPieceImages[i]) : nullptr;
        if (!pieces[i] || !images[i]) {
            // A piece the look lacks counts as placed, so the rest still open the door.
            placed[i] = true;
            continue;
        }
        imageSizes[i] = images[i]->getContentSize();
        startPositions[i] = pieces[i]->getPosition();
        startAngles[i] = images[i]->getRotation();
        pieces[i]->setLocalZOrder(kBodyZ);
    }
    setCanCol(false);
    setTheTouchEnabled(true);
}

// A piece is held from 0.7 of its picture's width to either side of its node's origin, up its picture's height.
bool XueRenGameInLevel6ObsControl::inGrip(int number, engine::Touch* touch) const
{
    const engine::Size size = imageSizes[number - 1];
    // A picture 100 wide and 80 high is gripped from x -70 to 70 and y 0 to 80. The area belongs
    // to the piece's node, so turning the picture inside it does not move the grip.
    return drag::touchInRect(pieces[number - 1], {-0.7f * size.width, 0, 1.4f * size.width, size.height}, touch);
}

bool XueRenGameInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    for (int number = 1; number <= kPieceCount; ++number) {
        // The placed test must come first: a piece the look lacks is marked as placed and has a
        // null node, which inGrip() must not get. Where grips overlap, the lower number wins.
        if (placed[number - 1] || !inGrip(number, touch))
            continue;
        dragged = number;
        pieces[number - 1]->setLocalZOrder(kDragZ);
        images[number - 1]->setRotation(kTargetAngles[number - 1]);
        dragging = true;
        return true;
    }
    return false;
}

void XueRenGameInLevel6ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (!dragging)
        return;
    // A piece stopped at a border can be left behind by the finger; that counts as letting go.
    // With dragging cleared first, the later end of the touch does not judge it again.
    if (!inGrip(dragged, touch)) {
        dragging = false;
        judgeTheTouchNodeIsCorrectPos();
        return;
    }
    engine::Node* piece = pieces[dragged - 1];
    // The borders are in the obstacle's parent space, so the piece is moved and clamped there and
    // then converted back to its own parent's space.
    engine::Vec2 at = positionIn(piece, getParent()) + touch->getDelta();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    at.x = std::clamp(at.x, leftBorder, std::max(leftBorder, rightBorder));
    at.y = std::max(at.y, downBorder);
    piece->setPosition(piece->getParent()->convertToNodeSpace(getParent()->convertToWorldSpace(at)));
}

void XueRenGameInLevel6ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (!dragging)
        return;
    dragging = false;
    judgeTheTouchNodeIsCorrectPos();
}

void XueRenGameInLevel6ObsControl::judgeTheTouchNodeIsCorrectPos()
{
    setTheTouchEnabled(false);
    const int number = dragged;
    engine::Node* piece = pieces[number - 1];
    const engine::Vec2& target = kTargets[number - 1];
    // With a reach of 30 around the head's target (280, 80), a head dropped at (290, 90) snaps in,
    // while one at (320, 80) is 40 off and goes home.
    if (!drop::withinSquare(piece->getPosition(), target, kPlaceReach)) {
        touchNotCorrectCall();
        return;
    }
    playTheSound(kPlacedSound);
    drop::slideTo(piece, target, kSnapSeconds, [this, number] {
        placed[number - 1] = true;
        pieces[number - 1]->setLocalZOrder(kPlacedZ[number - 1]);
        if (panduanIsPassGame())
            passXueRenGameCall();
        else
            setTheTouchEnabled(true);
    });
}

void XueRenGameInLevel6ObsControl::touchNotCorrectCall()
{
    const int number = dragged;
    drop::slideTo(pieces[number - 1], startPositions[number - 1], kSnapSeconds, [this, number] {
        // Lowered only after the slide, so the piece stays in front on its way home.
        pieces[number - 1]->setLocalZOrder(kBodyZ);
        images[number - 1]->setRotation(startAngles[number - 1]);
        setTheTouchEnabled(true);
    });
}

bool XueRenGameInLevel6ObsControl::panduanIsPassGame() const
{
    return std::all_of(placed.begin(), placed.end(), [](bool done) { return done; });
}

void XueRenGameInLevel6ObsControl::passXueRenGameCall()
{
    if (auto* door = findSolid<XueRenGameDoorInLevel6ObsControl>(doorName))
        door->openTheDoorCall();
}
