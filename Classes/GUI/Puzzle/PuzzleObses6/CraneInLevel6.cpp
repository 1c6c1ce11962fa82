/*
 * Runs a crane through three steps held in one variant: gear loose, gear seated, lever pulled.
 * Touches are read according to the current step, so the lever does nothing until the gear has
 * slid into its seat. Lever turns are only recorded by the touch handlers; update shows them on
 * the next frame. Reaching the lever's stop plays moveAnim, and the collision box follows the
 * platform picture as it travels.
 */
#include "GUI/Puzzle/PuzzleObses6/CraneInLevel6.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FingerTurn.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/Touch.h"

namespace {

// Given as the crane's position when there is no platform or parent, which keeps its box far from
// the play area.
constexpr engine::Vec2 kNowhere{-10000, -10000};

} // namespace

void HengMuJiQiInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    gear = childByPath(getImageNode(), "chilunImag3");
    leverPivot = childByPath(getImageNode(), "gangGanNode");
    lever = leverPivot ? childByPath(leverPivot, "gangGanImag") : nullptr;
    platform = childByPath(getImageNode(), "diaoTaiScroll/diaoTaiImag");
    // The layout's starting poses become limits: gearStart is one end of the gear's track, and
    // leverStart is the highest angle the lever may take.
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
    // The position is the middle of the box's bottom edge: a platform at x 500 gives a box from
    // 405 to 595, rising 20 from the platform's y.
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
    // The margin counts on both sides, so the factor is 1.6: a gear 100 wide is gripped from -30
    // to 130 in its own space.
    const float grow = 1 + 2 * kGearGripMargin;
    return drag::touchInRect(gear,
        {-kGearGripMargin * size.width, -kGearGripMargin * size.height, grow * size.width, grow * size.height}, touch);
}

bool HengMuJiQiInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (auto* loose = std::get_if<GearLoose>(&state)) {
        loose->gripped = gear && touchOnGear(touch);
        return loose->gripped;
    }
    auto* seated = std::get_if<GearSeated>(&state);
    if (!seated || !lever || !drag::touchOnNode(lever, touch))
        return false;
    leverTurn.startFrom(lever->getRotation());
    seated->gripped = true;
    // Updates run only while the lever is held or its last pose is still to be shown.
    scheduleUpdate();
    return true;
}

void HengMuJiQiInLevel6ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (auto* loose = std::get_if<GearLoose>(&state); loose && loose->gripped) {
        // The finger's step is added to the gear's present place and then brought back onto the
        // track, so movement across the track is lost and the gear cannot pass either end.
        gear->setPosition(getOnLinePos(gear->getPosition() + touch->getDelta(), gearStart, kGearSeat));
        // Tested after the gear has moved. Once the finger has slipped off, further moves of the
        // same touch do nothing; the gear needs a new press.
        loose->gripped = touchOnGear(touch);
    } else if (auto* seated = std::get_if<GearSeated>(&state); seated && seated->gripped) {
        pullLever(*seated, touch);
    }
}

void HengMuJiQiInLevel6ObsControl::pullLever(GearSeated& seated, engine::Touch* touch)
{
    // The lever's step wraps into (-180, 180], unlike most dials.
    const engine::Vec2 p = leverPivot->convertToNodeSpace(touch->getLocation());
    const float turn = fingerturn::turnOf(p, touch->getDelta(), dial::HalfTurn::AtPlus180);
    float wanted = dial::wrap(lever->getRotation() + turn, dial::HalfTurn::AtPlus180);
    bool pulled = false;
    // The lever runs from leverStart down to kLeverEnd. At -25, a turn of -8 asks for -33, which
    // is held at -30 and counts as pulled.
    if (wanted > leverStart) {
        wanted = leverStart;
    } else if (wanted <= kLeverEnd) {
        wanted = kLeverEnd;
        pulled = true;
    }
    leverTurn.want(wanted);
    if (!pulled)
        return;
    // This write must come before the next line: seated refers into the variant, and assigning
    // LeverPulled ends the object it refers to.
    seated.gripped = false;
    state = LeverPulled{};
    setTheTouchEnabled(false);
    playLook(this, "moveAnim");
}

void HengMuJiQiInLevel6ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (auto* loose = std::get_if<GearLoose>(&state)) {
        loose->gripped = false;
        // A gear let go outside the square stays where it is and can be dragged on from there.
        if (!gear || !drop::withinSquare(gear->getPosition(), kGearSeat, kSeatReach))
            return;
        // Touch stays off during the slide, because the state is still GearLoose until the slide's
        // callback and the gear could otherwise be gripped again.
        setTheTouchEnabled(false);
        playTheSound(kSeatSound);
        drop::slideTo(gear, kGearSeat, kSeatSeconds, [this] {
            state = GearSeated{};
            setTheTouchEnabled(true);
        });
    } else if (auto* seated = std::get_if<GearSeated>(&state)) {
        seated->gripped = false;
        leverTurn.stopCreak();
        unscheduleUpdate();
    }
}

// The lever shows the wanted turn a frame later, creaking while it changes. Once pulled it shows its end
// pose once more and stops.
void HengMuJiQiInLevel6ObsControl::update(float /*dt*/)
{
    // Showing comes before the check, so the stop angle recorded by pullLever reaches the picture
    // before updates end.
    leverTurn.show(lever);
    if (std::holds_alternative<LeverPulled>(state)) {
        leverTurn.stopCreak();
        unscheduleUpdate();
    }
}
