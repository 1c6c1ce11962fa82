// The hazards, platforms and story puzzles of game level 12 on a small map of their own: the broken gear,
// the moving platforms and the teapots, the swinging gears with their hourglass, the balloon board, the
// time gate and the finale with the witch's group, and the level's runner that tells their talks.

#include "MechanismStageSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "FingerCircles.h"

#include "Data/ConfigDataCenter.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleGameLevels.h"
#include "GUI/Puzzle/PuzzleObses12/BalloonPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/BrokenGearInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/FinaleInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/MovingPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/SwingingGearInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TeapotInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TimeGateInLevel12.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/Touch.h"
#include "Shots.h"
#include "Spine/SpineCache.h"
#include "Ui/TimelineAction.h"

#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

// The level's own runner, writing down the deaths and the talks it starts instead of showing them; a test
// ends a talk by running what its end does.
class StoryRunner : public PuzzleGame12 {
public:
    // The section name is copied into a std::string, so a record stays readable after the caller's
    // pointer is gone.
    struct Talk {
        std::string section;
        engine::Vec2 at;
        bool girl;
    };
    // Only the delay is noted and nothing is revived here, so a test that wants a hazard armed
    // again calls its onCheckPonit itself.
    void roleDiedColImmediatelyObs(float delay) override { deaths.push_back(delay); }
    void startDialogue(const char* name, const Vec2& position, bool showGirl) override
    {
        talks.push_back({name, position, showGirl});
    }
    // The talk the story is at, by its id.
    int lastTalk() const
    {
        // The seven characters cut off are "puzzle_"; the number behind them is turned back into a
        // talk id, so "puzzle_830" gives 1 and "puzzle_834" gives 5. Before any talk the answer is
        // 0, which is no talk's id. A section name without a number behind the prefix would make
        // std::stoi throw.
        return talks.empty() ? 0 : std::stoi(talks.back().section.substr(7)) - kFirstSection + kFirstTalk;
    }
    // Runs what follows a talk, after checking that the story really stands at that talk.
    // ASSERT_EQ leaves only this helper when the ids differ, so the calling test records the
    // failure and goes on without the end having run.
    void endTalk(int id)
    {
        ASSERT_EQ(lastTalk(), id);
        // The end is held in a local of its own while it runs, and an empty function, as a talk
        // outside the story gives, is simply not called.
        if (std::function<void()> end = endOfTalk(id))
            end();
    }
    std::vector<float> deaths;
    std::vector<Talk> talks;
};

// GoogleTest builds a new fixture for each test, so a test places just the mechanisms it needs, by
// their names on the map, and steps time itself with wait and waitFor. Margins in the waits are
// chosen around the delays set on the map: changing a delay there means revisiting the waits here.
class Level12MechanismsTest : public obstest::MechanismStageTest<StoryRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level12mechs";
    static constexpr int kLevel = 12;
    static constexpr int kFinger = 1;
    // A started platform's jolts add to its path, so it may end its pass up to one jolt off the path's end.
    static constexpr float kShakeSlack = YiDongPingTaiInLevel12ObsControl::kShakeDepth;

    Level12MechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // The hazard's deadly box where the runner tests it now.
    static engine::Rect boxOf(BaseObsControl* hazard)
    {
        return hazard->getCollisionRectByPosition(hazard->getNowPos());
    }

    // A finger pressed at `from` and moved in small steps to `to`.
    void slide(Vec2 from, Vec2 to, bool release = true)
    {
        // Short moves matter because some mechanisms react while the finger is still on its way,
        // when a dragged picture comes near its place; one long jump could pass over that moment.
        constexpr float kStep = 6;
        press(kFinger, from);
        const Vec2 way = to - from;
        // At least one move is sent even when both ends are the same, which also keeps the
        // division below from dividing by zero. A way of 30 takes 5 moves, a way of 100 takes 17.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / kStep)));
        for (int i = 1; i <= steps; ++i)
            moveFinger(kFinger, from + way * (static_cast<float>(i) / steps));
        // With release false the finger stays down, so a test can look at what the movement alone
        // has caused; the test then lifts the finger itself.
        if (release)
            lift(kFinger, to);
    }
    static Vec2 worldOf(const engine::Node* node)
    {
        // The place is read through the parent, so nodes under different parents can be compared
        // and used as finger positions. The node must have a parent. It gives the node's position,
        // not the middle of its picture.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // A finger round `centre` from one angle to another (degrees, counter-clockwise positive), a few degrees
    // a step, lifted at the end.
    void circle(Vec2 centre, float radius, double from, double to)
    {
        // A turn from 0 to 35 takes 7 moves. The angles are not wrapped, so a way of more than 360
        // degrees really goes round more than once. Equal angles send no move, only the press and
        // the lift.
        constexpr double kStep = 5;
        press(kFinger, circles::around(centre, radius, from));
        const int steps = static_cast<int>(std::ceil(std::abs(to - from) / kStep));
        for (int i = 1; i <= steps; ++i)
            moveFinger(kFinger, circles::around(centre, radius, from + (to - from) * i / steps));
        lift(kFinger, circles::around(centre, radius, to));
    }
    void openDial(Vec2 centre) { circle(centre, 60, 0, 35); }
    // The hand pointing where its rotation says, dragged round by the finger to another rotation.
    void turnHand(Vec2 centre, float radius, float fromRotation, float toRotation)
    {
        // A rotation counts clockwise from straight up, while circle counts counter-clockwise from
        // the right, hence 90 minus the rotation: 0 becomes 90 (up), 90 becomes 0 (right), and -90
        // becomes 180 (left). A falling rotation is therefore a counter-clockwise drag.
        circle(centre, radius, 90 - fromRotation, 90 - toRotation);
    }
    // Waits until the condition holds, up to the given seconds, and records a failure without
    // ending the test, unlike the ASSERT_TRUE around waitFor used where the next steps make no
    // sense otherwise.
    template <class Condition> void expectSoon(Condition condition, float seconds, const char* what)
    {
        EXPECT_TRUE(waitFor(condition, seconds)) << what;
    }
    // Counts the skeletons directly under the host; each child that is one adds 1, and deeper
    // descendants are not looked at.
    static int witchesUnder(engine::Node* host)
    {
        int count = 0;
        for (engine::Node* child : host->getChildren())
            count += dynamic_cast<engine::SkeletonAnimation*>(child) != nullptr;
        return count;
    }
};

