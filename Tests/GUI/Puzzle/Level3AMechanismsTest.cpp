// The third level's spikes and poisoned blocks, ring picture, islands, falling stone, pressure plate and
// stone door, with the fourth level's spikes, turntable picture and islands that behave alike, on a small
// map of their own. The stage is an adventure form whose runner keeps its two lists and writes down what is
// asked of it; the runner's frame is played by hand where a rule depends on its order.

#include "FingerCircles.h"
#include "MechanismStageSupport.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/Mechanisms/OneShotHazard.h"
#include "GUI/Puzzle/PuzzleObses3/FallingStoneInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/MovingIslandInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/PressurePlateInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/RingPictureInLevel3.h"
#include "GUI/Puzzle/PuzzleObses3/StoneDoorInLevel3.h"
#include "GUI/Puzzle/PuzzleObses4/MovingIslandInLevel4.h"
#include "GUI/Puzzle/PuzzleObses4/RingPictureInLevel4.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

using circles::around;
using engine::Vec2;

// Places mechanisms by name from one small map, drives them with the calls a running stage would
// make, and reads back their positions, states, sounds and the recorded deaths and shakes. Touch
// tests press, move and lift a finger around a picture's ring centre, then let time pass for what
// follows a solve. Contact tests either hand a mechanism a finished contact, or set her old
// position and ask colWithRole about the new one. Where the order within a frame decides the
// result, frame() plays the steps, contacts and follow-ups by hand.
constexpr int kLevel3 = 3;
constexpr int kLevel4 = 4;
// A move from P0 to P1 turns the ring by the angle from P1 to P1 + (P1 - P0), in degrees taken with 3.14
// for half a turn. For an eighth of a circle about the centre that is atan2(sin 45, 2 - cos 45), about 28.7.
const float kEighthTurn
    = static_cast<float>(std::atan2(std::sin(circles::kPi / 4), 2 - std::cos(circles::kPi / 4)) * 180 / 3.14);

// An island the turntable raises, that only counts its starts and shakes the scene as a real one does.
class FakeRisingIsland : public vuq::Creatable<FakeRisingIsland, BaseObsControl>, public ZhuanPanRisingIsland {
public:
    void startZhuanPanIslandEffect() override
    {
        // Counts calls rather than noting a single start, so a test can tell an island named twice
        // by its turntable from one named once.
        ++starts;
        // Nothing here ends the shake again, so a test sees it stop only when the turntable has
        // heard from its islands.
        stage().startShaking(false);
    }
    int starts = 0;
};

bool soundOn(const char* name)
{
    return SoundManage::instance()->findPlaySound(name);
}

// The runner keeps each death it is asked for in deaths, and the form keeps each shake in shakes,
// so tests compare whole lists and notice a second death or impact as well as a lacking one. The
// stage counts as level 3 unless place() is given another level.
class Level3AMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level3a";

    Level3AMechanismsTest()
        : MechanismStageTest(kMap, kLevel3)
    { }

    // Builds the island in code instead of from the map. The turntable looks its islands up by
    // name among the runner's solids, so both the name and the entry in getColArr() are needed
    // before the picture is solved.
    FakeRisingIsland* risingIsland(const char* name)
    {
        auto* island = FakeRisingIsland::createInst();
        island->setName(name);
        layer->addChild(island);
        runner->getColArr().push_back(island);
        return island;
    }
    // One runner frame over these obstacles: every step first, then the contacts, then what follows them.
    static void frame(std::initializer_list<BaseObsControl*> obstacles, const std::function<void()>& contacts = {})
    {
        // Obstacles step in the order of the list, so one that switches another must stand before
        // it for both to act in the same frame, as the plate does before its door.
        for (BaseObsControl* obstacle : obstacles)
            obstacle->updateChange(1.f / 60);
        // Contacts come after the steps, so what she touches in one frame moves a mechanism only
        // in the next one. Without contacts the frame is one in which she touches nothing.
        if (contacts)
            contacts();
        for (BaseObsControl* obstacle : obstacles)
            obstacle->otherRelationWithRoleInUpdate(1.f / 60);
    }
    // The origin of the ring centre node in world space, the point from which the finger distances
    // in the tests are measured.
    static Vec2 centreOf(RingPicturePuzzle* picture) { return picture->getRingCentre()->convertToWorldSpace({0, 0}); }
};

