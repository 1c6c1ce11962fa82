// The forest's hazards and two of its puzzles on a small map of their own: the ground and flying spikes, the
// long-legged bird, the branch, the swing and the swamp, the balance scale with its birds, and the elephant's
// lever with its road.

#include "MechanismStageSupport.h"

#include "Audio/AudioEngine.h"
#include "Common/SoundManage.h"
#include "FingerCircles.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleObses10/BalanceScaleInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/ElephantLeverInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/PeriodicHazardsInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/SpikesInLevel10.h"
#include "Ui/ImageView.h"
#include "Ui/TimelineAction.h"

#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using Spikes = FeiXingDiCiInLevel10ObsControl;
using Bird = ChangTuiNiaoInLevel10ObsControl;
using Branch = ShuZhiInLevel10ObsControl;
using Scale = TiPingJiGuanInLevel10ObsControl;
using BigBird = TianPingDaNiaoInLevel10ObsControl;
using Lever = DaXiangJiGuanInLevel10ObsControl;
using Road = DaXiangJiGuanRoadInLevel10ObsControl;

// Binds the shared stage fixture to one small map and one game level. Each test places just the
// obstacles it needs by their map names, so a trigger can be tried with or without its partner.
// The tests mostly call the collision and check point handlers themselves instead of walking her
// there. They compare the runner's `deaths` as a whole vector, so a second death fails a test as
// surely as a missing one.
class Level10AMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level10amechs";
    static constexpr int kLevel = 10;
    // The lever's hub in stage coordinates. The finger positions are all computed from it, so it
    // must agree with where the map puts "lever"; otherwise the presses miss the handle or turn it
    // by other angles.
    static constexpr Vec2 kHub{240, 250};
    // The lever's handle leans 60 degrees clockwise from upright: 30 degrees above the x axis.
    static constexpr double kHandleAngle = 30;

    Level10AMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // Counts whatever is sounding, not one sound by name. A test must therefore take the count
    // just before the step it checks and compare the difference.
    static int voices() { return static_cast<int>(engine::AudioEngine::instance().getPlayingCount()); }
    static bool playing(const char* sound) { return SoundManage::instance()->findPlaySound(sound); }
    static int frameOf(BaseObsControl* obstacle) { return obstacle->getActionTimeLine()->getCurrentFrame(); }

    PuzzleRole* heroineAt(Vec2 at)
    {
        PuzzleRole* role = heroine();
        role->setPosition(at);
        return role;
    }

    // A finger on the lever's handle, 80 from its hub, turned about the hub by `degrees` (counter-clockwise
    // positive) in moves of 5 degrees.
    void grabHandle(int finger) { press(finger, circles::around(kHub, 80, kHandleAngle)); }
    // The finger must already be down through grabHandle, since the turn starts from kHandleAngle.
    // The last move lands exactly on the full turn: -20 gives 4 moves, at 25, 20, 15 and 10
    // degrees. A turn of less than 5 degrees gives no moves at all.
    void turnHandle(int finger, double degrees)
    {
        const int moves = static_cast<int>(std::abs(degrees) / 5);
        for (int move = 1; move <= moves; ++move)
            moveFinger(finger, circles::around(kHub, 80, kHandleAngle + degrees * move / moves));
    }
};

TEST_F(Level10AMechanismsTest, GroundSpikesStandAtSixTenthsOnTheirBoxKillOnceAndReArmAtAnyCheckPoint)
{
    auto* spikes = place<DiCiInLevel10ObsControl>("groundSpikes");
    engine::Node* picture = spikes->getImageNode();
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(picture->getPosition(), Vec2(50, 0)) << "the box's bottom centre in its own space";
    EXPECT_FLOAT_EQ(picture->getScale(), 0.6f);
    EXPECT_EQ(spikes->getCollisionRectByPosition(spikes->getNowPos()), Rect(300, 100, 100, 50));

    // The contact is delivered by hand, so neither her position nor the box matters here. What is
    // checked is its effect: one death with the value 3.8, and the spikes off until a check point.
    spikes->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(spikes->getCanCol());
    spikes->onCheckPonit(17);
    EXPECT_TRUE(spikes->getCanCol()) << "whatever the tag";
}

