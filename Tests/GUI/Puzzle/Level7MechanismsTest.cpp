// The mechanisms of game level 7 on a small map of their own: the clock and its furniture, the gear-ring dial
// and its platforms, the lever platform, the island and the plain platforms, the spider, the blade run, the
// picture frame's gear, the rune tablet and the abacus with its bead board.

#include "MechanismStageSupport.h"

#include "Common/SoundManage.h"
#include "FingerCircles.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleObses7/AbacusInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/AbacusPanelLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/BladeRunInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/ClockInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/FrameGearInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/GearRingDialInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/LeverPlatformInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/PlainObstaclesInLevel7.h"
#include "GUI/Puzzle/PuzzleObses7/RuneTabletInLevel7.h"
#include "Ui/ImageView.h"

#include <functional>
#include <string>

namespace {

using engine::Vec2;

// Shared fixture of the tests below. Its runner records deaths in runner->deaths and its form
// records part changes in form->parts, so a test can check that something happened exactly once.
// The helpers turn a gesture into many small finger moves, because the mechanisms are driven
// through touch events and not by setting their state.
class Level7MechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level7mechs";
    static constexpr int kLevel = 7;

    Level7MechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    void SetUp() override
    {
        MechanismStageTest::SetUp();
        // Touch is switched on before a test starts, so a later check that it is off, or on again,
        // reads what the mechanism did to it. The base set-up has to run first.
        form->setWinTouchEnabel(true);
    }

    // A finger going round a hub from one angle to another (degrees, counter-clockwise) in small steps.
    void turnAbout(int finger, Vec2 hub, float radius, float from, float to, float step)
    {
        // Rounded up so that no step is larger than `step`: 118 degrees in steps of 4 gives 30
        // moves of about 3.9. The last move lands exactly on `to`. No move is sent for `from`, so
        // the caller must already have pressed there, and equal angles send nothing.
        const int steps = static_cast<int>(std::ceil(std::fabs(to - from) / step));
        for (int i = 1; i <= steps; ++i)
            moveFinger(finger, circles::around(hub, radius, from + (to - from) * i / steps));
    }

    // A finger pulling from one place to another in steps of about `step`.
    void pull(int finger, Vec2 from, Vec2 to, float step = 8)
    {
        // At least one move is sent, even for a pull shorter than a step, and the last one ends
        // exactly on `to`. As in turnAbout, the finger must already be down at `from`.
        const int steps = std::max(1, static_cast<int>(std::ceil(from.distance(to) / step)));
        for (int i = 1; i <= steps; ++i)
            moveFinger(finger, from + (to - from) * (static_cast<float>(i) / steps));
    }

    // Steps the platforms as the runner's frame does, until the condition holds, at most some seconds.
    template <class Condition>
    bool stepObstacles(std::initializer_list<BaseObsControl*> obstacles, Condition condition, float seconds)
    {
        // The condition is tested before a frame is run, so one that already holds moves nothing.
        // With 2 seconds the loop gives up after 120 frames.
        for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) {
            for (BaseObsControl* obstacle : obstacles)
                obstacle->updateChange(1.f / 60);
            play.step();
        }
        // Asked once more after the loop, because the last permitted frame may be the one that
        // fulfils it.
        return condition();
    }

    bool stageHeld() const { return runner->getIsShaking() || !form->isWinTouchEnabled(); }
};

TEST_F(Level7MechanismsTest, TheClockOpensForItsCoverHourHandAndTimeInTurnAndRaisesItsFurnitureUnderAShake)
{
    auto* clock = place<ZhongBiaoPuzzleInLevel7ObsControl>("clock");
    auto* chest1 = place<ZhongBiaoBaoXiangUpInLevel7ObsControl>("chest1");
    auto* chest2 = place<ZhongBiaoBaoXiangUpInLevel7ObsControl>("chest2");
    ASSERT_TRUE(clock && chest1 && chest2);
    EXPECT_FALSE(clock->getCanCol());
    EXPECT_FALSE(clock->getHourHand()->isVisible());
    shoot("level7-clock");
    const Vec2 hinge{268, 280};
    const Vec2 hub{250, 350};
    int finger = 1;

    // The cover turned 40 degrees stays shut; 70 opens the way to the loose hand.
    press(finger, hinge + Vec2(80, 0));
    // This gesture stops at 40 degrees and the next begins there, so the cover has to keep its
    // angle between two grips. The second one adds only 30 degrees, yet the cover must then stand
    // at -63 or beyond. Counter-clockwise reads as negative rotation.
    turnAbout(finger, hinge, 80, 0, 40, 5);
    lift(finger++, circles::around(hinge, 80, 40));
    EXPECT_EQ(clock->getStep(), ZhongBiaoPuzzleInLevel7ObsControl::Step::Cover);
    EXPECT_FALSE(clock->isCoverCreaking());
    press(finger, circles::around(hinge, 80, 40));
    turnAbout(finger, hinge, 80, 40, 70, 5);
    EXPECT_TRUE(clock->isCoverCreaking());
    lift(finger++, circles::around(hinge, 80, 70));
    EXPECT_LE(clock->getCover()->getRotation(), -63);
    ASSERT_EQ(clock->getStep(), ZhongBiaoPuzzleInLevel7ObsControl::Step::LooseHand);

    // The loose hand dropped 16 from the hour hand goes home; 15 away it is placed.
    engine::Node* loose = clock->getLooseHand();
    // The hand's position is relative to its parent while the finger moves on the stage. Adding
    // (target - looseStart) to the grip moves the hand by just the difference, so it is dropped
    // with its own position at the target. The hour hand's place counts as (0, 0) here.
    const Vec2 looseStart = loose->getPosition();
    const Vec2 grip = centreOf(loose);
    press(finger, grip);
    pull(finger, grip, grip + (Vec2(16, 0) - looseStart));
    lift(finger++, grip + (Vec2(16, 0) - looseStart));
    wait(0.2f);
    EXPECT_EQ(loose->getPosition(), looseStart);
    EXPECT_FLOAT_EQ(loose->getRotation(), 90) << "back to its own angle";
    press(finger, grip);
    // 15 along both axes is about 21 in a straight line, farther than the refused 16 along one
    // axis. The drop is therefore judged per axis and not by distance.
    pull(finger, grip, grip + (Vec2(15, 15) - looseStart));
    lift(finger++, grip + (Vec2(15, 15) - looseStart));
    wait(0.2f);
    ASSERT_EQ(clock->getStep(), ZhongBiaoPuzzleInLevel7ObsControl::Step::MinuteHand);
    EXPECT_TRUE(clock->getHourHand()->isVisible());
    EXPECT_FALSE(loose->isVisible());

    // Near the pivot the minute hand is not taken; further up it turns, the hour hand at a twelfth.
    press(finger, hub + Vec2(0, 9));
    moveFinger(finger, circles::around(hub, 9, 80));
    lift(finger++, circles::around(hub, 9, 80));
    EXPECT_FLOAT_EQ(clock->getMinuteHand()->getRotation(), 0);
    press(finger, hub + Vec2(0, 60));
    // From 90 the finger goes clockwise to 90 - 1080 + 3 = -987, three full turns less 3 degrees.
    // Steps of 4 degrees keep the direction of every move clear and let the turns add up, where a
    // single jump to the end angle would not.
    turnAbout(finger, hub, 60, 90, 90 - 3 * 360 + 3, 4);
    lift(finger, circles::around(hub, 60, 90 - 3 * 360 + 3));
    EXPECT_EQ(clock->getStep(), ZhongBiaoPuzzleInLevel7ObsControl::Step::Solved) << "released near 3 o'clock";
    EXPECT_FALSE(clock->isTouchEnabled());
    wait(0.3f);
    // Three turns of the minute hand are 1080 degrees, and a twelfth of that puts the hour hand at
    // 90. Release within the tolerance is enough to solve the clock, and the remaining degrees are
    // made up afterwards.
    EXPECT_FLOAT_EQ(clock->getMinuteHand()->getRotation(), 1080) << "crept onto the exact time";
    EXPECT_FLOAT_EQ(clock->getHourHand()->getRotation(), 90);

    // The clock opens; its furniture rises while the stage shakes and her input is off.
    EXPECT_TRUE(waitFor([&] { return clock->isHoldingTheStage(); }, 2));
    EXPECT_TRUE(runner->getIsShaking());
    EXPECT_FALSE(form->isWinTouchEnabled());
    EXPECT_TRUE(waitFor([&] { return !clock->isHoldingTheStage(); }, 2));
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_EQ(chest1->getPosition(), Vec2(680, 300));
    EXPECT_EQ(chest2->getPosition(), Vec2(880, 200));
    EXPECT_TRUE(chest1->hasArrived());
}