TEST_F(Level3AMechanismsTest, HazardsKillAtTheirFirstContactAndAnyReviveArmsThemAgain)
{
    struct Row {
        int level;
        const char* name;
    };
    for (const Row& row :
        {Row{kLevel3, "spikes3"}, Row{kLevel3, "block3"}, Row{kLevel4, "spikes4"}, Row{kLevel4, "stoneSpikes4"}}) {
        SCOPED_TRACE(row.name);
        // The runner is shared by the four rows, so the deaths of the row before must go or the
        // counts below would add up.
        runner->deaths.clear();
        auto* hazard = place<OneShotHazard>(row.name, row.level);
        ASSERT_TRUE(hazard);
        EXPECT_EQ(runner->getPickArr().back().get(), hazard) << "a trigger";
        hazard->CollisionWithRole(COLLISION_CONTACT);
        EXPECT_FALSE(hazard->getCanCol()) << "spent: the runner tests it no more while she lies on it";
        EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
        // Its own effect check tag does not matter: a revive at any save point arms it.
        hazard->onCheckPonit(9);
        EXPECT_TRUE(hazard->getCanCol());
        hazard->CollisionWithRole(COLLISION_CONTACT);
        // The second contact counts only because the revive armed the hazard; a spent one is
        // passed over through getCanCol().
        EXPECT_EQ(runner->deaths.size(), 2u);
    }
}

TEST_F(Level3AMechanismsTest, AFingerTakesTheRingItPressesAndNeitherTheDiscNorBeyond)
{
    auto* picture = place<PinTuGameInLevel3ObsControl>("pinTu");
    ASSERT_TRUE(picture && picture->isTouchEnabled());
    // The picture is worked by fingers alone, so the runner must not test her against it.
    EXPECT_FALSE(picture->getCanCol());
    const Vec2 centre = centreOf(picture);
    struct Row {
        float distance;
        int ring;
    };
    int finger = 1;
    // Each pair of rows sits on both sides of a border, and a border belongs to the inner side: 70
    // is still the centre disc, 70.5 to 135 takes ring 2, 135.5 to 208 takes ring 3, and 208.5 is
    // beyond the picture. Ring 0 stands for none.
    for (const Row& row : {Row{70, 0}, Row{70.5f, 2}, Row{135, 2}, Row{135.5f, 3}, Row{208, 3}, Row{208.5f, 0}}) {
        SCOPED_TRACE(row.distance);
        press(finger, centre + Vec2(row.distance, 0));
        EXPECT_EQ(picture->getDragRing(), row.ring ? picture->getRing(row.ring) : nullptr);
        lift(finger, centre + Vec2(row.distance, 0));
        EXPECT_EQ(picture->getDragRing(), nullptr);
        ++finger;
    }
    // Releases on rings 2 and 3 were judged along the way, but the rings still stand turned as the
    // map set them, so none of them solved it.
    EXPECT_FALSE(picture->isSolved());
}