// Follows the one-way path of the states: harmless before firing, deadly in flight, then Spent for
// good. Unlike the ground spikes, a check point does not bring these back.
TEST_F(Level10AMechanismsTest, FlyingSpikesAreHarmlessUntilFiredOnceThenKillOnlyDuringTheirFlight)
{
    auto* spikes = place<Spikes>("spikes");
    auto* trigger = place<FeiXingCiEffectNodeInLevel10ObsControl>("spikeTrigger");
    PuzzleRole* role = heroineAt({950, 100});
    EXPECT_FALSE(spikes->getCanCol());
    EXPECT_EQ(spikes->hitBoxOf(1), Rect(930, 122, 40, 16));
    EXPECT_EQ(spikes->hitBoxOf(3), Rect(970, 182, 40, 16));

    // Taken before the contact, because the burst has to be counted in the same frame, with no
    // wait between the trigger and the checks.
    const int before = voices();
    trigger->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(spikes->getState(), Spikes::State::Flying);
    EXPECT_TRUE(spikes->getCanCol());
    EXPECT_EQ(voices(), before + 1) << "the burst in the same frame";
    EXPECT_EQ(frameOf(spikes), 2) << "the flight starts in the same frame";

    EXPECT_EQ(spikes->colWithRole(role, {950, 100}).colType, COLLISION_CONTACT);
    // Her present box is what counts, not the one she moves to.
    role->setPosition({850, 100});
    // The second argument, the place she moves to, is still (950, 100), where the call above
    // reported a contact. Only her present position has changed, so a test against the target
    // place would wrongly hit here.
    EXPECT_EQ(spikes->colWithRole(role, {950, 100}).colType, COLLISION_NONE);
    spikes->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(spikes->getCanCol());

    // Neither a second step into the trigger nor a revive fires them again.
    wait(1.1f);
    EXPECT_EQ(spikes->getState(), Spikes::State::Spent);
    // Both the spikes and their trigger get the check point before the trigger is struck again.
    // That rules out either of them leading back from Spent to Flying.
    spikes->onCheckPonit(1);
    trigger->onCheckPonit(1);
    trigger->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(spikes->getCanCol());
    EXPECT_EQ(spikes->getState(), Spikes::State::Spent);
}

// Brackets the end of the flight: at 0.5 + 0.4 = 0.9 s the spikes still collide, at 1.1 s they no
// longer do. No contact is delivered, so they must switch off by their own timeline and not
// through a kill.
TEST_F(Level10AMechanismsTest, FlyingSpikesThatFinishTheirFlightUnharmedAreSpent)
{
    auto* spikes = place<Spikes>("spikes");
    place<DiCiInLevel10ObsControl>("groundSpikes");
    shoot("level10-spikes");
    // Fires the spikes directly, the call standing in for the trigger, which this test does not
    // place.
    spikes->effectFeiXingCi();
    wait(0.5f);
    shoot("level10-spikes-flying");
    wait(0.4f);
    EXPECT_TRUE(spikes->getCanCol());
    // Before firing, the boxes of thorns 1 and 3 begin at x 930 and 970. A left edge below 400
    // shows that the hit boxes are read from the moving picture and not kept from the start.
    EXPECT_LT(spikes->hitBoxOf(2).getMinX(), 400) << "the thorns fly with the look";
    wait(0.2f);
    EXPECT_FALSE(spikes->getCanCol()) << "after endFaSheAnim";
    EXPECT_TRUE(runner->deaths.empty());
}

TEST_F(Level10AMechanismsTest, ATriggerWhoseSpikesAreMissingIsLoggedAndFiresNothing)
{
    auto* trigger = place<FeiXingCiEffectNodeInLevel10ObsControl>("lostTrigger");
    // The expected message is announced before the contact that logs it. The trigger still disarms
    // itself, although it found nothing to fire.
    play.expectLog("lostTrigger");
    trigger->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(trigger->getCanCol());
}

