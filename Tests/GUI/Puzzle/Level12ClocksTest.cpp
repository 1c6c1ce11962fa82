// The clocks of game level 12 on a small map of their own: the lift clock and its four platforms, the whale
// clock and the whale, the clock-and-chick puzzle, the frog's clock with its hourglass, and the clock-face
// platform they send off.

#include "MechanismStageSupport.h"

#include "Actions/Actions.h"
#include "FingerCircles.h"
#include "GUI/Puzzle/Mechanisms/Pop.h"
#include "GUI/Puzzle/PuzzleObses12/ClockAndChickInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/ClockPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/FrogClockInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/LiftClockInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/WhaleClockInLevel12.h"
#include "Input/Touch.h"
#include "Shots.h"
#include "Ui/TimelineAction.h"

#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

// The fixture gathers the gestures the tests share: each test places only the mechanisms it needs,
// turns angles and positions into presses, small moves and lifts of one finger, and then steps
// time to see the result. The base class supplies the stage, the recording runner and the placing
// of mechanisms by name.
class Level12ClocksTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level12clocks";
    static constexpr int kLevel = 12;
    static constexpr int kFinger = 1;

    Level12ClocksTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // Works in the node's own space first, so a node of 100 by 40 gives the point {50, 20}, and
    // only then converts to world space. Parents, scale and rotation are thus taken into account,
    // and the result can be handed straight to a touch.
    static Vec2 centreOf(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    template <class Condition> bool waitFor(Condition condition, float seconds)
    {
        // Sixty steps make a second, so 1.5 seconds allow at most 90 steps. The condition is
        // tested before the first step, and a state that already holds costs no time.
        for (int frame = 0; frame < seconds * 60 && !condition(); ++frame)
            play.step();
        // Asked once more so that a condition met by the very last step still counts. A condition
        // is therefore evaluated again after it has come true, and must not change anything
        // itself.
        return condition();
    }

    // A finger round `centre` from one angle to another (degrees, counter-clockwise positive), a few degrees
    // a step, lifted at the end unless told to stay.
    void circle(Vec2 centre, float radius, double from, double to, bool release = true)
    {
        constexpr double kStep = 5;
        press(kFinger, circles::around(centre, radius, from));
        // Rounded up so that no step exceeds 5 degrees: 0 to 35 makes 7 steps of 5, and 175 to 183
        // makes 2 steps of 4. Small steps matter because a hand loses a finger that jumps too far
        // from it.
        const int steps = static_cast<int>(std::ceil(std::abs(to - from) / kStep));
        // Each angle is worked out from the start and not added to the one before, so rounding
        // does not pile up and the last move lands on the end angle itself.
        for (int i = 1; i <= steps; ++i)
            moveFinger(kFinger, circles::around(centre, radius, from + (to - from) * i / steps));
        if (release)
            lift(kFinger, circles::around(centre, radius, to));
    }
    // A finger pressed at `from` and moved in small steps to `to`.
    void slide(Vec2 from, Vec2 to, bool release = true)
    {
        constexpr float kStep = 6;
        press(kFinger, from);
        const Vec2 way = to - from;
        // At least one move is sent even when both ends coincide. A way of 20 units gives 4 moves
        // of 5 units.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / kStep)));
        for (int i = 1; i <= steps; ++i)
            moveFinger(kFinger, from + way * (static_cast<float>(i) / steps));
        if (release)
            lift(kFinger, to);
    }

    // The dial turned back far enough to open the clock centred there.
    void openDial(Vec2 centre) { circle(centre, 60, 0, 35); }
    // The hand (pointing where the hand's rotation says) dragged round by the finger to another rotation.
    void turnHand(Vec2 centre, float radius, float fromRotation, float toRotation, bool release = true)
    {
        // A node's rotation runs clockwise from straight up, a finger angle counter-clockwise from
        // the right, hence 90 minus the rotation. A hand at -90 points left and is gripped at 180
        // degrees; turning it from 0 to -370 takes the finger from 90 to 460.
        circle(centre, radius, 90 - fromRotation, 90 - toRotation, release);
    }
};

// The lift clocks and the whale clocks used here share this centre, so a test places only one of
// them. The chick puzzle and the frog have centres of their own.
constexpr Vec2 kClockCentre{210, 240};