TEST_F(Level3AMechanismsTest, TheRingFollowsTheFingerSoundsWhileItTurnsAndWrapsPastAHalfTurn)
{
    auto* picture = place<PinTuGameInLevel3ObsControl>("pinTu");
    engine::Node* outer = picture->getRing(3);
    const Vec2 centre = centreOf(picture);
    // A distance of 170 lies between 135 and 208, so the finger takes the outer ring.
    press(1, around(centre, 170, 0));
    EXPECT_EQ(picture->getDragRing(), outer);
    EXPECT_FALSE(soundOn(PinTuGameInLevel3ObsControl::kLook.turnSound));
    // Counter-clockwise, it turns back from -120.
    moveFinger(1, around(centre, 170, 45));
    EXPECT_NEAR(outer->getRotation(), -120 - kEighthTurn, 1e-3);
    EXPECT_TRUE(picture->isTurnSoundOn());
    EXPECT_TRUE(soundOn(PinTuGameInLevel3ObsControl::kLook.turnSound));
    // One frame without a move is enough to end the sound, although the finger is still down and
    // keeps its ring.
    play.step();
    EXPECT_FALSE(soundOn(PinTuGameInLevel3ObsControl::kLook.turnSound)) << "silent in the first frame without a turn";
    // Two more moves of 45 degrees, each turning the ring by about 28.7: it goes from -148.7 to
    // -177.4, then to -206.1, which is past -180 and becomes 153.9.
    moveFinger(1, around(centre, 170, 90));
    moveFinger(1, around(centre, 170, 135));
    // Three eighths take it past -180, and it comes back on the other side.
    EXPECT_NEAR(outer->getRotation(), -120 - 3 * kEighthTurn + 360, 1e-3);
    EXPECT_LT(outer->getRotation(), 180);
    EXPECT_TRUE(soundOn(PinTuGameInLevel3ObsControl::kLook.turnSound));
    // Lifted with no frame in between, while the sound of the last move is still on, so it is the
    // release itself that must silence it.
    lift(1, around(centre, 170, 135));
    EXPECT_FALSE(soundOn(PinTuGameInLevel3ObsControl::kLook.turnSound)) << "and at the release";
    EXPECT_FLOAT_EQ(picture->getRing(2)->getRotation(), 90) << "the other ring stayed";
}

TEST_F(Level3AMechanismsTest, AFingerThatLeavesItsRingsBandTurnsNothingMoreUntilItLifts)
{
    auto* picture = place<PinTuGameInLevel3ObsControl>("pinTu");
    const Vec2 centre = centreOf(picture);
    struct Row {
        int ring;
        float grab;
        float away;
    };
    int finger = 1;
    // Each row grabs a ring inside its band and then goes too far in or too far out: 19 and 271
    // are outside the band of ring 2, 49 and 401 outside that of ring 3.
    for (const Row& row : {Row{2, 100, 19}, Row{2, 100, 271}, Row{3, 170, 49}, Row{3, 170, 401}}) {
        SCOPED_TRACE(row.away);
        engine::Node* ring = picture->getRing(row.ring);
        const float before = ring->getRotation();
        press(finger, centre + Vec2(row.grab, 0));
        moveFinger(finger, centre + Vec2(row.away, 0));
        EXPECT_FALSE(picture->isTurning());
        // Back inside the band and round: nothing.
        moveFinger(finger, centre + Vec2(0, row.grab));
        // The finger is now a quarter circle from where it pressed, at the same distance, so a
        // drag that was still alive would have turned the ring.
        EXPECT_FLOAT_EQ(ring->getRotation(), before);
        lift(finger, centre + Vec2(0, row.grab));
        ++finger;
    }
    // A new touch turns again, clockwise this time.
    press(finger, around(centre, 100, 0));
    moveFinger(finger, around(centre, 100, -45));
    // Ring 2 still stands at its starting 90 after the failed drags, so this clockwise eighth
    // takes it to about 118.7. Clockwise adds to the rotation, counter-clockwise takes away.
    EXPECT_NEAR(picture->getRing(2)->getRotation(), 90 + kEighthTurn, 1e-3);
}

