// The mechanisms at the end of game level 8 on a small map of their own: the stone tablet pulley, the
// summoning flower with its fish and the man-eating seaweed, the three lamp bulbs, the lamp post with its
// scale board, and the seahorses with their gates.

#include "MechanismStageSupport.h"

#include "Common/SoundManage.h"
#include "Core/Clock.h"
#include "FingerCircles.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/PuzzleObses8/LampBulbsInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/LampPostInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SeahorsesInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/StoneTabletPulleyInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SummonedFishInLevel8.h"
#include "Ui/Button.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Vec2;
using Pulley = ShiTouJiGuanLunHuaInLevel8ObsControl;
using Post = DengGuangJiGuanInLevel8ObsControl;

class Level8CMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level8cmechs";
    static constexpr int kLevel = 8;

    Level8CMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    static Vec2 worldOf(const engine::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    static bool playing(const char* sound) { return SoundManage::instance()->findPlaySound(sound); }

    // Presses on `from`, moves the finger to `to` in movements of at most 10 on each axis, as a hand keeps up
    // with what it drags, and lifts it there.
    void dragFrom(int finger, Vec2 from, Vec2 to)
    {
        press(finger, from);
        moveAlong(finger, from, to);
        lift(finger, to);
    }
    void moveAlong(int finger, Vec2 from, Vec2 to)
    {
        const Vec2 way = to - from;
        const int moves = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(way.x), std::fabs(way.y)) / 10)));
        for (int move = 1; move <= moves; ++move)
            moveFinger(finger, from + way * (static_cast<float>(move) / moves));
    }

    // The gear on its axle and both ropes hooked, as a player rigs them.
    void rig(Pulley* pulley)
    {
        dragFrom(1, worldOf(pulley->getGear()), {252, 190});
        wait(0.15f);
        dragFrom(2, worldOf(pulley->getRopeHead(1)), {500, 390});
        dragFrom(3, worldOf(pulley->getRopeHead(2)), {680, 258});
    }

    template <class Condition> bool waitFor(Condition condition, float seconds)
    {
        for (int frame = 0; frame < seconds * 60 && !condition(); ++frame)
            play.step();
        return condition();
    }
};

// Where the gear is let go, relative to its axle at (252, 190) on the screen.
struct GearDrop {
    Vec2 off;
    bool snaps;
};

TEST_F(Level8CMechanismsTest, TheGearSnapsOntoItsAxleFrom20OffOnEachAxisAndFliesBackFromFurther)
{
    const GearDrop drops[] = {
        {{20, 20}, true},
        {{-20, -20}, true},
        {{21, 0}, false},
        {{0, -21}, false},
    };
    for (const GearDrop& drop : drops) {
        auto* pulley = place<Pulley>("pulley");
        ASSERT_EQ(pulley->getGearStart(), Vec2(60, 60));
        const Vec2 start = worldOf(pulley->getGear());
        dragFrom(1, start, Vec2(252, 190) + drop.off);
        EXPECT_FALSE(pulley->isTouchEnabled()) << "no touch while the gear settles";
        wait(0.15f);
        EXPECT_TRUE(pulley->isTouchEnabled());
        const Vec2 off = drop.off;
        if (drop.snaps) {
            EXPECT_EQ(pulley->getGear()->getPosition(), Vec2(152, 90)) << off.x << "," << off.y;
            EXPECT_EQ(pulley->getStep(), Pulley::Step::FirstRope);
            EXPECT_TRUE(pulley->getRope(1)->isVisible());
        } else {
            EXPECT_EQ(pulley->getGear()->getPosition(), Vec2(60, 60)) << off.x << "," << off.y;
            EXPECT_EQ(pulley->getStep(), Pulley::Step::Gear);
            EXPECT_FALSE(pulley->getRope(1)->isVisible());
        }
        pulley->removeFromParent();
        runner->getColArr().clear();
    }
}

TEST_F(Level8CMechanismsTest, TheGearIsNeverDraggedBelowWhereItLay)
{
    auto* pulley = place<Pulley>("pulley");
    press(1, {160, 160});
    moveFinger(1, {200, 130});
    EXPECT_EQ(pulley->getGear()->getPosition(), Vec2(100, 60)) << "it moves across but not down";
    moveFinger(1, {230, 170});
    EXPECT_EQ(pulley->getGear()->getPosition(), Vec2(130, 100)) << "it follows the finger's movement from there";
}

