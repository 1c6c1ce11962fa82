// The mechanisms of game level 8 from the part trigger to the starfish on a small map of their own: the part
// trigger, the dipping rock, the path saw, the crab, the shark with its start node and the clam, the dragged
// saw, the rune shell and its door, the octopus cage with its nine-grid board, and the starfish.

#include "MechanismStageSupport.h"

#include "Common/SoundManage.h"
#include "Core/Clock.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/PuzzleObses8/CrabInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/DraggedSawInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/NineGridGameLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/OctopusCageInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/PartSwitchAndMarkersInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/RuneShellInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/SharkAndClamInLevel8.h"
#include "GUI/Puzzle/PuzzleObses8/StarfishInLevel8.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using engine::Vec2;

// The adventure form, unbuilt: it writes down the parts it is asked to switch to.
class PartRecordingForm : public obstest::ShakeRecordingForm {
public:
    // Each call adds an entry, so a test sees both the part asked for and how many times it was
    // asked.
    void goToNextPart(int part) override { parts.push_back(part); }
    std::vector<int> parts;
};

// The map name and level go to the shared stage fixture. Tests place their obstacles by name, and
// the screen positions they expect come from where that map puts them.
class Level8BMechanismsTest : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, PartRecordingForm> {
protected:
    static constexpr const char* kMap = "level8bmechs";
    static constexpr int kLevel = 8;

    Level8BMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // Where a node's centre is on the screen.
    static Vec2 centreOf(const engine::Node* node)
    {
        // Half the content size is the middle in the node's own space. The conversion then applies
        // the node's place and turn, so a tap aimed here still hits a picture that has been
        // rotated, such as a clam shell.
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // Drags a finger from one point to another in steps of at most 8 on each axis, one step a frame.
    void dragFinger(int finger, Vec2 from, Vec2 to, bool release = true)
    {
        press(finger, from);
        const Vec2 way = to - from;
        // The longer axis decides the count: a drag from (450, 123) to (560, 123) covers 110, and
        // 110 / 8 rounds up to 14 steps of about 7.9. The floor of 1 gives even a drag of no
        // length one move. Small steps matter because a finger that leaves a dragged piece in one
        // jump loses it.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(way.x), std::abs(way.y)) / 8)));
        // Each point is computed from the start rather than from the last point, so rounding does
        // not add up; the last step has a factor of 1 and lands on the end.
        for (int step = 1; step <= steps; ++step)
            moveFinger(finger, from + way * (static_cast<float>(step) / steps));
        // Without the release the finger stays down, and the caller has to lift it.
        if (release)
            lift(finger, to);
    }

    // The kind the obstacle reports for her standing with her feet at a point.
    int contactAt(BaseObsControl* obstacle, PuzzleRole* role, Vec2 feet)
    {
        // This really moves her, and she stays there after the call. No frame passes here, so
        // several calls in a row probe an obstacle in one unchanged pose.
        role->setPosition(feet);
        return obstacle->colWithRole(role, feet).colType;
    }
};

TEST_F(Level8BMechanismsTest, ThePartTriggerSwitchesToTheSecondPartOnceHoweverLongSheStaysInIt)
{
    auto* trigger = place<GoToStep2InLevel8ObsControl>("partTrigger");
    // Three contacts in a row stand for her staying inside the trigger; a trigger that did not
    // disarm itself would record three entries.
    for (int frame = 0; frame < 3; ++frame)
        trigger->CollisionWithRole(COLLISION_CONTACT);
    // The braces make a list holding the single value 2, not a list of two elements, so this
    // checks the part number and the count together.
    EXPECT_EQ(form->parts, std::vector<int>{2});
    EXPECT_FALSE(trigger->getCanCol());
}

// One contact and its expected effect: sunk means the picture is 5 below its rest, otherwise it is
// exactly at rest.
struct RockContact {
    const char* what;
    int kind;
    bool sunk;
};

TEST_F(Level8BMechanismsTest, TheRockPictureDipsFiveUnderHerFeetAndRestsForEveryOtherContact)
{
    auto* rock = place<StaticWuTiInLevel8ObsControl>("rock");
    const Vec2 rest = rock->getImageNode()->getPosition();
    const Vec2 box = rock->getPosition();
    // The order matters. A standing contact comes before each of the others, so each of those
    // starts from a dipped picture and has to raise it; listed alone they would pass on a rock
    // that does nothing.
    const RockContact cases[] = {
        {"standing on it", COLLISION_TOP, true},
        {"walking into its left side", COLLISION_LEFT, false},
        {"standing on it again", COLLISION_TOP, true},
        {"walking into its right side", COLLISION_RIGHT, false},
        {"standing on it once more", COLLISION_TOP, true},
        {"jumping into it from below", COLLISION_BELOW, false},
    };
    for (const RockContact& contact : cases) {
        rock->CollisionWithRole(contact.kind);
        EXPECT_EQ(rock->getImageNode()->getPosition(), (contact.sunk ? rest + Vec2(0, -5) : rest)) << contact.what;
        EXPECT_EQ(rock->getPosition(), box) << contact.what << ": the box stays";
    }
    // The rock is dipped once more so that the end of contact, a separate call from the contacts
    // above, has something to undo.
    rock->CollisionWithRole(COLLISION_TOP);
    rock->notCollisionWithRoleCall(0);
    EXPECT_EQ(rock->getImageNode()->getPosition(), rest) << "walking off it";
}

TEST_F(Level8BMechanismsTest, ThePathSawKillsRunsOnThroughHerDeathAndEveryCheckPointArmsItAgain)
{
    auto* saw = place<JuChiInLevel8ObsControl>("pathSaw");
    const Vec2 start = saw->getPosition();
    wait(0.5f);
    // Half a second at 100 a second is 50. The margin of 2 is little more than one frame's travel,
    // 100 / 60 or about 1.7.
    EXPECT_NEAR(saw->getPositionX(), start.x + 50, 2) << "it runs from the start at 100 a second";
    saw->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(saw->getCanCol());
    wait(0.5f);
    // One second has now run in total, hence 100 from the start; a saw halted by the contact would
    // still be at about 50.
    EXPECT_NEAR(saw->getPositionX(), start.x + 100, 2) << "her death does not stop it";
    saw->onCheckPonit(7);
    EXPECT_TRUE(saw->getCanCol()) << "any check point arms it";
    // No frame passes between the check point and this line, so a saw put back to its start would
    // show here at once. The bound of 90 leaves room for frame rounding below 100.
    EXPECT_GT(saw->getPositionX(), start.x + 90) << "and leaves its path where it is";
}

TEST_F(Level8BMechanismsTest, APathSawWithoutSpeedIsLoggedAndStandsStill)
{
    // The log line is announced before the saw is placed, so a message written during placing is
    // already expected.
    play.expectLog("stillSaw");
    auto* saw = place<JuChiInLevel8ObsControl>("stillSaw");
    const Vec2 start = saw->getPosition();
    wait(0.5f);
    EXPECT_EQ(saw->getPosition(), start);
}

// A random draw and the wait in seconds it must give.
struct SnapWait {
    int draw;
    float seconds;
};

TEST_F(Level8BMechanismsTest, TheCrabWaitsOneAndAHalfOrTwoAndAHalfSecondsBetweenSnapsByTheDraw)
{
    // The cases fit a wait chosen by the draw modulo 20: remainders 0 to 9 give 1.5 s and 10 to 19
    // give 2.5 s. So 32767 leaves 7 and waits 1.5 s, while 32759 leaves 19 and waits 2.5 s.
    const SnapWait cases[] = {{0, 1.5f}, {9, 1.5f}, {10, 2.5f}, {19, 2.5f}, {20, 1.5f}, {32767, 1.5f}, {32759, 2.5f}};
    // Inside this loop the name wait is the table entry and hides the fixture's wait function.
    for (const SnapWait& wait : cases)
        EXPECT_FLOAT_EQ(PangXieInLevel8ObsControl::snapWaitFor(wait.draw), wait.seconds) << "draw " << wait.draw;
}

TEST_F(Level8BMechanismsTest, TheCrabsFirstSnapIsTheLeftClawsAfterItsDrawnWaitAndItsClawsTakeTurns)
{
    // The seed is set twice: once to read the first draw here, then again so that the crab draws
    // the same value. This holds as long as the wait is the first thing drawn once the crab is
    // placed; another draw before it would shift the expected time.
    engine::Random::instance().seed(11);
    const float firstWait = PangXieInLevel8ObsControl::snapWaitFor(engine::Random::instance().rand());
    engine::Random::instance().seed(11);
    auto* crab = place<PangXieInLevel8ObsControl>("crab");
    engine::Node* left = crab->getClaw(PangXieInLevel8ObsControl::Side::Left);
    engine::Node* right = crab->getClaw(PangXieInLevel8ObsControl::Side::Right);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getPosition(), Vec2(-80, 30));
    shoot("level8-crab");
    // Stops 0.05 s, or three frames, before the snap is due, to show that neither claw has begun
    // early.
    wait(firstWait - 0.05f);
    EXPECT_EQ(left->getPosition(), Vec2(-80, 30)) << "no snap before the drawn wait";
    EXPECT_EQ(crab->getLastSide(), PangXieInLevel8ObsControl::Side::None);
    // In the hold, after the strike and its jolt: at the strike point plus (1, -7), the pincer shut.
    wait(0.05f + 0.45f);
    // From rest at (-80, 30) the claw has gone to its strike point (-120, 0) and the jolt adds (1,
    // -7), giving (-119, -7). The comparison is approximate because the position comes out of a
    // running movement.
    EXPECT_TRUE(controltest::near(left->getPosition(), {-119, -7})) << left->getPosition();
    EXPECT_FLOAT_EQ(left->getChildByName("qianziImag1")->getRotation(), 0);
    EXPECT_FLOAT_EQ(left->getChildByName("qianziImag2")->getRotation(), 0);
    EXPECT_EQ(right->getPosition(), Vec2(80, 30));
    EXPECT_EQ(crab->getLastSide(), PangXieInLevel8ObsControl::Side::Left);
    // This makes 1.00 s since the snap was due, just past the 0.98 s a whole snap takes.
    wait(0.55f);
    EXPECT_TRUE(controltest::near(left->getPosition(), {-80, 30})) << "back at rest after 0.98 s";
    // The limit is 150 frames, the longest wait a draw can give. Polling spares the test from
    // having to know the second draw.
    EXPECT_TRUE(play.waitUntil([&] { return crab->getLastSide() == PangXieInLevel8ObsControl::Side::Right; },
        static_cast<int>(2.5f * 60), "the timer's next snap, with the right claw"));