// The turns add up on one dial: about 20 degrees, then 8, then 15. That is some 43 in all, yet the
// picture must end at exactly -30, which shows that the dial is stopped at its limit and not
// merely checked for having passed it.
TEST_F(Level12ClocksTest, TheDialTurnsOnlyBackAndOpensTheClockAtExactlyMinusThirty)
{
    auto* clock = place<ShiZhongJingYuInLevel12ObsControl>("whaleClock");
    place<JingYuLuDiInLevel12ObsControl>("whale");
    const ClockFace& face = clock->getFace();
    EXPECT_EQ(face.frame()->getOpacity(), 0);
    EXPECT_EQ(face.mark12()->getOpacity(), 0) << "the marks are transparent on this clock";

    circle(kClockCentre, 60, 40, 0);
    EXPECT_FLOAT_EQ(face.dialPicture()->getRotation(), 0) << "a clockwise turn leaves the dial";
    // The dial measures each move from the finger to where its movement would carry it next, so it turns a
    // little less than the finger does.
    circle(kClockCentre, 60, 0, 20);
    EXPECT_NEAR(face.dialPicture()->getRotation(), -20, 0.5) << "the picture follows in the frame's update";
    EXPECT_EQ(clock->getPhase(), ShiZhongJingYuInLevel12ObsControl::Phase::Dial);

    // A turn that crosses the angle's jump from +180 to -180 does not make the dial leap round.
    circle(kClockCentre, 60, 175, 183);
    EXPECT_GT(face.dialPicture()->getRotation(), -30);
    EXPECT_LT(face.dialPicture()->getRotation(), -19);
    EXPECT_EQ(clock->getPhase(), ShiZhongJingYuInLevel12ObsControl::Phase::Dial);

    circle(kClockCentre, 60, 0, 15);
    EXPECT_FLOAT_EQ(face.dialPicture()->getRotation(), -30);
    EXPECT_EQ(clock->getPhase(), ShiZhongJingYuInLevel12ObsControl::Phase::MinuteHand);
    EXPECT_FLOAT_EQ(face.dialTarget(), ClockFace::kDialOpen);
    // A quarter of a second into the fade the opacity should be near 128 of 255. The next wait
    // brings the total to 0.55 s, just past the end.
    wait(0.25f);
    EXPECT_GT(face.frame()->getOpacity(), 100);
    EXPECT_LT(face.frame()->getOpacity(), 160) << "half way through its half-second fade";
    wait(0.3f);
    EXPECT_EQ(face.frame()->getOpacity(), 255);
    EXPECT_EQ(face.minuteHand()->getOpacity(), 255);
}

TEST_F(Level12ClocksTest, AHandTakesOnlyAFingerOnItAndAwayFromItsPivot)
{
    auto* clock = place<ShiZhongJingYuInLevel12ObsControl>("whaleClock");
    place<JingYuLuDiInLevel12ObsControl>("whale");
    openDial(kClockCentre);
    engine::Node* minute = clock->getFace().minuteHand();
    struct Grip {
        const char* where;
        float radius;
        bool turns;
    };
    const Grip grips[] = {
        {"on the hand", 50, true},
        {"nearer than 10 to the pivot", 6, false},
        {"beyond the hand's tip", 90, false},
    };
    for (const Grip& grip : grips) {
        // Read afresh for each row, because the first row really turns the hand. The next grip
        // must start in line with where the hand now points, so that only the radius decides
        // whether it holds.
        const float before = minute->getRotation();
        turnHand(kClockCentre, grip.radius, before, before - 20);
        // The hand is asked for 20 degrees and has to make more than 10, which leaves room for the
        // dial's slightly smaller degrees and still tells a turn from none.
        EXPECT_EQ(minute->getRotation() < before - 10, grip.turns) << grip.where;
    }
    // A finger that slides off the hand loses it until a new touch.
    const float before = minute->getRotation();
    press(kFinger, circles::around(kClockCentre, 50, 90 - before));
    moveFinger(kFinger, circles::around(kClockCentre, 50, 90 - before + 40));
    // The last 5 degrees are a step the hand would follow if it were still held, and in the
    // direction it accepts in this phase. That it stays put shows the grip was lost with the jump.
    moveFinger(kFinger, circles::around(kClockCentre, 50, 90 - before + 45));
    lift(kFinger, circles::around(kClockCentre, 50, 90 - before + 45));
    EXPECT_FLOAT_EQ(minute->getRotation(), before) << "a jump of 40 degrees leaves the hand behind";
}

TEST_F(Level12ClocksTest, AHandStepOfMoreThanHalfATurnIsTakenTheShortWay)
{
    auto* face = place<ShiZhongJingYuInLevel12ObsControl>("whaleClock");
    place<JingYuLuDiInLevel12ObsControl>("whale");
    // The pivot node is the space in which handStep measures both finger positions, so the angles
    // in the table are angles about the hand's own centre.
    engine::Node* space = face->getFace().handPivot();
    struct Move {
        double from;
        double to;
        float step;
    };
    // Finger angles about the pivot; a clockwise finger turns the hand forward. Across the jump from +180 to
    // -180 the step is brought back by 360 of the clock's own degrees, which are a little smaller than real ones.
    constexpr float k = circles::kDialDegreesPerDegree;
    // From 170 to -170 the finger really goes on 20 degrees counter-clockwise, but the bare
    // difference is 340. Taking off 360 leaves about -20, a small step back, where without it the
    // hand would spin almost once round forward.
    const Move moves[] = {
        {100, 80, 20 * k},
        {80, 100, -20 * k},
        {170, -170, 340 * k - 360},
        {-170, 170, 360 - 340 * k},
    };
    for (const Move& move : moves) {
        engine::Touch touch(kFinger, circles::around(kClockCentre, 50, move.from));
        touch.moveTo(circles::around(kClockCentre, 50, move.to));
        EXPECT_NEAR(ClockFace::handStep(&touch, space, ClockFace::Direction::Both), move.step, 0.05)
            << move.from << " to " << move.to;
        const bool forward = move.step > 0;
        // A direction that forbids the step yields exactly 0, not a step of the opposite sign.
        // Each move is therefore allowed by one of the two single directions and swallowed by the
        // other.
        EXPECT_EQ(ClockFace::handStep(&touch, space, ClockFace::Direction::Clockwise) == 0, !forward);
        EXPECT_EQ(ClockFace::handStep(&touch, space, ClockFace::Direction::CounterClockwise) == 0, forward);
    }
}