TEST_F(Level3AMechanismsTest, ReleasedWithEveryRingWithinFiveDegreesThePictureSnapsUprightAndDropsTheStone)
{
    struct Row {
        float middle;
        float outer;
        bool solves;
    };
    int finger = 1;
    // The limit is strict and holds for each ring and both directions: one ring at exactly 5 or -5
    // keeps the picture unsolved even with the other upright, while 4.9 and -4.9 together solve
    // it.
    for (const Row& row : {Row{5, 0, false}, Row{0, -5, false}, Row{4.9f, -4.9f, true}}) {
        SCOPED_TRACE(row.middle);
        // Drops the stone of the row before from the solids, so that a search for "stone" can find
        // only the one placed next.
        runner->getColArr().clear();
        auto* stone = place<DownStoneInLevel3ObsControl>("stone");
        auto* picture = place<PinTuGameInLevel3ObsControl>("pinTu");
        picture->getRing(2)->setRotation(row.middle);
        picture->getRing(3)->setRotation(row.outer);
        // A press at 100 takes ring 2 and the lift without a move leaves the angles as set, so
        // only the judgement at the release is tested.
        tapAt(finger++, centreOf(picture) + Vec2(100, 0));
        EXPECT_EQ(picture->isSolved(), row.solves);
        EXPECT_EQ(picture->isTouchEnabled(), !row.solves);
        // Two frames are about 0.03 seconds, well short of the tenth that passes between the solve
        // and the stone's start.
        play.step(2);
        EXPECT_EQ(stone->getState(), DownStoneInLevel3ObsControl::State::Waiting) << "not before a tenth";
        wait(0.1f);
        if (row.solves) {
            EXPECT_EQ(stone->getState(), DownStoneInLevel3ObsControl::State::Shaking);
            // The snap covers the rings that were up to 4.9 off and the centre as well, so the
            // whole picture ends at exactly 0.
            for (int ring = 1; ring <= 3; ++ring)
                EXPECT_FLOAT_EQ(picture->getRing(ring)->getRotation(), 0);
        } else {
            EXPECT_EQ(stone->getState(), DownStoneInLevel3ObsControl::State::Waiting);
            EXPECT_FLOAT_EQ(picture->getRing(2)->getRotation(), row.middle);
        }
        picture->removeFromParent();
        stone->removeFromParent();
    }
}

TEST_F(Level3AMechanismsTest, ATouchRefusedAtItsStartIsNeverJudged)
{
    auto* picture = place<PinTuGameInLevel3ObsControl>("pinTu");
    // Both rings are set upright so that a judged release would solve the picture at once. The
    // taps at 30, on the disc, and at 300, beyond the rings, must therefore leave it unsolved.
    picture->getRing(2)->setRotation(0);
    picture->getRing(3)->setRotation(0);
    const Vec2 centre = centreOf(picture);
    tapAt(1, centre + Vec2(30, 0));
    tapAt(2, centre + Vec2(300, 0));
    EXPECT_FALSE(picture->isSolved());
    EXPECT_TRUE(picture->isTouchEnabled());
    // This test places no stone, so solving the picture has nothing to drop and says so in the
    // log.
    play.expectLog("finds no solid \"stone\"");
    tapAt(3, centre + Vec2(170, 0));
    EXPECT_TRUE(picture->isSolved());
    // Lets the tenth of a second after the solve pass within the test, so that its follow-up runs
    // while the stage still stands.
    wait(0.15f);
}

TEST_F(Level3AMechanismsTest, APictureWithoutItsRingsIsLoggedAndTakesNoTouch)
{
    // Expected before the picture is placed, because the complaint comes while it is being built.
    play.expectLog("PinTuNode");
    auto* picture = place<PinTuGameInLevel3ObsControl>("brokenPinTu");
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->isTouchEnabled());
}

TEST_F(Level3AMechanismsTest, TheShippedTurntableStartsTurnedWithEveryRingInPlace)
{
    auto* turntable = place<ZhuanPanPinTuGameInLevel4ObsControl>("shippedZhuanPan", kLevel4);
    ASSERT_TRUE(turntable);
    EXPECT_TRUE(turntable->isTouchEnabled());
    // A press on the disc takes no ring, so a player could never straighten the centre. If it
    // started 5 or more degrees off, the picture could not be solved.
    EXPECT_TRUE(std::abs(turntable->getRing(1)->getRotation()) < 5) << "the centre never turns";
    // Rings that were upright from the start would let a mere tap on one of them solve the
    // picture.
    EXPECT_FALSE(turntable->ringsUpright());
}