    // Lets the right claw's own snap strike and finish, so that the direct calls below start from
    // resting claws with Right as the last side.
    wait(1);
    EXPECT_FLOAT_EQ(right->getChildByName("qianziImag1")->getRotation(), 0) << "its pincer shut at the strike";

    // Called directly, a snap still takes its turn from the last side: Right was last, so this one
    // is the left claw's and the next is the right claw's.
    crab->pangxieZhuaRenAnim1();
    EXPECT_EQ(crab->getLastSide(), PangXieInLevel8ObsControl::Side::Left);
    crab->pangxieZhuaRenAnim1();
    EXPECT_EQ(crab->getLastSide(), PangXieInLevel8ObsControl::Side::Right);
    // Read with no frame in between, so the opening angles are set at the start of the snap and
    // not reached through movement.
    EXPECT_FLOAT_EQ(right->getChildByName("qianziImag1")->getRotation(), 20) << "a snap opens its pincer";
    EXPECT_FLOAT_EQ(right->getChildByName("qianziImag2")->getRotation(), -30);
}

// A spot for her feet and the contact kind the crab must report there.
struct CrabContact {
    const char* where;
    Vec2 feet;
    int kind;
};

// Her box is 60 wide. Each claw's deadly box is 30 square, centred 33 beyond the claw's middle on the side away
// from the body; the middles rest at (540, 130) and (700, 130), and the left one, striking, holds at its strike
// point plus its jolt, (501, 93) on the screen.
TEST_F(Level8BMechanismsTest, OnlyTheCrabsClawsKillAtRestOrStrikingAndEveryCheckPointArmsItAgain)
{
    // The same double seeding as in the snap test, so that the strike can be timed from the first
    // draw.
    engine::Random::instance().seed(11);
    const float firstWait = PangXieInLevel8ObsControl::snapWaitFor(engine::Random::instance().rand());
    engine::Random::instance().seed(11);
    auto* crab = place<PangXieInLevel8ObsControl>("crab");
    PuzzleRole* role = heroine();
    // At rest the left deadly box spans x 492 to 522 and the right one 718 to 748, both y 115 to
    // 145. Feet at 500 put her at x 470 to 530, inside the left one; feet at 440 end her at 470,
    // 22 short of it; feet at 620 put her at 590 to 650, between the two.
    const CrabContact atRest[] = {
        {"in its body", {620, 100}, COLLISION_NONE},
        {"at its left claw", {500, 100}, COLLISION_CONTACT},
        {"at its right claw", {720, 100}, COLLISION_CONTACT},
        {"just left of its left claw", {440, 100}, COLLISION_NONE},
    };
    for (const CrabContact& contact : atRest)
        EXPECT_EQ(contactAt(crab, role, contact.feet), contact.kind) << contact.where;

    // Half a second after the snap is due the left claw is in its hold, so the two probes below
    // meet it standing still.
    wait(firstWait + 0.5f);
    ASSERT_EQ(crab->getLastSide(), PangXieInLevel8ObsControl::Side::Left);
    // Striking, the box is centred at (468, 93) and spans x 453 to 483, y 78 to 108. Her box from
    // 410 to 470, which was clear before, now overlaps it.
    EXPECT_EQ(contactAt(crab, role, {440, 100}), COLLISION_CONTACT) << "the striking claw reaches her where she stands";
    // The feet are raised to y 140 on purpose: at 100 she would still touch the striking box,
    // which reaches x 483 and y 108. At 140 she is above it, yet would touch a box left at rest,
    // which reaches y 145.
    EXPECT_EQ(contactAt(crab, role, {500, 140}), COLLISION_NONE) << "and has left its place of rest";

    crab->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(crab->getCanCol()) << "it kills once";
    // The kill has just disarmed it, so this checks a real change and not the state it had from
    // loading.
    crab->onCheckPonit(5);
    EXPECT_TRUE(crab->getCanCol()) << "any check point arms it again";
}