TEST_F(Level7MechanismsTest, TheMinuteHandKeepsWithinTwelveTurnsAndIsJudgedWithoutWrapping)
{
    auto* clock = place<ZhongBiaoPuzzleInLevel7ObsControl>("emptyClock");
    // Twelve turns are 4320 degrees, after which the hour hand has gone round once. One degree
    // below zero therefore comes back as 4319, and 4350 as 30, while the hour hand stays at a
    // twelfth of the wrapped value.
    clock->setTheFenZhenRotation(-1);
    EXPECT_FLOAT_EQ(clock->getMinuteHand()->getRotation(), 4319);
    EXPECT_FLOAT_EQ(clock->getHourHand()->getRotation(), 4319.f / 12);
    clock->setTheFenZhenRotation(4320 + 30);
    EXPECT_FLOAT_EQ(clock->getMinuteHand()->getRotation(), 30);
    struct Reading {
        float minute;
        bool solved;
    };
    // The target is 1080.
    for (const Reading reading : {Reading{1074.9f, false}, Reading{1075, true}}) {
        auto* fresh = place<ZhongBiaoPuzzleInLevel7ObsControl>("emptyClock");
        fresh->setTheFenZhenRotation(reading.minute);
        fresh->judgeFenZhenIsToAidRota();
        EXPECT_EQ(fresh->getStep() == ZhongBiaoPuzzleInLevel7ObsControl::Step::Solved, reading.solved)
            << reading.minute;
    }
}

// Puzzles that wait for partners which cannot report: none listed, none there, one that cannot move, or one
// that reports to another puzzle.
struct NothingToWaitFor {
    const char* puzzle;
    // Null when no partner is placed for the case; otherwise it is put on the stage before the
    // puzzle is set going.
    const char* partner;
    // Text the log is expected to contain, or null when the case expects no entry.
    const char* logged;
};

TEST_F(Level7MechanismsTest, APuzzleWithNoPartnerThatCanArriveLetsTheStageGoAtOnce)
{
    const NothingToWaitFor cases[] = {
        {"emptyClock", nullptr, nullptr},
        {"strayClock", nullptr, "noSuchChest"},
        {"stuckClock", "stuckChest", "stuckChest"},
        {"strayDial", nullptr, "noSlab"},
        {"slowDial", "slowSlab", "slowSlab"},
        {"deafClock", "loneChest", "loneChest"},
        {"deafDial", "loneSlab", "loneSlab"},
    };
    for (const NothingToWaitFor& test : cases) {
        // The expectation has to be in place before the puzzle is placed and solved, as either
        // step may write the entry.
        if (test.logged)
            play.expectLog(test.logged);
        const std::string name = test.puzzle;
        BaseObsControl* partner = nullptr;
        // The name alone decides the types: names with "Clock" in them get a clock and a chest,
        // the rest a dial and a slab. A new case must keep to this naming, or the wrong class is
        // placed for it.
        if (test.partner && name.find("Clock") != std::string::npos)
            partner = place<ZhongBiaoBaoXiangUpInLevel7ObsControl>(test.partner);
        else if (test.partner)
            partner = place<ZhuanLunPinTuGamePingTaiInLevel7ObsControl>(test.partner);
        // The puzzle's solved call is made directly, without playing it through, since the test is
        // about what follows: whether the stage is held for a partner that will not report.
        if (name.find("Clock") != std::string::npos)
            place<ZhongBiaoPuzzleInLevel7ObsControl>(name)->passTheZhongBiaoJieMiCall();
        else
            place<ZhunLunPinTuGameInLevel7ObsControl>(name)->passThePinTuGameCall();
        // A single step is allowed, so a stage released only after a timeout would fail here.
        play.step();
        EXPECT_FALSE(runner->getIsShaking()) << test.puzzle;
        EXPECT_TRUE(form->isWinTouchEnabled()) << test.puzzle;
        if (partner)
            partner->removeFromParent();
        // Taking the partner off its parent does not empty the runner's lists, so they are cleared
        // by hand and the next case does not meet entries left by this one.
        runner->getColArr().clear();
        runner->getPickArr().clear();
    }
    // The rise sound has to be silent as well after the dial cases, or it would play on with no
    // platform arriving to stop it.
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(ZhunLunPinTuGameInLevel7ObsControl::kRiseSound));
}