// The hand is turned on to the start of each quarter in turn; each row says which platforms stand high then.
TEST_F(Level12ClocksTest, EachQuarterOfTheLiftClockRaisesOnePlatformAndSinksTheOneBefore)
{
    auto* clock = place<ShiZhongInLevel12ObsControl>("liftClock");
    std::vector<ShiZhongSiLuDiInLevel12ObsControl*> lifts;
    for (const char* name : {"lift0", "lift1", "lift2", "lift3"})
        lifts.push_back(place<ShiZhongSiLuDiInLevel12ObsControl>(name));
    engine::Node* hand = clock->getFace().hourHand();
    EXPECT_FLOAT_EQ(hand->getRotation(), -90);
    EXPECT_FALSE(clock->getFace().minuteHand()->isVisible());

    turnHand(kClockCentre, 40, -90, -60);
    EXPECT_FLOAT_EQ(hand->getRotation(), -90) << "no hand before the dial is done";
    openDial(kClockCentre);
    // The refused turn comes after the dial is open, so it is the direction and not the phase that
    // holds the hand at -90.
    turnHand(kClockCentre, 40, -90, -120);
    EXPECT_FLOAT_EQ(hand->getRotation(), -90) << "it turns only clockwise";

    struct Quarter {
        float handTo;
        int quarter;
        float snapped;
        int raised;
    };
    // Each target lies 5 degrees past its quarter, so the finger carries the hand over the mark
    // despite the small lag, and the hand must then snap back onto it. The raised platform does
    // not follow the order of the names: quarter 3 raises lift 1, quarter 6 lift 0. The last row
    // goes once round: 365 passes 360, and the hand must read 0 again.
    const Quarter quarters[] = {{5, 3, 0, 1}, {95, 6, 90, 0}, {185, 9, 180, 2}, {275, 12, 270, 3}, {365, 3, 0, 1}};
    for (const Quarter& step : quarters) {
        float from = hand->getRotation();
        if (from >= 360)
            from -= 360;
        turnHand(kClockCentre, 40, from, step.handTo);
        EXPECT_EQ(clock->getQuarter(), step.quarter);
        EXPECT_FLOAT_EQ(hand->getRotation(), step.snapped);
        EXPECT_TRUE(runner->getIsShaking());
        EXPECT_FALSE(clock->isTouchEnabled()) << "the clock rests while a platform moves";
        // The clock refuses touches for this long after a move, so the next quarter can be turned
        // only after the wait. The same wait must also see the shaking end and the platforms reach
        // their places.
        wait(ShiZhongInLevel12ObsControl::kMoveRestSeconds);
        shots::save(play, "level12-liftclock-" + std::to_string(step.quarter));
        EXPECT_TRUE(clock->isTouchEnabled());
        EXPECT_FALSE(runner->getIsShaking());
        for (int index = 0; index < 4; ++index) {
            // All four are checked at every quarter, which catches a platform that failed to sink
            // as well as one that rose out of turn.
            EXPECT_EQ(clock->isRaised(index), index == step.raised) << "quarter " << step.quarter << " lift " << index;
            const Vec2 place = index == step.raised ? lifts[index]->highPosition() : lifts[index]->lowPosition();
            EXPECT_TRUE(controltest::near(lifts[index]->getPosition(), place)) << "lift " << index;
        }
    }
}