TEST_F(Level3AMechanismsTest, TheTurntableRaisesItsIslandsAndItsGrindAndShakeEndWithTheLastArrival)
{
    auto* a = risingIsland("riseA");
    auto* b = risingIsland("riseB");
    auto* turntable = place<ZhuanPanPinTuGameInLevel4ObsControl>("zhuanPan", kLevel4);
    ASSERT_TRUE(turntable);
    EXPECT_EQ(runner->getPickArr().back().get(), turntable) << "a trigger";
    turntable->getRing(2)->setRotation(1);
    turntable->getRing(3)->setRotation(-1);
    tapAt(1, centreOf(turntable) + Vec2(170, 0));
    wait(0.15f);
    // The map names this island twice, so it is started twice, but the reports below are counted
    // by island: one from each is enough.
    EXPECT_EQ(a->starts, 2) << "named twice";
    EXPECT_EQ(b->starts, 1);
    EXPECT_TRUE(runner->getIsShaking());
    EXPECT_TRUE(soundOn(ZhuanPanPinTuGameInLevel4ObsControl::kRiseSound));

    // Reports twice while the other island is still rising. If reports were merely counted, the
    // second would end the sound and the shake too early.
    turntable->zhanPanIslandHadEffected(a);
    turntable->zhanPanIslandHadEffected(a);
    EXPECT_TRUE(runner->getIsShaking()) << "an island that reports twice changes nothing";
    EXPECT_TRUE(soundOn(ZhuanPanPinTuGameInLevel4ObsControl::kRiseSound));
    turntable->zhanPanIslandHadEffected(b);
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_FALSE(soundOn(ZhuanPanPinTuGameInLevel4ObsControl::kRiseSound));
    // A late repeat, after the end, must not set the shake going again.
    turntable->zhanPanIslandHadEffected(b);
    EXPECT_FALSE(runner->getIsShaking());
}

TEST_F(Level3AMechanismsTest, AMissingIslandDoesNotKeepTheTurntableGrindingOrTheSceneShaking)
{
    auto* a = risingIsland("riseA");
    auto* turntable = place<ZhuanPanPinTuGameInLevel4ObsControl>("lonelyZhuanPan", kLevel4);
    turntable->getRing(2)->setRotation(0);
    turntable->getRing(3)->setRotation(0);
    // The turntable names one island that is not on the stage. It logs this and leaves it out of
    // those it waits for, so the report of the other one alone ends the sound and the shake.
    play.expectLog("finds no solid \"nowhere\"");
    tapAt(1, centreOf(turntable) + Vec2(100, 0));
    wait(0.15f);
    ASSERT_EQ(a->starts, 1);
    EXPECT_TRUE(runner->getIsShaking());
    turntable->zhanPanIslandHadEffected(a);
    EXPECT_FALSE(runner->getIsShaking());
    EXPECT_FALSE(soundOn(ZhuanPanPinTuGameInLevel4ObsControl::kRiseSound));
}

TEST_F(Level3AMechanismsTest, AStartNodeSendsItsIslandOnceAndItsOwnSavePointPutsBothBack)
{
    struct Row {
        int level;
        const char* node;
        const char* island;
    };
    for (const Row& row : {Row{kLevel3, "startNode3", "island3"}, Row{kLevel4, "startNode4", "island4"}}) {
        SCOPED_TRACE(row.node);
        // Held as the base types, since the same steps are played for both levels' classes.
        auto* island = place<MoveObsControl>(row.island, row.level);
        auto* node = place<BaseObsControl>(row.node, row.level);
        ASSERT_TRUE(island && node);
        const Vec2 home = island->getPosition();
        play.step(10);
        EXPECT_EQ(island->getPosition(), home) << "it waits for her";
        node->CollisionWithRole(COLLISION_CONTACT);
        EXPECT_FALSE(node->getCanCol());
        play.step(10);
        const Vec2 underway = island->getPosition();
        EXPECT_GT(underway.x, home.x);
        // Another save point's revive changes neither.
        node->onCheckPonit(3);
        island->onCheckPonit(3);
        EXPECT_FALSE(node->getCanCol());
        play.step(2);
        EXPECT_GT(island->getPosition().x, underway.x);
        // Save point 2 is the one this pair belongs to; the revive at 3 above left the node spent
        // and the island on its way.
        node->onCheckPonit(2);
        island->onCheckPonit(2);
        EXPECT_TRUE(node->getCanCol());
        EXPECT_EQ(island->getPosition(), home);
        // Being put back also cancels the start: the island stays home until the node is touched
        // again.
        play.step(10);
        EXPECT_EQ(island->getPosition(), home) << "back and still";
    }
}