TEST_F(Level7MechanismsTest, AMechanismWhoseLookLacksItsPartsIsLoggedAndTakesNoTouch)
{
    // Kept as functions so that nothing is placed until expectLog below has been called; placing
    // these mechanisms here would write their entries too early.
    const std::vector<std::function<BaseObsControl*()>> faulty = {
        [&] { return place<ZhongBiaoPuzzleInLevel7ObsControl>("faultyClock"); },
        [&] { return place<ZhunLunPinTuGameInLevel7ObsControl>("faultyDial"); },
        [&] { return place<JiGuanDownPingTaiInLevel7ObsControl>("faultyLever"); },
        [&] { return place<StartDaDaoRunGameInLevel7ObsControl>("faultyPanel"); },
        [&] { return place<HuaKuangJiGuanInLevel7ObsControl>("faultyFrame"); },
        [&] { return place<FuWenShiBeiInLevel7ObsControl>("faultyTablet"); },
    };
    play.expectLog("has no");
    for (const auto& make : faulty) {
        BaseObsControl* mechanism = make();
        ASSERT_TRUE(mechanism);
        EXPECT_FALSE(mechanism->isTouchEnabled()) << mechanism->getName();
    }
    // The blade is checked by its state and not by touch, and stands outside the list for that
    // reason. The short wait afterwards runs some frames with all the faulty mechanisms on the
    // stage.
    auto* blade = place<YaoBaiDaoInLevel7ObsControl>("faultyBlade");
    EXPECT_EQ(blade->getState(), YaoBaiDaoInLevel7ObsControl::State::Still) << "nothing to swing";
    wait(0.1f);
}

TEST_F(Level7MechanismsTest, TheStraightenedDialShowsItsGemWhichSetInItsSocketRaisesThePlatforms)
{
    auto* dial = place<ZhunLunPinTuGameInLevel7ObsControl>("dial");
    auto* slab1 = place<ZhuanLunPinTuGamePingTaiInLevel7ObsControl>("slab1");
    auto* slab2 = place<ZhuanLunPinTuGamePingTaiInLevel7ObsControl>("slab2");
    ASSERT_TRUE(dial && slab1 && slab2);
    EXPECT_FALSE(dial->getGem()->isVisible());
    // getTopY gives the height the platform will rise to, not where it is now: it starts at 100,
    // and its position reads 200 once it is up.
    EXPECT_FLOAT_EQ(slab1->getTopY(), 200);
    shoot("level7-dial");
    const Vec2 centre{640, 330};
    // The middle ring stands at -72 and the outer at 118: one turned clockwise, the other back.
    press(1, circles::around(centre, 100, 90));
    turnAbout(1, centre, 100, 90, 90 - 72, 4);
    lift(1, circles::around(centre, 100, 90 - 72));
    EXPECT_FALSE(dial->isSolved());
    press(2, circles::around(centre, 170, 90));
    turnAbout(2, centre, 170, 90, 90 + 118, 4);
    lift(2, circles::around(centre, 170, 90 + 118));
    ASSERT_TRUE(dial->isSolved());
    // The gem becomes visible and ready some time after the dial is solved, so the drag must wait
    // for this state.
    EXPECT_TRUE(waitFor([&] { return dial->getGemState() == ZhunLunPinTuGameInLevel7ObsControl::GemState::Ready; }, 1));
    EXPECT_EQ(positionIn(dial->getGem(), layer), Vec2(640, 121));

    // Dropped 21 short of its socket the gem goes back; 20 short it is set.
    const Vec2 socket{974.5f, 474};
    press(3, {640, 121});
    pull(3, {640, 121}, socket - Vec2(21, 0));
    lift(3, socket - Vec2(21, 0));
    wait(0.2f);
    EXPECT_EQ(positionIn(dial->getGem(), layer), Vec2(640, 121));
    // Pressed at the same place as before, so this grip works only if the gem really returned. The
    // drop is 20 off on both axes, about 28 in a straight line, and is still accepted: the
    // tolerance holds per axis, as with the clock's loose hand.
    press(4, {640, 121});
    pull(4, {640, 121}, socket - Vec2(20, 20));
    lift(4, socket - Vec2(20, 20));
    wait(0.2f);
    EXPECT_EQ(dial->getGemState(), ZhunLunPinTuGameInLevel7ObsControl::GemState::Set);
    EXPECT_TRUE(dial->isHoldingTheStage());
    EXPECT_TRUE(runner->getIsShaking());
    EXPECT_TRUE(SoundManage::instance()->findPlaySound(ZhunLunPinTuGameInLevel7ObsControl::kRiseSound));

    // Stood on before it is up, a platform keeps rising; the last one up lets the stage go.
    slab1->CollisionWithRole(COLLISION_TOP);
    EXPECT_GT(slab1->getSpeedY(), 0);
    EXPECT_TRUE(stepObstacles(
        {slab1, slab2}, [&] { return !dial->isHoldingTheStage(); }, 2));
    EXPECT_FLOAT_EQ(slab1->getPositionY(), 200);
    EXPECT_FLOAT_EQ(slab2->getPositionY(), 260);
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(ZhunLunPinTuGameInLevel7ObsControl::kRiseSound));
    // Up, it sinks under her, never below where it started, and a revive lifts it again.
    slab1->CollisionWithRole(COLLISION_TOP);
    // 180 frames are three seconds, more than the platform needs to sink from 200 to 100, so the
    // check shows that it stops at its starting height.
    for (int frame = 0; frame < 180; ++frame)
        slab1->updateChange(1.f / 60);
    EXPECT_FLOAT_EQ(slab1->getPositionY(), 100);
    slab1->CollisionWithRole(COLLISION_TOP);
    slab1->onCheckPonit(1);
    // A tenth of a second lifts it from 100 to 130, a rate of 300 a second. The contact just
    // before had set it to sink, so the check point must also cancel that.
    slab1->updateChange(0.1f);
    EXPECT_FLOAT_EQ(slab1->getPositionY(), 130);
}