TEST_F(Level12ClocksTest, ALiftCarryingHerNeitherRisesNorSinks)
{
    auto* clock = place<ShiZhongInLevel12ObsControl>("liftClock");
    std::vector<ShiZhongSiLuDiInLevel12ObsControl*> lifts;
    for (const char* name : {"lift0", "lift1", "lift2", "lift3"})
        lifts.push_back(place<ShiZhongSiLuDiInLevel12ObsControl>(name));
    PuzzleRole* role = heroine();
    // She is set 5 above the platform's top and asks to move to 2 below it, so her step crosses
    // the top edge and counts as a landing. The platform's last position is recorded as its
    // present one first, so only she moves during the check.
    const auto standOn = [&](ShiZhongSiLuDiInLevel12ObsControl* lift) {
        const Vec2 top = lift->getPosition() + Vec2{0, lift->getCollisionSize().height};
        role->setPosition(top + Vec2{0, 5});
        lift->recardLastPos(lift->getPosition());
        EXPECT_EQ(lift->colWithRole(role, top - Vec2{0, 2}).colType, COLLISION_TOP);
        EXPECT_TRUE(lift->getDownCol());
    };
    openDial(kClockCentre);

    // First the platform that is due to rise: quarter 3 would raise lift 1, but she stands on it.
    standOn(lifts[1]);
    turnHand(kClockCentre, 40, -90, 5);
    EXPECT_EQ(clock->getQuarter(), 3) << "the quarter still advances";
    EXPECT_FALSE(clock->isRaised(1));
    EXPECT_TRUE(clock->isTouchEnabled()) << "nothing moved, so nothing rests";
    wait(0.5f);
    EXPECT_EQ(lifts[1]->getPosition(), lifts[1]->lowPosition());
    // The contact lasts until the platform is told that she no longer touches it; without this
    // call lift 1 would still count as carrying her.
    lifts[1]->notCollisionWithRoleCall(0);
    EXPECT_FALSE(lifts[1]->getDownCol());

    turnHand(kClockCentre, 40, 0, 95);
    wait(ShiZhongInLevel12ObsControl::kMoveRestSeconds);
    EXPECT_TRUE(clock->isRaised(0));
    // Now the platform that is due to sink: lift 0 went up at quarter 6 and should go down at
    // quarter 9, when lift 2 rises. It keeps its raised state as well as its place, so the clock's
    // record still matches what stands on the map.
    standOn(lifts[0]);
    turnHand(kClockCentre, 40, 90, 185);
    wait(ShiZhongInLevel12ObsControl::kMoveRestSeconds);
    EXPECT_TRUE(clock->isRaised(0)) << "two lifts high at once";
    EXPECT_TRUE(clock->isRaised(2));
    EXPECT_EQ(lifts[0]->getPosition(), lifts[0]->highPosition());
}

// Landing is what standOn checks in the test before. Here she moves upwards, from 20 to 40, and
// the platform must return her wanted position unchanged and must not take her for a passenger.
TEST_F(Level12ClocksTest, ALiftLandsHerFromAboveAndLetsHerPassFromBelow)
{
    auto* lift = place<ShiZhongSiLuDiInLevel12ObsControl>("lift0");
    PuzzleRole* role = heroine();
    lift->recardLastPos(lift->getPosition());
    role->setPosition({480, 20});
    const ColStruct below = lift->colWithRole(role, {480, 40});
    EXPECT_EQ(below.colType, COLLISION_NONE);
    EXPECT_EQ(below.rolePos, Vec2(480, 40));
    EXPECT_FALSE(lift->getDownCol());
}

TEST_F(Level12ClocksTest, AClockWithFewerThanFourPlatformsReportsItAndSkipsTheMissing)
{
    play.expectLog("shortClock");
    auto* clock = place<ShiZhongInLevel12ObsControl>("shortClock");
    auto* lift0 = place<ShiZhongSiLuDiInLevel12ObsControl>("lift0");
    auto* lift1 = place<ShiZhongSiLuDiInLevel12ObsControl>("lift1");
    openDial(kClockCentre);
    // The three quarters call for lifts 1, 0 and 2 in turn. Lift 1 rises and sinks again, lift 0
    // does the same, and the call for the missing third one raises nothing, so both placed lifts
    // end low while the quarter still reaches 9.
    for (float to : {5.0f, 95.0f, 185.0f}) {
        float from = clock->getFace().hourHand()->getRotation();
        turnHand(kClockCentre, 40, from, to);
        wait(ShiZhongInLevel12ObsControl::kMoveRestSeconds);
    }
    EXPECT_EQ(clock->getQuarter(), 9);
    EXPECT_FALSE(clock->isRaised(0));
    EXPECT_FALSE(clock->isRaised(1));
    EXPECT_FALSE(clock->isRaised(2)) << "the third platform has no name";
    EXPECT_EQ(lift0->getPosition(), lift0->lowPosition());
    EXPECT_EQ(lift1->getPosition(), lift1->lowPosition());
}

TEST_F(Level12ClocksTest, ALiftWithoutSpeedsIsReportedAndMovesInNoTime)
{
    play.expectLog("stillLift");
    auto* lift = place<ShiZhongSiLuDiInLevel12ObsControl>("stillLift");
    lift->moveUpAct();
    // Only the start delay has to pass; the extra 0.05 s is three steps of margin. The platform
    // must still arrive at its exact end position when no travel time can be worked out.
    wait(ShiZhongSiLuDiInLevel12ObsControl::kStartDelay + 0.05f);
    EXPECT_EQ(lift->getPosition(), lift->highPosition());
    lift->movedownAct();
    wait(ShiZhongSiLuDiInLevel12ObsControl::kStartDelay + 0.05f);
    EXPECT_EQ(lift->getPosition(), lift->lowPosition());
    EXPECT_FALSE(play.logged("not a finite number")) << "no move is given a time that is not a number";
}