// The middles of the two clock faces as finger positions on this test's map; if a clock is moved
// there, these must follow, or the circles go round the wrong point.
constexpr Vec2 kGateClock{928, 480};
constexpr Vec2 kFinaleClock{308, 400};

TEST_F(Level12MechanismsTest, TheBrokenGearsBoxOrbitsUprightAndKillsInEitherListUntilACheckPoint)
{
    for (const char* name : {"gear", "solidGear"}) {
        SCOPED_TRACE(name);
        // The list is compared as a whole below, so the first gear's death must not be left in it
        // for the second.
        runner->deaths.clear();
        auto* gear = place<PoSuiChiLunInLevel12ObsControl>(name);
        // The box sits 40 to the right of the middle, (300, 190), at rest; a quarter turn clockwise carries it
        // below the middle.
        const engine::Rect atRest = boxOf(gear);
        EXPECT_NEAR(atRest.getMidX(), 340, 0.5);
        EXPECT_NEAR(atRest.getMinY(), 190, 0.5) << "the box stands on the picture's place";
        // The gear makes one turn a second. A quarter of a second carries the bottom middle of the
        // box from (340, 190) to (300, 150), and the second quarter, after the contact, brings it
        // to x = 260.
        wait(0.25f);
        const engine::Rect quarter = boxOf(gear);
        EXPECT_NEAR(quarter.getMidX(), 300, 2);
        EXPECT_NEAR(quarter.getMinY(), 150, 2);
        EXPECT_NEAR(quarter.size.width, 44, 0.01) << "upright whatever the gear's angle";

        // The contact is reported by hand, so no role has to stand in the box. It disarms the gear
        // and asks for one death; being hit again before the check point would otherwise count
        // twice.
        gear->CollisionWithRole(COLLISION_CONTACT);
        EXPECT_FALSE(gear->getCanCol());
        EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay});
        gear->onCheckPonit(7);
        EXPECT_TRUE(gear->getCanCol()) << "armed again whatever the save point";
        wait(0.25f);
        EXPECT_NEAR(boxOf(gear).getMidX(), 260, 3) << "the revive neither stops nor turns it back";
    }
}

TEST_F(Level12MechanismsTest, TheBrokenGearsAnimationWaitsForItsDelay)
{
    auto* gear = place<PoSuiChiLunInLevel12ObsControl>("gear");
    auto* solid = place<PoSuiChiLunInLevel12ObsControl>("solidGear");
    wait(0.1f);
    shots::save(play, "level12-broken-gear");
    EXPECT_FALSE(gear->getActionTimeLine()->isPlaying()) << "half a second of delay";
    EXPECT_TRUE(solid->getActionTimeLine()->isPlaying()) << "no delay, at once";
    // With the 0.1 s already gone this makes 0.6 s, just past the delay.
    wait(0.5f);
    EXPECT_TRUE(gear->getActionTimeLine()->isPlaying());
}

TEST_F(Level12MechanismsTest, APlatformSetsOffByItselfOrWaitsForItsPartner)
{
    auto* self = place<YiDongPingTaiInLevel12ObsControl>("selfRide");
    auto* started = place<YiDongPingTaiInLevel12ObsControl>("teaRide");
    const Vec2 selfStart = self->getPosition();
    const Vec2 startedStart = started->getPosition();
    wait(0.4f);
    EXPECT_EQ(self->getPosition(), selfStart) << "its delay is half a second";
    // One second has passed in all, half of it in motion, so the platform must have left its start
    // but need not have arrived.
    wait(0.6f);
    EXPECT_GT(self->getPositionX(), selfStart.x);
    wait(2);
    EXPECT_EQ(started->getPosition(), startedStart) << "nobody started it";
    // The comparison is exact: a platform that set off by itself ends without the jolts that call
    // for kShakeSlack on a started one.
    EXPECT_EQ(self->getPosition(), (selfStart + Vec2{200, 0})) << "its one pass ends at the path's end";
}

TEST_F(Level12MechanismsTest, AStartedPlatformShakesOnlyWhileItsOnePassRuns)
{
    auto* once = place<YiDongPingTaiInLevel12ObsControl>("teaRide");
    auto* looping = place<YiDongPingTaiInLevel12ObsControl>("loopRide");
    const Vec2 start = once->getPosition();
    // The start is called directly here, the way a partner would give it, so no teapot is needed.
    once->MyStartMove();
    looping->MyStartMove();
    std::vector<float> drift;
    float last = once->getPositionY();
    for (int frame = 0; frame < 30; ++frame) {
        play.step();
        // The path alone only ever raises the platform, so a negative change between two frames
        // can come from nothing but the shake.
        drift.push_back(once->getPositionY() - last);
        last = once->getPositionY();
    }
    EXPECT_TRUE(std::any_of(drift.begin(), drift.end(), [](float d) { return d < 0; }))
        << "the shake jolts it down while the path carries it up";
    // Arrival is accepted one jolt early, since a downward jolt may hide the last of the path; the
    // short wait after it lets the pass and its shake finish.
    ASSERT_TRUE(waitFor([&] { return once->getPositionY() >= start.y + 200 - kShakeSlack; }, 2));
    wait(0.2f);
    EXPECT_NEAR(once->getPositionY(), start.y + 200, kShakeSlack) << "the shake ended with the pass";
    // A height that stays exactly the same, together with no running action, shows the shake has
    // been stopped and not merely caught between two jolts.
    const float y = once->getPositionY();
    wait(0.1f);
    EXPECT_EQ(once->getPositionY(), y);
    EXPECT_EQ(once->getNumberOfRunningActions(), 0u);
    EXPECT_GT(looping->getNumberOfRunningActions(), 0u) << "a path that never ends shakes on";
}