TEST_F(Level7MechanismsTest, TheLeverPulledAlongItsSlotToTheEndSendsThePlatformRumblingAlongItsPath)
{
    auto* deck = place<JiGuanDownPingTaiInLevel7ObsControl>("leverDeck");
    PuzzleRole* role = heroine();
    ASSERT_TRUE(deck && deck->getHandle());
    shoot("level7-lever");
    const Vec2 knob{395, 301};
    EXPECT_EQ(positionIn(deck->getHandle(), layer), knob);
    // Pulled right from its start it stays in the slot's upright leg; up, then right along the top.
    press(1, knob);
    // The finger stays down through the following pulls, each starting where the last one ended.
    // The handle takes only the part of a movement that runs along the slot, so this sideways pull
    // leaves it where it is.
    pull(1, knob, knob + Vec2(60, 0));
    EXPECT_EQ(positionIn(deck->getHandle(), layer), knob);
    // The finger rises 140 but the handle only 83, from 301 to 384, where the upright leg ends.
    // The sideways part of this pull, back to the left, has no effect on it.
    pull(1, knob + Vec2(60, 0), knob + Vec2(0, 140));
    EXPECT_EQ(positionIn(deck->getHandle(), layer), Vec2(395, 384)) << "held at the corner";
    pull(1, knob + Vec2(0, 140), knob + Vec2(200, 140));
    EXPECT_FALSE(deck->isHome()) << "215 along it is short of the end";
    pull(1, knob + Vec2(200, 140), knob + Vec2(240, 140));
    // Reaching the end is enough: the lever is home and takes no more touches while the finger is
    // still down, before the lift.
    EXPECT_TRUE(deck->isHome());
    EXPECT_FALSE(deck->isTouchEnabled());
    lift(1, knob + Vec2(240, 140));
    wait(0.2f);
    // The sound is checked during the run and again after it, since it has to stop when the
    // platform arrives.
    EXPECT_TRUE(SoundManage::instance()->findPlaySound(JiGuanDownPingTaiInLevel7ObsControl::kRunSound));
    wait(1.1f);
    EXPECT_EQ(deck->getPosition(), Vec2(900, 300));
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(JiGuanDownPingTaiInLevel7ObsControl::kRunSound));
    // Only from above.
    deck->recardLastPos(deck->getPosition());
    // She moves from 250 up to 270 beneath a deck at 300, and no contact may be reported, so she
    // can pass up through it.
    role->setPosition({900, 250});
    EXPECT_EQ(deck->colWithRole(role, {900, 270}).colType, COLLISION_NONE);
}

// A platform's answer to her contacts, and how its picture dips.
struct PlatformCase {
    const char* name;
    // True if the platform also stops her from below. The loop uses it to choose the furniture
    // class as well.
    bool solidBelow;
};

TEST_F(Level7MechanismsTest, PlainPlatformsDipUnderHerAndOnlyTheFurnitureStopsHerFromBelow)
{
    PuzzleRole* role = heroine();
    const PlatformCase cases[] = {{"island", false}, {"ledge", false}, {"cupboard", true}};
    for (const PlatformCase& test : cases) {
        BaseObsControl* platform = test.solidBelow
            ? static_cast<BaseObsControl*>(place<StaticJiaJuInLevel7ObsControl>(test.name))
            : std::string(test.name) == "island"
            ? static_cast<BaseObsControl*>(place<AutoIslandInLevel7ObsControl>(test.name))
            : place<StaticAirLandInLevel7ObsControl>(test.name);
        platform->recardLastPos(platform->getNowPos());
        const Vec2 at = platform->getNowPos();
        const float top = at.y + platform->getCollisionSize().height;
        // The role's position is where she is and the argument is where she is going. She moves 15
        // up from 160 beneath the platform, so a platform solid from below meets her while her
        // position is still far under it.
        role->setPosition({at.x, at.y - 160});
        EXPECT_EQ(platform->colWithRole(role, {at.x, at.y - 145}).colType == COLLISION_BELOW, test.solidBelow)
            << test.name;
        // Here she comes down across the top edge, from 10 above it to 5 below. All three
        // platforms must catch her.
        role->setPosition({at.x, top + 10});
        EXPECT_EQ(platform->colWithRole(role, {at.x, top - 5}).colType, COLLISION_TOP) << test.name;
        // The resting place is read first, so the dip of 5 and the return are measured against it.
        // After she leaves, the picture must be back exactly, or repeated landings would shift it
        // further and further.
        const Vec2 rest = platform->getImageNode()->getPosition();
        platform->CollisionWithRole(COLLISION_TOP);
        EXPECT_EQ(platform->getImageNode()->getPosition(), rest - Vec2(0, 5)) << test.name;
        platform->notCollisionWithRoleCall(0);
        EXPECT_EQ(platform->getImageNode()->getPosition(), rest) << test.name;
    }
}

TEST_F(Level7MechanismsTest, TheIslandSetsOffOnceAndOnlyItsAreasOwnSavePointPutsItBack)
{
    auto* start = place<StartAutoIslandNodeInLevel7ObsControl>("islandStart");
    auto* island = place<AutoIslandInLevel7ObsControl>("island");
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(start->getCanCol());
    // Half a second is to carry the island from 600 past 690, which shows that it is under way
    // before the check points are tried.
    wait(0.5f);
    const float travelled = island->getPositionX();
    EXPECT_GT(travelled, 690);
    start->onCheckPonit(3);
    EXPECT_FLOAT_EQ(island->getPositionX(), travelled) << "another save point";
    start->onCheckPonit(4);
    EXPECT_FLOAT_EQ(island->getPositionX(), 600);
    EXPECT_TRUE(start->getCanCol());
    // Putting the island back must also end its journey. If the movement were still running, this
    // wait would carry it away from 600 again.
    wait(0.5f);
    EXPECT_FLOAT_EQ(island->getPositionX(), 600) << "still until she comes again";
}

