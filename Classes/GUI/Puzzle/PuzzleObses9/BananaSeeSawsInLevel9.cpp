/*
 * Tilts a board under her and moves her with it, testing her feet and head against the turned
 * board instead of an upright box. A landing in colWithRole stores her point both in her space and
 * in the board's; the collision callback then turns the board, and getMoveInDis reports how far
 * the stored point has moved. The carry therefore depends on the turn coming between those two
 * calls. The flag riding lets a landing carry her once, while standing lasts until she leaves and
 * the swing back starts.
 */
#include "GUI/Puzzle/PuzzleObses9/BananaSeeSawsInLevel9.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

void BananaSeeSaw::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    rotaRate = mapvalue::readFloat(values, "rotaRate");
    rotaRange = mapvalue::readFloat(values, "rotaRange");
    board = childByPath(getImageNode(), "xiangjiaoNode");
    boardBox = childByPath(getImageNode(), "xiangjiaoNode/xiangJiaoColImag");
    // Made transparent but kept, because its size and its turned space are what the collision is
    // worked out from.
    if (boardBox)
        boardBox->setOpacity(0);
    setCollisionCallListener([this](int kind) {
        PuzzleRole* role = stage().heroine();
        if (kind == COLLISION_TOP) {
            // Where the landing itself stops the swing, colWithRole has already done this.
            if (!landingStopsSwing())
                startStanding();
            if (role)
                tilt(role);
        } else if (bumpStopsCreak()) {
            stopCreak();
        }
    });
}

void PinghengxiangjiaoInLevel9ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BananaSeeSaw::initWithValueArr(values);
    creakName = "xiangjiaoXieLevel9_" + std::to_string(mapvalue::readInt(values, "soundTag"));
}

// The height is cut in floating point, so that a nearly upright edge, however steep, gives a number.
std::optional<float> BananaSeeSaw::getPosYByPosXInTwoPosLine(float x, const engine::Vec2& a, const engine::Vec2& b)
{
    if (b.x == a.x)
        return std::nullopt;
    const float y = (x - a.x) * (b.y - a.y) / (b.x - a.x) + a.y;
    // Truncation goes towards zero: the line from (0, 0) to (3, 1) at x 2 gives 0.666, cut to
    // 0.66, and -0.666 would give -0.66.
    return std::trunc(y * 100) / 100;
}

engine::Rect BananaSeeSaw::getCollisionRectByPosition(const engine::Vec2& position)
{
    // This box is upright and ignores the tilt; colWithRole does the exact test. Without a hit
    // picture its size is zero.
    const engine::Size size = boardBox ? boardBox->getContentSize() : engine::Size{};
    return {position.x, position.y, size.width, size.height};
}

engine::Vec2 BananaSeeSaw::ontoBoard(PuzzleRole* role, const engine::Vec2& p) const
{
    return pointIn(role->getParent(), p, boardBox);
}

engine::Vec2 BananaSeeSaw::offBoard(PuzzleRole* role, const engine::Vec2& p) const
{
    return pointIn(boardBox, p, role->getParent());
}

float BananaSeeSaw::outlineCrossing(PuzzleRole* role, float x, float y, bool fromBelow) const
{
    const engine::Size size = boardBox->getContentSize();
    const engine::Rect own{0, 0, size.width, size.height};
    // Bottom, right, top and left, as she sees the turned board.
    const std::array<engine::Vec2, 4> corners{offBoard(role, {0, 0}), offBoard(role, {size.width, 0}),
        offBoard(role, {size.width, size.height}), offBoard(role, {0, size.height})};
    for (size_t edge = 0; edge < corners.size(); ++edge) {
        const std::optional<float> crossing
            = getPosYByPosXInTwoPosLine(x, corners[edge], corners[(edge + 1) % corners.size()]);
        // The crossing is taken on the endless line through two corners, so one that lies outside
        // the board is dropped here.
        if (!crossing || !own.containsPoint(ontoBoard(role, {x, *crossing})))
            continue;
        // Each crossing can only push y further the same way. With crossings at 40 and 60 and y at
        // 50, a head ends at 39.5, under the lower one, and feet end at 60.5, over the upper one.
        if (fromBelow && y > *crossing)
            y = *crossing - kClearance;
        else if (!fromBelow && y < *crossing)
            y = *crossing + kClearance;
    }
    return y;
}