TEST_F(Level12MechanismsTest, ATimedTeapotPoursFlowsAndRestsForEverAndItsWaterKills)
{
    auto* pot = place<ChaHuInLevel12ObsControl>("timedPot");
    EXPECT_FALSE(pot->isTouchEnabled()) << "a timed pot takes no touch";
    // The box is moved rather than switched off: below y = 0 the water is out of reach, and a
    // bottom edge above 0 means it is pouring. The other teapot tests read the same sign.
    const auto waterReaches = [&] { return boxOf(pot).getMinY() > 0; };
    EXPECT_FALSE(waterReaches()) << "at rest the box waits out of reach";
    wait(0.9f);
    EXPECT_FALSE(waterReaches());
    ASSERT_TRUE(waitFor(waterReaches, 1)) << "it pours after its start delay";
    shots::save(play, "level12-teapot-pouring");
    const engine::Rect box = boxOf(pot);
    EXPECT_NEAR(box.getMaxY(), 396, 0.5) << "the box hangs from the spout";
    EXPECT_NEAR(box.getMidX(), 344, 0.5);
    // The hit and the check point come in the middle of the flow, so the waits after them also
    // show that neither breaks the cycle of pouring and resting.
    pot->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay});
    pot->onCheckPonit(0);
    EXPECT_TRUE(pot->getCanCol());
    ASSERT_TRUE(waitFor([&] { return !waterReaches(); }, 2)) << "it stops after flowing a second";
    ASSERT_TRUE(waitFor(waterReaches, 2)) << "and pours again after resting a second";
}

TEST_F(Level12MechanismsTest, ATappedTeapotPoursOnceAndStartsItsPlatform)
{
    auto* ride = place<YiDongPingTaiInLevel12ObsControl>("teaRide");
    auto* pot = place<ChaHuInLevel12ObsControl>("tapPot");
    const Vec2 start = ride->getPosition();
    const Vec2 potCentre = centreOf(pot->getPot());
    // A point 100 to the right of the pot's middle lies outside the pot; the pot must stay
    // untouched and ready for the real tap.
    tapAt(kFinger, potCentre + Vec2{100, 0});
    wait(0.5f);
    EXPECT_TRUE(pot->isTouchEnabled()) << "a tap beside the pot does nothing";
    EXPECT_LT(boxOf(pot).getMinY(), 0);

    tapAt(kFinger, potCentre);
    EXPECT_FALSE(pot->isTouchEnabled()) << "only the first tap is taken";
    ASSERT_TRUE(waitFor([&] { return boxOf(pot).getMinY() > 0; }, 1));
    // The flow begins with the pour's last frame; the platform waits 0.4 s of it.
    ASSERT_TRUE(waitFor([&] { return ride->getPosition() != start; }, 1));
    // The flow is already under way here, so 2.4 s more is enough to outlast its 2.2 s.
    wait(2.4f);
    EXPECT_LT(boxOf(pot).getMinY(), 0) << "the pour ends after 2.2 s of flow";
    // A timed pot would have poured again within this wait. It also gives the platform time to
    // finish its path of 200 before its height is read.
    wait(2);
    EXPECT_LT(boxOf(pot).getMinY(), 0) << "and never comes again";
    EXPECT_NEAR(ride->getPositionY(), start.y + 200, kShakeSlack);
}

TEST_F(Level12MechanismsTest, ATeapotOfNoKindRestsAndStillKillsWhereItsBoxStands)
{
    auto* pot = place<ChaHuInLevel12ObsControl>("idlePot");
    wait(3);
    EXPECT_LT(boxOf(pot).getMinY(), 0);
    EXPECT_TRUE(pot->getActionTimeLine()->isPlaying()) << "resting with its idle loop";
    // Reporting the contact directly leaves the box's place out of it: a pot that never pours is
    // still armed.
    pot->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 1u);
}