TEST_F(Level7MechanismsTest, TheSpiderKillsAtAnyContactOnceAndTheShelfSinksToItsFloor)
{
    auto* spider = place<SmallSpiderInLevel7ObsControl>("spider");
    // The check point re-arms the spider between the two contacts, so each kind of contact is
    // tried on an armed one. Two equal entries in deaths then mean one death per contact.
    for (int kind : {COLLISION_LEFT, COLLISION_TOP}) {
        spider->CollisionWithRole(kind);
        EXPECT_FALSE(spider->getCanCol()) << "disarmed: the runner tests it no more";
        spider->onCheckPonit(0);
        EXPECT_TRUE(spider->getCanCol());
    }
    EXPECT_EQ(runner->deaths, (std::vector<float>{3.8f, 3.8f}));
    auto* shelf = place<CaiDownPingTaiInLevel7ObsControl>("shelf");
    shelf->CollisionWithRole(COLLISION_TOP);
    // Two seconds of sinking, after which the shelf must rest exactly on its lowest height.
    for (int frame = 0; frame < 120; ++frame)
        shelf->updateChange(1.f / 60);
    EXPECT_FLOAT_EQ(shelf->getPositionY(), 240);
}

TEST_F(Level7MechanismsTest, TheCastleDoorTakesHerIntoPartTwoOnce)
{
    auto* castle = place<CastalInStep1InLevel7ObsControl>("castle");
    // Collision is asked about before each contact, as the runner would do. The door has to disarm
    // itself at the first one, or the list of parts would hold 2 three times.
    for (int frame = 0; frame < 3; ++frame)
        if (castle->getCanCol())
            castle->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(form->parts, std::vector<int>{2});
}

TEST_F(Level7MechanismsTest, RunesInTheirOwnSlotsCloseThePanelAndStartItsBladesEachAfterItsDelay)
{
    auto* panel = place<StartDaDaoRunGameInLevel7ObsControl>("runePanel");
    auto* blade1 = place<YaoBaiDaoInLevel7ObsControl>("blade1");
    auto* blade2 = place<YaoBaiDaoInLevel7ObsControl>("blade2");
    auto* eager = place<YaoBaiDaoInLevel7ObsControl>("eagerBlade");
    ASSERT_TRUE(panel && blade1 && blade2 && eager);
    EXPECT_EQ(eager->getState(), YaoBaiDaoInLevel7ObsControl::State::Waiting) << "it starts by itself";
    EXPECT_EQ(blade1->getState(), YaoBaiDaoInLevel7ObsControl::State::Still);
    tapAt(1, {250, 200});
    EXPECT_EQ(panel->getState(), StartDaDaoRunGameInLevel7ObsControl::State::Opening);
    wait(0.4f);
    ASSERT_EQ(panel->getState(), StartDaDaoRunGameInLevel7ObsControl::State::Open);
    shoot("level7-rune-panel");
    int finger = 2;
    // Carries a rune to its slot plus an offset. The finger takes the rune by its centre and
    // travels the difference between slot and rune, so the offset is exactly how far off the rune
    // is dropped. The wait lets a refused rune get home before it is gripped again.
    auto drop = [&](int rune, Vec2 offset) {
        const Vec2 from = centreOf(panel->getRune(rune));
        const Vec2 to = from + (panel->getSlot(rune)->getPosition() - panel->getRune(rune)->getPosition()) + offset;
        press(finger, from);
        pull(finger, from, to);
        lift(finger++, to);
        wait(0.2f);
    };
    drop(1, {10.5f, 0});
    EXPECT_FALSE(panel->isPlaced(1)) << "10.5 off its slot";
    // 10 off on both axes is about 14 in a straight line and still counts, while 10.5 on one axis
    // does not: the limit of 10 is per axis and included.
    drop(1, {10, 10});
    EXPECT_TRUE(panel->isPlaced(1));
    drop(2, {0, 0});
    drop(3, {-5, 5});
    EXPECT_EQ(panel->getState(), StartDaDaoRunGameInLevel7ObsControl::State::Open);
    drop(4, {0, -10});
    EXPECT_EQ(panel->getState(), StartDaDaoRunGameInLevel7ObsControl::State::Closing);
    wait(0.5f);
    EXPECT_EQ(panel->getState(), StartDaDaoRunGameInLevel7ObsControl::State::Finished);
    EXPECT_FALSE(panel->isTouchEnabled());
    // The panel's end only starts the blades' delays. After a further 1.1 seconds the first swings
    // while the second still waits, which shows that their delays differ.
    EXPECT_EQ(blade1->getState(), YaoBaiDaoInLevel7ObsControl::State::Waiting);
    wait(1.1f);
    EXPECT_EQ(blade1->getState(), YaoBaiDaoInLevel7ObsControl::State::Swinging);
    EXPECT_EQ(blade2->getState(), YaoBaiDaoInLevel7ObsControl::State::Waiting);
    // Out to -60 in 3 s, then across to 60 in the next 3.
    EXPECT_TRUE(waitFor([&] { return blade1->getPivot()->getRotation() == -60; }, 3.2f));
    // The crossing takes 3 seconds, so 60 must not be reached within 2.9 but must be within the
    // next 0.2. The angles are compared exactly, so the pivot has to arrive at the end angle
    // itself.
    EXPECT_FALSE(waitFor([&] { return blade1->getPivot()->getRotation() == 60; }, 2.9f));
    EXPECT_TRUE(waitFor([&] { return blade1->getPivot()->getRotation() == 60; }, 0.2f));

    // A second start of a blade that swings is logged, and it swings on as it was.
    play.expectLog("eagerBlade");
    // A second start that began the swing anew or stopped it would be a fault in play, so the
    // angle is noted first and must have changed shortly afterwards.
    const float swung = eager->getPivot()->getRotation();
    eager->startRun();
    wait(0.2f);
    EXPECT_NE(eager->getPivot()->getRotation(), swung);
}

