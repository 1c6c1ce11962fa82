// The rope, pulley and gear puzzle, the lamp panel with its lifting stones, the wooden block, the tree trunk
// the spider quiz and the swing of the third level, each on a small map of its own. The stage is an adventure form
// whose runner keeps its two lists and writes down the deaths it is asked for.

#include "FingerCircles.h"
#include "MechanismStageSupport.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/PuzzleObses3/ChiLunInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/LampPanelInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/SpiderQuizInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/StoneLiftTriggerInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/SwingInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/TreeTrunkInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/UpDownStoneInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/WoodBlockInLevel3.h"
#include "Ui/ImageView.h"
#include "Ui/TimelineAction.h"

#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

// A form that writes down each request to switch the controls on or off and passes nothing on to
// its base class. The spider tests compare the whole list, so a missing call, an extra one or a
// wrong order shows up.
class RecordingForm : public PuzzleGameForm {
public:
    void setWinTouchEnabel(bool on) override { inputs.push_back(on); }
    std::vector<bool> inputs;
};

// Shared ground for the tests below: each one places the objects it needs from one small map by
// name and plays them with numbered fingers. The helpers here only move a finger, so the caller
// must press before them and lift after them.
class Level3BMechanismsTest : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, RecordingForm> {
protected:
    static constexpr const char* kMap = "level3b";
    static constexpr int kLevel = 3;

    Level3BMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // A finger drawn in steps of at most 8 from one point to another.
    void drawFinger(int finger, Vec2 from, Vec2 to)
    {
        // Rounding up keeps each move at 8 or less, and the lower bound of 1 still sends one move
        // when both points are the same. From kFirstHead to kPulley the distance is 200, which
        // makes 25 moves, the last exactly on the target.
        const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / 8)));
        for (int i = 1; i <= steps; ++i)
            moveFinger(finger, from + (to - from) * (static_cast<float>(i) / steps));
    }
    // A finger going round a centre from one angle to another (degrees counter-clockwise), in steps of 5.
    void circleFinger(int finger, Vec2 centre, float radius, float fromDegrees, float toDegrees)
    {
        // The sign of the step also decides which way the loop's end test looks. The starting
        // angle is not sent, as the press has been there already. A span that is no multiple of 5
        // stops short: from -90 to -142 the last move is at -140.
        const float step = toDegrees > fromDegrees ? 5.f : -5.f;
        for (float a = fromDegrees + step; step > 0 ? a <= toDegrees : a >= toDegrees; a += step)
            moveFinger(finger, circles::around(centre, radius, a));
    }

    // The angles at which the stone's pivot turns back or rests, over that many frames: where each swing step
    // ends.
    std::vector<float> swingTurns(engine::Node* pivot, int frames)
    {
        // Works on the change of rotation per frame, which stays even within one swing step and
        // jumps where the next begins. Passing through 0 therefore counts as a turn too, since the
        // speed changes there.
        std::vector<float> turns;
        float last = pivot->getRotation();
        float lastStep = 0;
        bool first = true;
        for (int frame = 0; frame < frames; ++frame) {
            play.step();
            const float now = pivot->getRotation();
            const float stepBy = now - last;
            const float turn = std::round(last);
            // The first frame has no earlier change to compare with, so it is left out and the
            // starting angle never enters the list. The angle noted is the one before the jump,
            // rounded to whole degrees, and a repeat of the last entry is dropped.
            if (!first && std::abs(stepBy - lastStep) > 0.01f && (turns.empty() || turns.back() != turn))
                turns.push_back(turn);
            first = false;
            lastStep = stepBy;
            last = now;
        }
        return turns;
    }
};

// The rope puzzle's layout stands with its root at (400, 100).
constexpr Vec2 kFirstHead{200, 100};
constexpr Vec2 kPulley{200, 300};
constexpr Vec2 kSecondHead{200, 200};
constexpr Vec2 kStone{500, 199};
constexpr Vec2 kGear{300, 200};
// The stone hangs 301 below this point, 500 - 301 = 199, which gives kStone its height and the
// pulls on the stone their radius.
constexpr Vec2 kPivot{500, 500};