TEST_F(Level10AMechanismsTest, TheBirdJumpsAfterItsStartDelayAndThenEveryPauseAfterItsJump)
{
    auto* bird = place<Bird>("bird");
    heroineAt({530, 100});
    engine::Node* body = bird->getImageNode()->getChildByName("NiaoNode");
    EXPECT_EQ(bird->getNowPos(), Vec2(530, 100));
    EXPECT_EQ(bird->getCollisionRectByPosition(bird->getNowPos()), Rect(500, 100, 60, 170));

    // Start delay 2 s; the jump is 120 frames (2 s), up at 20 frames and down from 90; pause 3 s.
    struct Moment {
        float at;
        bool up;
    };
    // The moments lie on both sides of each change. The first jump starts at 2 s, so the body is
    // up from 2 + 20/60 = 2.33 s to 2 + 90/60 = 3.5 s and the jump ends at 4 s. After the 3 s
    // pause the next starts at 7 s and is up from 7.33 s. A pause counted from the start of the
    // jump would have the bird up again before 6.9 s.
    const Moment moments[] = {{1.9f, false}, {2.5f, true}, {4.1f, false}, {6.9f, false}, {7.5f, true}};
    float now = 0;
    for (const Moment& moment : moments) {
        // The waits are relative while the table holds times since the start, so the rows must
        // stay in rising order.
        wait(moment.at - now);
        now = moment.at;
        EXPECT_EQ(body->getPositionY() > 200, moment.up) << "at " << moment.at << " s";
        EXPECT_EQ(bird->getNowPos().y > 300, moment.up) << "its box follows it";
    }
}

// `apart` is her signed distance along x from the hazard, so both sides can be tried; `state` is
// the role state she has meanwhile.
struct Hearing {
    float apart;
    int state;
    bool heard;
};

TEST_F(Level10AMechanismsTest, PeriodicHazardsAreHeardWithinTheirDistanceAndOnlyWhileSheIsInPlay)
{
    // The limit itself still counts: 200 is heard and 201 is not. The last row puts her right at
    // the hazard but dead, so only her state can silence it.
    const Hearing cases[] = {
        {200, PUZZLE_ROLE_PLAYING, true},
        {-200, PUZZLE_ROLE_PLAYING, true},
        {201, PUZZLE_ROLE_PLAYING, false},
        {0, PUZZLE_ROLE_DEAD, false},
    };
    auto* bird = place<Bird>("bird");
    auto* branch = place<Branch>("branch");
    auto* swing = place<QiuQianInLevel10ObsControl>("swing");
    PuzzleRole* role = heroine();
    for (const Hearing& hearing : cases) {
        role->setRoleState(hearing.state);
        role->setPosition({530 + hearing.apart, 100});
        EXPECT_EQ(bird->isCanPlaySound(), hearing.heard) << hearing.apart;
        role->setPosition({800 + hearing.apart, 100});
        EXPECT_EQ(branch->isCanPlaySound(), hearing.heard) << hearing.apart;
        // The swing hears 300 along x.
        role->setPosition({530 + hearing.apart * 1.5f, 100});
        // The factor 1.5 stretches the same rows to the swing's wider limit: 200 becomes 300,
        // still heard, and 201 becomes 301.5, just beyond it.
        EXPECT_EQ(swing->getCanPlaySound(), hearing.heard) << hearing.apart;
    }
}

TEST_F(Level10AMechanismsTest, TheJumpIsHeardAsItStartsOnlyNearHer)
{
    for (const float apart : {200.f, 201.f}) {
        auto* bird = place<Bird>("bird");
        PuzzleRole* role = heroineAt({530 + apart, 100});
        // Stops 0.05 s before the jump at 2 s, so that the next 0.1 s holds its start and little
        // else that could change the count of voices.
        wait(1.95f);
        const int before = voices();
        wait(0.1f);
        EXPECT_EQ(voices(), before + (apart <= 200 ? 1 : 0)) << apart;
        bird->removeFromParent();
        role->removeFromParent();
        // The runner's list is emptied as well as the scene, so the second round starts with its
        // own bird and no entry left from the first.
        runner->getPickArr().clear();
    }
}