TEST_F(Level12MechanismsTest, TheHourglassFreezesAndFreesItsGearsFromWhereTheyStood)
{
    auto* a = place<BaiDongChiLunInLevel12ObsControl>("swingA");
    auto* b = place<BaiDongChiLunInLevel12ObsControl>("swingB");
    auto* glass = place<BaiDongChiLunKongZhiQiInLevel12ObsControl>("gearGlass");
    wait(1);
    // The animations run at 60 frames a second, so a start half a second later shows as a lag of
    // 30 frames. It is kept to compare with the lag after the hold.
    const float lag = a->getActionTimeLine()->getCurrentFrame() - b->getActionTimeLine()->getCurrentFrame();
    EXPECT_NEAR(lag, 30, 1) << "the second gear starts half a second later";
    shots::save(play, "level12-swinging-gears");

    tapAt(kFinger, centreOf(glass));
    EXPECT_FALSE(glass->isRunning());
    // Box and spin are checked separately because two things move the gear: its animation swings
    // the box and the spinner turns the wheel. Holding only one of them would still change the
    // other.
    const engine::Rect frozen = boxOf(a);
    const float spin = a->getSpinner()->getRotation();
    wait(0.5f);
    EXPECT_EQ(boxOf(a).origin, frozen.origin) << "a held gear keeps its box where it stopped";
    EXPECT_FLOAT_EQ(a->getSpinner()->getRotation(), spin);
    a->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 1u) << "and still kills";
    a->onCheckPonit(0);
    EXPECT_TRUE(a->getCanCol());
    EXPECT_FALSE(glass->isRunning()) << "the revive leaves the switch as it was";

    // The same tap that held the gears now frees them. The 180 degrees expected after a quarter
    // second are added to the held angle, so a spin restarted from zero would fail; the margin is
    // one frame's 12 degrees.
    tapAt(kFinger, centreOf(glass));
    EXPECT_TRUE(glass->isRunning());
    wait(0.25f);
    // Two turns a second from where it stood, give or take the frame of the tap.
    EXPECT_NEAR(a->getSpinner()->getRotation(), spin + 180, 720.0f / 60) << "the spin goes on from where it stood";
    const float lagAfter = a->getActionTimeLine()->getCurrentFrame() - b->getActionTimeLine()->getCurrentFrame();
    EXPECT_NEAR(lagAfter, lag, 1) << "both stop and go on together";
}

// The pause board and the hint page resume the whole stage they paused; a gear its hourglass holds stays held.
TEST_F(Level12MechanismsTest, AGearHeldByItsHourglassStaysStillThroughTheStagesResume)
{
    auto* a = place<BaiDongChiLunInLevel12ObsControl>("swingA");
    auto* glass = place<BaiDongChiLunKongZhiQiInLevel12ObsControl>("gearGlass");
    place<BaiDongChiLunInLevel12ObsControl>("swingB");
    wait(0.3f);
    tapAt(kFinger, centreOf(glass));
    const engine::Rect frozen = boxOf(a);
    const float spin = a->getSpinner()->getRotation();
    // Resuming the whole layer wakes every node under it, the held gear too, which is why the gear
    // has to keep its own note of being held.
    PuzzlePublic::pauseNodeAndChildren(layer);
    play.step();
    PuzzlePublic::resumeNodeAndChildren(layer);
    wait(0.3f);
    EXPECT_EQ(boxOf(a).origin, frozen.origin) << "the swing does not carry the box";
    EXPECT_FLOAT_EQ(a->getSpinner()->getRotation(), spin) << "nor does the gear spin";
    EXPECT_TRUE(a->isHeld());
}

// A gear held before its start delay has run out still sets off swinging when it does; only its spin is held.
TEST_F(Level12MechanismsTest, AGearHeldBeforeItsDelaySwingsWhenItRunsOutWithItsSpinHeld)
{
    place<BaiDongChiLunInLevel12ObsControl>("swingA");
    auto* late = place<BaiDongChiLunInLevel12ObsControl>("swingB");
    auto* glass = place<BaiDongChiLunKongZhiQiInLevel12ObsControl>("gearGlass");
    // The tap has to fall inside the second gear's half second of delay; the 0.6 s waited later
    // then carries the time past its end.
    wait(0.1f);
    tapAt(kFinger, centreOf(glass));
    ASSERT_TRUE(late->isHeld());
    const float spin = late->getSpinner()->getRotation();
    wait(0.6f);
    EXPECT_TRUE(late->getActionTimeLine()->isPlaying()) << "its swing starts at the end of its delay";
    EXPECT_FLOAT_EQ(late->getSpinner()->getRotation(), spin) << "its spin stays held";

    tapAt(kFinger, centreOf(glass));
    wait(0.1f);
    EXPECT_NE(late->getSpinner()->getRotation(), spin) << "the next tap lets the spin go";
    // By now the swing has started, so this hold finds both the swing and the spin running and
    // must stop the two of them.
    tapAt(kFinger, centreOf(glass));
    EXPECT_FALSE(late->getActionTimeLine()->isPlaying()) << "and the one after holds both";
}

TEST_F(Level12MechanismsTest, AnHourglassWithoutGearsOrWithGapsHoldsWhatItFinds)
{
    // The message is announced before the glass that causes it is placed and tapped.
    play.expectLog("gapGlass");
    auto* a = place<BaiDongChiLunInLevel12ObsControl>("swingA");
    auto* lone = place<BaiDongChiLunKongZhiQiInLevel12ObsControl>("loneGlass");
    tapAt(kFinger, centreOf(lone));
    EXPECT_FALSE(lone->isRunning()) << "it stops its own sand";
    EXPECT_FALSE(a->isHeld());
    // The runner's pick array is cut down to the one gear, so among the names given to the second
    // glass only that one can be found.
    runner->getPickArr().clear();
    runner->getPickArr().push_back(a);
    auto* gappy = place<BaiDongChiLunKongZhiQiInLevel12ObsControl>("gapGlass");
    tapAt(kFinger, centreOf(gappy));
    EXPECT_TRUE(a->isHeld()) << "the gear that is there is held; the empty and missing names are skipped";
}

