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
#include "Ui/ImageView.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Vec2;
using Pulley = ShiTouJiGuanLunHuaInLevel8ObsControl;
using Post = DengGuangJiGuanInLevel8ObsControl;

// The fixture for the tests of this map. Its helpers take finger positions in screen coordinates,
// while a mechanism reports its parts' positions in its own space, so a test converts with worldOf
// before it presses on a part.
class Level8CMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level8cmechs";
    static constexpr int kLevel = 8;

    Level8CMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // Reads the node's position in its parent's space and lets the parent convert it, so the node
    // must have a parent. The result is a value of that moment: call it again after the node has
    // moved.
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
    // Sends the movements without a press or a lift, so a test can check what happens while the
    // finger is still down.
    void moveAlong(int finger, Vec2 from, Vec2 to)
    {
        const Vec2 way = to - from;
        // The longer axis sets the number of movements: from (160, 160) to (252, 190) the way is
        // (92, 30), and 9.2 rounds up to 10 movements of (9.2, 3). The floor of 1 still sends one
        // movement when both ends are the same and keeps the division below from dividing by zero.
        const int moves = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(way.x), std::fabs(way.y)) / 10)));
        for (int move = 1; move <= moves; ++move)
            moveFinger(finger, from + way * (static_cast<float>(move) / moves));
    }

    // The gear on its axle and both ropes hooked, as a player rigs them.
    void rig(Pulley* pulley)
    {
        // The order matters: the first rope shows once the gear sits on its axle, and the second
        // once the first is hooked. The wait covers the time in which the gear settles and the
        // pulley takes no touch; without it the press on the rope would be lost. The pulley ends
        // in Step::Turning.
        dragFrom(1, worldOf(pulley->getGear()), {252, 190});
        wait(0.15f);
        dragFrom(2, worldOf(pulley->getRopeHead(1)), {500, 390});
        dragFrom(3, worldOf(pulley->getRopeHead(2)), {680, 258});
    }

    // Plays frames at 60 a second until the condition holds or the time is up. It is tested before
    // each frame, so one that already holds costs no frame, and once more at the end, so one met
    // in the last frame still counts. The condition can run twice without a frame between, so it
    // should change nothing.
    template <class Condition> bool waitFor(Condition condition, float seconds)
    {
        for (int frame = 0; frame < seconds * 60 && !condition(); ++frame)
            play.step();
        return condition();
    }
};

// Where the gear is let go, relative to its axle at (252, 190) on the screen.
struct GearDrop {
    // Both drops below the axle stay above the height of 160 at which the gear starts, so the
    // limit on dragging it down has no part in the outcome.
    Vec2 off;
    bool snaps;
};

TEST_F(Level8CMechanismsTest, TheGearSnapsOntoItsAxleFrom20OffOnEachAxisAndFliesBackFromFurther)
{
    // The limit is per axis and not a radius: (20, 20) is 28.3 away and snaps, while (21, 0) is
    // nearer and does not.
    const GearDrop drops[] = {
        {{20, 20}, true},
        {{-20, -20}, true},
        {{21, 0}, false},
        {{0, -21}, false},
    };
    for (const GearDrop& drop : drops) {
        // A new pulley for every drop, since a gear that has snapped leaves Step::Gear and could
        // not be dropped again.
        auto* pulley = place<Pulley>("pulley");
        ASSERT_EQ(pulley->getGearStart(), Vec2(60, 60));
        const Vec2 start = worldOf(pulley->getGear());
        // The axle is (252, 190) on the screen and (152, 90) in the pulley's space, so the
        // pulley's origin lies at (100, 100) and the gear starts at (160, 160) on the screen.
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
        // The pulley is taken off the stage and the runner's list emptied as well, so that the
        // next pass starts with its own pulley alone.
        pulley->removeFromParent();
        runner->getColArr().clear();
    }
}

TEST_F(Level8CMechanismsTest, TheGearIsNeverDraggedBelowWhereItLay)
{
    auto* pulley = place<Pulley>("pulley");
    press(1, {160, 160});
    // The finger goes 40 right and 30 down. The gear takes the 40, from x 60 to 100, and its y
    // stays at the starting 60.
    moveFinger(1, {200, 130});
    EXPECT_EQ(pulley->getGear()->getPosition(), Vec2(100, 60)) << "it moves across but not down";
    // The movement is (30, 40), and y goes from 60 to 100. Had the gear been pinned to the finger,
    // which is now 10 above where it pressed, y would be 70: movement lost at the limit is not
    // made up later.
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
    // The head's resting place in the pulley's space, kept to compare with after the failed drag
    // and again after the hooking, as the head returns there both times.
    const Vec2 rest = head->getPosition();
    EXPECT_TRUE(controltest::near(worldOf(head), {370.18f, 169.16f}, 0.05f)) << "the rope's far end";
    const engine::Size restSize = pulley->getRope(1)->getContentSize();

    // Held 31 short of the hook the rope stretches to the finger, and springs back when let go.
    press(2, worldOf(head));
    // The hook is at (500, 390), so the finger stops 31 short of it on x alone, just outside the
    // reach of 30.
    moveAlong(2, worldOf(head), {469, 390});
    EXPECT_GT(pulley->getRope(1)->getContentSize().width, restSize.width + 100);
    lift(2, {469, 390});
    EXPECT_EQ(head->getPosition(), rest);
    EXPECT_EQ(pulley->getRope(1)->getContentSize(), restSize);
    // Stretching to the finger changes the rope's rotation as well as its width, so its resting
    // angle of 10 has to come back too.
    EXPECT_FLOAT_EQ(pulley->getRope(1)->getRotation(), 10);
    EXPECT_EQ(pulley->getStep(), Pulley::Step::FirstRope);

    // Within 30 it hooks in the movement that reaches there.
    press(3, worldOf(head));
    moveAlong(3, worldOf(head), {475, 380});
    // Checked before the finger is lifted: hooking happens during the movement and does not wait
    // for the lift. The stretched rope is hidden, a separate hooked rope is shown in its place,
    // and the head goes back to rest.
    EXPECT_EQ(pulley->getStep(), Pulley::Step::SecondRope);
    EXPECT_TRUE(pulley->getHookedRope(1)->isVisible());
    EXPECT_FALSE(pulley->getRope(1)->isVisible());
    EXPECT_EQ(head->getPosition(), rest);
    EXPECT_TRUE(pulley->getRope(2)->isVisible());
    // The finger that hooked the rope is still down and is lifted first, so that the second rope
    // is dragged by a touch of its own.
    lift(3, {475, 380});

    dragFrom(4, worldOf(pulley->getRopeHead(2)), {680, 258});
    EXPECT_EQ(pulley->getStep(), Pulley::Step::Turning);
    EXPECT_TRUE(pulley->getHookedRope(2)->isVisible());
}

