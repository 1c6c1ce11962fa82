#include "GUI/Puzzle/PuzzleObses6/CraneInLevel6.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/Touch.h"

namespace {

constexpr engine::Vec2 kNowhere{-10000, -10000};

} // namespace

void HengMuJiQiInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    state = GEAR_LOOSE;
    gear = childByPath(getImageNode(), "chilunImag3");
    leverPivot = childByPath(getImageNode(), "gangGanNode");
    lever = leverPivot ? childByPath(leverPivot, "gangGanImag") : nullptr;
    platform = childByPath(getImageNode(), "diaoTaiScroll/diaoTaiImag");
    if (gear)
        gearStart = gear->getPosition();
    if (lever)
        leverStart = lever->getRotation();
    frameEvents = byFrameEvent({
        {"startMove", [this] { playTheSound(kRunSound); }},
        {"endMove", [this] { stopTheSound(kRunSound); }},
    });
    setActionTimeLineCallLinstener([this](engine::Frame* frame) { animFrameCall(frame); });
    playLook(this, "normalAnim");
    setTheTouchEnabled(true);
}

void HengMuJiQiInLevel6ObsControl::animFrameCall(engine::Frame* frame)
{
    frameEvents(frame);
}

engine::Vec2 HengMuJiQiInLevel6ObsControl::getNowPos()
{
    if (!platform || !getParent())
        return kNowhere;
    return positionIn(platform, getParent());
}

engine::Rect HengMuJiQiInLevel6ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    return {position.x - kPlatformBox.width / 2, position.y, kPlatformBox.width, kPlatformBox.height};
}

ColStruct HengMuJiQiInLevel6ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    return landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
}

engine::Vec2 HengMuJiQiInLevel6ObsControl::getOnLinePos(
    const engine::Vec2& candidate, const engine::Vec2& start, const engine::Vec2& end)
{
    return drag::onSegment(candidate, start, end);
}

bool HengMuJiQiInLevel6ObsControl::touchOnGear(engine::Touch* touch) const
{
    const engine::Size size = gear->getContentSize();
    const float grow = 1 + 2 * kGearGripMargin;
    return drag::touchInRect(gear,
        {-kGearGripMargin * size.width, -kGearGripMargin * size.height, grow * size.width, grow * size.height}, touch);
}

bool HengMuJiQiInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == GEAR_LOOSE) {
        dragging = gear && touchOnGear(touch);
        return dragging;
    }
    if (state != GEAR_SEATED || !lever || !drag::touchOnNode(lever, touch))
        return false;
    leverTurn.startFrom(lever->getRotation());
    dragging = true;
    scheduleUpdate();
    return true;
}

void HengMuJiQiInLevel6ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (!dragging)
        return;
    if (state == GEAR_LOOSE) {
        gear->setPosition(getOnLinePos(gear->getPosition() + touch->getDelta(), gearStart, kGearSeat));
        if (!touchOnGear(touch))
            dragging = false;
        return;
    }
    if (state != GEAR_SEATED)
        return;
    // The lever's step wraps into (-180, 180], unlike most dials.
    const engine::Vec2 p = leverPivot->convertToNodeSpace(touch->getLocation());
    const float turn = fingerturn::turnOf(p, touch->getDelta(), dial::HalfTurn::AtPlus180);
    float wanted = dial::wrap(lever->getRotation() + turn, dial::HalfTurn::AtPlus180);
    bool pulled = false;
    if (wanted > leverStart) {
        wanted = leverStart;
    } else if (wanted <= kLeverEnd) {
        wanted = kLeverEnd;
        pulled = true;
    }
    leverTurn.want(wanted);
    if (!pulled)
        return;
    dragging = false;
    state = LEVER_PULLED;
    setTheTouchEnabled(false);
    playLook(this, "moveAnim");
}

void HengMuJiQiInLevel6ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (state == GEAR_LOOSE) {
        dragging = false;
        const engine::Rect seat{kGearSeat.x - kSeatReach, kGearSeat.y - kSeatReach, 2 * kSeatReach, 2 * kSeatReach};
        if (!gear || !seat.containsPoint(gear->getPosition()))
            return;
        setTheTouchEnabled(false);
        playTheSound(kSeatSound);
        gear->runAction(engine::sequence(engine::moveTo(kSeatSeconds, kGearSeat), engine::call([this] {
            state = GEAR_SEATED;
            setTheTouchEnabled(true);
        })));
        return;
    }
    if (state == GEAR_SEATED) {
        dragging = false;
        leverTurn.stopCreak();
        unscheduleUpdate();
    }
}

// The lever shows the wanted turn a frame later, creaking while it changes. Once pulled it shows its end
// pose once more and stops.
void HengMuJiQiInLevel6ObsControl::update(float /*dt*/)
{
    leverTurn.show(lever);
    if (state == LEVER_PULLED) {
        leverTurn.stopCreak();
        unscheduleUpdate();
    }
}