TEST_F(Level12MechanismsTest, TheBalloonBoardRisesGoesLeftAndSinksAStepAPop)
{
    auto* board = place<QiQiuLuDiInLevel12ObsControl>("balloons");
    const Vec2 start = board->getPosition();
    // The board is tapped while its third place is still empty; the exact comparison after a full
    // second shows that no movement was begun.
    tapAt(kFinger, centreOf(board->getBoard()));
    wait(1);
    EXPECT_EQ(board->getPosition(), start) << "the board takes no tap before its third balloon";
    shots::save(play, "level12-balloons-start");

    // Let go a little off the place: it glides home.
    const Vec2 loose = worldOf(board->getLooseBalloon());
    const Vec2 place = worldOf(board->getBalloon(2));
    // A distance of 30 is just outside the reach of 25, so the balloon is not taken.
    slide(loose, place + Vec2{30, 0});
    EXPECT_FALSE(board->isTouchEnabled());
    wait(0.15f);
    EXPECT_EQ(worldOf(board->getLooseBalloon()), loose);
    EXPECT_FALSE(board->isTouchEnabled()) << "home, the balloon rests a moment before a touch is taken";
    wait(0.1f);
    EXPECT_TRUE(board->isTouchEnabled());

    // The loose picture's own place, not the finger, must come within 25 of the empty place while moving.
    const Vec2 grip{6, 6};
    // Gripped 6 to the right and 6 above its place, the picture ends 24 from the goal and is
    // taken, though the finger is then about 30.6 away. The finger stays down, which shows the
    // balloon is taken on the move and not at the lift.
    slide(loose + grip, place + grip + Vec2{24, 0}, false);
    EXPECT_TRUE(board->getBalloonNode(2)->isVisible());
    EXPECT_FALSE(board->getLooseBalloon()->getParent()->isVisible());
    EXPECT_FALSE(board->isTouchEnabled()) << "no touch while it rises";
    // The lift comes after the balloon was taken and must not disturb the rise already running.
    lift(kFinger, place);
    ASSERT_TRUE(waitFor([&] { return board->isIn<QiQiuLuDiInLevel12ObsControl::WaitingForTap>(); }, 2));
    EXPECT_EQ(board->getPosition(), (start + Vec2{0, 100}));

    tapAt(kFinger, centreOf(board->getBoard()));
    ASSERT_TRUE(waitFor([&] { return board->isIn<QiQiuLuDiInLevel12ObsControl::Popping>(); }, 2));
    EXPECT_EQ(board->getPosition(), (start + Vec2{-150, 100}));
    // A second tap on the board while it waits for pops must neither move it further left nor
    // count as a pop.
    tapAt(kFinger, centreOf(board->getBoard()));
    wait(0.5f);
    EXPECT_EQ(board->getPosition(), (start + Vec2{-150, 100})) << "once gone left the board takes no tap";

    for (int balloon = 0; balloon < 3; ++balloon) {
        // The balloon's middle is read anew for each pop because the board sinks 40 each time:
        // from 100 above the start to 60, then 20, then 20 below it.
        const Vec2 at = centreOf(board->getBalloon(balloon));
        tapAt(kFinger, at);
        wait(0.3f);
        EXPECT_FALSE(board->getBalloonNode(balloon)->isVisible()) << balloon;
        EXPECT_NEAR(board->getPositionY(), start.y + 100 - 40 * (balloon + 1), 0.01f) << "a step a pop";
        if (balloon == 0) {
            // The finger goes to where the popped balloon was. The height must stay at 60 above
            // the start; another step would put it at 20.
            tapAt(kFinger, at);
            wait(0.3f);
            EXPECT_NEAR(board->getPositionY(), start.y + 60, 0.01f) << "a popped balloon pops no more";
        }
    }
    EXPECT_TRUE(board->isIn<QiQiuLuDiInLevel12ObsControl::Done>());
    EXPECT_FALSE(board->isTouchEnabled());
}