TEST_F(Level8BMechanismsTest, TheCrabBlinksEveryTwoSecondsForAsLongAsItIsThere)
{
    auto* crab = place<PangXieInLevel8ObsControl>("crab");
    engine::Node* eyelids = crab->getImageNode()->getChildByName("eyeImag");
    ASSERT_TRUE(eyelids);
    // The samples fall 0.05 s before and after each even second: 1.95 and 2.05, 3.95 and 4.05,
    // 5.95 and 6.05. The two waits in the loop must add up to the 2 s period or the samples drift
    // off the blinks.
    wait(1.95f);
    for (int blink = 1; blink <= 3; ++blink) {
        EXPECT_FALSE(eyelids->isVisible()) << "before blink " << blink;
        wait(0.1f);
        EXPECT_TRUE(eyelids->isVisible()) << "blink " << blink;
        wait(1.9f);
    }
}

// A direction to swim in, the rotation it must give in degrees, and whether the fish must be
// mirrored to stay upright.
struct Heading {
    const char* way;
    Vec2 towards;
    double degrees;
    bool mirrored;
};

TEST_F(Level8BMechanismsTest, TheSharkTurnsToItsHeadingByThreePointOneFourAndSwimsUprightEitherWay)
{
    // A quarter turn of pi radians read with 3.14 comes out a little more than 90.
    const double quarter = 90 * std::numbers::pi / 3.14;
    // Rotation grows clockwise, so down is a quarter turn and up is 360 less a quarter. The
    // quarter is about 90.046, which puts straight up (269.954) and straight down just inside the
    // mirrored half; up and right, at about 314.98, stays unmirrored.
    const Heading cases[] = {
        {"right", {10, 0}, 0, false},
        {"up", {0, 10}, 360 - quarter, true},
        {"down", {0, -10}, quarter, true},
        {"left", {-10, 0}, 360 - 2 * quarter, true},
        {"up and right", {10, 10}, 360 - quarter / 2, false},
    };
    for (const Heading& heading : cases) {
        const float degrees = ShaRenYuInLevel8ObsControl::headingOf(heading.towards);
        // The tolerance is far below the 0.046 by which 3.14 shifts a quarter turn, so a change to
        // exact pi fails here.
        EXPECT_NEAR(degrees, heading.degrees, 0.001) << heading.way;
        EXPECT_EQ(ShaRenYuInLevel8ObsControl::mirroredAt(degrees), heading.mirrored) << heading.way;
    }
}