ColStruct BananaSeeSaw::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct result;
    result.rolePos = next;
    result.obsPos = getNowPos();
    result.colType = COLLISION_NONE;
    if (!boardBox || !role->getParent())
        return result;
    const float height = role->getCollisionSize().height;
    const engine::Vec2 head = next + engine::Vec2{0, height};
    const engine::Size size = boardBox->getContentSize();
    const engine::Rect own{0, 0, size.width, size.height};
    // The head is tested first, so when both head and feet are in the board she is pushed below
    // it, not stood on it.
    if (own.containsPoint(ontoBoard(role, head))) {
        // The crossing is found for the head, while rolePos is her feet: a head put at 39.5 with a
        // height of 30 gives feet at 9.5.
        result.rolePos = {next.x, outlineCrossing(role, head.x, head.y, true) - height};
        result.colType = COLLISION_BELOW;
    } else if (own.containsPoint(ontoBoard(role, next))) {
        result.rolePos = {next.x, outlineCrossing(role, next.x, next.y, false)};
        result.colType = COLLISION_TOP;
        riding = true;
        landing = result.rolePos;
        // In the board's own space this point stays put while the board turns, which is what lets
        // getMoveInDis measure the carry.
        landingOnBoard = ontoBoard(role, landing);
        if (landingStopsSwing())
            startStanding();
    }
    return result;
}

// How far the point she stands on has been carried by the board's turn since her landing.
engine::Vec2 BananaSeeSaw::getMoveInDis(PuzzleRole* role)
{
    // Cleared on reading, so a call without a new landing in between returns no movement.
    const bool wasRiding = std::exchange(riding, false);
    if (!wasRiding || !boardBox || !role->getParent())
        return {0, 0};
    // If she landed at (100, 50) and the same board point is now at (100.2, 49.5), she is moved by
    // (0.2, -0.5).
    return offBoard(role, landingOnBoard) - landing;
}

void BananaSeeSaw::startStanding()
{
    standing = true;
    // A swing still running would turn the board back to level against the tilt.
    if (board)
        board->stopActionByTag(ACTION_TAG_SEESAW_SWING);
}

// The rate is per frame, not per second, and grows with her distance from the pivot.
void BananaSeeSaw::tilt(PuzzleRole* role)
{
    if (!board || !boardBox || !role->getParent())
        return;
    const engine::Vec2 onBoard = pointIn(role->getParent(), role->getPosition(), board);
    const float width = boardBox->getContentSize().width;
    // The sign of x gives the side: 50 to the right on a board 200 wide with a rate of 2 adds 0.5,
    // and 50 to the left takes 0.5 away. A width of zero adds nothing instead of dividing by it.
    const float increment = width > 0 ? onBoard.x / width * rotaRate : 0;
    const float before = board->getRotation();
    // The range must not be negative, as std::clamp needs its lower bound not above its upper one.
    const float after = std::clamp(before + increment, -rotaRange, rotaRange);
    // Compares the clamped angles, so a board resting at its limit is silent although she still
    // pushes it.
    if (std::fabs(after - before) > kStillTurn)
        playUnlessPlaying(SoundRoad::Straight, creakName);
    else
        stopTheSound(creakName);
    board->setRotation(after);
}

void BananaSeeSaw::stopCreak()
{
    stopTheSound(creakName);
}

void BananaSeeSaw::notCollisionWithRoleCall(float /*dt*/)
{
    stopCreak();
    if (!standing || !board)
        return;
    // Cleared so that further calls without contact do not start the swing anew; the next landing
    // sets it again.
    standing = false;
    engine::Action* swing
        = board->runAction(engine::sequence(engine::delayTime(0), engine::rotateTo(kSwingBackSeconds, 0)));
    // startStanding finds the swing by this tag when she lands before the board is level.
    swing->setTag(ACTION_TAG_SEESAW_SWING);
}