TEST_F(Level12ClocksTest, TheWhaleClockCallsTheBirdWhoseEggStopsTheSpoutAndSendsTheWhaleOff)
{
    auto* clock = place<ShiZhongJingYuInLevel12ObsControl>("whaleClock");
    auto* whale = place<JingYuLuDiInLevel12ObsControl>("whale");
    const Vec2 start = whale->getPosition();
    wait(0.7f);
    EXPECT_NEAR(whale->getPositionY(), start.y - 5, 0.01) << "it bobs down 5 in 0.7 s";
    wait(0.7f);
    EXPECT_NEAR(whale->getPositionY(), start.y, 0.01) << "and back up";

    tapAt(kFinger, centreOf(whale->getBirdBody()));
    EXPECT_TRUE(whale->isIn<JingYuLuDiInLevel12ObsControl::Bird>()) << "no bird before the clock";
    // Until the clock is done the bird waits 568 to the right of and 320 above its home, which is
    // why the tap before has no effect on the whale's state.
    EXPECT_TRUE(controltest::near(whale->getBird()->getPosition(), whale->getBirdHome() + Vec2{568, 320}));

    openDial(kClockCentre);
    turnHand(kClockCentre, 50, 0, -370);
    EXPECT_EQ(clock->getPhase(), ShiZhongJingYuInLevel12ObsControl::Phase::Done);
    EXPECT_FLOAT_EQ(clock->getFace().minuteHand()->getRotation(), -360);
    // The minute hand is held at -360, but the hour hand takes a twelfth of the turn before that
    // limit is applied. Multiplying by 12 recovers the requested turn, a little beyond -360. The
    // chick puzzle and the frog's clock differ: their hour hands end at exactly -30.
    const float asked = clock->getFace().hourHand()->getRotation() * 12;
    EXPECT_LT(asked, -360) << "the hour hand shows the requested turn";
    EXPECT_FALSE(clock->isTouchEnabled());

    // The whale starts to take touches once the bird has come in, so this wait must precede the
    // tap on the bird.
    ASSERT_TRUE(waitFor([&] { return whale->isTouchEnabled(); }, 1.5f));
    EXPECT_TRUE(controltest::near(whale->getBird()->getPosition(), whale->getBirdHome()));
    shots::save(play, "level12-whale-bird");
    tapAt(kFinger, centreOf(whale->getBirdBody()));
    ASSERT_TRUE(waitFor([&] { return whale->isIn<JingYuLuDiInLevel12ObsControl::Egg>(); }, 1));
    EXPECT_TRUE(whale->getEgg()->isVisible());
    shots::save(play, "level12-whale-egg");

    // Let go short of the place: the egg glides back, and no touch is taken until it is home.
    const Vec2 eggHome = whale->getEgg()->getPosition();
    slide(centreOf(whale->getEgg()), centreOf(whale->getEgg()) + Vec2{20, 0});
    EXPECT_FALSE(whale->isTouchEnabled());
    wait(0.15f);
    EXPECT_EQ(whale->getEgg()->getPosition(), eggHome);
    EXPECT_FALSE(whale->isTouchEnabled()) << "home, the egg rests a moment before a touch is taken";
    wait(0.1f);
    EXPECT_TRUE(whale->isTouchEnabled());

    // The finger stays down, which shows that the egg is accepted during the drag, as soon as it
    // reaches the place, and not on release. The finger is lifted separately further on.
    slide(centreOf(whale->getEgg()), centreOf(whale->getEggTarget()), false);
    EXPECT_TRUE(whale->isIn<JingYuLuDiInLevel12ObsControl::Done>());
    EXPECT_FALSE(whale->getEgg()->isVisible());
    EXPECT_TRUE(whale->getSpoutWater()->isVisible());
    lift(kFinger, centreOf(whale->getEggTarget()));
    // The ending runs in order: the spray goes out, the hint has shrunk to nothing, the scene
    // begins to shake as the whale sets off, and the shaking stops on arrival. Each wait has its
    // own limit, so a stage that hangs fails at its own line.
    ASSERT_TRUE(waitFor([&] { return !whale->getSpray()->isVisible(); }, 2));
    EXPECT_FLOAT_EQ(whale->getHint()->getScale(), 0);
    ASSERT_TRUE(waitFor([&] { return runner->getIsShaking(); }, 0.2f));
    EXPECT_EQ(whale->getJourney(), ShakingJourneyObsControl::State::Travelling);
    ASSERT_TRUE(waitFor([&] { return whale->getJourney() == ShakingJourneyObsControl::State::Arrived; }, 2));
    EXPECT_FALSE(runner->getIsShaking());
}

// Nothing answers at the end of the turn, yet the clock must still reach its last phase after
// reporting the missing partner.
TEST_F(Level12ClocksTest, AClockWhosePartnerIsMissingReportsItAndGoesOn)
{
    play.expectLog("lostWhaleClock");
    auto* clock = place<ShiZhongJingYuInLevel12ObsControl>("lostWhaleClock");
    openDial(kClockCentre);
    turnHand(kClockCentre, 50, 0, -370);
    EXPECT_EQ(clock->getPhase(), ShiZhongJingYuInLevel12ObsControl::Phase::Done);
}