// Follows the first rope through a missed touch, a drag let go too early and a drag that reaches
// the wheel. One placed rope serves all three, so each part relies on the head being back at
// (-200, 0).
TEST_F(Level3BMechanismsTest, TheFirstRopeFollowsItsHeadAndHooksOnThePulleyOrSpringsBack)
{
    auto* rope = place<ChiLunInLevel3ObsControl>("rope");
    engine::Node* first = rope->part("firstShengImag");
    engine::Node* head = rope->part("firstShengTouNode");
    ASSERT_TRUE(first && head);
    EXPECT_FALSE(rope->getCanCol());
    EXPECT_EQ(head->getPosition(), Vec2(-200, 0)) << "set up at the rope's far end";
    EXPECT_FALSE(rope->part("hualunShengImag")->isVisible());
    EXPECT_FALSE(rope->part("secondShengImag")->isVisible());

    // 41 from the head's centre is refused here while 39 is taken below, which pins the edge of
    // the head's square between the two.
    press(1, kFirstHead + Vec2(41, 0));
    moveFinger(1, kFirstHead + Vec2(60, 60));
    EXPECT_EQ(head->getPosition(), Vec2(-200, 0)) << "a touch beside the head's square is not a drag";
    lift(1, kFirstHead + Vec2(60, 60));

    // Up and right by (60, 80): the rope now runs (160, 80) from its fixed end.
    press(2, kFirstHead + Vec2(39, -39));
    moveFinger(2, kFirstHead + Vec2(39 + 60, -39 + 80));
    // The head moves by as much as the finger does and does not jump to it: pressed at the corner
    // (39, -39) and moved by (60, 80), it goes from (-200, 0) to (-140, 80).
    EXPECT_EQ(head->getPosition(), Vec2(-140, 80));
    EXPECT_NEAR(first->getContentSize().width, std::sqrt(160.f * 160 + 80 * 80), 1e-3);
    // The 3.14 has to stay as it is. It gives 26.579 degrees where a full pi would give 26.565,
    // and that difference is larger than the tolerance of 0.001.
    EXPECT_NEAR(first->getRotation(), -std::atan2(80.0, 160.0) * 180 / 3.14, 1e-3);
    lift(2, kFirstHead + Vec2(99, 41));
    EXPECT_EQ(head->getPosition(), Vec2(-200, 0)) << "let go short of the wheel, it springs back";
    EXPECT_FLOAT_EQ(first->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(first->getRotation(), 0);
    EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_FIRST_ROPE);

    press(3, kFirstHead);
    drawFinger(3, kFirstHead, kPulley);
    EXPECT_TRUE(rope->headHooked());
    // The place is read after the hook and compared after a further move of 100, so the check
    // holds wherever on the wheel the head comes to rest.
    const Vec2 hooked = head->getPosition();
    moveFinger(3, kPulley + Vec2(100, 0));
    EXPECT_EQ(head->getPosition(), hooked) << "once hooked the head stays on the wheel";
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(rope->part("hualunShengImag")->isVisible());
    EXPECT_EQ(rope->part("secondShengImag")->getOpacity(), 255);
    EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_FIRST_ROPE) << "the stage moves on at the lift";
    lift(3, kPulley + Vec2(100, 0));
    EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_SECOND_ROPE);
}

// The rope puzzle brought to its gear stage by touches.
class Level3BRopeTest : public Level3BMechanismsTest {
protected:
    // Plays the first two stages with real drags, since each stage moves on when the finger lifts
    // and not when the rope arrives. It returns a value, so it must use EXPECT: the ASSERT macros
    // work only in functions that return void.
    ChiLunInLevel3ObsControl* ropeAtGear()
    {
        auto* rope = place<ChiLunInLevel3ObsControl>("rope");
        press(1, kFirstHead);
        drawFinger(1, kFirstHead, kPulley);
        lift(1, kPulley);
        press(2, kSecondHead);
        drawFinger(2, kSecondHead, kStone);
        lift(2, kStone);
        EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_GEAR);
        return rope;
    }
    // The height is local to the swinging node, not to the map: -301 with the stone hanging at
    // rest, rising towards kStoneTopY as the gear is wound.
    float stoneY(ChiLunInLevel3ObsControl* rope) { return rope->part("shiTouNode/shitouImag")->getPositionY(); }
};

TEST_F(Level3BRopeTest, TheGearTakesARingAndOnlyACounterClockwiseTurnLiftsTheStone)
{
    auto* rope = ropeAtGear();
    EXPECT_TRUE(rope->part("shiTouNode/shiTouShengImag")->isVisible());
    EXPECT_FALSE(rope->part("secondShengImag")->isVisible());
    EXPECT_FALSE(rope->part("secondShengtounode")->isVisible()) << "no head is left behind as the stone rises";
    engine::Node* gear = rope->part("chiLunNode/chiLunImag");

    // One radius is too close to the gear's centre and the other too far out; the 50 used below
    // lies in the ring that is taken. Each of these fingers makes a full quarter turn, so a touch
    // taken by mistake would show as about 4.5 of lift.
    for (float refused : {5.f, 75.f}) {
        press(3, kGear + Vec2(refused, 0));
        circleFinger(3, kGear, refused, 0, 90);
        lift(3, kGear + Vec2(0, refused));
        EXPECT_FLOAT_EQ(stoneY(rope), -301) << refused;
    }
    // This finger stays down through all the checks that follow. Its clockwise quarter turn is not
    // stored up as a debt: the way back counts in full from -301.
    press(4, kGear + Vec2(50, 0));
    circleFinger(4, kGear, 50, 0, -90);
    play.step();
    EXPECT_FLOAT_EQ(stoneY(rope), -301) << "clockwise winds nothing";
    EXPECT_FLOAT_EQ(gear->getRotation(), 0);
    // A quarter turn back counter-clockwise lifts the stone by about 90 / 20.
    circleFinger(4, kGear, 50, -90, 0);
    // Twenty degrees of turn lift the stone by 1, so the quarter turn brings it from -301 to about
    // -296.5.
    EXPECT_NEAR(stoneY(rope), -301 + 90 * circles::kDialDegreesPerDegree / 20, 0.05f);
    // Has to be read before the next frame: a single frame without a further move is enough to
    // switch the sound off again.
    EXPECT_TRUE(rope->isGearSoundOn());
    play.step();
    EXPECT_NEAR(gear->getRotation(), -90 * circles::kDialDegreesPerDegree, 0.5f) << "the gear turns with the finger";
    EXPECT_FALSE(rope->isGearSoundOn()) << "the gear rests, so does its sound";
    // Past the outer ring the touch turns nothing more, even when it comes back.
    moveFinger(4, kGear + Vec2(210, 0));
    // The height is taken after the finger has left the ring. The quarter turn that follows runs
    // at the good radius of 50, so only the earlier departure can be what stops it from winding.
    const float before = stoneY(rope);
    circleFinger(4, kGear, 50, 0, 90);
    EXPECT_FLOAT_EQ(stoneY(rope), before);
    lift(4, kGear + Vec2(0, 50));
    EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_GEAR);
}