// She stands 430 from the bird and 700 from the branch, beyond the hearing of both. The two
// hazards differ in what they do after their move, and a change to one must not be carried over to
// the other.
TEST_F(Level10AMechanismsTest, OutOfHearingTheBirdHoldsItsLandingWhileTheBranchAlwaysIdlesAgain)
{
    auto* bird = place<Bird>("bird");
    auto* branch = place<Branch>("branch");
    heroineAt({100, 100});
    // The bird lands at 4 s; the branch's swing of 90 frames ends at 2.5 s, and its next starts at 4.5 s.
    wait(2.5f);
    shoot("level10-bird-branch");
    // Reaches 4.2 s, a moment at which both are resting: the bird landed at 4 s, and the branch
    // does not swing again until 4.5 s.
    wait(1.7f);
    EXPECT_EQ(frameOf(bird), 181) << "the end of its jump";
    EXPECT_LE(frameOf(branch), 60) << "back in normalAnim";
}

TEST_F(Level10AMechanismsTest, TheBranchKillsWhereItsClubIsAndNotAgainUntilACheckPoint)
{
    auto* branch = place<Branch>("branch");
    heroineAt({100, 100});
    EXPECT_GT(branch->getNowPos().y, 300) << "high above her path at rest";
    // The branch starts its first swing at 1 s; 25 frames later the club is low. Its position is
    // read from the moving club, which is why the same call gave a height above 300 at rest.
    wait(1.0f + 25 / 60.f);
    EXPECT_LT(branch->getNowPos().y, 250) << "down across her path";
    branch->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(branch->getCanCol());
    branch->onCheckPonit(3);
    EXPECT_TRUE(branch->getCanCol());
}

TEST_F(Level10AMechanismsTest, TheSwingCarriesHerOnItsSwayingPlankAndNeverKills)
{
    auto* swing = place<QiuQianInLevel10ObsControl>("swing");
    PuzzleRole* role = heroineAt({530, 200});
    EXPECT_EQ(swing->getNowPos(), Vec2(530, 180));
    EXPECT_EQ(swing->getCollisionRectByPosition({530, 180}), Rect(450, 170, 160, 20));
    // Sets the place the plank's next move is measured from, so the landing test sees her movement
    // alone. The plank's top is at 190 (170 + 20), and she goes from 200 down to 188, crossing it
    // from above. The nonzero move after the sway is measured against the recorded place too.
    swing->recardLastPos(swing->getNowPos());
    EXPECT_EQ(swing->colWithRole(role, {530, 188}).colType, COLLISION_TOP) << "she lands on the plank";
    swing->CollisionWithRole(COLLISION_TOP);
    EXPECT_TRUE(runner->deaths.empty());

    wait(1.5f);
    shoot("level10-swing");
    const Vec2 swayed = swing->getNowPos();
    EXPECT_LT(swayed.x, 500) << "turning clockwise about the bough, the plank swings left first";
    EXPECT_NE(swing->getMoveInDis(role), Vec2(0, 0)) << "so she rides with it";
}

TEST_F(Level10AMechanismsTest, TheSwampSoundsOnceWhileSheIsInsideThroughTheResultFormAndStopsAsSheLeavesOrDies)
{
    auto* swamp = place<DuZhaoSoundAreaInLevel10ObsControl>("swamp");
    PuzzleRole* role = heroineAt({700, 100});
    // With the result form up, an ordinary obstacle no longer starts its sounds. The swamp must
    // still start its own, so the flag is set before the first update.
    swamp->setHaveShowResultForm(true);
    swamp->otherRelationWithRoleInUpdate(0);
    EXPECT_TRUE(playing("zhaoZeSound1"));
    const int sounding = voices();
    swamp->otherRelationWithRoleInUpdate(0);
    EXPECT_EQ(voices(), sounding) << "no second start while it plays";

    role->setPosition({300, 100});
    swamp->otherRelationWithRoleInUpdate(0);
    EXPECT_FALSE(playing("zhaoZeSound1"));

    role->setPosition({700, 100});
    swamp->otherRelationWithRoleInUpdate(0);
    // She is still inside when she dies, so the silence can come only from this call and not from
    // her leaving.
    swamp->roleDiedCall();
    EXPECT_FALSE(playing("zhaoZeSound1"));
}

struct Tilt {
    int left;
    float angle;
};