TEST_F(Level12MechanismsTest, TheTimeGateLeadsFromItsPictureToTheWitchAndSendsThePlatformOn)
{
    auto* ride = place<ZhongBiaoLuDiInLevel12ObsControl>("clockRide");
    auto* gate = place<ShiKongMenInLevel12ObsControl>("shikongmenObj1");
    auto* start = place<ShiKongMenStartNodeInLevel12ObsControl>("gateStart");
    using Gate = ShiKongMenInLevel12ObsControl;
    EXPECT_FALSE(gate->getCanCol()) << "she passes in front of it";
    EXPECT_TRUE(gate->isIn<Gate::Picture>());
    EXPECT_EQ(gate->getStepNum(), 2) << "the picture goes by its number in the game's rules";

    // A piece let go off its slot slides home; a piece is taken as soon as the finger enters its own slot.
    const Vec2 home = worldOf(gate->getPiece(0));
    // The first piece is carried to the second piece's slot, so being near some slot is not
    // enough.
    slide(home, worldOf(gate->getSlot(1)));
    wait(0.2f);
    EXPECT_EQ(worldOf(gate->getPiece(0)), home) << "only its own slot takes a piece";
    for (int piece = 0; piece < Gate::kPieces; ++piece) {
        // The finger is kept down until the slot is reached and lifted separately, since the piece
        // is already taken during the movement and the lift must not send it home.
        slide(worldOf(gate->getPiece(piece)), worldOf(gate->getSlot(piece)), false);
        lift(kFinger, worldOf(gate->getSlot(piece)));
        wait(0.2f);
        // A placed piece is marked in its tag, its number plus kPlacedTag, so the tag tells both
        // which piece it is and that it is done.
        EXPECT_EQ(gate->getPiece(piece)->getTag(), piece + Gate::kPlacedTag);
        if (piece == 0) {
            tapAt(kFinger, worldOf(gate->getPiece(0)));
            EXPECT_TRUE(gate->isTouchEnabled()) << "a placed piece is not taken again";
        }
    }
    EXPECT_TRUE(gate->getCompleted()->isVisible());
    shots::save(play, "level12-gate-picture");
    EXPECT_TRUE(gate->getPiece(0)->isVisible()) << "the pieces stay until the lock is in";
    ASSERT_TRUE(gate->isIn<Gate::Dial>());

    openDial(kGateClock);
    ASSERT_TRUE(gate->isIn<Gate::MinuteHand>());
    // The hands need this moment after the dial opens before the minute hand can be turned.
    wait(0.6f);
    // The drag goes 10 degrees past a full turn back, from 90 to 460 on the circle, and the hand
    // must stop at exactly kFullCircleBack rather than follow the finger.
    turnHand(kGateClock, 50, 0, -370);
    EXPECT_FLOAT_EQ(gate->getFace().minuteHand()->getRotation(), Gate::kFullCircleBack);
    ASSERT_TRUE(gate->isIn<Gate::Lock>());
    EXPECT_FALSE(gate->isTouchEnabled()) << "the snail walks off first";
    expectSoon([&] { return gate->isTouchEnabled(); }, 3, "the snail's walk ends");

    // A contact that comes too early must not use up the trigger, or the witch could never be
    // called once the gate is open.
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(start->getCanCol()) << "before the gate opens she walks through the trigger";
    const Vec2 lockHome = worldOf(gate->getLock());
    slide(lockHome, lockHome + Vec2{-100, 40});
    wait(0.2f);
    EXPECT_EQ(worldOf(gate->getLock()), lockHome);
    slide(lockHome, worldOf(gate->getLockSlot()));
    EXPECT_TRUE(gate->isIn<Gate::WitchAwaited>());
    EXPECT_EQ(gate->getStepNum(), 4);
    // The pieces vanish first and the open gate fades in after them, so the two are looked at 1.2
    // s and 3.2 s after the lock went in.
    wait(1.2f);
    EXPECT_FALSE(gate->getPiece(3)->isVisible());
    wait(2);
    EXPECT_EQ(gate->getOpenGate()->getOpacity(), 255);
    shots::save(play, "level12-gate-open");

    WitchGroup& witches = gate->getWitchGroup();
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(start->getCanCol());
    // The trigger is already disarmed; a repeated contact must leave the scene already begun as it
    // is.
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(gate->isTouchEnabled());
    expectSoon([&] { return runner->lastTalk() == 1; }, 2.5f, "the witch steps in and talks");
    EXPECT_EQ(witches.getWitch()->getOpacity(), Gate::kWitchDim);
    shots::save(play, "level12-gate-witch");
    EXPECT_FALSE(runner->talks.back().girl);
    EXPECT_TRUE(controltest::near(runner->talks.back().at, witches.talkPoint(gate) + Gate::kFirstTalkAt));
    // The host's place is read in the gate's own space, whose origin is the lower left of its box.
    EXPECT_NEAR(witches.talkPoint(gate).x, 68 + Gate::kWitchStepsIn.x, 0.01f);
    // Touch stays off from the trigger until this talk ends, so the gem can only be tapped
    // afterwards.
    runner->endTalk(1);
    EXPECT_TRUE(gate->isTouchEnabled());

    engine::Node* gem = witches.getGem();
    tapAt(kFinger, centreOf(gem));
    expectSoon([&] { return runner->lastTalk() == 2; }, 1, "the gem drops, then she talks again");
    EXPECT_TRUE(gate->isIn<Gate::Gem>());
    runner->endTalk(2);
    // The place is read after the fall, because from now on this is where the gem returns to, not
    // its place at the witch.
    const Vec2 dropped = worldOf(gem);
    slide(centreOf(gem), centreOf(gem) + Vec2{-60, 60});
    wait(0.2f);
    EXPECT_TRUE(controltest::near(worldOf(gem), dropped)) << "a gem let go elsewhere goes back where it fell";
    // The last step needs no wait: the state, the placed gem and the shaking must all change
    // within the same drag.
    slide(centreOf(gem), centreOf(gate->getGemPlace()));
    EXPECT_TRUE(gate->isIn<Gate::Done>());
    EXPECT_TRUE(gate->getGemPlace()->isVisible());
    EXPECT_TRUE(runner->getIsShaking()) << "the platform sets off at once";
    wait(2.6f);
    EXPECT_FALSE(witches.getHost()->isVisible()) << "the witch has flown off";
    EXPECT_NE(ride->getPosition(), Vec2(1100, 300));
}

TEST_F(Level12MechanismsTest, AGateTriggerWithoutItsGateReportsItAndStaysArmed)
{
    play.expectLog("lostGateStart");
    auto* start = place<ShiKongMenStartNodeInLevel12ObsControl>("lostGateStart");
    // With no gate placed there is nothing to open; the contact is reported and leaves the trigger
    // usable.
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(start->getCanCol());
}

// The finale's trigger may fire before the witch's group is due; the group is then built for it, once.
TEST_F(Level12MechanismsTest, AnEarlyFinaleBuildsTheWitchesItFadesAndOnlyOnce)
{
    auto* finale = place<TheEndInLevel12ObsControl>("theendObj1");
    auto* start = place<TheEndStartNodeInLevel12ObsControl>("endStart");
    // Contact after 0.1 s comes ahead of the group's own delay, so the trigger itself has to build
    // the witches before it can fade them.
    wait(0.1f);
    start->CollisionWithRole(COLLISION_CONTACT);
    WitchGroup& witches = finale->getWitchGroup();
    ASSERT_TRUE(witches.isBuilt());
    // This covers the fade to the dim opacities and also lets the group's delay run out, when a
    // second witch would appear under the host if it were built again.
    wait(2.1f);
    EXPECT_EQ(witches.getWitch()->getOpacity(), TheEndInLevel12ObsControl::kWitchDim);
    EXPECT_EQ(witches.getGem()->getOpacity(), TheEndInLevel12ObsControl::kGemDim);
    EXPECT_EQ(witchesUnder(witches.getHost()), 1) << "the group's own delay builds nothing more";
}