TEST_F(Level12ClocksTest, TheClockFacePlatformShakesTheSceneOnlyWhileItTravels)
{
    auto* ride = place<ZhongBiaoLuDiInLevel12ObsControl>("clockRide");
    wait(0.5f);
    EXPECT_EQ(ride->getPosition(), Vec2(1100, 300)) << "still until it is sent";
    ride->MyStartMove();
    EXPECT_TRUE(runner->getIsShaking());
    wait(0.25f);
    EXPECT_GT(ride->getPositionY(), 300);
    // Sent again in mid-travel, the platform must still arrive at 500 and the shaking must still
    // end within the second.
    ride->MyStartMove();
    ASSERT_TRUE(waitFor([&] { return !runner->getIsShaking(); }, 1));
    EXPECT_EQ(ride->getPosition(), Vec2(1100, 500));
    EXPECT_EQ(ride->getJourney(), ShakingJourneyObsControl::State::Arrived);
}

TEST_F(Level12ClocksTest, APlatformWhosePathNeverEndsIsReportedAndShakesNothing)
{
    play.expectLog("loopingRide");
    auto* ride = place<ZhongBiaoLuDiInLevel12ObsControl>("loopingRide");
    ride->MyStartMove();
    // The path is refused as a whole, so the shaking, which would otherwise have no arrival to end
    // it, is not started at all.
    EXPECT_FALSE(runner->getIsShaking());
}

TEST_F(Level12ClocksTest, TheChickPuzzleRunsFromTheDialToTheLever)
{
    auto* puzzle = place<ShiZhongJiGuanInLevel12ObsControl>("chickClock");
    auto* ride = place<ZhongBiaoLuDiInLevel12ObsControl>("clockRide");
    using Phase = ShiZhongJiGuanInLevel12ObsControl::Phase;
    constexpr Vec2 kCentre{430, 240};
    const ClockFace& face = puzzle->getFace();
    EXPECT_FALSE(face.mark12()->isVisible()) << "the marks are hidden on this clock";
    EXPECT_EQ(puzzle->getTable()->getOpacity(), 0);
    shots::save(play, "level12-chick-start");

    openDial(kCentre);
    ASSERT_EQ(puzzle->getPhase(), Phase::MinuteBack);
    turnHand(kCentre, 50, 0, 30);
    EXPECT_FLOAT_EQ(face.minuteHand()->getRotation(), 0) << "not forward while it goes back";
    turnHand(kCentre, 50, 0, -90, false);
    // With the hand at -90 this is 270 * 127 / 180, or 190 in whole numbers. The allowance of 2
    // covers almost 3 degrees of the hand, which trails the finger slightly.
    EXPECT_NEAR(puzzle->getStartGroup()->getOpacity(), (360 - 90) * 127 / 180, 2);
    // Starts from the rotation actually reached, since the hand stands a little behind -90 and the
    // finger must press on it. By -270 the first picture is gone altogether, while the table has
    // reached the 190 the picture had at -90.
    turnHand(kCentre, 50, face.minuteHand()->getRotation(), -270);
    EXPECT_EQ(puzzle->getStartGroup()->getOpacity(), 0);
    EXPECT_NEAR(puzzle->getTable()->getOpacity(), 270 * 127 / 180, 2);
    turnHand(kCentre, 50, face.minuteHand()->getRotation(), -370);
    ASSERT_EQ(puzzle->getPhase(), Phase::TapChick);
    EXPECT_FLOAT_EQ(face.minuteHand()->getRotation(), -360);
    EXPECT_FLOAT_EQ(face.hourHand()->getRotation(), -30);

    // Taken through the parent, the point does not depend on the chick's own scale, which changes
    // while it pops up. The same point therefore serves for both taps.
    const Vec2 chickPlace = puzzle->getChick()->getParent()->convertToWorldSpace(puzzle->getChick()->getPosition());
    tapAt(kFinger, chickPlace);
    EXPECT_FALSE(puzzle->isTouchEnabled()) << "it pops up";
    wait(0.25f);
    EXPECT_GT(puzzle->getChick()->getScale(), 0.5f);
    ASSERT_TRUE(waitFor([&] { return puzzle->getPhase() == Phase::TapChickAgain; }, 1));
    shots::save(play, "level12-chick-table");
    EXPECT_FLOAT_EQ(puzzle->getChick()->getScale(), 1);
    tapAt(kFinger, chickPlace);
    ASSERT_TRUE(waitFor([&] { return puzzle->getPhase() == Phase::MinuteForward; }, 1));
    const Vec2 nest = puzzle->getNestPosition();
    EXPECT_TRUE(controltest::near(
        puzzle->getChick()->getPosition(), {nest.x, nest.y + 0.6f * puzzle->getChick()->getContentSize().height}));

    turnHand(kCentre, 50, -360, -380);
    EXPECT_FLOAT_EQ(face.minuteHand()->getRotation(), -360) << "not back while it goes forward";
    // The hand stands at -360 and is asked for 370 degrees forward. It must stop at 0, and
    // reaching 0 is what moves the puzzle on to the egg.
    turnHand(kCentre, 50, -360, 10);
    ASSERT_EQ(puzzle->getPhase(), Phase::Egg);
    EXPECT_FLOAT_EQ(face.minuteHand()->getRotation(), 0);
    EXPECT_FALSE(puzzle->getChick()->isVisible());
    ASSERT_TRUE(waitFor([&] { return puzzle->getEgg()->isVisible(); }, 2)) << "the grown chick leaves an egg";
    wait(0.3f);

    // Dropped 15 short of the rune, the egg glides back; then it is brought within the rune's box.
    const Vec2 rune = centreOf(puzzle->getRune());
    slide(centreOf(puzzle->getEgg()), rune + Vec2{-15, 0});
    EXPECT_EQ(puzzle->getPhase(), Phase::Egg);
    wait(0.3f);
    EXPECT_EQ(puzzle->getEgg()->getPosition(), puzzle->getEggStart());
    // Eight units short is near enough where fifteen was not, so the edge of the rune's box lies
    // between the two on this side.
    slide(centreOf(puzzle->getEgg()), rune + Vec2{-8, 0});
    ASSERT_EQ(puzzle->getPhase(), Phase::Lever);
    EXPECT_FALSE(puzzle->getEgg()->isVisible());
    wait(0.6f);
    EXPECT_EQ(puzzle->getRune()->getOpacity(), 255);
    shots::save(play, "level12-chick-lever");

    engine::Node* lever = puzzle->getLever();
    // The knob is a fixed point in the lever's own space. It has to be converted again after the
    // first drag, because the lever has turned and the old world point no longer lies on it.
    const Vec2 knob = lever->convertToWorldSpace({14, 70});
    slide(knob, knob + Vec2{-30, 0});
    EXPECT_LT(lever->getRotation(), 0) << "it turns both ways";
    EXPECT_EQ(puzzle->getPhase(), Phase::Lever);
    const Vec2 again = lever->convertToWorldSpace({14, 70});
    // To the left the lever turns without finishing the puzzle; only this drag to the right ends
    // it and sends the platform, while the finger is still down.
    slide(again, again + Vec2{90, 0}, false);
    ASSERT_EQ(puzzle->getPhase(), Phase::Done);
    EXPECT_GT(lever->getRotation(), 20);
    EXPECT_FALSE(puzzle->isTouchEnabled());
    EXPECT_EQ(ride->getJourney(), ShakingJourneyObsControl::State::Travelling);
    EXPECT_TRUE(runner->getIsShaking());
}