TEST_F(Level8CMechanismsTest, ARopeHooksOnlyWithin30OfItsTargetAndOtherwiseSpringsBackToRest)
{
    auto* pulley = place<Pulley>("pulley");
    dragFrom(1, {160, 160}, {252, 190});
    wait(0.15f);
    ASSERT_EQ(pulley->getStep(), Pulley::Step::FirstRope);
    engine::Node* head = pulley->getRopeHead(1);
    const Vec2 rest = head->getPosition();
    EXPECT_TRUE(controltest::near(worldOf(head), {370.18f, 169.16f}, 0.05f)) << "the rope's far end";
    const engine::Size restSize = pulley->getRope(1)->getContentSize();

    // Held 31 short of the hook the rope stretches to the finger, and springs back when let go.
    press(2, worldOf(head));
    moveAlong(2, worldOf(head), {469, 390});
    EXPECT_GT(pulley->getRope(1)->getContentSize().width, restSize.width + 100);
    lift(2, {469, 390});
    EXPECT_EQ(head->getPosition(), rest);
    EXPECT_EQ(pulley->getRope(1)->getContentSize(), restSize);
    EXPECT_FLOAT_EQ(pulley->getRope(1)->getRotation(), 10);
    EXPECT_EQ(pulley->getStep(), Pulley::Step::FirstRope);

    // Within 30 it hooks in the movement that reaches there.
    press(3, worldOf(head));
    moveAlong(3, worldOf(head), {475, 380});
    EXPECT_EQ(pulley->getStep(), Pulley::Step::SecondRope);
    EXPECT_TRUE(pulley->getHookedRope(1)->isVisible());
    EXPECT_FALSE(pulley->getRope(1)->isVisible());
    EXPECT_EQ(head->getPosition(), rest);
    EXPECT_TRUE(pulley->getRope(2)->isVisible());
    lift(3, {475, 380});

    dragFrom(4, worldOf(pulley->getRopeHead(2)), {680, 258});
    EXPECT_EQ(pulley->getStep(), Pulley::Step::Turning);
    EXPECT_TRUE(pulley->getHookedRope(2)->isVisible());
}

TEST_F(Level8CMechanismsTest, TurningTheGearCounterClockwiseSlidesTiltsAndLiftsTheTabletToItsTop)
{
    auto* pulley = place<Pulley>("pulley");
    rig(pulley);
    ASSERT_EQ(pulley->getStep(), Pulley::Step::Turning);
    engine::Node* tablet = pulley->getTablet();
    const Vec2 hub{252, 190};
    EXPECT_EQ(pulley->getNowPos(), Vec2(680, 226));
    EXPECT_EQ(pulley->getCollisionRectByPosition({680, 226}), engine::Rect(640, 194, 80, 64));

    double angle = 0;
    press(5, circles::around(hub, 70, angle));
    // Clockwise moves nothing and makes no sound.
    angle -= 10;
    moveFinger(5, circles::around(hub, 70, angle));
    EXPECT_FLOAT_EQ(tablet->getPositionX(), 580);
    EXPECT_FALSE(playing(Pulley::kGearSound));
    // Ten degrees counter-clockwise is ten of the dial's degrees and a half: the tablet slides half a unit.
    angle += 10;
    moveFinger(5, circles::around(hub, 70, angle));
    EXPECT_NEAR(tablet->getPositionX(), 580 - 10 * circles::kDialDegreesPerDegree / 20, 1e-3);
    EXPECT_TRUE(playing(Pulley::kGearSound));
    EXPECT_NEAR(pulley->getGearPicture()->getRotation(), -10 * circles::kDialDegreesPerDegree, 1e-3)
        << "the gear turns with the finger";
    play.step();
    EXPECT_FALSE(playing(Pulley::kGearSound)) << "silent in the first frame without turning";

    auto turnUntil = [&](auto done) {
        for (int move = 0; move < 400 && !done(); ++move) {
            angle += 10;
            moveFinger(5, circles::around(hub, 70, angle));
        }
        return done();
    };
    ASSERT_TRUE(turnUntil([&] { return pulley->getTabletPhase() == Pulley::TabletPhase::Tilt; }));
    EXPECT_FLOAT_EQ(tablet->getPositionX(), 548) << "the slide ends exactly there";
    EXPECT_FLOAT_EQ(tablet->getRotation(), 0) << "the rest of that movement is lost";
    angle += 10;
    moveFinger(5, circles::around(hub, 70, angle));
    const float r = 10 * circles::kDialDegreesPerDegree / 10;
    EXPECT_NEAR(tablet->getRotation(), r, 1e-3);
    EXPECT_NEAR(tablet->getPositionX(), 548 - 1.5333333f * r, 1e-3);
    EXPECT_NEAR(tablet->getPositionY(), 126 + 0.6666667f * r, 1e-3);
    ASSERT_TRUE(turnUntil([&] { return pulley->getStep() == Pulley::Step::Lifted; }));
    EXPECT_EQ(tablet->getPosition(), Vec2(525, 220));
    EXPECT_FLOAT_EQ(tablet->getRotation(), 15);
    EXPECT_FALSE(pulley->isTouchEnabled()) << "solved for good";
    EXPECT_EQ(pulley->getCollisionRectByPosition(pulley->getNowPos()), engine::Rect(585, 288, 80, 64))
        << "its box does not grow as it tilts";
    EXPECT_TRUE(controltest::near(worldOf(pulley->getRopeHead(2)), worldOf(pulley->getTabletHookPoint())))
        << "the rope follows the tablet";
    play.step();
    EXPECT_FALSE(playing(Pulley::kGearSound));
}