// The witch and the girl come from the game's one skeleton cache, which the stage has made already.
TEST_F(Level12MechanismsTest, TheWitchesAreMadeFromTheGamesOwnSkeletonCache)
{
    // The cache is fetched before the finale is placed, so the comparison at the end would notice
    // one made anew in between.
    SpineCache* skeletons = SpineCache::instance();
    auto* finale = place<TheEndInLevel12ObsControl>("theendObj1");
    place<TheEndStartNodeInLevel12ObsControl>("endStart")->CollisionWithRole(COLLISION_CONTACT);
    ASSERT_TRUE(finale->getWitchGroup().isBuilt());
    EXPECT_TRUE(skeletons->IsPreLoad(WitchGroup::kWitchSkeleton));
    EXPECT_EQ(SpineCache::instance(), skeletons);
}

TEST_F(Level12MechanismsTest, TheFinalePlaysTheStorysLastTalksFromTheClockToTheWitchsFlight)
{
    using Finale = TheEndInLevel12ObsControl;
    auto* ride = place<ZhongBiaoLuDiInLevel12ObsControl>("clockRide");
    auto* finale = place<Finale>("theendObj1");
    auto* start = place<TheEndStartNodeInLevel12ObsControl>("endStart");
    EXPECT_FALSE(finale->isTouchEnabled()) << "nothing to touch until she arrives";
    // Unlike the early finale, this one gives the group time before the trigger is touched.
    wait(1.1f);
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(finale->isTouchEnabled());
    wait(2.1f);
    WitchGroup& witches = finale->getWitchGroup();
    engine::Node* gem = witches.getGem();
    // After 2.1 s the gem has reached its dim opacity; it becomes tappable only once the first
    // turn has lit it.
    tapAt(kFinger, centreOf(gem));
    EXPECT_EQ(runner->talks.size(), 0u) << "a dim gem takes no tap";

    openDial(kFinaleClock);
    ASSERT_EQ(finale->getStep(), Finale::Step::FirstTurn);
    wait(0.6f);
    const ClockFace& face = finale->getFace();
    EXPECT_FALSE(face.minuteHand()->isVisible());
    EXPECT_EQ(face.mark6()->getOpacity(), 255);
    // From -90 to -120 is counter-clockwise and is refused, leaving the hand at nine. The next
    // drag runs 20 degrees past three, so the stop is tested as well.
    turnHand(kFinaleClock, 40, -90, -120);
    EXPECT_FLOAT_EQ(face.hourHand()->getRotation(), -90) << "the first turn goes clockwise only";
    turnHand(kFinaleClock, 40, -90, 110);
    EXPECT_FLOAT_EQ(face.hourHand()->getRotation(), Finale::kHourAtThree) << "it stops at three";
    wait(0.6f);
    EXPECT_EQ(gem->getOpacity(), 255);
    EXPECT_EQ(face.mark6()->getOpacity(), 0);
    shots::save(play, "level12-finale-gem-lit");

    tapAt(kFinger, centreOf(gem));
    expectSoon([&] { return runner->lastTalk() == 3; }, 1.5f, "the gem falls, then the third talk");
    EXPECT_EQ(finale->getStep(), Finale::Step::Gem);
    // The sub-step already names the next turn while the gem is still to be placed, so step and
    // sub-step have to be read together.
    EXPECT_EQ(finale->getSubStep(), Finale::SubStep::BackToNine);
    runner->endTalk(3);
    slide(centreOf(gem), centreOf(finale->getGemPlace()));
    EXPECT_EQ(finale->getStep(), Finale::Step::Story);
    expectSoon([&] { return runner->lastTalk() == 4; }, 2, "the witch leaves, then the fourth talk");
    runner->endTalk(4);
    wait(0.6f);
    EXPECT_EQ(face.mark12()->getOpacity(), 255);

    // The directions are now the other way round: 90 to 120 is clockwise and refused, while 90 to
    // -100 overshoots nine by 10 degrees and is held at kHourAtNine.
    turnHand(kFinaleClock, 40, 90, 120);
    EXPECT_FLOAT_EQ(face.hourHand()->getRotation(), 90) << "back to nine goes counter-clockwise only";
    turnHand(kFinaleClock, 40, 90, -100);
    EXPECT_EQ(runner->lastTalk(), 5);
    EXPECT_FLOAT_EQ(face.hourHand()->getRotation(), Finale::kHourAtNine);
    EXPECT_TRUE(runner->getIsShaking());
    // The shaking runs on its own time, not on the talk's, so it is waited out before the fifth
    // talk is ended.
    wait(5.1f);
    EXPECT_FALSE(runner->getIsShaking()) << "the tower shakes for five seconds";
    runner->endTalk(5);
    turnHand(kFinaleClock, 40, -90, 100);
    EXPECT_EQ(runner->lastTalk(), 6);
    EXPECT_EQ(finale->getSubStep(), Finale::SubStep::Free);
    runner->endTalk(6);
    EXPECT_TRUE(finale->isTouchEnabled());
    EXPECT_FLOAT_EQ(witches.getWitch()->getScaleX(), -1) << "she comes back facing the other way";
    expectSoon([&] { return runner->lastTalk() == 7; }, 2, "the seventh talk once she is back");
    runner->endTalk(7);
    expectSoon([&] { return runner->lastTalk() == 8; }, 1, "the cage bursts, then the eighth talk");
    shots::save(play, "level12-finale-girl-free");
    // The eighth talk's end starts the ninth by itself, so the id changes without any waiting.
    runner->endTalk(8);
    EXPECT_EQ(runner->lastTalk(), 9) << "she flees as the last talk starts";
    EXPECT_TRUE(runner->talks.back().girl) << "the last talk shows the guide girl";
    runner->endTalk(9);
    expectSoon([&] { return ride->getPosition() != Vec2(1100, 300); }, 1.5f, "the platform carries her on");
}