TEST_F(Level7MechanismsTest, ABladeKillsAtItsPictureOnceUntilACheckPointAndIsHeardInItsZone)
{
    auto* blade = place<YaoBaiDaoInLevel7ObsControl>("blade1");
    auto* zone = place<DaDaoSoundControlInLevel7ObsControl>("bladeZone");
    PuzzleRole* role = heroine();
    EXPECT_TRUE(controltest::near(blade->getNowPos(), {600, 200}));
    // The rectangle lies centred on the position given: 535 + 130 / 2 = 600 and 172 + 56 / 2 =
    // 200.
    EXPECT_EQ(blade->getCollisionRectByPosition({600, 200}), engine::Rect(535, 172, 130, 56));
    blade->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(blade->getCanCol());
    blade->onCheckPonit(7);
    EXPECT_TRUE(blade->getCanCol());
    role->setPosition({650, 100});
    // The zone switches the blade's sound on from its own update when she stands within it, and
    // her death must switch it off, since she has not walked out of the zone.
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_TRUE(blade->getCanPlaySound());
    zone->roleDiedCall();
    EXPECT_FALSE(blade->getCanPlaySound());
}

// Progress that waits on an animation's last event goes on at once, logged, when the look lacks the event.
TEST_F(Level7MechanismsTest, AnOpeningThatLacksItsEndingEventIsLoggedAndTheMechanismGoesOn)
{
    play.expectLog("ending in");
    auto* frame = place<HuaKuangJiGuanInLevel7ObsControl>("faultyOpeningFrame");
    tapAt(1, {290, 220});
    wait(0.6f);
    EXPECT_EQ(frame->getState(), HuaKuangJiGuanInLevel7ObsControl::State::Open);
    EXPECT_TRUE(frame->isTouchEnabled());
    // The frame is removed and the pick list cleared before the panel is placed, because the next
    // tap, at (250, 200), falls close to the frame and should reach the panel alone.
    frame->removeFromParent();
    runner->getPickArr().clear();

    auto* panel = place<StartDaDaoRunGameInLevel7ObsControl>("faultyOpeningPanel");
    auto* blade = place<YaoBaiDaoInLevel7ObsControl>("mutedBlade");
    tapAt(2, {250, 200});
    wait(0.4f);
    ASSERT_EQ(panel->getState(), StartDaDaoRunGameInLevel7ObsControl::State::Open);
    int finger = 3;
    for (int rune = 1; rune <= 4; ++rune) {
        const Vec2 from = centreOf(panel->getRune(rune));
        const Vec2 to = from + (panel->getSlot(rune)->getPosition() - panel->getRune(rune)->getPosition());
        press(finger, from);
        pull(finger, from, to);
        lift(finger++, to);
        wait(0.2f);
    }
    // Only 0.2 seconds after the last rune the panel is already finished. The panel with its
    // closing event is still closing at that moment, so this one did not wait for an event that
    // cannot come.
    EXPECT_EQ(panel->getState(), StartDaDaoRunGameInLevel7ObsControl::State::Finished);
    EXPECT_NE(blade->getState(), YaoBaiDaoInLevel7ObsControl::State::Still);
    panel->removeFromParent();
    runner->getPickArr().clear();

    auto* clock = place<ZhongBiaoPuzzleInLevel7ObsControl>("faultyOpeningClock");
    auto* chest = place<ZhongBiaoBaoXiangUpInLevel7ObsControl>("mutedChest");
    // 1078 is 2 short of the target of 1080 and so within the tolerance of 5; the clock is solved
    // without any finger.
    clock->setTheFenZhenRotation(1078);
    clock->judgeFenZhenIsToAidRota();
    EXPECT_TRUE(waitFor([&] { return chest->hasArrived(); }, 2)) << "the furniture rises all the same";
    EXPECT_FALSE(runner->getIsShaking());
}

TEST_F(Level7MechanismsTest, TheFrameGearTurnsWithinItsLimitsAndItsPlatformFollowsATenth)
{
    auto* frame = place<HuaKuangJiGuanInLevel7ObsControl>("frame");
    auto* deck = place<HuaKuangJiGuanDownTaiInLevel7ObsControl>("hangingDeck");
    ASSERT_TRUE(frame && deck);
    const Vec2 hub{250, 220};
    press(1, hub + Vec2(40, 0));
    lift(1, hub + Vec2(40, 0));
    EXPECT_EQ(frame->getState(), HuaKuangJiGuanInLevel7ObsControl::State::Opening);
    wait(0.6f);
    ASSERT_EQ(frame->getState(), HuaKuangJiGuanInLevel7ObsControl::State::Open);
    shoot("level7-frame");
    // Grips 9 and 71 from the hub are refused.
    for (float radius : {9.f, 71.f}) {
        press(2, hub + Vec2(radius, 0));
        moveFinger(2, circles::around(hub, radius, -20));
        EXPECT_FALSE(frame->isGripped()) << radius;
        lift(2, circles::around(hub, radius, -20));
    }
    // Counter-clockwise is held at its smallest angle; a clockwise quarter lowers the platform about 9.
    press(3, hub + Vec2(40, 0));
    turnAbout(3, hub, 40, 0, 45, 5);
    play.step();
    EXPECT_FLOAT_EQ(frame->getGear()->getRotation(), 0);
    // The finger is 45 degrees past the limit when it turns back. All 90 degrees of the way back
    // count, so the overshoot is not stored and the gear follows at once.
    turnAbout(3, hub, 40, 45, -45, 5);
    EXPECT_TRUE(frame->isGearSoundOn());
    play.step();
    play.step();
    // The constant converts the finger's degrees into the gear's own. At about 90 the platform
    // hangs a tenth of that, 9, below its start at 400.
    EXPECT_NEAR(frame->getGear()->getRotation(), 90 * circles::kDialDegreesPerDegree, 0.1f);
    EXPECT_NEAR(deck->getPositionY(), 400 - 9, 0.05f);
    // Far past its largest angle it holds there, and so does the platform.
    turnAbout(3, hub, 40, -45, -400, 5);
    EXPECT_TRUE(frame->isGripped());
    lift(3, circles::around(hub, 40, -400));
    EXPECT_FALSE(frame->isGripped()) << "let go with the finger";
    EXPECT_FALSE(frame->isGearSoundOn());
    EXPECT_FLOAT_EQ(frame->getGear()->getRotation(), 300);
    EXPECT_FLOAT_EQ(deck->getPositionY(), 400 - 30);
    EXPECT_FLOAT_EQ(deck->getPositionX(), 580);
}