TEST_F(Level8BMechanismsTest, TheSharkWaitsHarmlessUntilHerStartThenChasesHerMiddleEachAxisAtItsOwnSpeed)
{
    auto* shark = place<ShaRenYuInLevel8ObsControl>("shark");
    auto* start = place<ShaRenYuStartNodeInLevel8ObsControl>("sharkStart");
    PuzzleRole* role = heroine();
    // With her feet at y 100 her middle is at 175, the height the shark will steer for.
    role->setPosition({100, 100});
    EXPECT_TRUE(shark->isVisible()) << "it shows at load";
    EXPECT_FALSE(shark->getCanCol());
    wait(0.5f);
    EXPECT_EQ(shark->getPosition(), Vec2(880, 300)) << "and waits";

    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(shark->getState(), ShaRenYuInLevel8ObsControl::State::Chasing);
    EXPECT_TRUE(shark->getCanCol());
    play.step();
    // One frame moves x by 300 / 60 = 5 and y by 100 / 60, about 1.67. The axes move
    // independently, so the path is not a straight line to her.
    EXPECT_TRUE(controltest::near(shark->getPosition(), {875, 300 - 100.f / 60}, 0.001f)) << shark->getPosition();
    // The heading runs from the shark's place before this frame's move, (880, 300), to her middle
    // at (100, 175). Taken after the move it would differ by about 0.06 degrees, more than the
    // tolerance.
    EXPECT_NEAR(shark->getFish()->getRotation(), ShaRenYuInLevel8ObsControl::headingOf({-780, -125}), 0.01);
    EXPECT_FLOAT_EQ(shark->getFish()->getScaleY(), -1) << "heading left, mirrored";
    // Her middle is at y 175: the shark reaches it after 1.25 s and holds it, while x still closes in.
    wait(2);
    // The 125 down to her middle take 1.25 s at 100 a second. The exact comparison shows that the
    // shark stops on the height instead of swinging about it.
    EXPECT_FLOAT_EQ(shark->getPositionY(), 175);
    // After 2 s and one frame x has covered 605 and stands near 275, still right of her at 100.
    EXPECT_NEAR(shark->getPositionX(), 880 - 300 * (2 + 1.f / 60), 0.5);
    EXPECT_TRUE(controltest::near(shark->getNowPos(), shark->getPosition() + Vec2{0, 30}));
    EXPECT_EQ(shark->getCollisionRectByPosition({0, 0}), engine::Rect(-80, -30, 160, 60)) << "centred on the fish";

    // The kill disarms the shark but does not end the chase, which is what the next checks build
    // on.
    shark->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    start->CollisionWithRole(COLLISION_CONTACT);
    // Both nodes answer to tag 2. A check point with tag 3 must neither rearm them nor send the
    // shark back.
    shark->onCheckPonit(3);
    start->onCheckPonit(3);
    EXPECT_EQ(shark->getState(), ShaRenYuInLevel8ObsControl::State::Chasing) << "another tag leaves it following";
    EXPECT_FALSE(shark->getCanCol()) << "harmlessly";
    EXPECT_FALSE(start->getCanCol());
    shark->onCheckPonit(2);
    start->onCheckPonit(2);
    EXPECT_EQ(shark->getState(), ShaRenYuInLevel8ObsControl::State::Waiting);
    EXPECT_EQ(shark->getPosition(), Vec2(880, 300));
    // After its own check point the shark waits hidden, unlike at load, when it waits in sight.
    EXPECT_FALSE(shark->isVisible());
    EXPECT_TRUE(start->getCanCol()) << "its own tag arms the start node again";
    // The start node has to work a second time after the reset, so that she can be chased again
    // from the check point.
    start->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(shark->getState(), ShaRenYuInLevel8ObsControl::State::Chasing);
}

TEST_F(Level8BMechanismsTest, ASharkWithoutOneOfItsSpeedsIsLoggedAndChasesOnTheOtherAxisOnly)
{
    // The faulty shark is logged by name but still usable, which the rest of the test relies on.
    play.expectLog("levelShark");
    auto* shark = place<ShaRenYuInLevel8ObsControl>("levelShark");
    PuzzleRole* role = heroine();
    role->setPosition({100, 100});
    // Starts the chase directly, with no start node placed.
    shark->sharenyuStartMove();
    wait(1);
    // Her middle is at 175, so a shark with a vertical speed would have sunk towards it; this one
    // stays exactly at 300.
    EXPECT_FLOAT_EQ(shark->getPositionY(), 300);
    EXPECT_LT(shark->getPositionX(), 700);
}

TEST_F(Level8BMechanismsTest, ShuttingTheClamOnTheSharkKillsItForGoodButASharkSwimmingIntoAShutClamLives)
{
    auto* clam = place<StopYuBeiKeInLevel8ObsControl>("clam");
    auto* shark = place<ShaRenYuInLevel8ObsControl>("shark");
    auto* start = place<ShaRenYuStartNodeInLevel8ObsControl>("sharkStart");
    PuzzleRole* role = heroine();
    role->setPosition({100, 100});
    start->CollisionWithRole(COLLISION_CONTACT);
    shoot("level8-clam-open");
    auto tapShell = [&] {
        // The centre is worked out afresh at each tap, because the shell turns between -70 and 8
        // degrees and its middle moves with it.
        tapAt(1, centreOf(clam->getUpperShell()));
        wait(0.2f);
    };
    EXPECT_EQ(clam->getNowPos(), Vec2(385, 100));
    // The box is centred on x 385, from 300 to 470, and stands on y 100. Open it is 44 high and
    // shut it is 100, so shutting also gives her a higher step to stand on.
    EXPECT_EQ(clam->getCollisionRectByPosition(clam->getNowPos()), engine::Rect(300, 100, 170, 44));

    // Shut while the shark is far: it lives, and then swims into the shut clam unharmed.
    tapShell();
    ASSERT_EQ(clam->getState(), StopYuBeiKeInLevel8ObsControl::State::Closed);
    EXPECT_FLOAT_EQ(clam->getUpperShell()->getRotation(), 8);
    EXPECT_EQ(clam->getCollisionRectByPosition(clam->getNowPos()), engine::Rect(300, 100, 170, 100));
    // This is the very spot where the shark is killed further down. The difference is that the
    // clam is already shut here: the act of shutting kills, not the shut shell.
    shark->setPosition({385, 160});
    play.step();
    EXPECT_NE(shark->getState(), ShaRenYuInLevel8ObsControl::State::Dead);

    // She stands on the shut clam: it stays shut. Off it, a tap opens it.
    clam->CollisionWithRole(COLLISION_TOP);
    // Standing on top blocks the tap, so the shell cannot open under her; the end of contact below
    // lifts the block.
    tapShell();
    EXPECT_EQ(clam->getState(), StopYuBeiKeInLevel8ObsControl::State::Closed);
    clam->notCollisionWithRoleCall(0);
    tapShell();
    EXPECT_EQ(clam->getState(), StopYuBeiKeInLevel8ObsControl::State::Open);
    EXPECT_FLOAT_EQ(clam->getUpperShell()->getRotation(), -70);

    // Shut on the shark in its kill area.
    shark->unscheduleUpdate();
    // With its update stopped the shark stays put while the clam shuts. Otherwise it would swim on
    // at 300 a second, up to 60 in the 0.2 s wait, and could leave the kill area.
    shark->setPosition({385, 160});
    tapShell();
    EXPECT_EQ(shark->getState(), ShaRenYuInLevel8ObsControl::State::Dead);
    EXPECT_FALSE(shark->isVisible());
    EXPECT_FALSE(shark->getCanCol());
    // These are the steps that bring a living shark back to its chase: its own check point tag on
    // both nodes and a contact with the start node. A dead one must ignore them.
    start->onCheckPonit(2);
    start->CollisionWithRole(COLLISION_CONTACT);
    shark->onCheckPonit(2);
    EXPECT_EQ(shark->getState(), ShaRenYuInLevel8ObsControl::State::Dead) << "nothing brings it back";
}