TEST_F(Level12MechanismsTest, TheLevelsTalksAreItsNineSectionsAndOtherIdsSayNothing)
{
    // Talks are numbered in step with their sections, the section being the id plus 829; the
    // first, a middle one and the last are checked, and only the last shows the girl.
    struct Row {
        int id;
        const char* section;
        bool girl;
    };
    const Row rows[] = {{1, "puzzle_830", false}, {5, "puzzle_834", false}, {9, "puzzle_838", true}};
    for (const Row& row : rows) {
        runner->talk(row.id, {10, 20});
        // Without this stop, back() on an empty list would be undefined behaviour.
        ASSERT_FALSE(runner->talks.empty());
        EXPECT_EQ(runner->talks.back().section, row.section);
        EXPECT_EQ(runner->talks.back().girl, row.girl);
        EXPECT_EQ(runner->talks.back().at, Vec2(10, 20));
    }
    // This checks the game's own dialogue data rather than the code: a missing row or a section
    // that parses to fewer than two entries fails here under its name.
    for (int id = StoryRunner::kFirstTalk; id <= StoryRunner::kLastTalk; ++id) {
        const std::string section = "puzzle_" + std::to_string(StoryRunner::kFirstSection + id - 1);
        ConfigTable table = ConfigDataCenter::instance()->puzzleDialogue();
        ASSERT_TRUE(table.hasRow(section)) << section;
        EXPECT_GE(PuzzleDialogueManager::parseSection(table.text(section, "info")).size(), 2u) << section;
    }
    // The ids 0 and 10 lie just outside the range on either side; neither may add a talk, and past
    // the end there is no function to call.
    const size_t said = runner->talks.size();
    runner->talk(0, {});
    runner->talk(10, {});
    EXPECT_EQ(runner->talks.size(), said);
    EXPECT_FALSE(runner->endOfTalk(10));
    // No finale is placed in this test, so the end of the eighth talk looks for it in vain and has
    // to report that instead of failing.
    play.expectLog("theendObj1");
    runner->endOfTalk(8)();
}

// The eighth talk's end starts the ninth, which sets the dialogue's end callback while the old one runs.
TEST_F(Level12MechanismsTest, AnEndOfTalkThatStartsTheNextRunsWholeAsACopy)
{
    // This test uses the real dialogue player, since StoryRunner only records talks and would
    // never run an end callback by itself.
    auto* player = PuzzleDialogueManager::createInst(kLevel, 0);
    layer->addChild(player);
    std::vector<std::string> ran;
    const std::string first = "the eighth talk's end";
    // The callback replaces itself before it reads its captured string. Were the stored function
    // run in place, the assignment would destroy its captures and the later use of first would
    // read freed memory; running a copy keeps them alive to the end.
    player->setEndDialogueCall([&ran, player, first] {
        player->setEndDialogueCall([&ran] { ran.push_back("the ninth talk's end"); });
        ran.push_back(first);
    });
    player->startSection("puzzle_837", {}, false);
    wait(PuzzleDialogueManager::kStartDelay + PuzzleDialogueManager::kEndDelay + 0.1f);
    player->startSection("puzzle_838", {}, false);
    wait(PuzzleDialogueManager::kStartDelay + PuzzleDialogueManager::kEndDelay + 0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"the eighth talk's end", "the ninth talk's end"}));
}

TEST_F(Level12MechanismsTest, ATappedTeapotWithoutItsPlatformReportsItAndStillPoursAndStops)
{
    play.expectLog("lostPot");
    auto* pot = place<ChaHuInLevel12ObsControl>("lostPot");
    // The tap finds no platform to start, yet the pour must go through both its halves, the box
    // rising into reach and sinking out again.
    tapAt(kFinger, centreOf(pot->getPot()));
    ASSERT_TRUE(waitFor([&] { return boxOf(pot).getMinY() > 0; }, 1));
    ASSERT_TRUE(waitFor([&] { return boxOf(pot).getMinY() < 0; }, 3)) << "the pour still ends";
}

// A board whose speeds are left out makes each of its moves at once rather than in a time that is no number.
TEST_F(Level12MechanismsTest, ABalloonBoardWithoutSpeedsMovesInNoTime)
{
    auto* board = place<QiQiuLuDiInLevel12ObsControl>("stillBalloons");
    const Vec2 start = board->getPosition();
    const Vec2 grip{6, 6};
    // The same grip is added at both ends, so the picture itself lands exactly on the empty place.
    slide(worldOf(board->getLooseBalloon()) + grip, worldOf(board->getBalloon(2)) + grip);
    ASSERT_TRUE(waitFor([&] { return board->isIn<QiQiuLuDiInLevel12ObsControl::WaitingForTap>(); }, 1));
    EXPECT_EQ(board->getPosition(), (start + Vec2{0, 100}));
    tapAt(kFinger, centreOf(board->getBoard()));
    ASSERT_TRUE(waitFor([&] { return board->isIn<QiQiuLuDiInLevel12ObsControl::Popping>(); }, 1));
    tapAt(kFinger, centreOf(board->getBalloon(0)));
    wait(0.2f);
    // A length divided by a missing speed could leave an infinite or undefined height. The exact
    // place then follows from the three moves: 100 up, 150 left and 40 down for the one pop, which
    // leaves 60.
    EXPECT_TRUE(std::isfinite(board->getPositionY()));
    EXPECT_EQ(board->getPosition(), (start + Vec2{-150, 60}));
}

} // namespace