TEST_F(Level7MechanismsTest, RunesLitTwoFourThreeOneMoveTheTabletAndAnOutOfOrderRunePutsThemAllOut)
{
    // Places of runes 1 to 4, indexed by rune - 1: 1 and 2 in the upper row, 3 and 4 in the lower.
    const Vec2 runeAt[] = {{651, 285}, {751, 285}, {651, 165}, {751, 165}};
    struct Order {
        std::vector<int> taps;
        int progress;
        bool moved;
    };
    // Progress counts the runes lit in the right order since they were last put out. In {2, 4, 2,
    // 4} the second 2 comes where 3 is due and puts them out; the 4 after it is no right beginning
    // either, so the row ends at 0.
    const Order orders[] = {
        {{2, 4, 1}, 0, false},
        {{2, 2, 2}, 1, false},
        {{2, 4, 2, 4}, 0, false},
        {{2, 4, 3, 1}, 4, true},
    };
    int finger = 1;
    for (const Order& order : orders) {
        auto* tablet = place<FuWenShiBeiInLevel7ObsControl>("tablet");
        for (int rune : order.taps) {
            tapAt(finger++, runeAt[rune - 1]);
            wait(0.3f);
        }
        EXPECT_EQ(tablet->getProgress(), order.progress);
        wait(1);
        // 100 is the tablet's resting height. The wait before it gives the tablet time to move, so
        // the rows that expect no movement are tested as fairly as the last one.
        EXPECT_EQ(tablet->getPositionY() > 100, order.moved);
        tablet->removeFromParent();
    }
}

TEST_F(Level7MechanismsTest, OneTapThatLightsTwoRunesOutOfOrderPutsBothOutAndTheTabletTakesTapsAgain)
{
    auto* tablet = place<FuWenShiBeiInLevel7ObsControl>("crampedTablet");
    shoot("level7-tablet");
    // Between the first two runes, inside both their boxes.
    tapAt(1, {700, 285});
    wait(0.4f);
    for (int rune = 1; rune <= 4; ++rune) {
        EXPECT_FALSE(tablet->isLit(rune)) << rune;
        EXPECT_FALSE(tablet->getRune(rune)->isVisible()) << rune;
    }
    // Rune 2 is the right one to begin with, yet progress must not stay at 1, because rune 1 was
    // hit by the same tap and is out of order.
    EXPECT_EQ(tablet->getProgress(), 0);
    EXPECT_TRUE(tablet->isTouchEnabled());
    // This place lies in the box of rune 2 alone. That it lights shows the tablet was not left
    // blocked by the double hit.
    tapAt(2, {760, 285});
    wait(0.2f);
    EXPECT_TRUE(tablet->isLit(2));
    EXPECT_EQ(tablet->getProgress(), 1);
}

TEST(Level7AbacusSwipe, ASwipeSlidesByItsDirectionAsTheBoardReadsIt)
{
    struct Swipe {
        // The finger's movement, with y growing upwards.
        Vec2 delta;
        // The resulting step in cells, where y grows downwards: a swipe up, (0, 10), gives (0,
        // -1).
        Vec2 step;
    };
    const Swipe swipes[] = {
        {{5.77f, 10}, {0, -1}}, // 30 degrees right of straight up
        {{10, 10}, {1, 0}}, // a true 45 degrees reads just past it
        {{0, -10}, {0, 1}},
        {{-10, 1}, {-1, 0}},
        {{0, 10}, {0, -1}},
    };
    for (const Swipe& swipe : swipes)
        EXPECT_EQ(SphereItem::stepOfSwipe(swipe.delta), swipe.step) << swipe.delta.x << "," << swipe.delta.y;
}

// The abacus on a built adventure form, whose panel layer takes the bead board.
class Level7AbacusTest : public Level7MechanismsTest {
protected:
    void SetUp() override
    {
        Level7MechanismsTest::SetUp();
        // If the form cannot be built, set-up ends here with both pointers null, and googletest
        // does not run the test's body.
        ASSERT_TRUE(buildForm());
        abacus = place<SuanZhuGameInLevel7ObsControl>("abacus");
        door = place<SuanZhuDoorInLevel7ObsControl>("abacusDoor");
    }

    // Null while no bead board is shown, which the tests use to see that it has closed.
    SuanPanGameLevel7* board() const { return panelShown<SuanPanGameLevel7>(); }

    // Taps the abacus with a new finger and returns the board that is then shown, or null if the
    // tap opened none, so callers check the result.
    SuanPanGameLevel7* openBoard()
    {
        tapAt(finger++, {260, 175});
        return board();
    }
    // Looks through the beads for one whose cell equals the given one, and returns null for an
    // empty cell. A bead's cell is up to date only once its slide has ended.
    SphereItem* beadAt(SuanPanGameLevel7* open, Vec2 cell) const
    {
        for (SphereItem* bead : open->getBeads())
            if (bead->getSelfMapPos() == cell)
                return bead;
        return nullptr;
    }
    // A quick swipe on the bead in a cell: right (1, 0), left, up (0, -1) or down.
    void swipe(SuanPanGameLevel7* open, Vec2 cell, Vec2 step)
    {
        SphereItem* bead = beadAt(open, cell);
        // A failure here leaves only this helper; the test itself goes on with its next line.
        ASSERT_TRUE(bead) << "no bead at " << cell.x << "," << cell.y;
        const Vec2 from = centreOf(bead->getImage());
        press(finger, from);
        // The whole 20 points go in one move, because a swipe is measured between two finger
        // events and small steps would slide nothing. The y is negated since cells count downwards
        // and the finger's y upwards.
        moveFinger(finger, from + Vec2(step.x * 20, -step.y * 20));
        lift(finger++, from + Vec2(step.x * 20, -step.y * 20));
        // Lets the slide end, so that the next swipe finds the bead in its new cell.
        wait(0.25f);
    }

    SuanZhuGameInLevel7ObsControl* abacus = nullptr;
    SuanZhuDoorInLevel7ObsControl* door = nullptr;
    int finger = 1;
};

TEST_F(Level7AbacusTest, ClosingTheBoardLeavesTheDoorShutAndEachTapOpensAFreshBoard)
{
    for (int round = 0; round < 2; ++round) {
        SuanPanGameLevel7* open = openBoard();
        ASSERT_TRUE(open) << "round " << round;
        EXPECT_EQ(open->getLocalZOrder(), 10);
        EXPECT_TRUE(backdropShown());
        EXPECT_FALSE(abacus->isTouchEnabled());
        EXPECT_EQ(open->getBeadsOnTarget(), 1) << "the gold bead that starts on a mark counts";
        // Only the first board is played on before it is closed, so the second round opens after
        // one that was left unfinished.
        if (round == 0)
            swipe(open, {3, 1}, {1, 0});
        tapAt(finger++, centreOf(open->getCloseImage()));
        EXPECT_EQ(board(), nullptr);
        EXPECT_FALSE(backdropShown());
        EXPECT_TRUE(abacus->isTouchEnabled());
        EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Closed);
    }
}