// Winds further than the stone can go, to check that it is held at its top and that the stage
// still waits for the lift.
TEST_F(Level3BRopeTest, WindingToTheTopStopsTheStoneThereAndTheLiftMovesOnToTheSwing)
{
    auto* rope = ropeAtGear();
    press(3, kGear + Vec2(50, 0));
    // Four full turns are worth about 4 * 360 / 20 = 72 of lift. The exact comparison below shows
    // that what is left over after the top is reached is thrown away.
    for (int turn = 0; turn < 4; ++turn)
        circleFinger(3, kGear, 50, 0, 360);
    EXPECT_FLOAT_EQ(stoneY(rope), ChiLunInLevel3ObsControl::kStoneTopY);
    EXPECT_FLOAT_EQ(rope->part("shiTouNode/shiTouShengImag")->getScaleX(), 1.2f);
    EXPECT_TRUE(rope->getIsStoneAtTop());
    EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_GEAR) << "until the finger lifts";
    lift(3, kGear + Vec2(50, 0));
    EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_SWING);
    EXPECT_TRUE(rope->isTouchEnabled());
}

// The animation reaches the swing stage by an event on its timeline, with no touch at all. The
// swing tests below use this as a short way past the ropes and the gear.
TEST_F(Level3BMechanismsTest, AFrameEventAlsoBringsTheSwing)
{
    auto* rope = place<ChiLunInLevel3ObsControl>("rope");
    rope->getActionTimeLine()->play("liftAnim", false);
    wait(0.3f);
    EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_SWING);
}

// The first backswing is 10 degrees less than the pull, and each swing after it loses 10 more. A
// pull of 35 gets back to -25 and misses the nest, while one of 45 gets to -35 and hits it.
TEST_F(Level3BRopeTest, APullOf35SwingsOutWithoutABlowAndAFullPullStrikesTheNestOnce)
{
    auto* rope = place<ChiLunInLevel3ObsControl>("rope");
    engine::Node* pivot = rope->part("shiTouNode");
    rope->getActionTimeLine()->play("liftAnim", false);
    wait(0.3f);
    pivot->setRotation(35);
    // Started by a direct call with the angle set by hand, as a touch is not needed to check the
    // sequence of swings.
    rope->theStoneStartYaoBai();
    EXPECT_EQ(swingTurns(pivot, 60), (std::vector<float>{0, -25, 0, 15, 0, -5, 0}));
    EXPECT_FALSE(rope->getIsNestHit());

    // Pulled left by touch as far as it goes, 45 degrees: the first backswing reaches -35 and strikes; it
    // swings out again 10 less each way and never strikes twice.
    press(1, kStone);
    // Straight down is -90, so the last move at -140 asks for a pull of 50 degrees, which is cut
    // to 45.
    circleFinger(1, kPivot, 301, -90, -142);
    EXPECT_FLOAT_EQ(pivot->getRotation(), ChiLunInLevel3ObsControl::kMostPull);
    EXPECT_FALSE(rope->getIsNestHit());
    lift(1, circles::around(kPivot, 301, -142));
    // Twelve frames bring the stone through the upright and up to the blow. That first pass
    // through 0 is therefore missing from the list read below, which begins with -35.
    play.step(12);
    EXPECT_TRUE(rope->getIsNestHit());
    EXPECT_FALSE(rope->isTouchEnabled());
    EXPECT_FALSE(rope->getCanCol()) << "the nest is no platform until the blow has played";
    EXPECT_FALSE(rope->part("firstShengImag")->isVisible());
    EXPECT_EQ(swingTurns(pivot, 90), (std::vector<float>{-35, 0, 25, 0, -15, 0, 5, 0}));
    EXPECT_EQ(rope->getStage(), ChiLunInLevel3ObsControl::STAGE_NEST);
    EXPECT_TRUE(rope->getCanCol());
    EXPECT_FALSE(rope->fingerHolds());
    // The nest dropped to (600, 150): the box is centred there, 5 shorter at the top.
    EXPECT_EQ(rope->getNowPos(), Vec2(600, 150));
    // Uncut, the box would be 60 by 30 around (600, 150), from y 135 to 165. With 5 off the top it
    // ends at 160, which leaves a height of 25.
    EXPECT_EQ(rope->getCollisionRectByPosition(rope->getNowPos()), engine::Rect(570, 135, 60, 25));
}

// The stone is on its way from 35 to 0 when it is grabbed. The running step is allowed to finish,
// so the pivot stops at 0, and the next step, which would carry it on to -25, does not follow.
TEST_F(Level3BMechanismsTest, GrabbingTheSwingingStoneEndsTheSwingAtItsNextStep)
{
    auto* rope = place<ChiLunInLevel3ObsControl>("rope");
    engine::Node* pivot = rope->part("shiTouNode");
    rope->getActionTimeLine()->play("liftAnim", false);
    wait(0.3f);
    pivot->setRotation(35);
    rope->theStoneStartYaoBai();
    play.step(3);
    // The stone hangs nearly straight down halfway back; it is grabbed and held still.
    const Vec2 stoneNow = pivot->convertToWorldSpace(rope->part("shiTouNode/shitouImag")->getPosition());
    press(1, stoneNow);
    wait(0.5f);
    EXPECT_FLOAT_EQ(pivot->getRotation(), 0);
    lift(1, stoneNow);
}

