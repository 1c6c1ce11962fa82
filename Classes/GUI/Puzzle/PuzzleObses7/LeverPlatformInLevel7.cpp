#include "GUI/Puzzle/PuzzleObses7/LeverPlatformInLevel7.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "Input/Touch.h"

void JiGuanDownPingTaiInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    DippingPlatform::initWithValueArr(values);
    setSignalMoveEndCall([this] { stopTheSound(kRunSound); });
    handle = getImageNode() ? childByPath(getImageNode(), "jiguanImag") : nullptr;
    if (!handle)
        return;
    dragTarget = handle->getPosition();
    setTouchSize(handle->getContentSize());
    track.reset();
    setShouldPos(dragTarget);
    setTheTouchEnabled(true);
    scheduleUpdate();
}

void JiGuanDownPingTaiInLevel7ObsControl::setShouldPos(const engine::Vec2& wanted)
{
    if (!handle)
        return;
    if (const auto at = track.place(wanted))
        handle->setPosition(*at);
}

void JiGuanDownPingTaiInLevel7ObsControl::update(float /*dt*/)
{
    setShouldPos(dragTarget);
}

// The handle is taken within one of its sizes around it.
bool JiGuanDownPingTaiInLevel7ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (home || !handle)
        return false;
    const engine::Size size = handle->getContentSize();
    if (!drag::touchInRect(handle, {-size.width, -size.height, 3 * size.width, 3 * size.height}, touch))
        return false;
    dragTarget = handle->getPosition();
    return true;
}

// Arrival is judged where the handle stood at the move before, so it clicks home at the next move.
void JiGuanDownPingTaiInLevel7ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (home)
        return;
    const engine::Vec2 at = handle->getPosition();
    const engine::Rect square{kTrackEnd.x - kHomeReach, kTrackEnd.y - kHomeReach, 2 * kHomeReach, 2 * kHomeReach};
    if (!square.containsPoint(at)) {
        dragTarget += touch->getDelta();
        return;
    }
    unscheduleUpdate();
    setTheTouchEnabled(false);
    home = true;
    handle->runAction(
        engine::sequence(engine::moveTo(kClickSeconds, kTrackEnd), engine::call([this] { isBeEffectedCall(); })));
}

void JiGuanDownPingTaiInLevel7ObsControl::isBeEffectedCall()
{
    if (!canMove()) {
        // The move has logged why its path cannot run; the platform stays, silent.
        return;
    }
    playUnlessPlaying(SoundRoad::Stage, kRunSound);
    startMove();
}