TEST_F(Level8CMechanismsTest, TurningTheGearCounterClockwiseSlidesTiltsAndLiftsTheTabletToItsTop)
{
    auto* pulley = place<Pulley>("pulley");
    shoot("level8-pulley");
    rig(pulley);
    ASSERT_EQ(pulley->getStep(), Pulley::Step::Turning);
    shoot("level8-pulley-rigged");
    engine::Node* tablet = pulley->getTablet();
    const Vec2 hub{252, 190};
    EXPECT_EQ(pulley->getNowPos(), Vec2(680, 226));
    // The box is 80 by 64 and centred on the position given: 680 - 40 is 640, and 226 - 32 is 194.
    EXPECT_EQ(pulley->getCollisionRectByPosition({680, 226}), engine::Rect(640, 194, 80, 64));

    // The finger's place on its circle round the hub, in degrees counter-clockwise. It is carried
    // from movement to movement, so it must change together with every moveFinger or the next step
    // would be the wrong size.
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
    // The slide is one unit for 20 of the dial's degrees, towards smaller x.
    EXPECT_NEAR(tablet->getPositionX(), 580 - 10 * circles::kDialDegreesPerDegree / 20, 1e-3);
    EXPECT_TRUE(playing(Pulley::kGearSound));
    EXPECT_NEAR(pulley->getGearPicture()->getRotation(), -10 * circles::kDialDegreesPerDegree, 1e-3)
        << "the gear turns with the finger";
    play.step();
    EXPECT_FALSE(playing(Pulley::kGearSound)) << "silent in the first frame without turning";

    // Turns on in steps of 10 degrees until the condition holds. The limit of 400 movements makes
    // a stuck tablet fail the test rather than hang it; the slide of 32 units at about half a unit
    // a movement needs some 64.
    auto turnUntil = [&](auto done) {
        for (int move = 0; move < 400 && !done(); ++move) {
            angle += 10;
            moveFinger(5, circles::around(hub, 70, angle));
        }
        return done();
    };
    ASSERT_TRUE(turnUntil([&] { return pulley->getTabletPhase() == Pulley::TabletPhase::Tilt; }));
    // The phase ends at 548 whatever the last movement had left over, and none of that is carried
    // into the tilt. This is what lets the next movement be checked from a rotation of exactly 0.
    EXPECT_FLOAT_EQ(tablet->getPositionX(), 548) << "the slide ends exactly there";
    EXPECT_FLOAT_EQ(tablet->getRotation(), 0) << "the rest of that movement is lost";
    angle += 10;
    moveFinger(5, circles::around(hub, 70, angle));
    // The tilt is one degree for 10 of the dial's degrees. Over the full 15 degrees the factors
    // below move the tablet 23 left and 10 up, from (548, 126) to (525, 136).
    const float r = 10 * circles::kDialDegreesPerDegree / 10;
    EXPECT_NEAR(tablet->getRotation(), r, 1e-3);
    EXPECT_NEAR(tablet->getPositionX(), 548 - 1.5333333f * r, 1e-3);
    EXPECT_NEAR(tablet->getPositionY(), 126 + 0.6666667f * r, 1e-3);
    ASSERT_TRUE(turnUntil([&] { return pulley->getStep() == Pulley::Step::Lifted; }));
    // The tilt alone ends at y 136, so the other 84 up to 220 come from the lift that follows it,
    // with x and rotation unchanged.
    EXPECT_EQ(tablet->getPosition(), Vec2(525, 220));
    EXPECT_FLOAT_EQ(tablet->getRotation(), 15);
    EXPECT_FALSE(pulley->isTouchEnabled()) << "solved for good";
    // The tablet's (525, 220) is (625, 320) on the screen, and the box round that is still 80 by
    // 64 although the tablet now stands at 15 degrees.
    EXPECT_EQ(pulley->getCollisionRectByPosition(pulley->getNowPos()), engine::Rect(585, 288, 80, 64))
        << "its box does not grow as it tilts";
    // The second rope's head is compared with the tablet's hook point on the screen, as the two
    // may be measured in different spaces.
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

    // The miss comes first, while the flower is still closed; after a tap that counts, the flower
    // takes no more touches and a miss would prove nothing.
    tapAt(1, {150, 320});
    EXPECT_EQ(flower->getState(), ZhaoHuanYuJiGuanInLevel8ObsControl::State::Closed) << "a tap above the petal";
    tapAt(2, {150, 220});
    EXPECT_EQ(flower->getState(), ZhaoHuanYuJiGuanInLevel8ObsControl::State::Opening);
    EXPECT_FALSE(flower->isTouchEnabled()) << "later taps are ignored";
    ASSERT_TRUE(waitFor([&] { return fish->isChasing(); }, 1));
    // One second into the chase the fish is under way and the bead gone. The chase may then last
    // up to 4 more seconds before the test gives up.
    wait(1);
    shoot("level8-summoned-fish");
    EXPECT_FALSE(flower->getBead()->isVisible());
    EXPECT_TRUE(fish->getFish()->isVisible());
    // The end of the chase is what sets the seaweed moving, so the seaweed's 3 s are counted from
    // the frame in which this wait returns.
    ASSERT_TRUE(waitFor([&] { return !fish->isChasing(); }, 4));
    EXPECT_FALSE(fish->getFish()->isVisible());
    EXPECT_TRUE(playing(ChiRenZhiWuInLevel8ObsControl::kMoveSound));
    // The seaweed goes 300 across and 300 up. Timed by its height that is 3 s, which the checks at
    // 2.9 and 3.05 s enclose; timed by the straight 424.3 it would take over 4.2 s and fail the
    // second check.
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
    // The collision is reported by hand, so no heroine has to be brought to the seaweed. The
    // recording runner keeps one delay for each death, and comparing the whole list checks the
    // number of deaths and the delay at once.
    seaweed->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay});
    EXPECT_FALSE(seaweed->getCanCol()) << "the runner tests it no more until a check point";
    seaweed->onCheckPonit(5);
    EXPECT_TRUE(seaweed->getCanCol());
    // Sends the seaweed off directly, without flower or fish. The 3.1 s after it cover the 3 s of
    // its way.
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
    // Announced before the tap, because the flower's opening is what makes it look for its fish.
    play.expectLog("lostFlower");
    tapAt(1, {150, 220});
    // Reaching Open is the point here: the flower finishes its own part and loses its bead even
    // though no fish answers.
    ASSERT_TRUE(waitFor([&] { return flower->getState() == ZhaoHuanYuJiGuanInLevel8ObsControl::State::Open; }, 3));
    EXPECT_FALSE(flower->getBead()->isVisible());

    play.expectLog("stuckSeaweed");
    auto* seaweed = place<ChiRenZhiWuInLevel8ObsControl>("stuckSeaweed");
    seaweed->theFishMoveToCall();
    // Three frames are far too few for a normal rise, so being at rest by now shows that the way
    // was skipped.
    wait(0.05f);
    EXPECT_EQ(seaweed->getPosition(), seaweed->getRestingPos()) << "there at once";
    EXPECT_FALSE(playing(ChiRenZhiWuInLevel8ObsControl::kMoveSound));
}