TEST_F(Level12ClocksTest, TheFrogWaitsForTheHourglassThenLeadsFromTheBallToTheRopes)
{
    auto* frog = place<QingWaInLevel12ObsControl>("frog");
    auto* glass = place<QingWaShaLouInLevel12ObsControl>("hourglass");
    auto* ride = place<ZhongBiaoLuDiInLevel12ObsControl>("clockRide");
    using Step = QingWaInLevel12ObsControl::Step;
    constexpr Vec2 kCentre{540, 390};
    const Vec2 glassAt = centreOf(glass);
    shots::save(play, "level12-frog-start");

    tapAt(kFinger, centreOf(frog->getBall()));
    EXPECT_EQ(frog->getStep(), Step::BallWithFrog) << "no touch before time stops";
    // The hourglass works as a switch for the frog: stopped, it lets the frog take touches;
    // running, it shuts them off. After the third tap time stands still again, which the ball
    // needs.
    tapAt(kFinger, glassAt);
    EXPECT_FALSE(glass->isRunning());
    EXPECT_TRUE(frog->isTouchEnabled());
    tapAt(kFinger, glassAt);
    EXPECT_TRUE(glass->isRunning()) << "a second tap lets time run again";
    EXPECT_FALSE(frog->isTouchEnabled());
    tapAt(kFinger, glassAt);

    tapAt(kFinger, centreOf(frog->getBall()));
    ASSERT_EQ(frog->getStep(), Step::Dial);
    // From here on the hourglass can no longer be set running, so the player cannot lock the
    // frog's puzzle half way through.
    tapAt(kFinger, glassAt);
    EXPECT_FALSE(glass->isTouchEnabled()) << "once the ball rolls, the hourglass switches itself off";
    EXPECT_FALSE(glass->isRunning());
    ASSERT_TRUE(waitFor([&] { return frog->isTouchEnabled(); }, 1));
    EXPECT_EQ(frog->getBall()->getPosition(), frog->getBallRest());

    openDial(kCentre);
    ASSERT_EQ(frog->getStep(), Step::MinuteHand);
    turnHand(kCentre, 50, 0, -90, false);
    // The lights hand over as the hand goes back: at -90 light 2 stands at 190, and at -270 it is
    // out while light 1 has reached 190. Each new stroke starts from the rotation the hand really
    // has, not from the angle asked for.
    EXPECT_NEAR(frog->getLight(2)->getOpacity(), 270 * 127 / 180, 2);
    turnHand(kCentre, 50, frog->getFace().minuteHand()->getRotation(), -270, false);
    EXPECT_EQ(frog->getLight(2)->getOpacity(), 0);
    EXPECT_NEAR(frog->getLight(1)->getOpacity(), 270 * 127 / 180, 2);
    turnHand(kCentre, 50, frog->getFace().minuteHand()->getRotation(), -370);
    ASSERT_EQ(frog->getStep(), Step::BallToSocket);
    EXPECT_FLOAT_EQ(frog->getFace().minuteHand()->getRotation(), -360);
    EXPECT_FLOAT_EQ(frog->getFace().hourHand()->getRotation(), -30);

    // Short of the socket the ball rolls back to its resting place.
    slide(centreOf(frog->getBall()), centreOf(frog->getBall()) + Vec2{30, 0});
    wait(0.2f);
    EXPECT_EQ(frog->getBall()->getPosition(), frog->getBallRest());
    EXPECT_TRUE(frog->isTouchEnabled());
    // The step changes while the ball is still under the finger. The ball itself is then hidden
    // and the glow shown, so the finger is lifted with nothing left to drag.
    slide(centreOf(frog->getBall()), centreOf(frog->getSocketBall()), false);
    ASSERT_EQ(frog->getStep(), Step::Ropes);
    EXPECT_FALSE(frog->getBall()->isVisible());
    EXPECT_TRUE(frog->getGlow()->isVisible());
    lift(kFinger, centreOf(frog->getSocketBall()));
    ASSERT_TRUE(waitFor([&] { return frog->isTouchEnabled(); }, 1)) << "the points have popped up";
    shots::save(play, "level12-frog-points");

    // A rope let go short of its target springs back.
    engine::Node* rope = frog->getRope(1, true);
    const engine::Size ropeSize = rope->getContentSize();
    slide(centreOf(frog->getPoint(1, true)), centreOf(frog->getPoint(1, true)) + Vec2{40, 0});
    EXPECT_EQ(rope->getContentSize(), ropeSize);
    // The head must come back along with the rope; checking the size alone would miss a head left
    // where the finger let go.
    EXPECT_EQ(frog->getRopeHead()->getPosition(), rope->getPosition());
    EXPECT_FALSE(frog->isJoined(0));

    // Pairs joined from either end; the last one sends the platform.
    const bool fromLeft[] = {true, false, true, false};
    for (int pair = 1; pair <= 4; ++pair) {
        const bool left = fromLeft[pair - 1];
        slide(centreOf(frog->getPoint(pair, left)), centreOf(frog->getPoint(pair, !left)));
        // Pairs are counted from 1 for points and ropes but from 0 in isJoined, so pair 4 is asked
        // for as 3.
        EXPECT_TRUE(frog->isJoined(pair - 1)) << "pair " << pair;
        engine::Node* drawn = frog->getRope(pair, left);
        const Vec2 end
            = drawn->convertToWorldSpace({drawn->getContentSize().width, drawn->getContentSize().height / 2});
        // The middle of the rope's far edge, in world space, must lie within 1 unit of the
        // opposite point. This checks length and angle together, whichever end the rope was drawn
        // from.
        EXPECT_TRUE(controltest::near(end, centreOf(frog->getPoint(pair, !left)), 1)) << "pair " << pair;
    }
    EXPECT_EQ(frog->getStep(), Step::Done);
    shots::save(play, "level12-frog-joined");
    EXPECT_FALSE(frog->isTouchEnabled());
    EXPECT_EQ(ride->getJourney(), ShakingJourneyObsControl::State::Travelling);
}