// With parts of the layout missing, the puzzle takes no touches and is no platform. The direct
// calls check that the swing and the blow can still be asked for without reaching for a node that
// is not there.
TEST_F(Level3BMechanismsTest, APuzzleWhoseLayoutLacksItsPartsIsLoggedAndStaysStill)
{
    play.expectLog("has no node at");
    auto* rope = place<ChiLunInLevel3ObsControl>("bareRope");
    EXPECT_FALSE(rope->isTouchEnabled());
    EXPECT_FALSE(rope->getCanCol());
    rope->theStoneStartYaoBai();
    rope->hitNiaoShu();
    EXPECT_EQ(rope->getNowPos(), Vec2(-10000, -10000));
}

// The lamp panel's root stands at (320, 300): lamp i is a 36 square from (220 + 40 (i - 1), 400), button i a
// 20 square from (220 + 40 (i - 1), 330).
Vec2 buttonAt(int i)
{
    // The middle of a button in its raised place: button 1 at (230, 340), button 5 at (390, 340).
    // A pushed button has slid 31 up, so the tests ask for its present centre when they tap it
    // again.
    return {230.f + 40 * (i - 1), 340};
}

TEST_F(Level3BMechanismsTest, ButtonsFlipTheirLampsBothWaysAndAllLitArmsTheLiftOnce)
{
    auto* panel = place<ControlStoneUpDownInLevel3ObsControl>("panel");
    auto* liftTrigger = place<UpDownStoneStartMoveInLevel3ObsControl>("lift");
    EXPECT_FALSE(liftTrigger->getCanCol());

    tapAt(1, buttonAt(1));
    EXPECT_FALSE(panel->isTouchEnabled()) << "off while the button slides";
    wait(0.25f);
    EXPECT_TRUE(panel->isLit(1) && panel->isLit(2));
    EXPECT_FALSE(panel->isLit(3));
    // Local to the panel's root: the lamps stand at y 100, so the button goes from 30 to 100 - 39
    // = 61.
    EXPECT_EQ(panel->getButton(1)->getPosition(), Vec2(-100, 61)) << "39 below its lamp";
    EXPECT_EQ(panel->getLamp(1)->getPictureName(), ControlStoneUpDownInLevel3ObsControl::kRoundLit);
    EXPECT_EQ(panel->getLamp(2)->getPictureName(), ControlStoneUpDownInLevel3ObsControl::kSquareLit);
    EXPECT_TRUE(panel->isTouchEnabled());
    tapAt(2, play.centreOf(panel->getButton(1)));
    wait(0.25f);
    EXPECT_FALSE(panel->isLit(1) || panel->isLit(2));
    EXPECT_EQ(panel->getButton(1)->getPosition(), Vec2(-100, 30));
    EXPECT_EQ(panel->getLamp(2)->getPictureName(), ControlStoneUpDownInLevel3ObsControl::kSquareDark);

    // Button 5 pressed, its finger lifted far away; then button 1.
    press(3, buttonAt(5));
    // The press alone decides; where the finger is lifted plays no part. Button 1 lights lamps 1
    // and 2, so button 5 must light all the others for the two to solve the panel.
    lift(3, {900, 600});
    wait(0.25f);
    EXPECT_TRUE(panel->isPushed(5));
    tapAt(4, buttonAt(1));
    // Six frames are 0.1 s, enough for the lamps to change but not for the delay after them. Seven
    // more frames cover that delay, and the lift is armed.
    play.step(6);
    EXPECT_TRUE(panel->isSolved());
    EXPECT_FALSE(liftTrigger->getCanCol()) << "armed 0.1 s after the lamps change";
    play.step(7);
    EXPECT_TRUE(liftTrigger->getCanCol());
    EXPECT_FALSE(panel->isTouchEnabled());
    tapAt(5, play.centreOf(panel->getButton(5)));
    wait(0.25f);
    EXPECT_TRUE(panel->isPushed(5)) << "a solved panel takes no more touches";
}

// Checks the reach on both sides of its limit and the choice where two reaches overlap. Button 1
// reaches from 206 to 254 and button 2 starts at 246, so 250 lies in both and goes to button 1,
// while 255 belongs to button 2 alone.
TEST_F(Level3BMechanismsTest, AButtonIsTakenWithinSevenTenthsOfItsSizeAndTheLowerNumberWins)
{
    auto* panel = place<ControlStoneUpDownInLevel3ObsControl>("panel");
    struct Case {
        Vec2 at;
        int pushed;
    };
    // Button 1 spans x 220 to 240; 0.7 of its width is 14.
    for (const Case& c : {Case{{205.8f, 340}, 0}, Case{{206.2f, 340}, 1}, Case{{250, 340}, 1}, Case{{255, 340}, 2}}) {
        tapAt(1, c.at);
        wait(0.25f);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(panel->isPushed(i), i == c.pushed) << c.at.x << " button " << i;
        // Pushes the button back, so that the next case starts with all of them out. A case with 0
        // has pushed none and has nothing to undo.
        if (c.pushed) {
            tapAt(2, play.centreOf(panel->getButton(c.pushed)));
            wait(0.25f);
        }
    }
}