// A bulb's holder tapped: where the tap begins and ends, and whether the bulb comes free.
struct HolderTap {
    const char* bulb;
    Vec2 holder;
    // How far the tap may end from the holder's centre and still count, along x.
    float reach;
};

TEST_F(Level8CMechanismsTest, ATapThatEndsOnItsHolderFreesABulbAndOneThatSlidesOffDoesNot)
{
    const HolderTap taps[] = {
        {"bubbleBulb", {150, 160}, 45 + 27},
        {"crabBulb", {350, 140}, 60 + 60},
    };
    for (const HolderTap& tap : taps) {
        auto* bulb = place<CaughtBulbObsControl>(tap.bulb);
        shoot(std::string("level8-") + tap.bulb);
        // Both taps begin at the holder's centre, so the place where the finger is lifted alone
        // decides between them.
        press(1, tap.holder);
        lift(1, tap.holder + Vec2(tap.reach + 2, 0));
        // Long enough for a bulb wrongly set free to begin coming loose, so that Held is not read
        // too early.
        wait(0.6f);
        EXPECT_EQ(bulb->getStep(), CaughtBulbObsControl::Step::Held) << tap.bulb;
        press(2, tap.holder);
        lift(2, tap.holder + Vec2(tap.reach - 2, 0));
        EXPECT_FALSE(bulb->isTouchEnabled()) << tap.bulb << ": no touch while it comes free";
        ASSERT_TRUE(waitFor([&] { return bulb->getStep() == CaughtBulbObsControl::Step::Free; }, 1)) << tap.bulb;
        EXPECT_TRUE(bulb->isTouchEnabled());
        EXPECT_TRUE(bulb->getFreeBulb()->isVisible()) << tap.bulb;
        // A bulb may have no separate held picture, in which case getHeldBulb gives null and there
        // is nothing to check.
        if (bulb->getHeldBulb()) {
            EXPECT_FALSE(bulb->getHeldBulb()->isVisible()) << tap.bulb << ": the claw lets it go";
        }
        bulb->removeFromParent();
        runner->getPickArr().clear();
    }
}

// A freed bulb let go some way off the first lamp's bulb, which stands at (700, 350) on the screen.
struct BulbDrop {
    Vec2 off;
    // The lamp the bulb should end in, counted from 1; 0 means none, as getLamp reports it.
    int lamp;
};

TEST_F(Level8CMechanismsTest, AFreedBulbGoesIntoTheFirstEmptyLampWithin45AndOtherwiseFliesBack)
{
    // Again a limit per axis: (44, 44) is 62.2 away and still goes in, while (46, 0) does not. The
    // lamps stand 120 apart, so a bulb dropped 46 to the right of the first is 74 from the second
    // and cannot go in there instead.
    const BulbDrop drops[] = {
        {{44, 44}, 1},
        {{-44, -44}, 1},
        {{46, 0}, 0},
        {{0, -46}, 0},
    };
    for (const BulbDrop& drop : drops) {
        auto* post = place<Post>("post");
        auto* bulb = place<CaughtBulbObsControl>("crabBulb");
        // The bulb has to be freed from its holder before it can be dragged.
        tapAt(1, {350, 140});
        ASSERT_TRUE(waitFor([&] { return bulb->getStep() == CaughtBulbObsControl::Step::Free; }, 1));
        EXPECT_EQ(post->getDengCorectPos(1), Vec2(700, 350));
        engine::Node* free = bulb->getFreeBulb();
        const Vec2 home = free->getPosition();
        dragFrom(2, worldOf(free), Vec2(700, 350) + drop.off);
        EXPECT_FALSE(bulb->isTouchEnabled());
        // Covers the short time after the drop in which the bulb takes no touch; its lamp is read
        // once that is over.
        wait(0.15f);
        const Vec2 off = drop.off;
        EXPECT_EQ(bulb->getLamp(), drop.lamp) << off.x << "," << off.y;
        if (drop.lamp != 0) {
            EXPECT_FALSE(free->isVisible());
            EXPECT_TRUE(post->isDengGet(1));
            EXPECT_TRUE(post->getBulbPicture(1)->isVisible()) << "the lamp shows its bulb";
            EXPECT_FALSE(bulb->isTouchEnabled()) << "done for good";
        } else {
            EXPECT_EQ(free->getPosition(), home);
            EXPECT_FALSE(post->isDengGet(1));
            EXPECT_TRUE(bulb->isTouchEnabled()) << "the player may try again";
        }
        // Bulb and post both go, since a post that kept its first bulb would send the next drop
        // elsewhere.
        bulb->removeFromParent();
        post->removeFromParent();
        runner->getPickArr().clear();
    }
}