TEST_F(Level8BMechanismsTest, AClamWithoutItsSharkIsLoggedAndStillShutsAndOpens)
{
    play.expectLog("lonelyClam");
    auto* clam = place<StopYuBeiKeInLevel8ObsControl>("lonelyClam");
    tapAt(1, centreOf(clam->getUpperShell()));
    wait(0.2f);
    EXPECT_EQ(clam->getState(), StopYuBeiKeInLevel8ObsControl::State::Closed);
    // The shell must take touches again after shutting, or the second tap could not open it.
    EXPECT_TRUE(clam->isTouchEnabled());
    tapAt(2, centreOf(clam->getUpperShell()));
    wait(0.2f);
    EXPECT_EQ(clam->getState(), StopYuBeiKeInLevel8ObsControl::State::Open);
}

TEST_F(Level8BMechanismsTest, TheDraggedSawStandsOnItsFirstPointAndTheFingerDragsItNoFurtherThanItsTrackEnd)
{
    auto* saw = place<XuanZhuanJuChiInLevel8ObsControl>("levelSaw");
    shoot("level8-dragged-saw");
    EXPECT_EQ(saw->getSpinner()->getPosition(), Vec2(-50, 23));
    // The saw already stands on its first point, but the flag is worked out during a frame, so it
    // is still false until one has run.
    EXPECT_FALSE(saw->isOnVertex());
    play.step();
    EXPECT_TRUE(saw->isOnVertex()) << "the first frame finds the point";
    EXPECT_EQ(saw->getLineTag(), 1);

    // The blade's middle is at (450, 123) on the screen; the finger carries it right past the track's end.
    dragFinger(1, {450, 123}, {560, 123});
    // Screen and track coordinates differ by (500, 100). The finger ends at 560, which would be x
    // 60 on the track, and the blade is held at the end, 50.
    EXPECT_EQ(saw->getSpinner()->getPosition(), Vec2(50, 23));
    EXPECT_TRUE(saw->isOnVertex());
    EXPECT_EQ(saw->getLineTag(), 2);
    dragFinger(2, {550, 123}, {500, 140});
    // The finger ends at (0, 40) on the track. The stretch is level at y 23, so the extra height
    // is dropped and x alone follows.
    EXPECT_TRUE(controltest::near(saw->getSpinner()->getPosition(), {0, 23}, 0.01f))
        << saw->getSpinner()->getPosition() << ": back along the same stretch, level";

    // A finger that slides off the widened blade lets it go, even when it comes back.
    press(3, {500, 123});
    // The finger jumps 177 up in one move and so leaves the blade. From then on the drag is lost
    // until a new press, which is why the moves back over the blade leave it where it was.
    moveFinger(3, {500, 300});
    EXPECT_EQ(saw->getDrag(), XuanZhuanJuChiInLevel8ObsControl::Drag::Lost);
    moveFinger(3, {500, 123});
    moveFinger(3, {460, 123});
    lift(3, {460, 123});
    EXPECT_TRUE(controltest::near(saw->getSpinner()->getPosition(), {0, 23}, 0.01f));
}

// Where the saw is asked to go and where it must report being. On a point, lineTag is that point's
// number; between points it is the number of the stretch, which matches the point it begins at.
struct SawWant {
    const char* what;
    Vec2 want;
    bool onVertex;
    int lineTag;
};

TEST_F(Level8BMechanismsTest, TheBentSawTurnsOntoItsSteepStretchOnlyAtTheBendAndOnlyWhenThatStretchIsNearer)
{
    auto* saw = place<XuanZhuanJuChiInLevel8ObsControl>("bentSaw");
    // The track runs from (35, 15) to the bend at (-15, 15) and up to (-30, 80). For (-40, 15) the
    // steep stretch is slightly nearer, about 24.4 against 25, yet the saw is held at the bend
    // first. From the bend, (-15, 25) lies about 2.2 from the steep stretch and 10 from the level
    // one, so it turns.
    const SawWant cases[] = {
        {"its first point", {35, 15}, true, 1},
        {"far left, held at the bend", {-40, 15}, true, 2},
        {"back right of the bend", {-10, 15}, false, 1},
        {"at the bend again", {-15, 15}, true, 2},
        {"just above the bend, nearer the steep stretch", {-15, 25}, false, 2},
        {"up past the steep stretch's end", {-60, 200}, true, 3},
        {"back down it", {-20, 40}, false, 2},
    };
    for (const SawWant& want : cases) {
        // The cases form one journey: each starts from the place and stretch the one before left,
        // so their order cannot be changed freely.
        saw->setShouldPos(want.want);
        EXPECT_EQ(saw->isOnVertex(), want.onVertex) << want.what;
        EXPECT_EQ(saw->getLineTag(), want.lineTag) << want.what;
    }
    // Projecting (-20, 40) squarely onto the steep stretch gives about (-20.7, 39.8).
    EXPECT_TRUE(controltest::near(saw->getSpinner()->getPosition(), drag::onSegment({-20, 40}, {-15, 15}, {-30, 80})));
    saw->setShouldPos({-15, 25});
    saw->setShouldPos({-14, 40});
    EXPECT_EQ(saw->getLineTag(), 2) << "off a point, it keeps to its stretch";
}