// The reach of a button goes beyond its picture and the lower number wins, so a button placed too
// close could lose presses to its left neighbour. Pressing 1 inside each side edge would show this
// on the layout's real spacing.
TEST_F(Level3BMechanismsTest, EachShippedButtonTakesEveryPressOnItsOwnPicture)
{
    auto* panel = place<ControlStoneUpDownInLevel3ObsControl>("shippedPanel");
    int finger = 1;
    for (int i = 1; i <= ControlStoneUpDownInLevel3ObsControl::kButtonCount; ++i) {
        engine::Node* button = panel->getButton(i);
        ASSERT_TRUE(button);
        const engine::Size size = button->getContentSize();
        for (const Vec2 local : {Vec2(1, size.height / 2), Vec2(size.width - 1, size.height / 2)}) {
            SCOPED_TRACE(testing::Message() << "button " << i << " at " << local.x);
            tapAt(finger++, button->convertToWorldSpace(local));
            wait(0.25f);
            for (int other = 1; other <= ControlStoneUpDownInLevel3ObsControl::kButtonCount; ++other)
                EXPECT_EQ(panel->isPushed(other), other == i) << "button " << other;
            // The same local point is turned into a map point again, because the button has slid
            // since the first tap.
            tapAt(finger++, button->convertToWorldSpace(local));
            wait(0.25f);
        }
    }
}

// The trigger must be armed before her contact counts, hence the order of the two calls. The
// stones rise at different speeds, so there is a moment with one arrived and one still moving, in
// which the shake and the rumble must go on.
TEST_F(Level3BMechanismsTest, TheArmedLiftRaisesItsStonesOnceAndShakesUntilTheLastArrives)
{
    auto* liftTrigger = place<UpDownStoneStartMoveInLevel3ObsControl>("lift");
    auto* first = place<UpDownStoneInLevel3ObsControl>("stone1");
    auto* second = place<UpDownStoneInLevel3ObsControl>("stone2");
    EXPECT_FALSE(first->getIsSinkActive());
    liftTrigger->passControlJiQiCall();
    liftTrigger->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(liftTrigger->getCanCol()) << "it fires once";
    EXPECT_TRUE(runner->getIsShaking());
    EXPECT_TRUE(SoundManage::instance()->findPlaySound(UpDownStoneStartMoveInLevel3ObsControl::kRumbleSound));
    // 60 up: the first at 200 takes 0.3 s, the second at 100 takes 0.6 s.
    wait(0.35f);
    EXPECT_TRUE(liftTrigger->hasArrived(0));
    EXPECT_TRUE(first->getIsSinkActive());
    EXPECT_TRUE(runner->getIsShaking()) << "not before the last";
    wait(0.3f);
    EXPECT_TRUE(liftTrigger->allArrived());
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(UpDownStoneStartMoveInLevel3ObsControl::kRumbleSound));
    // The raised place becomes the stone's new rest, the height it returns to after sinking under
    // her.
    EXPECT_FLOAT_EQ(second->getRestPos().y, 60);
}

// The lift lists a name that is not on the map, a stone that cannot move and one that reports to
// another trigger. None of them will ever report here, so they must count as arrived at once, or
// the shake and the rumble would never end.
TEST_F(Level3BMechanismsTest, ALiftWhoseStonesCannotComeStillEndsItsShake)
{
    play.expectLog("finds no solid \"nowhere\"");
    play.expectLog("stuckStone");
    play.expectLog("strayStone");
    auto* liftTrigger = place<UpDownStoneStartMoveInLevel3ObsControl>("badLift");
    place<UpDownStoneInLevel3ObsControl>("stuckStone");
    auto* stray = place<UpDownStoneInLevel3ObsControl>("strayStone");
    const float strayFrom = stray->getPositionY();
    liftTrigger->passControlJiQiCall();
    liftTrigger->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(liftTrigger->allArrived());
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(UpDownStoneStartMoveInLevel3ObsControl::kRumbleSound));
    // Every stone the lift lists is started, also one that reports its arrival elsewhere.
    wait(0.7f);
    EXPECT_FLOAT_EQ(stray->getPositionY(), strayFrom + 60);
}

// Calls the stone's steps by hand in a fixed order: its update, her contact, then the sinking. The
// contact has to be given anew in each frame, and the second loop leaves it out to let the stone
// rise.
TEST_F(Level3BMechanismsTest, ARestingStoneSinksUnderHerAndRisesBackToItsRestAndNoHigher)
{
    auto* stone = place<UpDownStoneInLevel3ObsControl>("looseStone");
    ASSERT_TRUE(stone->getIsSinkActive()) << "no trigger raises it, so it sinks from the start";
    const engine::Vec2 picture = stone->getImageNode()->getPosition();
    for (int frame = 0; frame < 30; ++frame) {
        stone->updateChange(1.f / 60);
        stone->CollisionWithRole(COLLISION_TOP);
        stone->otherRelationWithRoleInUpdate(1.f / 60);
    }
    // The first frame's update came before she landed.
    EXPECT_NEAR(stone->getPositionY(), 100 - 20 * 29 / 60.f, 1e-3);
    // The dip of 5 belongs to the picture alone and comes on top of the sinking, which moves the
    // stone itself from 100 to about 90.3.
    EXPECT_EQ(stone->getImageNode()->getPosition(), picture + Vec2(0, -5));
    for (int frame = 0; frame < 60; ++frame) {
        stone->updateChange(1.f / 60);
        stone->otherRelationWithRoleInUpdate(1.f / 60);
    }
    EXPECT_FLOAT_EQ(stone->getPositionY(), 100);
    EXPECT_EQ(stone->getImageNode()->getPosition(), picture);
}