TEST_F(Level8CMechanismsTest, ALampThatHoldsABulbIsSkippedSoADropOnItFliesBack)
{
    auto* post = place<Post>("post");
    auto* bulb = place<CaughtBulbObsControl>("bubbleBulb");
    // Fills the first lamp directly, without dragging a bulb there.
    post->getDengCall(1);
    tapAt(1, {150, 160});
    ASSERT_TRUE(waitFor([&] { return bulb->getStep() == CaughtBulbObsControl::Step::Free; }, 1));
    engine::Node* free = bulb->getFreeBulb();
    // Dropped exactly on the filled lamp's bulb. It flies back and is not passed on to the next
    // empty lamp, which at 120 away is out of reach. Having flown back, it can be dragged again to
    // the second.
    dragFrom(2, worldOf(free), {700, 350});
    wait(0.15f);
    EXPECT_EQ(bulb->getLamp(), 0);
    dragFrom(3, worldOf(free), {820, 350});
    wait(0.15f);
    EXPECT_EQ(bulb->getLamp(), 2);
    EXPECT_TRUE(post->isDengGet(2));
}

TEST_F(Level8CMechanismsTest, ABulbWhoseLampPostIsNoLampPostIsLoggedAndFliesBack)
{
    // No lamp post is placed in this test. The seahorse is there as a mechanism of another type.
    place<DieHaiMaInLevel8ObsControl>("dying");
    auto* bulb = place<CaughtBulbObsControl>("strayBulb");
    play.expectLog("strayBulb");
    tapAt(1, {150, 160});
    ASSERT_TRUE(waitFor([&] { return bulb->getStep() == CaughtBulbObsControl::Step::Free; }, 1));
    engine::Node* free = bulb->getFreeBulb();
    const Vec2 home = free->getPosition();
    dragFrom(2, worldOf(free), {700, 350});
    wait(0.15f);
    // Back at the place it was dragged from and taking touches again, so the failed look for a
    // lamp leaves the bulb as a plain miss would.
    EXPECT_EQ(free->getPosition(), home);
    EXPECT_TRUE(bulb->isTouchEnabled());
}

// A picture piece's rotation before and after one tap.
struct PieceTurn {
    float before;
    float after;
};

TEST_F(Level8CMechanismsTest, APieceTurnsAQuarterOnSnappingWithin5OfAQuarterAndWrapsAtAWholeTurn)
{
    // 94 is within 5 of 90 and gives 180, while 100 is not near a quarter and keeps its odd angle,
    // giving 190. 446 is 4 short of 450 and snaps to it; a quarter more is 540, and a whole turn
    // less leaves 180. 270 reaches 360 and wraps to 0.
    const PieceTurn turns[] = {
        {270, 0},
        {3, 90},
        {0, 90},
        {180, 270},
        {94, 180},
        {-90, 0},
        {100, 190},
        {446, 180},
    };
    for (const PieceTurn& turn : turns)
        EXPECT_FLOAT_EQ(DengJiGuanDengPao3InLevel8ObsControl::turnedOn(turn.before), turn.after) << turn.before;
}

TEST_F(Level8CMechanismsTest, TheProjectorsPictureTurnedUprightGivesItsBulbAndSwitchingOffPutsThePiecesBack)
{
    using Projector = DengJiGuanDengPao3InLevel8ObsControl;
    auto* post = place<Post>("post");
    auto* projector = place<Projector>("projector");
    const Vec2 lamp{410, 130};
    // Counts the pieces row by row from the top left, 60 apart round (630, 230): piece 1 is at
    // (570, 290), piece 5 in the centre and piece 9 at (690, 170). The whole-number division by 3
    // gives the row, so it must not be turned into a float division.
    auto pieceAt = [](int n) { return Vec2(630 + ((n - 1) % 3 - 1) * 60.f, 230 + (1 - (n - 1) / 3) * 60.f); };
    auto waitForStep = [&](Projector::Step step) { return waitFor([&] { return projector->getStep() == step; }, 1); };
    tapAt(1, lamp);
    ASSERT_TRUE(waitForStep(Projector::Step::Picture));
    shoot("level8-projector");

    // A tap turns a piece; one that ends off the piece, even on the lit lamp, turns nothing and switches
    // nothing off.
    tapAt(2, pieceAt(1));
    EXPECT_FLOAT_EQ(projector->getPiece(1)->getRotation(), 180);
    // A tap belongs to what it began on. This one begins on piece 7 and ends on the lamp, so
    // neither of them may react; the half second gives a wrong switching off time to show.
    press(3, pieceAt(7));
    lift(3, lamp);
    wait(0.5f);
    EXPECT_EQ(projector->getStep(), Projector::Step::Picture);
    EXPECT_FLOAT_EQ(projector->getPiece(7)->getRotation(), 0);

    // Switched off, every piece is back as it started.
    tapAt(4, lamp);
    ASSERT_TRUE(waitForStep(Projector::Step::Off));
    EXPECT_FLOAT_EQ(projector->getPiece(1)->getRotation(), 90);
    tapAt(5, lamp);
    ASSERT_TRUE(waitForStep(Projector::Step::Picture));

    // The pieces start at 90, 0, 270, 180, 90, 0, 0, 270 and 180.
    const int tapsOf[] = {3, 0, 1, 2, 3, 0, 0, 1, 2};
    int finger = 6;
    for (int n = 1; n <= 9; ++n)
        for (int tap = 0; tap < tapsOf[n - 1]; ++tap) {
            // Checked before every tap, so the picture must count as solved with the twelfth tap
            // and not earlier. The taps follow each other without a wait, so a piece must be ready
            // for its next turn at once.
            ASSERT_FALSE(projector->havepassThePinTu());
            tapAt(finger++, pieceAt(n));
        }
    // Solving shows in the same frame as the last tap and shuts out touches. The bulb comes free
    // later, so the step is waited for.
    EXPECT_TRUE(projector->havepassThePinTu());
    EXPECT_FALSE(projector->isTouchEnabled());
    ASSERT_TRUE(waitForStep(Projector::Step::Free));
    EXPECT_TRUE(projector->getBulb()->isVisible());
    EXPECT_FALSE(projector->getLitLamp()->isVisible());
    // The finger number has gone up with each tap and is still unused here. The drop at y 320 is
    // 30 lower than the first lamp's bulb at 350, so it tests a rough aim rather than an exact
    // one.
    dragFrom(finger, worldOf(projector->getBulb()), {940, 320});
    wait(0.15f);
    EXPECT_EQ(projector->getLamp(), 3);
    EXPECT_TRUE(post->isDengGet(3));
}