struct CellCase {
    Vec2 cell;
    bool free;
};

TEST_F(Level7AbacusTest, BeadsSlideOneCellIntoFreeCellsOnlyAndNeverIntoOneABeadIsSlidingInto)
{
    SuanPanGameLevel7* open = openBoard();
    ASSERT_TRUE(open);
    shoot("level7-bead-board");
    // Besides an ordinary free cell, the list asks for negative and far-off cells, which must be
    // refused like occupied ones. (4, 4) is refused because the red bead stands there.
    const CellCase cells[] = {{{1, 1}, true}, {{2, 2}, false}, {{0, 3}, false}, {{-1, 3}, false}, {{8, 3}, false},
        {{3, 7}, false}, {{3, -1}, false}, {{4, 4}, false}};
    for (const CellCase& test : cells)
        EXPECT_EQ(open->getTileIsMove(test.cell), test.free) << test.cell.x << "," << test.cell.y;

    // Both beads beside the free cell (5, 4) are swiped at it together: only the first goes.
    SphereItem* red = beadAt(open, {4, 4});
    SphereItem* grey = beadAt(open, {5, 5});
    const Vec2 redAt = centreOf(red->getImage());
    const Vec2 greyAt = centreOf(grey->getImage());
    press(1, redAt);
    press(2, greyAt);
    moveFinger(1, redAt + Vec2(20, 0));
    moveFinger(2, greyAt + Vec2(0, 20));
    // The red bead claims (5, 4) when its slide begins, not when it arrives. The grey one, moved
    // up a moment later, is refused and stays ready to move; otherwise two beads would end in one
    // cell.
    EXPECT_FALSE(red->getCanMove());
    EXPECT_TRUE(grey->getCanMove());
    // Lifted while it slides, the bead still takes no swipe until the slide ends.
    lift(1, redAt + Vec2(20, 0));
    press(3, redAt + Vec2(20, 0));
    moveFinger(3, redAt + Vec2(20, -20));
    wait(0.25f);
    EXPECT_EQ(red->getSelfMapPos(), Vec2(5, 4));
    // The grey bead is not queued either: with the slide over it is still in its own cell.
    EXPECT_EQ(grey->getSelfMapPos(), Vec2(5, 5));
    lift(2, greyAt);
    lift(3, redAt + Vec2(20, -20));
}

TEST_F(Level7AbacusTest, ADragOfSmallStepsSlidesNothingForEachStepIsMeasuredFromTheFingersLastPlace)
{
    SuanPanGameLevel7* open = openBoard();
    ASSERT_TRUE(open);
    SphereItem* gold = beadAt(open, {3, 1});
    ASSERT_TRUE(gold);
    const Vec2 from = centreOf(gold->getImage());
    press(finger, from);
    // Forty points to the right, but never more than 5 between two of the finger's events.
    Vec2 at = from;
    // Ten moves of 4 points each. Measured from where the finger was pressed, they would soon
    // count as a swipe; measured from its last place, none does.
    for (int i = 0; i < 10; ++i) {
        at += Vec2(4, 0);
        moveFinger(finger, at);
    }
    wait(0.25f);
    EXPECT_EQ(gold->getSelfMapPos(), Vec2(3, 1)) << "a slow drag is no swipe";
    EXPECT_TRUE(gold->getCanMove());
    // One quick step of the same finger swipes.
    moveFinger(finger, at + Vec2(6, 0));
    wait(0.25f);
    EXPECT_EQ(gold->getSelfMapPos(), Vec2(4, 1));
    lift(finger++, at + Vec2(6, 0));
}

TEST_F(Level7AbacusTest, GoldBeadsOnEveryMarkSolveTheBoardWhichTellsTheAbacusAndTheDoorOpens)
{
    SuanPanGameLevel7* open = openBoard();
    ASSERT_TRUE(open);
    // The first gold bead to the mark at (5, 2), past the wall at (4, 3).
    swipe(open, {3, 1}, {1, 0});
    swipe(open, {4, 1}, {1, 0});
    swipe(open, {5, 1}, {0, 1});
    EXPECT_EQ(open->getBeadsOnTarget(), 2);
    // Off and back on: it counts down and up again.
    swipe(open, {5, 2}, {0, -1});
    EXPECT_EQ(open->getBeadsOnTarget(), 1);
    swipe(open, {5, 1}, {0, 1});
    EXPECT_EQ(open->getBeadsOnTarget(), 2);
    // The red bead out of the way, then the second gold bead round to the mark at (6, 4).
    swipe(open, {4, 4}, {-1, 0});
    swipe(open, {2, 5}, {1, 0});
    swipe(open, {3, 5}, {1, 0});
    swipe(open, {4, 5}, {0, -1});
    EXPECT_TRUE(board()) << "a grey bead does not count";
    swipe(open, {4, 4}, {1, 0});
    EXPECT_TRUE(board());
    // When this last slide ends, the third mark is covered and the board removes itself, so `open`
    // must not be used after the wait below.
    const Vec2 last = centreOf(beadAt(open, {5, 4})->getImage());
    press(finger, last);
    moveFinger(finger, last + Vec2(20, 0));
    lift(finger++, last + Vec2(20, 0));
    wait(0.25f);
    EXPECT_EQ(board(), nullptr) << "solved, the board takes itself away";
    EXPECT_FALSE(backdropShown());
    EXPECT_EQ(abacus->getState(), SuanZhuGameInLevel7ObsControl::State::Solved);
    EXPECT_FALSE(abacus->isTouchEnabled());
    // The door is already moving when the board has gone: solving the board reaches the abacus,
    // which sets the door going, without another touch.
    EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Sliding);
    tapAt(finger++, {260, 175});
    EXPECT_EQ(board(), nullptr) << "a solved abacus opens nothing";
}

} // namespace