// Upright the block is 60 wide and 80 high, and its position is the middle of its foot: it turns
// on the corner at x 1000, so the centre comes to 1030.
TEST_F(Level3BMechanismsTest, TheLyingBlockStandsUpAtATapAndOnlyThenIsALandingOnlyPlatform)
{
    auto* block = place<TouchMoveMuKuaiInLevel3ObsControl>("block");
    PuzzleRole* role = heroine();
    EXPECT_FALSE(block->getCanCol());
    EXPECT_FLOAT_EQ(block->getRotation(), -90);
    // Tipped over its lower left corner (1000, 100), it lies from x 920 to 1000, 60 high.
    tapAt(1, {960, 130});
    wait(0.4f);
    EXPECT_FALSE(block->getCanCol()) << "still standing up";
    wait(0.1f);
    EXPECT_EQ(block->getBlockState(), TouchMoveMuKuaiInLevel3ObsControl::BLOCK_UPRIGHT);
    EXPECT_TRUE(block->getCanCol());
    EXPECT_EQ(block->getPosition(), Vec2(1030, 100));

    role->setPosition({1030, 190});
    // The block's top is at 180, and she comes down across it from 190 to 170, which counts as a
    // landing. From the side, below, she walks into the block's space and keeps the position she
    // asked for.
    EXPECT_EQ(block->colWithRole(role, {1030, 170}).colType, COLLISION_TOP);
    role->setPosition({960, 100});
    const ColStruct side = block->colWithRole(role, {1005, 100});
    EXPECT_EQ(side.colType, COLLISION_NONE);
    EXPECT_EQ(side.rolePos, Vec2(1005, 100));
}

TEST_F(Level3BMechanismsTest, TheUprightBlockDragsWithinItsRangeAndDropsWithABounceByItsHeight)
{
    auto* block = place<TouchMoveMuKuaiInLevel3ObsControl>("block");
    tapAt(1, {960, 130});
    wait(0.5f);
    // The range 900 to 1100 is for its left edge: 930 to 1130 for its centre.
    press(2, {1030, 140});
    EXPECT_FALSE(block->getCanCol()) << "held, it is no platform";
    // The finger ends far to the right and below the ground. The block stops at 1130, the end of
    // its range, and does not go under 100.
    drawFinger(2, {1030, 140}, {1300, 40});
    EXPECT_EQ(block->getPosition(), Vec2(1130, 100));

    struct Case {
        float height;
        int fallFrames;
        float bounce;
        int bounceFrames;
    };
    // 100 at 500: 0.2 s, a bounce of 10 in 0.02 s each way; 8: at once, none, 0.01 s each way; 400: 0.8 s,
    // a bounce of 20 in 0.04 s each way.
    for (const Case& c : {Case{100, 12, 10, 3}, Case{8, 1, 0, 2}, Case{400, 48, 20, 5}}) {
        // The block follows the difference between moves, not the finger's own place. Held at the
        // ground with the finger at y 40, it starts to rise as soon as the finger does, so the
        // drop is exactly the height of the case.
        drawFinger(2, {1300, 40}, {1300, 40 + c.height});
        lift(2, {1300, 40 + c.height});
        int landed = -1;
        float highest = 0;
        int frame = 0;
        for (; frame < 120 && !block->getCanCol(); ++frame) {
            play.step();
            const float y = block->getPositionY();
            // The first frame at the ground marks the landing; heights count as bounce only after
            // it. The loop ends when the block becomes a platform again, which is the end of the
            // bounce.
            if (landed < 0 && y <= 100 + 1e-3f)
                landed = frame + 1;
            else if (landed >= 0)
                highest = std::max(highest, y - 100);
        }
        EXPECT_NEAR(landed, c.fallFrames, 1) << c.height;
        // Frames cut the bounce's top off, by less than a quarter of it.
        EXPECT_GE(highest, c.bounce * 0.75f) << c.height;
        EXPECT_LE(highest, c.bounce + 1e-3f) << c.height;
        EXPECT_LE(frame - landed, c.bounceFrames + 1) << c.height;
        EXPECT_FLOAT_EQ(block->getPositionY(), 100) << c.height;
        EXPECT_TRUE(block->getCanCol()) << c.height;
        press(2, block->convertToWorldSpace({30, 40}));
        // Puts the block back on the ground under a finger at (1300, 40), the state in which the
        // first case began. After the last case this leaves it held, ready for the release at the
        // ground.
        drawFinger(2, block->convertToWorldSpace({30, 40}), {1300, 40});
    }
    lift(2, {1300, 40});
    play.step(3);
    EXPECT_TRUE(block->getCanCol()) << "let go at the ground, it rests again at once";
}

// Four taps are made but three count, as the second falls into the first shake. The trunk goes on
// blocking her through the shakes and the shattering and lets her pass only when the shattering is
// over.
TEST_F(Level3BMechanismsTest, TheTrunkShakesTwiceShattersAtTheThirdTapAndThenLetsHerThrough)
{
    auto* trunk = place<StopRoleShuGanInLevel3ObsControl>("trunk");
    const Vec2 at{1220, 200};
    tapAt(1, at);
    EXPECT_FALSE(trunk->isTouchEnabled());
    tapAt(2, at);
    EXPECT_EQ(trunk->getTapCount(), 1) << "a tap during the shake is refused";
    wait(0.3f);
    EXPECT_TRUE(trunk->isTouchEnabled());
    tapAt(3, at);
    wait(0.3f);
    EXPECT_EQ(trunk->getTapCount(), 2);
    EXPECT_TRUE(trunk->getCanCol()) << "shaken twice, it still blocks";
    tapAt(4, at);
    play.step(10);
    EXPECT_TRUE(trunk->getCanCol()) << "blocking until the shattering ends";
    EXPECT_FALSE(trunk->isTouchEnabled());
    wait(0.3f);
    EXPECT_TRUE(trunk->isBroken());
    EXPECT_FALSE(trunk->getCanCol());
    EXPECT_FALSE(trunk->isTouchEnabled());
}