// Where the lamps turn about on the screen, and the finger that turns one: straight up the arm, 70 from its
// foot, going round it in steps of 3 degrees (counter-clockwise for a positive turn).
constexpr float kArmGrip = 70;
// The lamps count from 1 and this array from 0, hence the lamp - 1 wherever it is read.
const Vec2 kLampFoot[] = {{700, 270}, {820, 270}, {940, 270}};

// Adds to the fixture what the lamp post tests share: a post whose lamps are already filled, and
// fingers that turn the lamps.
class Level8CLampPostTest : public Level8CMechanismsTest {
protected:
    // Tells the post directly that its three lamps have their bulbs, without any bulb on the
    // stage. The post takes no touches before the third, so a test that turns lamps or goes on to
    // the board starts from here.
    Post* postWithBulbs(const char* name = "post")
    {
        auto* post = place<Post>(name);
        for (int n = 1; n <= 3; ++n)
            post->getDengCall(n);
        return post;
    }

    // Turns a lamp's arm to `degrees` (clockwise), its finger going the other way round by a little fewer real
    // degrees, and holds it there.
    void turnLamp(int finger, int lamp, float degrees)
    {
        const Vec2 foot = kLampFoot[lamp - 1];
        // The lamp's rotation is positive clockwise and the angle on the circle positive
        // counter-clockwise, hence the minus sign.
        const double turn = -degrees / circles::kDialDegreesPerDegree;
        // For -21 the finger goes a little under 21 degrees counter-clockwise, which makes 7
        // steps. With at least one step the division below is sound for a turn of 0 as well.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / 3)));
        press(finger, circles::around(foot, kArmGrip, 90));
        for (int step = 1; step <= steps; ++step)
            moveFinger(finger, circles::around(foot, kArmGrip, 90 + turn * step / steps));
    }
    void turnLampAndLetGo(int finger, int lamp, float degrees)
    {
        turnLamp(finger, lamp, degrees);
        // The lift is at the point the last movement reached, so letting go adds no turn of its
        // own.
        lift(finger, circles::around(kLampFoot[lamp - 1], kArmGrip, 90 - degrees / circles::kDialDegreesPerDegree));
    }
};

TEST_F(Level8CLampPostTest, TheLampsTakeTouchesOnlyOnceAllThreeHoldBulbsInWhateverOrderTheyCame)
{
    auto* post = place<Post>("post");
    EXPECT_FALSE(post->isTouchEnabled());
    // The third lamp is filled first and the second last, so a post that merely looked at its last
    // lamp would fail here.
    for (int n : {3, 1}) {
        post->getDengCall(n);
        EXPECT_TRUE(post->getBulbPicture(n)->isVisible());
        EXPECT_EQ(post->getStep(), Post::Step::WaitingForBulbs);
        EXPECT_FALSE(post->isTouchEnabled());
    }
    post->getDengCall(2);
    EXPECT_EQ(post->getStep(), Post::Step::TurningLamps);
    EXPECT_TRUE(post->isTouchEnabled());
}

TEST_F(Level8CLampPostTest, ALampFollowsTheFingerUpToItsStopsAndLightsItsRuneWithinItsWindow)
{
    auto* post = postWithBulbs();
    // The middle of the first lamp's window, 4 from either end, so the small rounding of the drag
    // cannot decide the result.
    turnLamp(1, 1, -21);
    EXPECT_NEAR(post->getHandle(1)->getRotation(), -21, 0.02);
    EXPECT_TRUE(post->lightsItsRune(1));
    EXPECT_TRUE(post->getGlowingRune(2)->isVisible()) << "the first lamp lights the second rune";
    EXPECT_TRUE(playing(Post::kLampSound));
    // The finger is still down and only rests: the creak ends with the turning and does not need
    // the lift.
    wait(0.15f);
    EXPECT_FALSE(playing(Post::kLampSound)) << "the creak stops a moment after the last turn";
    shoot("level8-lamp-post");
    // On past its window to its stop, the rune goes dark again.
    for (int step = 1; step <= 12; ++step)
        moveFinger(1, circles::around(kLampFoot[0], kArmGrip, 90 + 21 / circles::kDialDegreesPerDegree + 3 * step));
    EXPECT_FLOAT_EQ(post->getHandle(1)->getRotation(), -50);
    EXPECT_FALSE(post->lightsItsRune(1));
    EXPECT_FALSE(post->getGlowingRune(2)->isVisible());
    lift(1, kLampFoot[0]);

    // Asks for 70 on another lamp in the other direction, to show that the stop at 50 holds there
    // too.
    turnLampAndLetGo(2, 3, 70);
    EXPECT_FLOAT_EQ(post->getHandle(3)->getRotation(), 50) << "clockwise to its other stop";
}

// A lamp arm's rotation and whether the first lamp lights its rune there: its window is -25 to -17, both
// ends included.
struct WindowEdge {
    float rotation;
    bool lit;
};