TEST_F(Level3AMechanismsTest, IslandsSetToMoveRunFromTheStartOfTheStage)
{
    auto* three = place<AutoMoveIslandInLevel3ObsControl>("movingIsland3");
    auto* four = place<AutoIslandInLevel4ObsControl>("movingIsland4", kLevel4);
    const float threeAt = three->getPositionX();
    const float fourAt = four->getPositionX();
    // No start node is touched here; these two islands move only because the map sets them to.
    play.step(10);
    EXPECT_GT(three->getPositionX(), threeAt);
    EXPECT_GT(four->getPositionX(), fourAt);
}

TEST_F(Level3AMechanismsTest, TheThirdLevelsIslandDipsUnderHerAndIsSolidOnEverySide)
{
    auto* island = place<AutoMoveIslandInLevel3ObsControl>("island3");
    PuzzleRole* role = heroine();
    engine::Node* picture = island->getImageNode();
    ASSERT_TRUE(picture);
    // The picture's place at rest, apart from the island's own position, so a dip can be told from
    // a move of the island.
    const Vec2 rest = island->getPictureRestPos();
    frame({island}, [&] { island->CollisionWithRole(COLLISION_TOP); });
    EXPECT_EQ(picture->getPosition(), rest + Vec2(0, -5));
    // Only the picture dips by 5. Her footing is judged by this box, which keeps its top at 420.
    EXPECT_EQ(island->getCollisionRectByPosition(island->getPosition()), engine::Rect(200, 400, 100, 20))
        << "the box stays";
    frame({island});
    EXPECT_EQ(picture->getPosition(), rest) << "back the frame after she leaves";
    frame({island}, [&] { island->CollisionWithRole(COLLISION_LEFT); });
    EXPECT_EQ(picture->getPosition(), rest);

    // Her box is 60 wide about her x; the island spans 200 to 300 across and 400 to 420 up.
    role->setPosition({160, 380});
    // The role's position is where she was, the argument where she wants to be. Her right edge
    // goes from 190 to 205 and so crosses the island's left side at 200.
    EXPECT_EQ(island->colWithRole(role, {175, 380}).colType, COLLISION_LEFT);
    role->setPosition({250, 240});
    EXPECT_EQ(island->colWithRole(role, {250, 260}).colType, COLLISION_BELOW);
    role->setPosition({250, 425});
    // Her feet go from 425 to 415, down through the top at 420, which makes it a landing.
    EXPECT_EQ(island->colWithRole(role, {250, 415}).colType, COLLISION_TOP);
}

TEST_F(Level3AMechanismsTest, TheFourthLevelsIslandOnlyCatchesALanding)
{
    auto* island = place<AutoIslandInLevel4ObsControl>("island4", kLevel4);
    PuzzleRole* role = heroine();
    // The island spans 200 to 300 across and 500 to 520 up.
    role->setPosition({160, 480});
    ColStruct side = island->colWithRole(role, {175, 480});
    EXPECT_EQ(side.colType, COLLISION_NONE);
    // No contact also means no correction: she gets the very place she asked for and passes
    // through.
    EXPECT_EQ(side.rolePos, Vec2(175, 480));
    role->setPosition({250, 340});
    ColStruct below = island->colWithRole(role, {250, 360});
    EXPECT_EQ(below.colType, COLLISION_NONE);
    EXPECT_EQ(below.rolePos, Vec2(250, 360));
    role->setPosition({250, 525});
    EXPECT_EQ(island->colWithRole(role, {250, 515}).colType, COLLISION_TOP);
}

