/*
 * Works a lift that carries her out and back, and a slider puzzle that can send that lift home.
 * The lift moves an inner node of its picture, so its collision box is taken from the carriage and
 * not from the lift's own position. The slider's block follows dragTarget along a fixed track each
 * frame; when it reaches the exit, the whole slider moves to outY. While its box overlaps the
 * lift's, updateChange calls liftColBack, the same return that ends a normal trip.
 */
#include "GUI/Puzzle/PuzzleObses6/SliderAndLiftInLevel6.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands in for the carriage's position when its picture or the parent is missing, far from where
// the level is played.
constexpr engine::Vec2 kNowhere{-10000, -10000};

} // namespace

void MoveLiftInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    targetX = mapvalue::readFloat(values, "moveToPosx");
    speed = mapvalue::readFloat(values, "moveSpeed");
    if (!(speed > 0))
        logMapFault("has a moveSpeed that is not above 0; the lift's trips take no time");
    liftNode = childByPath(getImageNode(), "liftScrollView/liftNode");
    liftImag = liftNode ? childByPath(liftNode, "imagScroll/liftImag") : nullptr;
    if (liftNode)
        home = liftNode->getPosition();
    setCollisionCallListener([this](int kind) {
        // A landing starts a trip only from home, so landing again on the way or during the wait
        // changes nothing.
        if (kind == COLLISION_TOP && state == AT_HOME)
            startLiftMove();
    });
    setOnCheckCallListener([this](int /*tag*/) { liftColBack(); });
}

engine::Vec2 MoveLiftInLevel6ObsControl::getNowPos()
{
    if (!liftImag || !getParent())
        return kNowhere;
    return positionIn(liftImag, getParent());
}

engine::Rect MoveLiftInLevel6ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const float width = liftImag ? liftImag->getContentSize().width : 0;
    return {position.x - width / 2, position.y, width, kBoxHeight};
}

void MoveLiftInLevel6ObsControl::startLiftMove()
{
    if (!liftNode || !getParent() || !liftNode->getParent())
        return;
    state = OUT;
    // targetX is in the coordinates of the lift's parent, while the carriage moves in those of its
    // own parent, so x goes through world space. The converted y is dropped for home.y, which
    // keeps the trip level.
    const engine::Vec2 inWorld = getParent()->convertToWorldSpace({targetX, 0});
    const engine::Vec2 target{liftNode->getParent()->convertToNodeSpace(inWorld).x, home.y};
    liftNode->runAction(engine::sequence(engine::moveTo(legSeconds(std::fabs(target.x - home.x), speed), target),
        engine::delayTime(kWaitSeconds), engine::call([this] {
            state = ABOUT_TO_RETURN;
            liftColBack();
        })));
}

void MoveLiftInLevel6ObsControl::liftColBack()
{
    // A call during the return leaves the running move alone; restarting it each time would also
    // work out its duration anew.
    if (state == RETURNING || !liftNode)
        return;
    state = RETURNING;
    liftNode->stopAllActions();
    // The time comes from where the carriage is now: stopped 120 out on a trip of 300, it has a
    // leg of 120 to go back.
    const float seconds = legSeconds(std::fabs(liftNode->getPositionX() - home.x), speed);
    liftNode->runAction(engine::sequence(engine::moveTo(seconds, home), engine::call([this] { state = AT_HOME; })));
}

// Corner points in the coordinates of the block's parent, where each leg changes only x or only y.
// The last point is the exit: track 1 goes up from (-115, 44), across at 135 and down to (115,
// 44). An unknown number gives an empty track, which initWithValueArr relies on to report a bad
// huakuaiTag.
std::vector<engine::Vec2> HuaKuaiJiGuanInLevel6ObsControl::trackOf(int number)
{
    switch (number) {
    case 1:
        return {{-115, 44}, {-115, 135}, {115, 135}, {115, 44}};
    case 2:
        return {{-89, 184}, {-89, 106}, {-9, 106}, {-9, 46}, {101, 46}};
    case 3:
        return {{-55, 195}, {-55, 54}, {32, 54}};
    case 4:
        return {{-88, 40}, {-88, 186}, {88, 186}, {88, 40}};
    case 5:
        return {{-120, 42}, {-120, 126}, {135, 126}};
    default:
        return {};
    }
}

void HuaKuaiJiGuanInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    liftName = mapvalue::readText(values, "moveLiftName");
    trackNumber = mapvalue::readInt(values, "huakuaiTag");
    outY = static_cast<float>(mapvalue::editorYToNodeY(
        mapvalue::readFloat(values, "moveOutPosy") + getCollisionSize().height, getTmxMapSize().height));
    speed = mapvalue::readFloat(values, "moveSpeed");
    block = childByPath(getImageNode(), "huaKuaiImag");
    track = HandleTrack(trackOf(trackNumber));
    if (track.getVertices().empty()) {
        logMapFault("has a huakuaiTag outside 1 to 5; the slider stands still");
        return;
    }
    if (!block)
        return;
    exitPoint = track.getVertices().back();
    startPos = block->getPosition();
    dragTarget = startPos;
    track.reset();
    setShouldPos(startPos);
    setTheTouchEnabled(true);
    scheduleUpdate();
}

void HuaKuaiJiGuanInLevel6ObsControl::setShouldPos(const engine::Vec2& wanted)
{
    if (!block)
        return;
    // The track may offer no place for the wanted point, and then the block stays where it is.
    if (const auto at = track.place(wanted))
        block->setPosition(*at);
}

bool HuaKuaiJiGuanInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!block)
        return false;
    const engine::Size size = block->getContentSize();
    // Widens the grip by 0.6 of the block's size on every side: a block 100 wide takes touches
    // from -60 to 160.
    if (!drag::touchInRect(
            block, {-0.6f * size.width, -0.6f * size.height, 2.2f * size.width, 2.2f * size.height}, touch))
        return false;
    // Starts from the block itself, since an earlier drag may have left dragTarget off the track.
    dragTarget = block->getPosition();
    return true;
}

void HuaKuaiJiGuanInLevel6ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (solved || !block)
        return;
    const engine::Rect exitSquare{exitPoint.x - kExitReach, exitPoint.y - kExitReach, 2 * kExitReach, 2 * kExitReach};
    // Tests where the last update put the block, before this move is added, so the puzzle is
    // solved by the first finger movement after the block has reached the exit square.
    if (exitSquare.containsPoint(block->getPosition())) {
        solve();
        return;
    }
    dragTarget += touch->getDelta();
}

void HuaKuaiJiGuanInLevel6ObsControl::update(float /*dt*/)
{
    setShouldPos(dragTarget);
}

std::string HuaKuaiJiGuanInLevel6ObsControl::moveOutSound() const
{
    return "stopMoveLiftDownLevel6_" + std::to_string(trackNumber);
}

void HuaKuaiJiGuanInLevel6ObsControl::solve()
{
    // The updates have to stop first, or they would keep pulling the block back towards dragTarget
    // while it slides to the exit point.
    unscheduleUpdate();
    setTheTouchEnabled(false);
    solved = true;
    block->runAction(engine::moveTo(kSnapSeconds, exitPoint));
    const std::string sound = moveOutSound();
    playUnlessPlaying(SoundRoad::Stage, sound);
    const float seconds = legSeconds(std::fabs(getPositionY() - outY), speed);
    runAction(engine::sequence(
        engine::moveTo(seconds, {getPositionX(), outY}), engine::call([this, sound] { stopTheSound(sound); })));
}

void HuaKuaiJiGuanInLevel6ObsControl::updateChange(float /*dt*/)
{
    // The lookup by name is repeated until it succeeds, so the lift need not exist before the
    // slider does.
    if (!lift.get())
        lift = findSolid<MoveLiftInLevel6ObsControl>(liftName);
    MoveLiftInLevel6ObsControl* found = lift.get();
    if (!found)
        return;
    // The lift's box is asked for at getNowPos, as only its carriage travels and its own position
    // says nothing about where that is.
    if (getCollisionRectByPosition(getPosition())
            .intersectsRect(found->getCollisionRectByPosition(found->getNowPos()))) {
        playTheSound(kHitSound);
        found->liftColBack();
    }
}