TEST_F(Level8CLampPostTest, TheFirstLampLightsItsRuneFromMinus25ToMinus17BothEndsIncluded)
{
    auto* post = postWithBulbs();
    const WindowEdge edges[] = {{-25, true}, {-17, true}, {-21, true}, {-25.01f, false}, {-16.99f, false}, {0, false}};
    // The press comes first so that lamp 1 is the selected one when its light is judged below.
    press(1, circles::around(kLampFoot[0], kArmGrip, 90));
    ASSERT_EQ(post->getSelectedLamp(), 1);
    for (const WindowEdge& edge : edges) {
        // The rotation is set directly because a drag could not hit -25.01 or -16.99 reliably;
        // judgeTheLightState is then called by hand, as no movement does it.
        post->getHandle(1)->setRotation(edge.rotation);
        post->judgeTheLightState();
        EXPECT_EQ(post->lightsItsRune(1), edge.lit) << edge.rotation;
        EXPECT_EQ(post->getGlowingRune(2)->isVisible(), edge.lit) << edge.rotation;
    }
    lift(1, circles::around(kLampFoot[0], kArmGrip, 90));
}

// A lamp let go ends its drag with the touch; a finger the post never took that then moves must turn nothing.
TEST_F(Level8CLampPostTest, AMovementAfterALampIsLetGoTurnsNoLamp)
{
    auto* post = postWithBulbs();
    turnLampAndLetGo(1, 1, -6);
    ASSERT_EQ(post->getSelectedLamp(), 0);
    EXPECT_FALSE(post->isDragging());
    // Lets the creak of the first turn die away, so that a sound heard at the end could come from
    // the stray movement alone.
    wait(0.15f);
    float before[3];
    for (int n = 1; n <= 3; ++n)
        before[n - 1] = post->getHandle(n)->getRotation();
    // This touch is made by hand and given straight to onTouchMoved, so the post never saw it
    // begin. It goes 10 degrees round the second lamp's foot, which would turn that lamp if a drag
    // were still open.
    engine::RefPtr<engine::Touch> stray = engine::make<engine::Touch>(9, circles::around(kLampFoot[1], kArmGrip, 90));
    stray->moveTo(circles::around(kLampFoot[1], kArmGrip, 100));
    post->onTouchMoved(stray.get());
    for (int n = 1; n <= 3; ++n)
        EXPECT_FLOAT_EQ(post->getHandle(n)->getRotation(), before[n - 1]) << "lamp " << n;
    EXPECT_FALSE(playing(Post::kLampSound));
}

TEST_F(Level8CLampPostTest, WithAllThreeRunesGlowingSheWalksToHerSpotAndTheFishBringsItsBoard)
{
    PuzzleRole* role = heroine();
    // Her start matters to the timing below: from 40 to 700 is 660.
    ASSERT_EQ(role->getPositionX(), 40);
    auto* post = postWithBulbs();
    // The three rotations must lie in their lamps' own windows. The lamps are turned one after the
    // other and let go, so a rune already lit has to stay lit while the next lamp turns.
    turnLampAndLetGo(1, 1, -21);
    turnLampAndLetGo(2, 2, -18);
    EXPECT_EQ(post->getStep(), Post::Step::TurningLamps) << "two runes glowing are not enough";
    EXPECT_TRUE(post->isTouchEnabled());
    turnLampAndLetGo(3, 3, 35);
    EXPECT_EQ(post->getStep(), Post::Step::Walking);
    EXPECT_FALSE(post->isTouchEnabled());
    EXPECT_FALSE(form->isWinTouchEnabled()) << "the player cannot steer her";
    EXPECT_EQ(role->getBaseSpeed().x, 300) << "she walks right to x 700 by herself";
    EXPECT_EQ(role->getDirection(), DIRECTION_RIGHT);
    // The checks at 2.15 and 2.25 s enclose the 2.2 s of the walk: still at her walking speed at
    // the first, back at her initial speed at the second.
    wait(2.15f);
    EXPECT_EQ(role->getBaseSpeed().x, 300);
    wait(0.1f);
    EXPECT_EQ(role->getBaseSpeed().x, role->getInitBaseSpeed().x) << "660 at 300 a second is 2.2 s";
    EXPECT_FALSE(post->getBulbPicture(1)->isVisible()) << "the lamps go out";
    // The board takes touches once the fish has brought it down, while the player's own controls
    // stay off until the puzzle is over.
    ASSERT_TRUE(waitFor([&] { return post->getStep() == Post::Step::ScalePuzzle; }, 1.2f));
    EXPECT_TRUE(post->isTouchEnabled());
    EXPECT_FALSE(form->isWinTouchEnabled());
    EXPECT_FALSE(playing(Post::kFishDownSound));
    shoot("level8-scale-board");
}

TEST_F(Level8CLampPostTest, ANewScaleBoardLeavesAnyCellButTheCentreEmptyAndHoldsFourSevenAndSevenPieces)
{
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the post is placed, because the pieces are laid out during placing. Twelve
        // seeds give a spread of layouts that is the same in every run.
        engine::Random::instance().seed(seed);
        auto* post = place<Post>("post");
        const auto& slots = post->getSlots();
        ASSERT_EQ(slots.size(), 19u);
        int kinds[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < slots.size(); ++i) {
            // The slots count the 19 places for pieces, while the cell nodes number 25;
            // kPictureCells says which cell belongs to a slot, so a slot's index must not be used
            // as a cell's.
            EXPECT_EQ(slots[i].cell, Post::kPictureCells[i]);
            ++kinds[slots[i].kind];
            // The empty slot need not have a picture, so the pointer is tested before use.
            if (slots[i].picture) {
                EXPECT_EQ(slots[i].picture->getParent(), post->getFishPicture());
                EXPECT_EQ(slots[i].picture->getPosition(), slots[i].position);
            }
        }
        // Kind 0 marks the empty slot. With 4, 7 and 7 pieces of the other kinds that makes the
        // 19.
        EXPECT_EQ(kinds[0], 1) << "seed " << seed;
        EXPECT_EQ(kinds[1], 4) << "seed " << seed;
        EXPECT_EQ(kinds[2], 7) << "seed " << seed;
        EXPECT_EQ(kinds[3], 7) << "seed " << seed;
        EXPECT_NE(slots[9].kind, 0) << "seed " << seed << ": the centre is never the empty cell";
        EXPECT_EQ(slots[0].position, Vec2(160, 284));
        EXPECT_EQ(slots[9].position, Vec2(220, 180));
        EXPECT_EQ(post->getCellNodes().size(), 25u);
        post->removeFromParent();
        runner->getPickArr().clear();
    }
}