TEST_F(Level8CMechanismsTest, ATapOnTheFlowerSummonsTheFishWhichLuresTheSeaweedAsideInItsVerticalTime)
{
    auto* flower = place<ZhaoHuanYuJiGuanInLevel8ObsControl>("flower");
    auto* fish = place<ZhaoHuanYuInLevel8ObsControl>("fish");
    auto* seaweed = place<ChiRenZhiWuInLevel8ObsControl>("seaweed");
    EXPECT_FALSE(fish->getFish()->isVisible());
    EXPECT_EQ(seaweed->getStartPos(), Vec2(640, 100));
    EXPECT_EQ(seaweed->getRestingPos(), Vec2(940, 400));

    tapAt(1, {150, 320});
    EXPECT_EQ(flower->getState(), ZhaoHuanYuJiGuanInLevel8ObsControl::State::Closed) << "a tap above the petal";
    tapAt(2, {150, 220});
    EXPECT_EQ(flower->getState(), ZhaoHuanYuJiGuanInLevel8ObsControl::State::Opening);
    EXPECT_FALSE(flower->isTouchEnabled()) << "later taps are ignored";
    ASSERT_TRUE(waitFor([&] { return fish->isChasing(); }, 1));
    EXPECT_FALSE(flower->getBead()->isVisible());
    EXPECT_TRUE(fish->getFish()->isVisible());
    ASSERT_TRUE(waitFor([&] { return !fish->isChasing(); }, 4));
    EXPECT_FALSE(fish->getFish()->isVisible());
    EXPECT_TRUE(playing(ChiRenZhiWuInLevel8ObsControl::kMoveSound));
    wait(2.9f);
    EXPECT_NE(seaweed->getPosition(), seaweed->getRestingPos()) << "300 up at 100 a second takes 3 s";
    wait(0.15f);
    EXPECT_EQ(seaweed->getPosition(), seaweed->getRestingPos());
    EXPECT_FALSE(playing(ChiRenZhiWuInLevel8ObsControl::kMoveSound));
}

TEST_F(Level8CMechanismsTest, TheSeaweedKillsOnceUntilACheckPointArmsItAgainWhereverItIs)
{
    auto* seaweed = place<ChiRenZhiWuInLevel8ObsControl>("seaweed");
    ASSERT_TRUE(seaweed->getCanCol());
    seaweed->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay});
    EXPECT_FALSE(seaweed->getCanCol()) << "the runner tests it no more until a check point";
    seaweed->onCheckPonit(5);
    EXPECT_TRUE(seaweed->getCanCol());
    seaweed->theFishMoveToCall();
    wait(3.1f);
    ASSERT_EQ(seaweed->getPosition(), seaweed->getRestingPos());
    seaweed->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 2u) << "still deadly where it rests";
}

// A partner that is missing or a speed of 0 is logged once, and the chain goes on past it.
TEST_F(Level8CMechanismsTest, AFlowerWithoutItsFishOrASeaweedWithoutSpeedIsLoggedAndNothingStalls)
{
    auto* flower = place<ZhaoHuanYuJiGuanInLevel8ObsControl>("lostFlower");
    play.expectLog("lostFlower");
    tapAt(1, {150, 220});
    ASSERT_TRUE(waitFor([&] { return flower->getState() == ZhaoHuanYuJiGuanInLevel8ObsControl::State::Open; }, 3));
    EXPECT_FALSE(flower->getBead()->isVisible());

    play.expectLog("stuckSeaweed");
    auto* seaweed = place<ChiRenZhiWuInLevel8ObsControl>("stuckSeaweed");
    seaweed->theFishMoveToCall();
    wait(0.05f);
    EXPECT_EQ(seaweed->getPosition(), seaweed->getRestingPos()) << "there at once";
    EXPECT_FALSE(playing(ChiRenZhiWuInLevel8ObsControl::kMoveSound));
}

} // namespace