TEST_F(Level12ClocksTest, AnHourglassWithoutItsFrogReportsItAndKeepsRunning)
{
    play.expectLog("lostHourglass");
    auto* glass = place<QingWaShaLouInLevel12ObsControl>("lostHourglass");
    tapAt(kFinger, centreOf(glass));
    EXPECT_TRUE(glass->isRunning());
}

TEST_F(Level12ClocksTest, APopSwellsToItsPeakAndSettlesAtItsOwnSize)
{
    auto* node = engine::Node::create();
    node->setScale(0);
    layer->addChild(node);
    node->runAction(popAction(2.2f));
    // The five values are the scales at the end of each tenth of a second: up to the peak, then
    // past its own size to either side by less each time, and 1 at half a second. The wait after
    // the loop shows that nothing moves it afterwards.
    for (float scale : {2.2f, 0.8f, 1.2f, 0.9f, 1.0f}) {
        wait(0.1f);
        EXPECT_NEAR(node->getScale(), scale, 0.01) << "a tenth of a second a step";
    }
    wait(0.2f);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
}

TEST_F(Level12ClocksTest, APopMayTakeLongerToSwellButNotToSettle)
{
    auto* node = engine::Node::create();
    node->setScale(0);
    layer->addChild(node);
    node->runAction(popAction(2.4f, 0.15f));
    wait(0.1f);
    // At the usual tenth of a second the scale would already be 2.4 here, so a value below 2 shows
    // that the second argument lengthens the swelling. The loop then finds the later steps at
    // their unchanged pace.
    EXPECT_LT(node->getScale(), 2.0f) << "still swelling";
    wait(0.05f);
    EXPECT_NEAR(node->getScale(), 2.4f, 0.01);
    for (float scale : {0.8f, 1.2f, 0.9f, 1.0f}) {
        wait(0.1f);
        EXPECT_NEAR(node->getScale(), scale, 0.01) << "then a tenth of a second a step";
    }
}

} // namespace