TEST_F(Level8CLampPostTest, OnlyAPieceNextToTheEmptyCellSlidesIntoIt)
{
    // A fixed seed gives the same layout in every run, so the test meets the same empty cell and
    // neighbours.
    engine::Random::instance().seed(3);
    PuzzleRole* role = heroine();
    // An odd speed that no walk would set: finding it unchanged shows that the post did not touch
    // her speed. Calling the walk directly skips the turning of the lamps.
    role->setBaseSpeed({0, 7});
    auto* post = postWithBulbs("lonePost");
    post->roleRunToTheCorrectPos();
    EXPECT_EQ(role->getBaseSpeed(), Vec2(0, 7)) << "already at her spot: no walk";
    ASSERT_TRUE(waitFor([&] { return post->getStep() == Post::Step::ScalePuzzle; }, 1.2f));

    // References to the post's own lists, so they show later slides, while empty, near and far are
    // indexes that stay as they were found.
    const auto& slots = post->getSlots();
    const auto& cells = post->getCellNodes();
    const int empty = post->getKongLinPianImagTagBy();
    auto apart = [&](int a, int b) {
        return cells[slots[a].cell]->getPosition().distance(cells[slots[b].cell]->getPosition());
    };
    int near = -1;
    int far = -1;
    for (int i = 0; i < 19; ++i) {
        if (i == empty)
            continue;
        // Looks for one piece within 105 of the empty cell and one beyond 150. Distances between
        // the two are passed over, so neither choice rests on a borderline case.
        if (apart(i, empty) <= 105 && near < 0)
            near = i;
        if (apart(i, empty) > 150 && far < 0)
            far = i;
    }
    ASSERT_GE(near, 0);
    ASSERT_GE(far, 0);
    auto centreOf = [](const engine::Node* piece) { return worldOf(piece); };

    tapAt(1, centreOf(slots[far].picture));
    EXPECT_EQ(post->getKongLinPianImagTagBy(), empty);
    EXPECT_TRUE(post->isTouchEnabled());
    press(2, centreOf(slots[near].picture));
    // Pressed on the piece but lifted 60 above its centre, outside it, so even a piece that could
    // slide stays.
    lift(2, centreOf(slots[near].picture) + Vec2(0, 60));
    EXPECT_EQ(post->getKongLinPianImagTagBy(), empty) << "lifted off the piece";

    // Picture and kind are copied before the tap, because the slide exchanges the two slots and
    // slots[near] is then the empty one.
    engine::Node* piece = slots[near].picture;
    const int kind = slots[near].kind;
    tapAt(3, centreOf(piece));
    EXPECT_EQ(post->getKongLinPianImagTagBy(), near);
    // The slots are exchanged at once, while the picture takes its time to get there: slots[empty]
    // already names the piece whose position is checked after 0.12 s.
    EXPECT_EQ(slots[empty].kind, kind);
    EXPECT_EQ(slots[empty].picture, piece);
    EXPECT_FALSE(post->isTouchEnabled());
    wait(0.12f);
    EXPECT_EQ(piece->getPosition(), slots[empty].position);
    // The piece has arrived at 0.12 s, yet touches stay off until the board has been judged at
    // 0.15 s. The next check, at 0.17 s, is past that.
    EXPECT_FALSE(post->isTouchEnabled()) << "judged 0.15 s after the slide starts";
    wait(0.05f);
    EXPECT_TRUE(post->isTouchEnabled());
}

// The pieces put into their stripes by exchanges, as the board's slides exchange them.
void sortIntoStripes(Post* post)
{
    // Works from the first slot on and leaves a slot alone once its kind is right. The needed
    // piece is sought among later slots only, so finished ones are not disturbed; it is there
    // because the board holds as many pieces of a kind as the stripes need.
    for (int i = 0; i < 19; ++i) {
        if (post->getSlots()[i].kind == Post::kTargetKinds[i])
            continue;
        for (int j = i + 1; j < 19; ++j)
            if (post->getSlots()[j].kind == Post::kTargetKinds[i]) {
                // The exchange is asked for directly and so may join slots that are not neighbours
                // or hold no empty cell, unlike a slide by touch.
                post->changeTheLinPian(i, j);
                break;
            }
    }
}

TEST_F(Level8CLampPostTest, TheBoardInItsStripesSendsTheFishUpGivesTheControlsBackAndRevivesTheSeahorse)
{
    PuzzleRole* role = heroine();
    // She is put on her spot beforehand, so the walk of 2.2 s drops out and the board comes within
    // the 1.2 s waited for.
    role->setPositionX(700);
    auto* post = postWithBulbs();
    auto* seahorse = place<DieHaiMaInLevel8ObsControl>("dying");
    post->roleRunToTheCorrectPos();
    ASSERT_TRUE(waitFor([&] { return post->getStep() == Post::Step::ScalePuzzle; }, 1.2f));
    sortIntoStripes(post);
    // The exchanges were made without any time passing, so at 0.1 s the 0.15 s before judging are
    // not over, and at 0.2 s they are.
    wait(0.1f);
    EXPECT_EQ(post->getStep(), Post::Step::ScalePuzzle) << "never recognised during a slide";
    wait(0.1f);
    EXPECT_EQ(post->getStep(), Post::Step::Solved);
    EXPECT_FALSE(post->isTouchEnabled());
    EXPECT_FALSE(form->isWinTouchEnabled());
    // Solving alone does not revive the seahorse. It is still dying while the fish goes up, and is
    // found reviving when the controls come back.
    EXPECT_EQ(seahorse->getState(), DieHaiMaInLevel8ObsControl::State::Dying);
    ASSERT_TRUE(waitFor([&] { return form->isWinTouchEnabled(); }, 1.2f));
    EXPECT_EQ(seahorse->getState(), DieHaiMaInLevel8ObsControl::State::Reviving);
    EXPECT_FALSE(playing(Post::kFishUpSound));
    EXPECT_FALSE(post->isTouchEnabled()) << "the post is done";
}