// The difference is the right weight, 11, less the left. With 8 on the left it is 3, within three,
// and doubles to 6; with 7 it is 4 and stays 4. The angle therefore does not fall steadily as
// weight is added: going from 7 to 8 tilts the beam further. A heavier left side gives a negative
// angle.
TEST_F(Level10AMechanismsTest, TheBeamTurnsToTwiceTheDifferenceWithinThreeAndToTheDifferenceBeyond)
{
    const Tilt tilts[] = {{0, 11}, {5, 6}, {7, 4}, {8, 6}, {9, 4}, {10, 2}, {11, 0}, {12, -2}, {13, -4}, {14, -6}};
    for (const Tilt& tilt : tilts)
        EXPECT_FLOAT_EQ(Scale::beamAngleFor(tilt.left, Scale::kRightWeight), tilt.angle) << tilt.left;
}

TEST_F(Level10AMechanismsTest, TheBeamTurnsAFifthOfADegreeAFrameTowardsItsAngle)
{
    auto* scale = place<Scale>("scale");
    place<BigBird>("bigBird");
    EXPECT_FLOAT_EQ(scale->getTargetAngle(), 11);
    // Ten frames at 0.2 degrees make 2. The full 11 degrees take 55 frames, so the following
    // second is enough to arrive and also shows that the beam does not run past its angle.
    play.step(10);
    EXPECT_NEAR(scale->getBeam()->getRotation(), 2, 1e-4);
    wait(1);
    EXPECT_FLOAT_EQ(scale->getBeam()->getRotation(), 11) << "it stops on its angle";
    // The node two levels above the bird's touch area turns against the beam by the same angle,
    // which cancels the tilt.
    EXPECT_FLOAT_EQ(scale->getSmallBirdHit()->getParent()->getParent()->getRotation(), -11)
        << "the small bird stays upright";
}

// The pan works as a stack: a mark goes into the next slot, and a tap on the pan removes the
// latest. A slot's content is the tag of its mark, with 0 for empty, and not its weight: the moon
// has tag 3 and weighs 2, the sun has tag 1 and weighs 3.
TEST_F(Level10AMechanismsTest, TappedMarksFillThePanInOrderAndATapOnThePanTakesTheLastBack)
{
    auto* scale = place<Scale>("scale");
    place<BigBird>("bigBird");
    engine::Node* moon = scale->getMark(3);
    engine::Node* sun = scale->getMark(1);
    const Vec2 sunHome = sun->getPosition();

    // A touch begun on a mark and ended off it moves nothing.
    const int quiet = voices();
    press(1, centreOf(moon));
    lift(1, centreOf(moon) + Vec2(0, 60));
    EXPECT_EQ(voices(), quiet);
    EXPECT_EQ(scale->getSlotContent(0), 0);

    // The pan holds nothing yet: the tap is heard and changes nothing.
    tapAt(2, centreOf(scale->getPanHit()));
    EXPECT_EQ(voices(), quiet + 1);
    EXPECT_EQ(scale->getLeftTotal(), 0);

    tapAt(3, centreOf(moon));
    EXPECT_FALSE(scale->isTouchEnabled()) << "no touch while the mark flies";
    // Each tap needs this wait, since touch is off while a mark flies and an earlier tap would be
    // lost.
    wait(0.15f);
    EXPECT_FALSE(moon->isVisible());
    EXPECT_TRUE(scale->getSlot(0)->isVisible());
    EXPECT_EQ(scale->getLeftTotal(), 2);
    tapAt(4, centreOf(sun));
    wait(0.15f);
    EXPECT_EQ(scale->getSlotContent(1), 1);
    EXPECT_EQ(scale->getLeftTotal(), 5);

    tapAt(5, centreOf(scale->getPanHit()));
    wait(0.15f);
    EXPECT_EQ(scale->getSlotContent(1), 0) << "the sun, the last one, comes off";
    EXPECT_EQ(scale->getSlotContent(0), 3);
    EXPECT_TRUE(sun->isVisible());
    EXPECT_EQ(sun->getPosition(), sunHome);
    EXPECT_EQ(scale->getLeftTotal(), 2);
    // Taking a mark off also sets the beam's goal anew: 11 - 2 = 9, more than three, so it is not
    // doubled.
    EXPECT_FLOAT_EQ(scale->getTargetAngle(), 9);
}