// The spider's root stands at (430, 100): the bubble is (530, 300) 100 x 60, answer i is 100 x 40 from
// (530 + 120 (i - 1), 200).
constexpr Vec2 kBubble{580, 330};
// The middle of an answer's rectangle: answer 1 at (580, 220), answer 2 at (700, 220).
Vec2 answerAt(int i)
{
    return {580.f + 120 * (i - 1), 220};
}

// The spider is played in order: lowered() brings it down to its bubble, then askQuestion() opens
// the question from there. Calling the second without the first would tap where no bubble is shown
// yet.
class Level3BSpiderTest : public Level3BMechanismsTest {
protected:
    void SetUp() override
    {
        Level3BMechanismsTest::SetUp();
        trigger = place<ChuFaTiWenGameInLevel3ObsControl>("quizTrigger");
        spider = place<TiWenGameInLevel3ObsControl>("spider");
        role = heroine();
    }
    // The trigger reached, and the spider down with its bubble shown.
    void lowered()
    {
        trigger->CollisionWithRole(COLLISION_CONTACT);
        ASSERT_TRUE(play.waitUntil(
            [&] { return spider->getQuizState() == TiWenGameInLevel3ObsControl::QUIZ_BUBBLE; }, 120, "the bubble"));
    }
    void askQuestion()
    {
        // Finger 10 keeps clear of the low numbers that the tests use for their own touches.
        tapAt(10, kBubble);
        ASSERT_TRUE(play.waitUntil(
            [&] { return spider->getQuizState() == TiWenGameInLevel3ObsControl::QUIZ_QUESTION; }, 180, "the question"));
    }

    ChuFaTiWenGameInLevel3ObsControl* trigger = nullptr;
    TiWenGameInLevel3ObsControl* spider = nullptr;
    PuzzleRole* role = nullptr;
};