TEST_F(Level8BMechanismsTest, TheDraggedSawKillsOnlyByHerFeetOrHeadInTheBladeOrItsSocket)
{
    auto* saw = place<XuanZhuanJuChiInLevel8ObsControl>("levelSaw");
    PuzzleRole* role = heroine();
    // The blade spans x 415 to 485 and y 88 to 158; the socket x 426 to 450 and y 111 to 135.
    EXPECT_EQ(contactAt(saw, role, {390, 100}), COLLISION_NONE) << "her box overlaps the blade, her feet do not";
    EXPECT_EQ(contactAt(saw, role, {470, 100}), COLLISION_CONTACT) << "feet in the blade";
    // Her head is 150 above her feet, so y -30 puts it at 120, inside the socket's 111 to 135 and
    // the blade's 88 to 158, while her feet are far below both.
    EXPECT_EQ(contactAt(saw, role, {440, -30}), COLLISION_CONTACT) << "head in the socket and the blade";
    EXPECT_EQ(contactAt(saw, role, {560, 100}), COLLISION_NONE);
    saw->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 1u);
    saw->onCheckPonit(9);
    EXPECT_TRUE(saw->getCanCol());
}

TEST_F(Level8BMechanismsTest, ATapOpensTheShellAndItsPearlDraggedIntoTheSlotOpensTheRuneDoor)
{
    auto* shell = place<FuWenBeiKeInLevel8ObsControl>("shell");
    auto* door = place<FuWenJiGuanInLevel8ObsControl>("runeDoor");
    EXPECT_FALSE(shell->getCanCol());
    EXPECT_FALSE(door->getImageNode()->getChildByName("bgImag")->isVisible());
    tapAt(1, {600, 130});
    EXPECT_EQ(shell->getState(), FuWenBeiKeInLevel8ObsControl::State::Shut) << "a tap beside the shell";
    tapAt(2, centreOf(shell->getShell()));
    EXPECT_EQ(shell->getState(), FuWenBeiKeInLevel8ObsControl::State::Opening);
    // The shell takes no touches while it opens; they come back once the pearl is free, as the
    // drags below need.
    EXPECT_FALSE(shell->isTouchEnabled());
    wait(0.6f);
    ASSERT_EQ(shell->getState(), FuWenBeiKeInLevel8ObsControl::State::PearlFree);
    EXPECT_EQ(shell->getPearlHome(), Vec2(0, 70));
    EXPECT_EQ(shell->getPearl()->getLocalZOrder(), 10);
    shoot("level8-rune-shell");

    // A finger that jumps off the pearl ends the drag where the pearl is, and it goes home.
    press(3, centreOf(shell->getPearl()));
    // One jump carries the finger off the pearl. The home position is checked before the lift, so
    // the drag ends by leaving and does not need the release.
    moveFinger(3, {700, 300});
    wait(0.2f);
    EXPECT_EQ(shell->getState(), FuWenBeiKeInLevel8ObsControl::State::PearlFree);
    EXPECT_EQ(shell->getPearl()->getPosition(), Vec2(0, 70));
    lift(3, {700, 300});

    // The slot is at (320, 492) on the screen.
    dragFinger(4, centreOf(shell->getPearl()), {325, 488});
    wait(0.2f);
    // The pearl was let go 5 and 4 away from the slot, near enough to count; the next line shows
    // that it was then pulled exactly into place.
    EXPECT_EQ(shell->getState(), FuWenBeiKeInLevel8ObsControl::State::Placed);
    EXPECT_EQ(shell->getPearl()->getPosition(), FuWenBeiKeInLevel8ObsControl::kSlot);
    EXPECT_FALSE(shell->isTouchEnabled());
    EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Sliding);
    EXPECT_TRUE(SoundManage::instance()->findPlaySound(FuWenJiGuanInLevel8ObsControl::kDoorSound));
    // The door's sound lasts as long as its slide: it is found while the door moves and must be
    // gone once it is open.
    wait(0.8f);
    EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Open);
    EXPECT_EQ(door->getPosition(), Vec2(1140, 340));
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(FuWenJiGuanInLevel8ObsControl::kDoorSound));
}

// How far from the slot the pearl is dropped, and whether it must count as placed.
struct PearlDrop {
    Vec2 offSlot;
    bool placed;
};

TEST_F(Level8BMechanismsTest, APearlDroppedWithinTwentyOfTheSlotOnEachAxisSnapsInAndAnyOtherGoesHome)
{
    place<FuWenJiGuanInLevel8ObsControl>("runeDoor");
    // The limit of 20 is inclusive and applies to each axis on its own. So (-20, 20) counts
    // although it is about 28 away, while (21, 0) is nearer and does not.
    const PearlDrop cases[] = {{{19, 19}, true}, {{-20, 20}, true}, {{21, 0}, false}, {{0, -21}, false}};
    for (const PearlDrop& drop : cases) {
        auto* shell = place<FuWenBeiKeInLevel8ObsControl>("shell");
        tapAt(1, centreOf(shell->getShell()));
        wait(0.6f);
        // The pearl is set down directly and judged at once, so the offsets are exact and do not
        // depend on finger steps.
        shell->getPearl()->setPosition(FuWenBeiKeInLevel8ObsControl::kSlot + drop.offSlot);
        shell->judgeTheZhenZhupos();
        wait(0.2f);
        EXPECT_EQ(shell->getState(),
            drop.placed ? FuWenBeiKeInLevel8ObsControl::State::Placed : FuWenBeiKeInLevel8ObsControl::State::PearlFree)
            << drop.offSlot;
        EXPECT_EQ(shell->getPearl()->getPosition(), drop.placed ? FuWenBeiKeInLevel8ObsControl::kSlot : Vec2(0, 70));
        EXPECT_EQ(shell->isTouchEnabled(), !drop.placed);
        // Each case places a new shell on the same spot; the old one is taken away so that the
        // next tap meets just one.
        shell->removeFromParent();
    }
}

TEST_F(Level8BMechanismsTest, APearlPlacedForADoorThatIsNotThereIsLoggedAndTheShellIsDone)
{
    play.expectLog("doorlessShell");
    auto* shell = place<FuWenBeiKeInLevel8ObsControl>("doorlessShell");
    tapAt(1, centreOf(shell->getShell()));
    wait(0.6f);
    shell->getPearl()->setPosition(FuWenBeiKeInLevel8ObsControl::kSlot);
    // A missing door is logged but does not undo the placing: the pearl counts as placed and the
    // shell stops taking touches, just as with a door.
    shell->judgeTheZhenZhupos();
    wait(0.2f);
    EXPECT_EQ(shell->getState(), FuWenBeiKeInLevel8ObsControl::State::Placed);
    EXPECT_FALSE(shell->isTouchEnabled());
}