TEST_F(Level10AMechanismsTest, TheSmallBirdShowsItsHintOnceAtATimeAndTheBusyBirdLetsTouchesThrough)
{
    auto* scale = place<Scale>("scale");
    place<BigBird>("bigBird");
    engine::Node* hit = scale->getSmallBirdHit();
    tapAt(1, centreOf(hit));
    EXPECT_TRUE(scale->isHintPlaying());
    wait(0.5f);
    tapAt(2, centreOf(hit));
    EXPECT_TRUE(scale->isHintPlaying());
    // This is 3.2 s after the first tap but only 2.7 s after the second. Had the second tap
    // restarted the hint, it would still be playing.
    wait(2.7f);
    EXPECT_FALSE(scale->isHintPlaying()) << "endTiShiAnim, 3 s after the first tap, not after the second";
}

TEST_F(Level10AMechanismsTest, ElevenOnThePanLevelsTheBeamAndSendsTheBigBirdAway)
{
    auto* scale = place<Scale>("scale");
    auto* bird = place<BigBird>("bigBird");
    shoot("level10-scale");
    // These five marks weigh 11 together. The tag also serves as the finger's number, so each tap
    // has a finger of its own.
    for (int tag : {1, 2, 3, 4, 6}) {
        tapAt(tag, centreOf(scale->getMark(tag)));
        wait(0.15f);
    }
    EXPECT_EQ(scale->getLeftTotal(), 11);
    EXPECT_FALSE(scale->isSolved()) << "not before the beam is level";
    shoot("level10-scale-loaded");
    // Solving hangs on the beam reaching 0, not on the total, so the time it takes depends on how
    // far the beam has turned while the pan was being filled.
    ASSERT_TRUE(waitFor([&] { return scale->isSolved(); }, 5));
    EXPECT_FLOAT_EQ(scale->getBeam()->getRotation(), 0);
    EXPECT_FALSE(scale->isTouchEnabled());
    EXPECT_TRUE(bird->hasFlownAway());
    // The bird counts as flown from the moment the scale is solved, yet it goes on colliding until
    // its state is Gone. Code that asks whether the way is free must not rely on hasFlownAway.
    EXPECT_TRUE(bird->getCanCol()) << "it blocks until its flight ends";
    ASSERT_TRUE(waitFor([&] { return bird->getState() == BigBird::State::Gone; }, 2));
    EXPECT_FALSE(bird->getCanCol());
    const engine::Node* body = childByPath(bird->getImageNode(), "DaNiaoImag");
    ASSERT_NE(body, nullptr);
    // Waits on past the end of the flight, so that an idle animation starting afterwards would
    // show by moving the body back.
    wait(0.5f);
    EXPECT_EQ(body->getPosition(), Vec2(700, 995)) << "it stays where its flight ended, not back on its perch";
    EXPECT_TRUE(bird->isVisible());
}

TEST_F(Level10AMechanismsTest, TheStruckBigBirdKnocksHerBackWithHerControlsOffAndIgnoresStrikesOnceFlown)
{
    auto* bird = place<BigBird>("bigBird");
    auto* strike = place<TianPingBirdEffectNodeInLevel10ObsControl>("strike");
    PuzzleRole* role = heroineAt({700, 100});
    // Switches the controls on first; otherwise finding them off later would prove nothing about
    // the strike.
    form->setWinTouchEnabel(true);
    EXPECT_EQ(bird->getCollisionRectByPosition(bird->getNowPos()), Rect(805, 100, 150, 190));

    strike->CollisionWithRole(COLLISION_LEFT);
    EXPECT_FALSE(strike->getCanCol());
    EXPECT_EQ(bird->getState(), BigBird::State::Striking);
    // The strike lands about 21 frames in, and that is when the controls go off. By 0.35 + 0.55 =
    // 0.9 s she has been pushed from 700 to 500 and has them back.
    wait(21 / 60.f);
    EXPECT_FALSE(form->isWinTouchEnabled()) << "onHitDiMian";
    wait(0.55f);
    EXPECT_FLOAT_EQ(role->getPositionX(), 500);
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_EQ(bird->getState(), BigBird::State::Swaying);

    bird->passGameCall();
    // Starts the strike directly, handing it the bird's own flown flag, which is true after
    // passGameCall. The time waited is longer than the 21 frames after which a real strike takes
    // the controls.
    bird->startMoveDownAnim(bird->hasFlownAway());
    wait(0.6f);
    EXPECT_FLOAT_EQ(role->getPositionX(), 500) << "no knock-back from a bird that has flown";
    EXPECT_TRUE(form->isWinTouchEnabled());
}