// At a speed of 0.6 the 30 frames of the descent last 50, so the spider is not yet down after 45
// and is down after 53. The controls must be handed back at that point, and exactly once.
TEST_F(Level3BSpiderTest, TheTriggerStopsHerAndTakesTheControlsUntilTheSpiderIsDown)
{
    EXPECT_FALSE(spider->getCanCol());
    trigger->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(trigger->getCanCol());
    EXPECT_EQ(form->inputs, std::vector<bool>{false});
    // 30 frames of descent at 0.6.
    play.step(45);
    EXPECT_FALSE(spider->getCanCol());
    play.step(8);
    EXPECT_TRUE(spider->getCanCol());
    EXPECT_EQ(form->inputs, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(spider->getActionTimeLine()->getTimeSpeed(), 1);
    // Down, the spider's box hangs under its picture: (430, 100 + 100 - 54).
    EXPECT_EQ(spider->getNowPos(), Vec2(430, 146));
    play.step(8);
    EXPECT_EQ(spider->getQuizState(), TiWenGameInLevel3ObsControl::QUIZ_BUBBLE);
    EXPECT_EQ(spider->getBubble()->getOpacity(), 255);
}

TEST_F(Level3BSpiderTest, OnlyTheBubblesMiddleAndTheAnswersOwnRectanglesTakeTouches)
{
    lowered();
    // The bubble covers 530 to 630 by 300 to 360, so its inner part starts at x 545 and y 309. The
    // first tap misses it by its x alone and the second by its y alone.
    tapAt(1, {540, 330});
    tapAt(2, {580, 305});
    play.step(10);
    EXPECT_EQ(spider->getQuizState(), TiWenGameInLevel3ObsControl::QUIZ_BUBBLE) << "the outer 15 % is refused";
    askQuestion();
    EXPECT_EQ(spider->getAnswer(3)->getOpacity(), 255);
    EXPECT_EQ(spider->getAnswer(2)->getTag(), 2);

    // Pressed in answer 2's middle and released left of its 15 % corner: nothing.
    press(3, answerAt(2));
    // Answer 2 spans x 650 to 750, and 15 % of its width is 15. A release at 660 falls short of
    // 665, while the one at 762 further down is still within 765.
    lift(3, {660, 220});
    play.step(10);
    EXPECT_EQ(spider->getQuizState(), TiWenGameInLevel3ObsControl::QUIZ_QUESTION);
    EXPECT_EQ(spider->getWrongMark()->getOpacity(), 0);
    // Released just past its right edge, within 0.15 of its width: a wrong answer.
    press(4, answerAt(2));
    lift(4, {762, 220});
    play.step(14);
    EXPECT_EQ(spider->getWrongMark()->getOpacity(), 255);
    EXPECT_EQ(spider->getAnswer(2)->getOpacity(), 0);
    EXPECT_FALSE(spider->isTouchEnabled());
    // The mark shows 1.2 s, then the bubble is back and the player may try again.
    wait(1.2f);
    EXPECT_EQ(spider->getWrongMark()->getOpacity(), 0);
    play.step(8);
    EXPECT_EQ(spider->getQuizState(), TiWenGameInLevel3ObsControl::QUIZ_BUBBLE);
    EXPECT_TRUE(spider->isTouchEnabled());
}

// Answer 1 is the right one. The spider stops being deadly as it begins to climb, but the quiz
// state changes only at the top.
TEST_F(Level3BSpiderTest, TheFirstAnswerSendsTheSpiderUpForGood)
{
    lowered();
    askQuestion();
    tapAt(1, answerAt(1));
    play.step(8);
    EXPECT_FALSE(spider->getCanCol());
    EXPECT_FLOAT_EQ(spider->getActionTimeLine()->getTimeSpeed(), 0.6f);
    EXPECT_EQ(spider->getQuizState(), TiWenGameInLevel3ObsControl::QUIZ_QUESTION) << "until it has climbed";
    wait(1);
    EXPECT_EQ(spider->getQuizState(), TiWenGameInLevel3ObsControl::QUIZ_NONE);
    // Calls the revive step directly: it makes a spider deadly again after a death, and must not
    // do so for one that has been answered.
    spider->onCheckPonit(1);
    EXPECT_FALSE(spider->getCanCol()) << "gone, also after a revive";
    // The idle animation no longer comes back.
    wait(3);
    // Three seconds are longer than the 2.5 between two idle runs, so a repeat left running would
    // have started by now.
    EXPECT_FALSE(spider->getActionTimeLine()->isPlaying());
}

// The contact switches itself off with the first death, so one touch cannot ask for a second.
// After the revive the spider is deadly at once, but its bubble takes touches only between 6.2 and
// 6.4 s later.
TEST_F(Level3BSpiderTest, TouchingTheSpiderKillsOnceAndARevivePutsItBackDeadly)
{
    lowered();
    spider->CollisionWithRole(COLLISION_LEFT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(spider->getCanCol());
    EXPECT_FALSE(spider->isTouchEnabled());
    EXPECT_EQ(spider->getBubble()->getOpacity(), 0);
    spider->onCheckPonit(1);
    EXPECT_TRUE(spider->getCanCol());
    wait(6.2f);
    EXPECT_FALSE(spider->isTouchEnabled());
    wait(0.2f);
    EXPECT_EQ(spider->getQuizState(), TiWenGameInLevel3ObsControl::QUIZ_BUBBLE);
    EXPECT_TRUE(spider->isTouchEnabled());
    EXPECT_EQ(spider->getBubble()->getOpacity(), 255);
}

// Counts the changes from still to playing, so a run already under way at the start is not
// counted. Six seconds hold the starts near 2.5 and 5 s; a third would come at 7.5.
TEST_F(Level3BSpiderTest, TheIdleAnimationRepeatsEveryTwoAndAHalfSeconds)
{
    lowered();
    engine::TimelineAction* timeline = spider->getActionTimeLine();
    int starts = 0;
    bool wasPlaying = timeline->isPlaying();
    for (int frame = 0; frame < 60 * 6; ++frame) {
        play.step();
        if (timeline->isPlaying() && !wasPlaying)
            ++starts;
        wasPlaying = timeline->isPlaying();
    }
    EXPECT_EQ(starts, 2);
}

// The spider's arrival is what gives the controls back. Without a spider they must not be taken at
// all, or she would stand there for good.
TEST_F(Level3BMechanismsTest, ATriggerWithoutItsSpiderLeavesTheControlsAlone)
{
    play.expectLog("finds no solid \"spider\"");
    auto* trigger = place<ChuFaTiWenGameInLevel3ObsControl>("quizTrigger");
    trigger->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(form->inputs.empty());
}

// Two pulls of different speed tell moving from creaking: the seat may move in silence when it is
// slow. The finger stays down until the creak has ended, so it is the rest that ends it and not
// the release.
TEST_F(Level3BMechanismsTest, TheSwingTakesATouchAtOnceAndCreaksWithItsOwnSoundOnlyWhileItMoves)
{
    // No lesson has been saved, and yet the seat takes the finger.
    auto* swing = place<QiuQianInLevel3ObsControl>("swing");
    ASSERT_TRUE(swing->isTouchEnabled());
    const float home = swing->getPositionX();
    const auto creaking = [] { return SoundManage::instance()->findPlaySound("pushQiuQianLevel3"); };

    // A finger creeping a unit a frame moves the seat as slowly, in silence.
    Vec2 finger{home, 510};
    press(1, finger);
    for (int frame = 0; frame < 20; ++frame) {
        finger.x += 1;
        moveFinger(1, finger);
        play.step();
    }
    EXPECT_GT(swing->getPositionX(), home + 10);
    EXPECT_FALSE(swing->isCreaking());
    EXPECT_FALSE(creaking());
    // Pulled away fast it creaks, with the woods' creak, until it comes to rest under the finger.
    finger.x += 120;
    moveFinger(1, finger);
    play.step(2);
    EXPECT_TRUE(swing->isCreaking());
    EXPECT_TRUE(creaking());
    play.step(30);
    EXPECT_FALSE(swing->isCreaking()) << "at rest the creak stops";
    EXPECT_FALSE(creaking());
    lift(1, finger);

    // Jumping up into the seat from below she passes through it.
    PuzzleRole* role = heroine();
    // Read again, as the pulls have moved the seat away from its home.
    const float x = swing->getPositionX();
    role->setPosition({x, 300});
    EXPECT_EQ(swing->colWithRole(role, {x, 510}).colType, COLLISION_NONE);
    EXPECT_EQ(swing->colWithRole(role, {x, 510}).rolePos, Vec2(x, 510));
}

} // namespace