TEST_F(Level3AMechanismsTest, ThePlateSinksUnderHerOpensTheDoorAtItsLowestAndClosesItAsItRises)
{
    auto* plate = place<OpenStoneDoorSwitchInLevel3ObsControl>("plate");
    auto* door = place<StoneDoorSwitchInLevel3ObsControl>("door");
    auto standing = [&] { plate->CollisionWithRole(COLLISION_TOP); };
    // A side contact presses nothing.
    for (int f = 0; f < 5; ++f)
        frame({plate, door}, [&] { plate->CollisionWithRole(COLLISION_LEFT); });
    // A contact takes effect in the next step, so one more frame is played to let the last side
    // contact show if it pressed anything.
    frame({plate, door});
    EXPECT_FLOAT_EQ(plate->getPositionY(), 100);

    // This first contact comes after the plate's step and moves nothing yet. The four frames that
    // follow sink it by 2 each, from 100 to 92.
    frame({plate, door}, standing);
    for (int f = 0; f < 4; ++f)
        frame({plate, door}, standing);
    EXPECT_FLOAT_EQ(plate->getPositionY(), 92) << "2 a frame";
    EXPECT_FALSE(door->getIsEffected());
    EXPECT_FLOAT_EQ(door->getPositionY(), 100);
    frame({plate, door}, standing);
    EXPECT_FLOAT_EQ(plate->getPositionY(), 90);
    EXPECT_TRUE(door->getIsEffected()) << "switched in the step that reaches the bottom";
    // The plate steps before the door, so the door is switched and makes its first move of 5 in
    // the same frame. The 39 frames below take it from 95 to -100.
    EXPECT_FLOAT_EQ(door->getPositionY(), 95);
    EXPECT_TRUE(door->isSliding());
    EXPECT_TRUE(soundOn(StoneDoorSwitchInLevel3ObsControl::kSlideSound));
    for (int f = 0; f < 39; ++f)
        frame({plate, door}, standing);
    EXPECT_FLOAT_EQ(door->getPositionY(), -100);
    EXPECT_FALSE(soundOn(StoneDoorSwitchInLevel3ObsControl::kSlideSound)) << "silent once open";

    // She steps off: the plate rises from the next step on, and the door turns round with it.
    frame({plate, door});
    // The contact of the frame before still holds in this step, so the plate stays down one frame
    // longer.
    EXPECT_FLOAT_EQ(plate->getPositionY(), 90);
    frame({plate, door});
    EXPECT_FLOAT_EQ(plate->getPositionY(), 92);
    EXPECT_FALSE(door->getIsEffected());
    EXPECT_FLOAT_EQ(door->getPositionY(), -95);
    EXPECT_TRUE(soundOn(StoneDoorSwitchInLevel3ObsControl::kSlideSound));
    // More frames than either needs, 4 for the plate and 39 for the door, so both are also shown
    // to stop at 100.
    for (int f = 0; f < 45; ++f)
        frame({plate, door});
    EXPECT_FLOAT_EQ(plate->getPositionY(), 100);
    EXPECT_FLOAT_EQ(door->getPositionY(), 100);
    EXPECT_FALSE(soundOn(StoneDoorSwitchInLevel3ObsControl::kSlideSound));
}