TEST_F(Level10AMechanismsTest, TurningTheLeverClockwiseOrNotAtAllChangesNothing)
{
    auto* lever = place<Lever>("lever");
    auto* road = place<Road>("road");
    grabHandle(1);
    // Takes the finger from 30 down to 10 degrees, which is clockwise. The handle stays at 60 and,
    // as no pull has begun, letting go leaves the lever idle and ready for another try.
    turnHandle(1, -20);
    EXPECT_FLOAT_EQ(lever->getHandle()->getRotation(), 60);
    EXPECT_FALSE(playing(Lever::kLeverSound));
    lift(1, circles::around(kHub, 80, kHandleAngle - 20));
    EXPECT_EQ(lever->getState(), Lever::State::Idle);
    EXPECT_TRUE(lever->isTouchEnabled());
    EXPECT_FALSE(road->getCanCol()) << "she walks through where the road will be";
}

// The ways a pull can end: the finger is lifted, it leaves the handle while still down, or the
// handle arrives at 0 under the finger.
enum class LetGo { Lift, SlideOff, ReachZero };

struct Pull {
    LetGo letGo;
    double degrees;
};

TEST_F(Level10AMechanismsTest, AnyCounterClockwiseTurnCompletesThePullAndRaisesTheRoad)
{
    // The smallest pull is a single move of 5 degrees, enough to commit the lever. The 70 degrees
    // exceed the handle's lean of 60, so it reaches 0 before the finger stops.
    const Pull pulls[] = {{LetGo::Lift, 5}, {LetGo::SlideOff, 10}, {LetGo::ReachZero, 70}};
    for (const Pull& pull : pulls) {
        auto* lever = place<Lever>("lever");
        auto* road = place<Road>("road");
        const int kind = static_cast<int>(pull.letGo);
        shoot("level10-lever");
        grabHandle(1);
        turnHandle(1, pull.degrees);
        if (pull.letGo == LetGo::ReachZero) {
            EXPECT_EQ(lever->getState(), Lever::State::Completing) << "at 0 without a release";
        } else {
            EXPECT_LT(lever->getHandle()->getRotation(), 60) << kind;
            EXPECT_TRUE(playing(Lever::kLeverSound)) << kind;
            if (pull.letGo == LetGo::Lift)
                lift(1, circles::around(kHub, 80, kHandleAngle + pull.degrees));
            else
                moveFinger(1, kHub + Vec2(-200, -100));
        }
        EXPECT_FALSE(playing(Lever::kLeverSound)) << kind;
        EXPECT_FALSE(lever->isTouchEnabled()) << kind;
        // After letting go, the handle runs the rest of the way to 0 by itself. Only then is the
        // lever Done and the road set moving.
        wait(0.15f);
        EXPECT_FLOAT_EQ(lever->getHandle()->getRotation(), 0) << kind;
        EXPECT_EQ(lever->getState(), Lever::State::Done) << kind;
        EXPECT_TRUE(road->getCanCol()) << kind;
        EXPECT_TRUE(playing(Road::kRoadSound)) << kind;
        EXPECT_GT(road->getNowPos().y, 118) << "the road rises";
        wait(1.1f);
        EXPECT_EQ(road->getNowPos(), Vec2(550, 318)) << kind;
        EXPECT_FALSE(playing(Road::kRoadSound)) << "silent once it arrives";
        // Finger 1 is still down after SlideOff and ReachZero, and the next round presses with the
        // same number. A finished lever stays Done, so each round also gets a new lever and road
        // and starts with empty runner lists.
        lift(1, kHub);
        lever->removeFromParent();
        road->removeFromParent();
        runner->getPickArr().clear();
        runner->getColArr().clear();
    }
}