// A spot for her feet and the contact kind the starfish must report there.
struct StarfishContact {
    const char* what;
    Vec2 feet;
    int kind;
};

TEST_F(Level8BMechanismsTest, TheStarfishKillsByHerBoxPointsInItsTurnedPicturesAndItsTappedArmIsGoneForGood)
{
    auto* starfish = place<WuJiaoJiGuanInLevel8ObsControl>("starfish");
    PuzzleRole* role = heroine();
    shoot("level8-starfish");
    // Its middle is at (650, 250); the marked arm points up from it, 40 wide and 130 long.
    const StarfishContact present[] = {
        {"feet on the marked arm", {650, 300}, COLLISION_CONTACT},
        {"feet on the body", {650, 230}, COLLISION_CONTACT},
        {"right of the arm the turn brings down later", {740, 250}, COLLISION_NONE},
        {"far off", {100, 100}, COLLISION_NONE},
    };
    // No time passes in this loop, so the arm still points straight up, spanning x 630 to 670 and
    // y 250 to 380. The feet at (740, 250) are 90 to the right of the middle and clear of it.
    for (const StarfishContact& contact : present)
        EXPECT_EQ(contactAt(starfish, role, contact.feet), contact.kind) << contact.what;

    // A touch that begins on the arm and ends elsewhere leaves it.
    const Vec2 arm = centreOf(starfish->getMarkedArm());
    // The removal waits for the release on the arm; the press alone must not trigger it.
    press(1, arm);
    lift(1, {100, 600});
    EXPECT_FALSE(starfish->isArmRemoved());
    tapAt(2, arm);
    EXPECT_TRUE(starfish->isArmRemoved());
    EXPECT_FALSE(starfish->getMarkedArm()->isVisible());
    EXPECT_FALSE(starfish->isTouchEnabled());
    // The same feet position killed before the tap, so the removed arm has lost its contact as
    // well as its picture.
    EXPECT_EQ(contactAt(starfish, role, {650, 300}), COLLISION_NONE) << "where the marked arm was";
    starfish->CollisionWithRole(COLLISION_CONTACT);
    starfish->onCheckPonit(4);
    EXPECT_TRUE(starfish->getCanCol());
    EXPECT_TRUE(starfish->isArmRemoved()) << "a check point does not bring the arm back";
}

TEST_F(Level8BMechanismsTest, TheStarfishStandsStillForItsDelayThenTurnsTwentyDegreesASecond)
{
    auto* starfish = place<WuJiaoJiGuanInLevel8ObsControl>("starfish");
    PuzzleRole* role = heroine();
    // The delay is 2 s; this looks 0.1 s before it ends.
    wait(1.9f);
    EXPECT_FLOAT_EQ(starfish->getBody()->getRotation(), 0);
    // A quarter turn later the marked arm points right, through her feet at (740, 250).
    wait(0.1f + 4.5f);
    // 4.5 s at 20 degrees a second is 90. The margin of 0.5 covers one frame's turn, about 0.33.
    EXPECT_NEAR(starfish->getBody()->getRotation(), 90, 0.5);
    EXPECT_EQ(contactAt(starfish, role, {740, 250}), COLLISION_CONTACT);
}

// The octopus cage on a built adventure form, whose panel layer takes the nine-grid board.
class Level8BCageTest : public Level8BMechanismsTest {
protected:
    // The base set-up must run first, since it provides the form and the stage used here. Unlike
    // the other tests, this one builds the form, because the cage needs its panel layer and
    // control buttons.
    void SetUp() override
    {
        Level8BMechanismsTest::SetUp();
        ASSERT_TRUE(form->init());
        // Under the test's layer, so that the form's own blocker leaves the cage its taps.
        stage->addChild(form.get(), -1);
        door = place<FuWenJiGuanInLevel8ObsControl>("runeDoor");
        // The stage as it plays, the player's controls on.
        form->setWinTouchEnabel(true);
        form->getUpBtn()->setTouchEnabled(true);
    }

    // Searched anew at each call, because the board appears late and removes itself when solved;
    // null means that no board is up. A pointer kept from before the board went must not be used
    // afterwards.
    JiuGongGameInLevel8Class* board() const
    {
        for (engine::Node* child : form->getUiLayer2()->getChildren())
            if (auto* found = dynamic_cast<JiuGongGameInLevel8Class*>(child))
                return found;
        return nullptr;
    }
    // Both the touches on the window and the up button must be on for the controls to count as on.
    bool controlsOn() const { return form->isWinTouchEnabled() && form->getUpBtn()->isTouchEnabled(); }
    void tapCell(JiuGongGameInLevel8Class* open, int cell) { tapAt(finger++, centreOf(open->pieceIn(cell))); }

    // Taps each cell's piece home from the first cell on.
    void solve(JiuGongGameInLevel8Class* open)
    {
        // Going from the first cell up, each pass puts one piece home and does not disturb the
        // earlier ones. Tags 3, 1, 2 become 1, 3, 2 and then 1, 2, 3. No piece may be picked
        // beforehand, or the first tap would complete that pick instead of starting one.
        for (int cell = 0; cell < JiuGongGameInLevel8Class::kCells; ++cell) {
            if (open->pieceIn(cell)->getTag() == cell + 1)
                continue;
            // The cells before this one already hold their own pieces, so the wanted piece is
            // further on. The last cell is right once the others are, so the search does not run
            // past the board.
            int from = cell + 1;
            while (open->pieceIn(from)->getTag() != cell + 1)
                ++from;
            tapCell(open, cell);
            tapCell(open, from);
        }
    }

    FuWenJiGuanInLevel8ObsControl* door = nullptr;
    int finger = 1;
};