TEST_F(Level3AMechanismsTest, TheFallingStoneHitsThePlateForGoodAndShovesHerAsideWithoutKilling)
{
    auto* stone = place<DownStoneInLevel3ObsControl>("stone");
    auto* plate = place<OpenStoneDoorSwitchInLevel3ObsControl>("plate");
    auto* door = place<StoneDoorSwitchInLevel3ObsControl>("door");
    PuzzleRole* role = heroine();
    // Not started, it is a block: walking into its side stops her.
    role->setPosition({640, 300});
    // Her right edge goes from 670 to 710 and crosses the stone's left side at 700.
    EXPECT_EQ(stone->colWithRole(role, {680, 300}).colType, COLLISION_LEFT);

    stone->startFallDown();
    play.step(3);
    EXPECT_EQ(stone->getState(), DownStoneInLevel3ObsControl::State::Shaking);
    EXPECT_FALSE(stone->isPushing());
    wait(0.15f);
    ASSERT_EQ(stone->getState(), DownStoneInLevel3ObsControl::State::Falling);
    // The stone is now falling but has not dropped yet: the fall advances in its runner step,
    // which the frames below play by hand. Thirteen steps of 20 bring it from 400 to 140.
    EXPECT_FLOAT_EQ(stone->getPositionY(), 400) << "the shake ends where it began";
    EXPECT_FLOAT_EQ(stone->getPositionX(), 750);
    EXPECT_TRUE(stone->isPushing());
    // 20 a frame from 400 meets the plate at 120 in the fourteenth frame.
    for (int f = 0; f < 13; ++f)
        frame({stone, plate, door});
    EXPECT_FLOAT_EQ(stone->getPositionY(), 140);
    EXPECT_FALSE(plate->getIsPressedByStone());
    frame({stone, plate, door});
    EXPECT_FLOAT_EQ(stone->getPositionY(), 120);
    EXPECT_TRUE(plate->getIsPressedByStone());
    EXPECT_EQ(form->shakes, std::vector<int>{1});

    // She stands in its way: pushed 5 left of where she is each frame, never killed, never landing on it.
    role->setPosition({750, 100});
    ColStruct shoved = stone->colWithRole(role, {752, 100});
    // Reported as no contact although her place is changed, so the shove neither lands her on the
    // stone nor blocks her. She asked for 752 and gets 745, which is 5 less than the 750 she stood
    // at.
    EXPECT_EQ(shoved.colType, COLLISION_NONE);
    EXPECT_FLOAT_EQ(shoved.rolePos.x, 745);
    // Coming up against its left edge, she is kept just clear of it.
    role->setPosition({660, 100});
    EXPECT_FLOAT_EQ(stone->colWithRole(role, {670, 100}).rolePos.x, 700 - 30 - 0.1f);

    for (int f = 0; f < 5; ++f)
        frame({stone, plate, door});
    // The stone rides the plate down, staying 20 above it while the plate sinks from 100 to 90,
    // and rests when the plate is at its lowest.
    EXPECT_FLOAT_EQ(stone->getPositionY(), 110);
    EXPECT_EQ(stone->getState(), DownStoneInLevel3ObsControl::State::Resting);
    for (int f = 0; f < 60; ++f)
        frame({stone, plate, door});
    // Nobody touches the plate in these frames, so it is the stone that holds it down and the door
    // open.
    EXPECT_FLOAT_EQ(plate->getPositionY(), 90);
    EXPECT_FLOAT_EQ(door->getPositionY(), -100);
    EXPECT_TRUE(runner->deaths.empty());
    EXPECT_EQ(form->shakes, std::vector<int>{1}) << "one impact";

    // Resting with her clear of it, it is a block again; revives change nothing.
    role->setPosition({500, 100});
    // The pushing ends in a contact test that finds her clear of the stone, not at the moment it
    // comes to rest, so this call is needed before the check.
    stone->colWithRole(role, {500, 100});
    EXPECT_FALSE(stone->isPushing());
    stone->recardLastPos(stone->getPosition());
    role->setPosition({640, 130});
    EXPECT_EQ(stone->colWithRole(role, {680, 130}).colType, COLLISION_LEFT);
    for (BaseObsControl* obstacle :
        {static_cast<BaseObsControl*>(stone), static_cast<BaseObsControl*>(plate), static_cast<BaseObsControl*>(door)})
        obstacle->onCheckPonit(1);
    for (int f = 0; f < 30; ++f)
        frame({stone, plate, door});
    EXPECT_FLOAT_EQ(stone->getPositionY(), 110);
    EXPECT_FLOAT_EQ(plate->getPositionY(), 90);
    EXPECT_FLOAT_EQ(door->getPositionY(), -100);
    stone->startFallDown();
    EXPECT_EQ(stone->getState(), DownStoneInLevel3ObsControl::State::Resting) << "it falls once";
}

} // namespace
