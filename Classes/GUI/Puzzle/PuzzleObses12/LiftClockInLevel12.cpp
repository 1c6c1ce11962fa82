/*
 * Moves lift platforms up and down as the hand of a clock is dragged round. The clock starts in
 * its Dial phase; once the dial has been turned far enough it goes over to Hand, and drags then
 * reach setTheFenZhenRotation, which works out the quarter entered and has stepQuarter raise one
 * platform and sink the others still up. Platforms are looked up by name at each step, and each
 * reports through getDownCol whether she stands on it, which keeps it where it is.
 */
#include "GUI/Puzzle/PuzzleObses12/LiftClockInLevel12.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Platforms.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzlePublic.h"

#include <cmath>

void ShiZhongSiLuDiInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    upSpeed = mapvalue::readFloat(values, "upSpeed");
    downSpeed = mapvalue::readFloat(values, "downSpeed");
    // Written as a negated test so that a speed that is not a number is reported as well as zero
    // and below.
    if (!(upSpeed > 0) || !(downSpeed > 0))
        logMapFault("its upSpeed and downSpeed must be above 0; it moves in no time");
    // The base has to be set up first, since the low place is wherever it put the platform. upPosy
    // is a rise, not a height: a platform at y 100 with upPosy 250 has its high place at y 350.
    low = getPosition();
    high = low + engine::Vec2{0, mapvalue::readFloat(values, "upPosy")};
}

ColStruct ShiZhongSiLuDiInLevel12ObsControl::colWithRole(PuzzleRole* role, const engine::Vec2& next)
{
    ColStruct result = landingOnly(PuzzlePublic::roleColWithObs(role, next, this), next);
    // Only a landing sets the flag; it then holds until notCollisionWithRoleCall clears it.
    if (result.colType == COLLISION_TOP)
        heroineOnIt = true;
    return result;
}

void ShiZhongSiLuDiInLevel12ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    heroineOnIt = false;
}

void ShiZhongSiLuDiInLevel12ObsControl::moveUpAct()
{
    travelTo(high, upSpeed);
}

void ShiZhongSiLuDiInLevel12ObsControl::movedownAct()
{
    travelTo(low, downSpeed);
}

// A new move replaces the one under way, so two never add up.
void ShiZhongSiLuDiInLevel12ObsControl::travelTo(const engine::Vec2& place, float speed)
{
    stopActionByTag(ACTION_TAG_LIFT_TRAVEL);
    // Measured from the present height, so a move that turns the platform round halfway is timed
    // for the distance left, not for the whole rise.
    const float seconds = legSeconds(std::abs(place.y - getPositionY()), speed);
    engine::Action* travel = engine::sequence(engine::delayTime(kStartDelay), engine::moveTo(seconds, place));
    travel->setTag(ACTION_TAG_LIFT_TRAVEL);
    runAction(travel);
}

void ShiZhongInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    platformNames = ES_PubFunc::split(mapvalue::readText(values, "relationObses"), "|", "");
    // Names past the fourth are ignored, as stepQuarter counts only to kPlatformCount.
    if (platformNames.size() < kPlatformCount)
        logMapFault("relationObses names " + std::to_string(platformNames.size()) + " of its "
            + std::to_string(kPlatformCount) + " platforms; the others never move");
    face.bindOwnLook(getImageNode(), getActionTimeLine());
    // This clock has only its hour hand, which starts at nine.
    if (face.minuteHand())
        face.minuteHand()->setVisible(false);
    if (face.hourHand())
        face.hourHand()->setRotation(kHandStart);
    setTheTouchEnabled(true);
    setCanCol(false);
}

bool ShiZhongInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (phase == Phase::Dial)
        return face.grabDial(this, touch);
    return face.grabHand(face.hourHand(), touch);
}

void ShiZhongInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (phase == Phase::Dial) {
        if (face.turnDial(touch)) {
            phase = Phase::Hand;
            biaoZhiZhenChuXian();
        }
        // The move that finishes the dial ends here, so it cannot also drag the hand just
        // uncovered.
        return;
    }
    const std::optional<float> step = face.dragHand(face.hourHand(), touch, ClockFace::Direction::Clockwise);
    if (!step)
        return;
    // Brings the angle back into the range the quarter table uses: a hand left at 365 goes on from
    // 5, which lies in the first quarter again.
    float current = face.hourHand()->getRotation();
    if (current >= 360)
        current -= 360;
    setTheFenZhenRotation(current + *step);
}

void ShiZhongInLevel12ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (phase == Phase::Hand)
        face.setTouching(false);
    unscheduleUpdate();
}

void ShiZhongInLevel12ObsControl::update(float /*dt*/)
{
    face.showDial();
}

void ShiZhongInLevel12ObsControl::biaoZhiZhenChuXian()
{
    face.reveal({face.hourHand()});
}

namespace {

// A quarter of the face the hand enters, with the quarter the clock must be waiting in for it to count.
struct QuarterStep {
    float from;
    float below;
    int before;
    int after;
    int platform;
};
// The rows form a ring, 12 to 3 to 6 to 9 and back to 12, so quarters count only in that order.
// With the clock waiting at 12, a hand at 100 matches no row, because that row wants 3. From its
// start at -90 the hand matches nothing until it reaches 0, which raises the platform at index 1.
constexpr QuarterStep kQuarterSteps[] = {
    {0, 90, 12, 3, 1},
    {90, 180, 3, 6, 0},
    {180, 270, 6, 9, 2},
    {270, 360, 9, 12, 3},
};

} // namespace

void ShiZhongInLevel12ObsControl::setTheFenZhenRotation(float rotation)
{
    engine::Node* hand = face.hourHand();
    if (!hand)
        return;
    hand->setRotation(rotation);
    if (phase != Phase::Hand)
        return;
    for (const QuarterStep& step : kQuarterSteps) {
        if (rotation < step.from || rotation >= step.below || quarter != step.before)
            continue;
        // Moving on first makes the quarter count once: further drags inside it no longer match
        // its row. The hand is then set back to the quarter's start, so one that entered at 97
        // stands at 90.
        quarter = step.after;
        hand->setRotation(step.from);
        stepQuarter(step.platform);
        return;
    }
}

void ShiZhongInLevel12ObsControl::stepQuarter(int chosen)
{
    for (int index = 0; index < kPlatformCount; ++index) {
        // A name the list lacks was reported as it loaded; that platform never moves.
        if (index >= static_cast<int>(platformNames.size()))
            continue;
        auto* platform = findSolid<ShiZhongSiLuDiInLevel12ObsControl>(platformNames[index]);
        // A platform she stands on keeps its raised flag too, so one left up can still sink at a
        // later step that finds it free.
        if (!platform || platform->getDownCol())
            continue;
        // The flag keeps a platform already up from being sent up again.
        if (index == chosen && !raised[index]) {
            face.setTouching(false);
            raised[index] = true;
            platform->moveUpAct();
            restWhileMoving();
        } else if (index != chosen && raised[index]) {
            raised[index] = false;
            platform->movedownAct();
            restWhileMoving();
        }
    }
}

// Each move rests the clock and shakes the scene on its own; the first to end gives both back.
void ShiZhongInLevel12ObsControl::restWhileMoving()
{
    setTheTouchEnabled(false);
    stage().startShaking(false);
    callAfter(this, kMoveRestSeconds, [this] {
        setTheTouchEnabled(true);
        stage().stopShaking();
    });
}