TEST_F(Level8BCageTest, TheOctopusTalksOpensTheNineGridAndSolvedDropsTheGemThatOpensTheDoor)
{
    // Fixes the random draws, so the test runs the same way each time.
    engine::Random::instance().seed(8);
    auto* cage = place<ZhangYuJiGuanInLevel8ObsControl>("cage");
    EXPECT_FALSE(cage->getCanCol());
    // A touch that slides off the octopus starts nothing.
    press(finger, centreOf(cage->getOctopus()));
    // The number goes up after the lift, so press and release belong to one finger and the next
    // touch gets a fresh one.
    lift(finger++, {100, 600});
    EXPECT_EQ(cage->getState(), ZhangYuJiGuanInLevel8ObsControl::State::Waiting);
    EXPECT_TRUE(controlsOn());

    tapAt(finger++, centreOf(cage->getOctopus()));
    EXPECT_EQ(cage->getState(), ZhangYuJiGuanInLevel8ObsControl::State::Talking);
    EXPECT_FALSE(controlsOn());
    EXPECT_FALSE(form->getStopTouchLayer()->isVisible());
    EXPECT_FALSE(cage->isTouchEnabled());
    // The talk ends after 20 frames, and the board comes a second later.
    wait(0.35f + 0.95f);
    // At 1.30 s the board is not due: 20 frames of talk are 0.33 s, and with the second after it
    // the board comes at about 1.33 s. The next wait goes to 1.40 s.
    EXPECT_EQ(board(), nullptr);
    wait(0.1f);
    JiuGongGameInLevel8Class* open = board();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->getLocalZOrder(), 10);
    EXPECT_TRUE(form->getStopTouchLayer2()->isVisible());
    wait(0.4f);
    // The board has been up for about 0.47 s here, so taps would still be ignored; solving must
    // wait until it takes touches.
    EXPECT_FALSE(open->isTakingTouches()) << "its show starts half a second after it came";
    wait(0.5f);
    ASSERT_TRUE(open->isTakingTouches());
    shoot("level8-nine-grid");

    // A piece tapped twice is picked and dropped; a press released over another piece changes nothing.
    const int firstTag = open->pieceIn(0)->getTag();
    tapCell(open, 0);
    EXPECT_EQ(open->getFirstCell(), 0);
    EXPECT_TRUE(open->pieceIn(0)->getChildByName("selectedImag")->isVisible());
    tapCell(open, 0);
    EXPECT_EQ(open->getFirstCell(), JiuGongGameInLevel8Class::kNoCell);
    EXPECT_FALSE(open->pieceIn(0)->getChildByName("selectedImag")->isVisible());
    EXPECT_EQ(open->pieceIn(0)->getTag(), firstTag);
    // Picks the piece again, so that the slipped press below has a pick it could wrongly complete
    // or cancel.
    tapCell(open, 0);
    press(finger, centreOf(open->pieceIn(1)));
    lift(finger++, centreOf(open->pieceIn(2)));
    EXPECT_EQ(open->getFirstCell(), 0) << "the pick stays";
    tapCell(open, 0);
    EXPECT_EQ(open->getFirstCell(), JiuGongGameInLevel8Class::kNoCell);

    solve(open);
    EXPECT_TRUE(open->getIsSolved());
    EXPECT_TRUE(open->judgePassGame());
    EXPECT_FALSE(open->isTakingTouches());
    wait(0.3f);
    EXPECT_EQ(board(), nullptr) << "the board took itself away";
    EXPECT_FALSE(form->getStopTouchLayer2()->isVisible());
    EXPECT_EQ(cage->getState(), ZhangYuJiGuanInLevel8ObsControl::State::Rising);
    EXPECT_TRUE(SoundManage::instance()->findPlaySound(ZhangYuJiGuanInLevel8ObsControl::kRiseSound));
    // The controls stay off from the tap on the octopus through the talk, the board and the rise,
    // and come back when the gem is free.
    EXPECT_FALSE(controlsOn());
    wait(1.1f);
    ASSERT_EQ(cage->getState(), ZhangYuJiGuanInLevel8ObsControl::State::GemFree);
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(ZhangYuJiGuanInLevel8ObsControl::kRiseSound));
    EXPECT_TRUE(controlsOn());
    EXPECT_EQ(cage->getGemHome(), Vec2(90, 20));
    EXPECT_EQ(cage->getGemTarget(), Vec2(-300, 200));
    shoot("level8-cage-gem");

    // The gem's mark is at (480, 300) on the screen; the gem can be taken a picture's width beside it.
    const Vec2 gem = centreOf(cage->getGem());
    // The finger takes the gem 36 right of its middle and the gem keeps that distance, so letting
    // go at 480 + 36 + 11 leaves it 11 right of its mark.
    dragFinger(finger++, gem + Vec2{36, 0}, {480 + 36 + 11, 300});
    wait(0.2f);
    EXPECT_EQ(cage->getState(), ZhangYuJiGuanInLevel8ObsControl::State::GemFree) << "11 off goes home";
    EXPECT_EQ(cage->getGem()->getPosition(), Vec2(90, 20));
    // The earlier position still serves, because the gem has gone home. This drop at 9 off and the
    // last at 11 off bracket the tolerance without fixing its exact value.
    dragFinger(finger++, gem, {480 + 9, 300 - 9});
    wait(0.2f);
    EXPECT_EQ(cage->getState(), ZhangYuJiGuanInLevel8ObsControl::State::Done) << "9 off on each axis counts";
    EXPECT_EQ(cage->getGem()->getPosition(), Vec2(-300, 200));
    EXPECT_FALSE(cage->isTouchEnabled());
    // The placed gem starts the same rune door that the shell's pearl opens in the tests above.
    EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Sliding);
}

// Without its talk, or with a talk that never says it has ended, the tap would leave the controls off for good.
TEST_F(Level8BCageTest, ACageWithoutItsTalkIsLoggedAndLeavesThePlayersControlsOn)
{
    for (const char* name : {"faultyCage", "faultyCageTalk"}) {
        SCOPED_TRACE(name);
        play.expectLog(name);
        auto* cage = place<ZhangYuJiGuanInLevel8ObsControl>(name);
        tapAt(finger++, centreOf(cage->getOctopus()));
        // Two seconds is well past the 1.33 s at which a working cage would show its board, so
        // finding none means that it is not merely late.
        wait(2);
        EXPECT_EQ(cage->getState(), ZhangYuJiGuanInLevel8ObsControl::State::Waiting);
        EXPECT_TRUE(controlsOn());
        EXPECT_TRUE(cage->isTouchEnabled());
        EXPECT_EQ(board(), nullptr);
    }
}

} // namespace