TEST_F(Level10AMechanismsTest, TheRaisedRoadsFirstTestSweepsFromWhereItStandsAtTheRaise)
{
    auto* road = place<Road>("road");
    // Her feet inside the lowered slab (104 to 132): she walks through it while it is not there for her.
    PuzzleRole* role = heroineAt({550, 120});
    ASSERT_FALSE(road->getCanCol());
    // Raising the road turns its collision on and must take its present place as the start of its
    // movement. With an older place the first test would sweep the slab over a distance it never
    // moved and could land her on top.
    road->passJiGuanCall();
    EXPECT_EQ(road->getMoveInDis(role), Vec2(0, 0)) << "it has not moved since it came on";
    const ColStruct first = road->colWithRole(role, {550, 120});
    EXPECT_EQ(first.colType, COLLISION_NONE) << "she was never clear above the slab, so it cannot land her";
    EXPECT_FLOAT_EQ(first.rolePos.y, 120);
}

TEST_F(Level10AMechanismsTest, ThePlayersDeathSilencesTheLeverAndTheRoad)
{
    auto* lever = place<Lever>("lever");
    auto* road = place<Road>("road");
    grabHandle(1);
    turnHandle(1, 10);
    ASSERT_TRUE(playing(Lever::kLeverSound));
    // The death only silences the lever; it does not cancel the pull. The lift below still
    // completes it and raises the road, which the second half of the test relies on.
    lever->roleDiedCall();
    EXPECT_FALSE(playing(Lever::kLeverSound));
    lift(1, circles::around(kHub, 80, kHandleAngle + 10));
    wait(0.15f);
    ASSERT_TRUE(playing(Road::kRoadSound));
    road->roleDiedCall();
    EXPECT_FALSE(playing(Road::kRoadSound));
}

TEST_F(Level10AMechanismsTest, APullWhoseRoadIsMissingOrCannotMoveIsLoggedAndLeavesNothingLockedOrSounding)
{
    for (const char* name : {"lostLever", "stuckLever"}) {
        auto* lever = place<Lever>(name);
        // Placed in both rounds, but only "stuckLever" leads to this road. For "lostLever" it
        // shows that some other road on the stage is not taken instead.
        auto* still = place<Road>("stillRoad");
        // A missing road is reported under the lever's name, an immovable one under the road's
        // own. The std::string makes this a comparison of text; two plain char pointers would be
        // compared by address.
        play.expectLog(name == std::string("lostLever") ? "lostLever" : "stillRoad");
        grabHandle(1);
        turnHandle(1, 10);
        lift(1, circles::around(kHub, 80, kHandleAngle + 10));
        wait(0.15f);
        // The lever finishes even though no road rises, so it does not stay in Completing with its
        // sound on.
        EXPECT_EQ(lever->getState(), Lever::State::Done) << name;
        EXPECT_FALSE(playing(Road::kRoadSound)) << name;
        EXPECT_FALSE(playing(Lever::kLeverSound)) << name;
        lever->removeFromParent();
        still->removeFromParent();
        runner->getPickArr().clear();
        runner->getColArr().clear();
    }
}

TEST_F(Level10AMechanismsTest, ALeverWithoutItsHandleOrABirdThatCannotFlyIsLoggedAndLeavesTheWayAsItCan)
{
    // Must come before the lever is placed, because the missing handle is already reported while
    // the lever is being built.
    play.expectLog("has no node at \"bashouImag\"");
    auto* lever = place<Lever>("faultyLever");
    EXPECT_FALSE(lever->isTouchEnabled()) << "nothing to turn, so no touch to hold";
    press(1, kHub);
    lift(1, kHub);
    EXPECT_EQ(lever->getState(), Lever::State::Idle);

    auto* bird = place<BigBird>("faultyBird");
    play.expectLog("faultyBird");
    // With no flight to wait for, the bird goes to Gone within this call. If it waited for an
    // animation that never ends, it would go on blocking her way after the puzzle is solved.
    bird->passGameCall();
    EXPECT_EQ(bird->getState(), BigBird::State::Gone);
    EXPECT_FALSE(bird->getCanCol()) << "it no longer bars her way";
}

} // namespace