TEST_F(Level8CLampPostTest, ALampPostWithoutItsSeahorseIsLoggedAndStillGivesTheControlsBack)
{
    // Puts the heroine on the stage for the post to work with; the test itself has no use for the
    // pointer.
    heroine();
    auto* post = postWithBulbs("lonePost");
    play.expectLog("lonePost");
    post->roleRunToTheCorrectPos();
    ASSERT_TRUE(waitFor([&] { return post->getStep() == Post::Step::ScalePuzzle; }, 1.2f));
    sortIntoStripes(post);
    // The wait of 1.5 s spans both the 0.15 s to the judging and the fish's way up.
    EXPECT_TRUE(waitFor([&] { return form->isWinTouchEnabled(); }, 1.5f));
}

TEST_F(Level8CLampPostTest, ALampPostWithoutTheFishsMovesIsLoggedAndItsBoardStillComesAndGoes)
{
    heroine();
    auto* post = postWithBulbs("faultyPost");
    auto* seahorse = place<DieHaiMaInLevel8ObsControl>("dying");
    play.expectLog("faultyPost");
    post->roleRunToTheCorrectPos();
    // No frame is played between the call and this check: with no moves to wait for, the post goes
    // to its board within the call.
    EXPECT_EQ(post->getStep(), Post::Step::ScalePuzzle) << "the board is there at once";
    EXPECT_TRUE(post->isTouchEnabled());
    sortIntoStripes(post);
    // Only the judging after the last exchange takes time here; the fish's way up takes none, so
    // the controls are back in the same check as Solved.
    wait(0.2f);
    EXPECT_EQ(post->getStep(), Post::Step::Solved);
    EXPECT_TRUE(form->isWinTouchEnabled()) << "the controls come back at once";
    EXPECT_EQ(seahorse->getState(), DieHaiMaInLevel8ObsControl::State::Reviving);
}

TEST_F(Level8CMechanismsTest, TheRevivedSeahorseSendsTheOtherOffAndOpensBothGatesOnItsWayOut)
{
    using Dying = DieHaiMaInLevel8ObsControl;
    auto* dying = place<Dying>("dying");
    auto* waiting = place<HaiMaInLevel8ObsControl>("waiting");
    auto* gate1 = place<HaiMaDoorInLevel8ObsControl>("gate1");
    auto* gate2 = place<HaiMaDoorInLevel8ObsControl>("gate2");
    EXPECT_EQ(dying->getMeetingPos(), Vec2(430, 200));
    EXPECT_EQ(dying->getGatePos(), Vec2(730, 100));
    EXPECT_EQ(waiting->getGatePos(), Vec2(830, 100));
    shoot("level8-seahorses");
    dying->fuhuoCall();
    ASSERT_TRUE(waitFor([&] { return dying->getState() == Dying::State::Swimming; }, 1.5f));
    // 223.6 to the meeting place at 200 a second, by the straight distance.
    wait(1.1f);
    EXPECT_NE(dying->getPosition(), dying->getMeetingPos());
    wait(0.05f);
    EXPECT_EQ(dying->getPosition(), dying->getMeetingPos());
    EXPECT_FLOAT_EQ(waiting->getScaleX(), 1);
    // The pause ends about 1.62 s after the swim began, and this check comes at about 1.65 s, just
    // after the other seahorse has turned.
    wait(0.5f);
    EXPECT_FLOAT_EQ(waiting->getScaleX(), -1) << "sent off after a pause of 0.5 s, it turns round";
    // From (430, 200) to (730, 100) is 316.2, about 1.6 s at 200 a second, so 2 s leave some room.
    // The wait stops in the frame in which the first gate opens, which is why the second can be
    // checked for the same frame.
    ASSERT_TRUE(waitFor([&] { return gate1->isOpened(); }, 2));
    EXPECT_TRUE(gate2->isOpened()) << "both gates open in one frame";
    EXPECT_EQ(dying->getPosition(), dying->getGatePos());
    EXPECT_TRUE(waitFor([&] { return !dying->isVisible() && !waiting->isVisible(); }, 3));
    EXPECT_EQ(dying->getState(), Dying::State::Gone);
    EXPECT_EQ(waiting->getPosition(), waiting->getOutPos());
}

TEST_F(Level8CMechanismsTest, AGateKillsOnceAndEveryCheckPointArmsItAgainOpenOrShut)
{
    auto* gate = place<HaiMaDoorInLevel8ObsControl>("gate1");
    EXPECT_TRUE(gate->getCanCol());
    // Reported by hand, as a touch by the heroine would be. The gate disarms itself, and the check
    // point's number, 2 here and 9 below, makes no difference to arming it again.
    gate->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 1u);
    EXPECT_FALSE(gate->getCanCol());
    gate->onCheckPonit(2);
    EXPECT_TRUE(gate->getCanCol());
    // Opens the gate directly, without a seahorse, to show that an open gate keeps both its
    // deadliness and its arming.
    gate->theDoorBeEffected();
    wait(0.5f);
    EXPECT_GT(gate->getPositionY(), 200) << "opened along its path";
    gate->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 2u);
    gate->onCheckPonit(9);
    EXPECT_TRUE(gate->getCanCol()) << "deadly again where it has gone";
}

// A seahorse sent off whose swims take no time: already at its places, or given no speed.
struct InstantSwim {
    const char* name;
    // Whether the seahorse is expected to log. Being already at its places is no fault and is not
    // announced, while a missing speed is.
    bool logged;
};

TEST_F(Level8CMechanismsTest, ASeahorseWhoseSwimsTakeNoTimeLeavesAsSoonAsItsSecondIsUp)
{
    const InstantSwim swims[] = {{"idleWaiting", false}, {"stillWaiting", true}};
    for (const InstantSwim& swim : swims) {
        // Announced before placing, so that a message from placing or from the swim is covered
        // either way.
        if (swim.logged)
            play.expectLog(swim.name);
        auto* seahorse = place<HaiMaInLevel8ObsControl>(swim.name);
        seahorse->startMoveOut();
        // The second before it leaves is still kept when the swims take no time: it is visible at
        // 0.95 s and gone at 1.05 s.
        wait(0.95f);
        EXPECT_TRUE(seahorse->isVisible()) << swim.name;
        wait(0.1f);
        EXPECT_FALSE(seahorse->isVisible()) << swim.name;
    }
}

} // namespace
