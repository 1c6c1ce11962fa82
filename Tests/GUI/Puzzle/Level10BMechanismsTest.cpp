// The rotation puzzles of game level 10 on a small map of their own: the picture tiles and the big bird, the
// crystal copy, the fog statue and its wall, the snake and the rainbow turtle, and the state dial they share.

#include "MechanismStageSupport.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/StateDial.h"
#include "GUI/Puzzle/PuzzleObses10/CrystalCopyInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/FogStatueInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/PictureTilesInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/RainbowInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/SnakeInLevel10.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::Vec2;
using Copier = FuZhiShuiJingJiGuanInLevel10ObsControl;
using Door = FuZhiShuiJingJiGuanDoorInLevel10ObsControl;
using Plate = FuZhiShuiJingRightTaiZiColInLevel10ObsControl;
using Hollow = BigBirdJiGuanInLevel10ObsControl;
using Bird = BigBirdInLevel10ObsControl;
using Statue = MiWuJiGuanInLevel10ObsControl;
using Fog = MiWuInLevel10ObsControl;
using Snake = SheJiGuanInLevel10ObsControl;
using Turtle = CaiHongJiGuanInLevel10ObsControl;

// A runner that also writes down each time a mechanism switches the player's controls.
class ControlsRecordingRunner : public obstest::DeathRecordingRunner {
public:
    // The call is written down and goes no further, so an empty list at the end of a test proves
    // that no mechanism switched the controls, neither off nor on.
    void setTheWinTouchEnable(bool on) override { controls.push_back(on); }
    std::vector<bool> controls;
};

// The fixture plays finger and runner at once: tests touch the parts a mechanism exposes, hand it
// the contact reports themselves, and let frames pass between the two. A state that takes time to
// settle must be given those frames before it is read.
class Level10BMechanismsTest
    : public obstest::MechanismStageTest<ControlsRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level10bmechs";
    static constexpr int kLevel = 10;
    // The time handed over with each report that she is not in contact, matching the 60 frames to
    // a second that onRightPedestal counts with.
    static constexpr float kFrame = 1.f / 60;

    Level10BMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    static Vec2 worldOf(const engine::Node* node)
    {
        // A node's position is given in its parent's space, so the parent does the converting and
        // must exist. The result is the point the node is placed by, which need not be its centre.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    void tap(const engine::Node* node) { tapAt(1, centreOf(node)); }
    void taps(const engine::Node* node, int count)
    {
        for (int i = 0; i < count; ++i)
            tap(node);
    }
    // Moves the finger from `from` to `to` in movements of at most 10 on each axis.
    void moveAlong(int finger, Vec2 from, Vec2 to)
    {
        const Vec2 way = to - from;
        // The longer axis sets the count: a way of (25, -40) gives 4 movements of (6.25, -10). A
        // way of zero still makes one movement, which also keeps the division below from dividing
        // by zero.
        const int moves = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(way.x), std::fabs(way.y)) / 10)));
        // Each point is reckoned from the start and not from the point before, so rounding does
        // not add up and the last movement, at a share of 1, ends on the goal.
        for (int move = 1; move <= moves; ++move)
            moveFinger(finger, from + way * (static_cast<float>(move) / moves));
    }
    void dragFrom(int finger, Vec2 from, Vec2 to)
    {
        // The drag ends with the lift and waits for nothing, so a caller that looks at a snap or a
        // slide back has to let frames pass first.
        press(finger, from);
        moveAlong(finger, from, to);
        lift(finger, to);
    }

    // The runner's report for the copier's right pedestal, frame by frame: she stands on it or she does not.
    void onRightPedestal(Copier* copier, bool standing, float seconds)
    {
        // Rounding keeps a float's error from losing a frame: 0.55 seconds make 33 frames and 0.6
        // make 36.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            // One report goes out for each frame, of one kind or the other, because the copier
            // learns where she stands from these calls alone.
            if (standing)
                copier->CollisionWithRole(COLLISION_TOP);
            else
                copier->notCollisionWithRoleCall(kFrame);
            // The step follows the report, so the frame already runs with the news of where she
            // stands.
            play.step();
        }
    }
    // The crystal copy with its crystal dropped, its door placed too.
    Copier* copierWithCrystalDown()
    {
        place<Door>("copyDoor");
        auto* copier = place<Copier>("copier");
        taps(copier->getLightCover(), 3);
        // The three taps bring the light to state 1, but the crystal drops only while the pedestal
        // is empty, so these 36 frames of absence are what brings the copier to its LightAndSlot
        // step.
        onRightPedestal(copier, false, 0.6f);
        return copier;
    }
};

// The dial's ring: one on from each state, N + 1 coming round to 1, and the other angle for a state off it.
TEST(StateDialTest, ATapCountsRoundTheRingAndAStateOffItShowsTheOtherAngle)
{
    static constexpr std::array<float, 3> angles{10, 20, 30};
    // The -5 is the angle given for a state outside 1 to 3, and the first 2 is the state the dial
    // starts in, as the checks below read back.
    const StateDial dial({angles, -5, 2, 3, statedial::Turn::AtOnce, statedial::TouchWhileTurning::Off});
    struct Row {
        int state;
        int next;
        float angle;
    };
    // The next state is the state modulo 3, plus 1: 3 and 0 both lead to 1, 4 and 7 both to 2. The
    // angle does not come round in the same way, so state 4 shows -5 and not the 10 of state 1.
    const Row rows[] = {{1, 2, 10}, {2, 3, 20}, {3, 1, 30}, {0, 1, -5}, {4, 2, -5}, {7, 2, -5}};
    for (const Row& row : rows) {
        EXPECT_EQ(dial.nextState(row.state), row.next) << row.state;
        EXPECT_EQ(dial.angleOf(row.state), row.angle) << row.state;
    }
    // The questions above were about other states, and asking them has not moved the dial from its
    // own.
    EXPECT_EQ(dial.state(), 2);
    EXPECT_FALSE(dial.atTarget());
}

TEST_F(Level10BMechanismsTest, NineTapsStandTheTilesUprightAndTheBirdBlocksUntilItHasFlown)
{
    auto* bird = place<Bird>("bird");
    auto* hollow = place<Hollow>("hollow");
    const std::array<float, 4> start{90, 180, 270, 90};
    // A tap turns a tile by 90 degrees, so a tile at 90 needs three taps to come to 360, one at
    // 180 needs two and one at 270 needs one.
    const std::array<int, 4> tapsToUpright{3, 2, 1, 3};
    for (int tile = 1; tile <= 4; ++tile)
        EXPECT_EQ(hollow->getTile(tile)->getRotation(), start[static_cast<size_t>(tile - 1)]) << tile;

    // Tile 4 goes round past upright once: four more taps bring it back.
    taps(hollow->getTile(4), 3 + 1);
    // The fourth tile stood upright after the third of these taps while the others did not, and
    // the puzzle went on listening: it takes all four upright at the same time.
    EXPECT_EQ(hollow->getTile(4)->getRotation(), 90);
    for (int tile = 1; tile <= 4; ++tile)
        taps(hollow->getTile(tile), tapsToUpright[static_cast<size_t>(tile - 1)]);
    EXPECT_TRUE(hollow->isSolved());
    EXPECT_FALSE(hollow->isTouchEnabled()) << "later taps are ignored";
    tap(hollow->getTile(1));
    // State 1 is the upright one. A tap that still counted would have moved the tile on to state
    // 2, where it started.
    EXPECT_EQ(hollow->tileState(1), 1);

    // Half a second of the pass animation, then the bird's flight, through which it still blocks.
    wait(0.6f);
    EXPECT_TRUE(bird->getCanCol());
    // Solving the tiles does not clear the way by itself. The bird stops blocking at the end of
    // its flight, and is hidden by then too.
    EXPECT_TRUE(waitFor([&] { return !bird->getCanCol(); }, 1.2f));
    EXPECT_FALSE(bird->isVisible());
}

TEST_F(Level10BMechanismsTest, ATileTouchThatEndsOffTheTileTurnsNothing)
{
    auto* hollow = place<Hollow>("hollow");
    const Vec2 on = centreOf(hollow->getTile(1));
    press(1, on);
    // The press lands on the tile and only the lift is 100 to the left of it, so the turn must
    // hang on where the finger ends. The tile keeps its starting state 2.
    lift(1, on + Vec2{-100, 0});
    EXPECT_EQ(hollow->tileState(1), 2);
    EXPECT_TRUE(hollow->isTouchEnabled());
}

TEST_F(Level10BMechanismsTest, TheHollowsFrontFadesOnceAsSheEntersAndComesBackAsSheLeaves)
{
    auto* hollow = place<Hollow>("hollow");
    engine::Node* front = hollow->getImageNode();
    // Forty frames are two thirds of a second, a little more than the fade takes. If each contact
    // report began the fade anew, the front could not have reached opacity 0 by the end.
    for (int frame = 0; frame < 40; ++frame) {
        hollow->CollisionWithRole(COLLISION_CONTACT);
        play.step();
    }
    EXPECT_FALSE(hollow->isFrontShown());
    EXPECT_EQ(front->getOpacity(), 0) << "one fade of half a second, not restarted while she stays";
    for (int frame = 0; frame < 40; ++frame) {
        hollow->notCollisionWithRoleCall(kFrame);
        play.step();
    }
    EXPECT_TRUE(hollow->isFrontShown());
    EXPECT_EQ(front->getOpacity(), 255);
}

TEST_F(Level10BMechanismsTest, ThreeTapsDropTheCrystalOnceNobodyStandsOnTheRightPedestal)
{
    place<Door>("copyDoor");
    auto* copier = place<Copier>("copier");
    EXPECT_EQ(copier->getLightState(), 4);
    taps(copier->getLightCover(), 3);
    EXPECT_EQ(copier->getLightState(), 1);
    // The third tap shuts touch off at once, before any frame has passed, and the drop opens it
    // again for the light and the crystal.
    EXPECT_FALSE(copier->isTouchEnabled()) << "touch waits for the crystal to drop";
    onRightPedestal(copier, false, 0.6f);
    EXPECT_TRUE(copier->getCrystal()->isVisible()) << "the bright crystal has come down from its holder";
    EXPECT_EQ(copier->getStep(), Copier::Step::LightAndSlot);
    EXPECT_TRUE(copier->isTouchEnabled());
    EXPECT_TRUE(copier->getSlot()->isVisible());
}

// The holder still rises with the crystal in it when the player lets go: the slot is where it stands then.
TEST_F(Level10BMechanismsTest, TheCrystalSnapsToWhereTheSlotStandsWhenItIsLetGo)
{
    auto* door = place<Door>("copyDoor");
    auto* copier = place<Copier>("copier");
    // The holder's height at rest is taken before she steps on the pedestal, to tell later whether
    // it has come all the way back up.
    const float top = copier->getCrystalNode()->getPositionY();
    onRightPedestal(copier, true, 2);
    // This does not read the door's height: the door has been sinking for two seconds, and the
    // answer stays true until it has touched its floor.
    EXPECT_TRUE(door->isDoorAtTop()) << "the door never reached its floor";
    taps(copier->getLightCover(), 3);
    EXPECT_TRUE(copier->isTouchEnabled()) << "she stands on the right pedestal: nothing drops yet";
    // These 33 frames are enough for the crystal to drop but too few for the holder to get back
    // up, so the slot is still moving during the drag.
    onRightPedestal(copier, false, 0.55f);
    ASSERT_EQ(copier->getStep(), Copier::Step::LightAndSlot);

    engine::Node* crystal = copier->getCrystal();
    const Vec2 from = centreOf(crystal);
    const Vec2 to = centreOf(copier->getSlot());
    press(1, from);
    moveAlong(1, from, to);
    // The slot's place is read just before the lift, since it moves on afterwards, and in the
    // space of the crystal's parent, so that it can be compared with the crystal's own position.
    const Vec2 slotNow = positionIn(copier->getSlot(), crystal->getParent());
    // This guards the test itself: with the holder already at rest, a snap to an outdated place of
    // the slot would look the same as a right one.
    EXPECT_LT(copier->getCrystalNode()->getPositionY(), top - 10) << "the holder is still on its way up";
    lift(1, to);
    wait(0.15f);
    EXPECT_EQ(crystal->getPosition(), slotNow);
    EXPECT_FALSE(crystal->isVisible()) << "the crystal shows as set in its slot";
    EXPECT_EQ(copier->getSlot()->getOpacity(), 255);
    // The second drag starts where the crystal was set and pulls 80 to the right, so a crystal
    // that could still be taken would be seen to leave its place.
    dragFrom(1, to, to + Vec2{80, 0});
    wait(0.15f);
    EXPECT_EQ(crystal->getPosition(), slotNow) << "a set crystal is not taken up again";
}

// The door grinds on every frame it moves a hundredth or more, and falls silent on the first it does not.
TEST_F(Level10BMechanismsTest, TheDoorGrindsWhileItMovesAndADoorWithoutSpeedIsLogged)
{
    auto* door = place<Door>("copyDoor");
    auto* copier = place<Copier>("copier");
    // The sound is looked up anew at each call, so the same question can be asked while the door
    // moves and after it has stopped.
    auto grinding = [] { return SoundManage::instance()->findPlaySound(Door::kMoveSound); };
    onRightPedestal(copier, true, 0.2f);
    EXPECT_TRUE(grinding());
    EXPECT_LT(door->getPositionY(), 100);
    // Half a second is more than the door needs to climb back what it sank in 0.2 seconds, so it
    // has been at rest for some frames when the sound is checked.
    onRightPedestal(copier, false, 0.5f);
    EXPECT_EQ(door->getPositionY(), 100) << "back at its top";
    EXPECT_FALSE(grinding());
    EXPECT_TRUE(door->isDoorAtTop());

    // The expected log is named before the door is placed, so it covers a line written during the
    // placing as well as one written when the door is told to move.
    play.expectLog("stuckDoor");
    auto* stuck = place<Door>("stuckDoor");
    stuck->setDoorStateMoveDown(false);
    wait(0.2f);
    EXPECT_EQ(stuck->getPositionY(), 100);
}

TEST_F(Level10BMechanismsTest, TheShadowCopyStartsOnlyWithin50OfTheLeftPedestalAndOpensTheDoorForGood)
{
    PuzzleRole* role = heroine();
    auto* copier = copierWithCrystalDown();
    // The helper has already placed the door, so it is fetched from the runner by name. Placing it
    // again would give a second door that is not the one being watched.
    auto* door = dynamic_cast<Door*>(runner->getObsInColArr("copyDoor"));
    auto* plate = place<Plate>("plate");
    // Two taps take the light from state 1 to 3. The light alone does not move the copier to its
    // next step, which waits for the crystal too.
    taps(copier->getLightCover(), 2);
    EXPECT_EQ(copier->getLightState(), 3);
    EXPECT_EQ(copier->getStep(), Copier::Step::LightAndSlot) << "the crystal is not in yet";
    dragFrom(1, centreOf(copier->getCrystal()), centreOf(copier->getSlot()));
    wait(0.15f);
    EXPECT_EQ(copier->getStep(), Copier::Step::Copy);
    EXPECT_TRUE(waitFor([&] { return copier->isLightReady(); }, 1));

    // The pedestal is measured in the space of the copier's parent, so that its x can be set
    // against the heroine's position.
    const float pedestal = positionIn(copier->getLeftPedestal(), copier->getParent()).x;
    // The controls are switched on first, so that finding them off below can only come from the
    // copy having started.
    form->setWinTouchEnabel(true);
    role->setPosition(pedestal + 51, 140);
    plate->CollisionWithRole(COLLISION_TOP);
    EXPECT_TRUE(form->isWinTouchEnabled()) << "51 away starts nothing";
    // She stood 51 to the right before and now stands exactly 50 to the left: the limit holds on
    // both sides and 50 itself still counts.
    role->setPosition(pedestal - 50, 140);
    plate->CollisionWithRole(COLLISION_TOP);
    EXPECT_FALSE(form->isWinTouchEnabled()) << "her controls are off while the copy rises";
    EXPECT_TRUE(waitFor([&] { return form->isWinTouchEnabled(); }, 1)) << "the shadow stands: her controls are back";
    // For three seconds the right pedestal is reported empty. Without the shadow the door would
    // rise to 100 again, as it does when she merely steps off.
    onRightPedestal(copier, false, 3);
    EXPECT_LT(door->getPositionY(), 20) << "the shadow keeps the door going down while she is away";
}

TEST_F(Level10BMechanismsTest, TheHandTurnsOverAndTheCrystalFallsThenIsSetInTheSocketFromWithin50)
{
    struct Drop {
        Vec2 off;
        bool snaps;
    };
    // The limit is taken on each axis by itself: (49, 49) is about 69 away in a straight line and
    // still snaps, while 51 on one axis alone does not. The snapping drop comes last, because the
    // misses leave the crystal where it fell for the next try.
    const Drop drops[] = {{{51, 0}, false}, {{0, -51}, false}, {{49, 49}, true}};
    auto* statue = place<Statue>("statue");
    tap(statue->getHandBox());
    EXPECT_EQ(statue->getHand()->getRotationSkewX(), 180);
    wait(0.6f);
    ASSERT_EQ(statue->getStage(), Statue::Stage::Crystal);
    const Vec2 fell = statue->getCrystal()->getPosition();
    for (const Drop& drop : drops) {
        const Vec2 target = statue->getCrystalTarget() + drop.off;
        const Vec2 from = centreOf(statue->getCrystal());
        // The target lies in the space of the crystal's parent and the finger moves in the world,
        // so only the difference is added to the finger's start. That also keeps the crystal's
        // centre and its position from being mixed up.
        dragFrom(1, from, from + (target - statue->getCrystal()->getPosition()));
        wait(0.15f);
        EXPECT_EQ(statue->isCrystalInset(), drop.snaps) << drop.off.x << "," << drop.off.y;
        if (!drop.snaps) {
            EXPECT_EQ(statue->getCrystal()->getPosition(), fell) << "back where it fell";
        }
    }
    EXPECT_TRUE(statue->getSetCrystal()->isVisible());
}

// The cover is let go at a rotation: within half a degree of 10 it snaps open and shows the light.
TEST_F(Level10BMechanismsTest, TheCoverOpensWhenLetGoWithinHalfADegreeOfTen)
{
    struct Release {
        float rotation;
        bool opens;
    };
    // The first release is 0.6 short of 10 and the second 0.4 short, one on each side of the half
    // degree. Each gets a new statue, since an opened cover would spoil the next try.
    for (const Release release : {Release{9.4f, false}, Release{9.6f, true}}) {
        auto* statue = place<Statue>("statue");
        // The rotation is set directly and the tap has no movement in it, so the judgement at the
        // lift is tested apart from the dragging.
        statue->getCover()->setRotation(release.rotation);
        tap(statue->getCover());
        wait(0.8f);
        EXPECT_EQ(statue->isLightShown(), release.opens) << release.rotation;
        EXPECT_EQ(statue->getCover()->getRotation(), release.opens ? 10 : release.rotation);
        EXPECT_TRUE(statue->isTouchEnabled());
        statue->removeFromParent();
        // The runner keeps its own list beside the node tree, so the list is emptied too before
        // the next statue of the same name is placed.
        runner->getPickArr().clear();
    }
}

TEST_F(Level10BMechanismsTest, OnlyAClockwiseFingerTurnsTheCoverAndNeverPast10)
{
    auto* statue = place<Statue>("statue");
    engine::Node* cover = statue->getCover();
    const float start = cover->getRotation();
    // The cover hangs in a holder node, and the holder's position is the point it turns about.
    // That position belongs to the space of the holder's own parent, hence the two steps up.
    const Vec2 hinge = cover->getParent()->getParent()->convertToWorldSpace(cover->getParent()->getPosition());
    // A finger on the cover, 60 from its hinge along its length, going round the hinge.
    auto around = [&](float fromDegrees, float toDegrees) {
        const int steps = 24;
        for (int step = 0; step <= steps; ++step) {
            const float degrees = fromDegrees + (toDegrees - fromDegrees) * step / steps;
            const float rad = degrees * static_cast<float>(M_PI) / 180;
            // Degrees run clockwise from straight up, as the cover's rotation does: 0 gives (0,
            // 60) and 90 gives (60, 0).
            const Vec2 at = hinge + Vec2{60 * std::sin(rad), 60 * std::cos(rad)};
            if (step == 0)
                press(1, at);
            else
                moveFinger(1, at);
        }
        // The lift is at the point of the last movement, so letting go adds no turn of its own.
        lift(1,
            hinge
                + Vec2{60 * std::sin(toDegrees * static_cast<float>(M_PI) / 180),
                    60 * std::cos(toDegrees * static_cast<float>(M_PI) / 180)});
    };
    // The cover's length lies 90 degrees on from its rotation, so start + 90 puts the finger on
    // it, and going to start + 60 is 30 degrees the wrong way.
    around(start + 90, start + 60);
    EXPECT_EQ(cover->getRotation(), start) << "a counter-clockwise drag leaves it";
    around(start + 90, start + 130);
    EXPECT_NEAR(cover->getRotation(), start + 40, 1);
    // A finger at 150 would stand for a rotation of 60, far beyond the limit, yet the cover stops
    // at 10 and opens there when it is let go.
    around(cover->getRotation() + 90, 150);
    wait(0.8f);
    EXPECT_EQ(cover->getRotation(), 10);
    EXPECT_TRUE(statue->isLightShown());
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(Statue::kRustleSound));
}

TEST_F(Level10BMechanismsTest, WithCrystalAndLightFourTapsTurnTheFogLightAndDissolveTheWall)
{
    auto* fog = place<Fog>("fog");
    auto* statue = place<Statue>("statue");
    tap(statue->getHandBox());
    wait(0.6f);
    // Setting the cover to 10 skips the turning, which has its own test. The tap then lets it go
    // there and so opens it.
    statue->getCover()->setRotation(10);
    tap(statue->getCover());
    wait(0.8f);
    dragFrom(1, centreOf(statue->getCrystal()),
        centreOf(statue->getCrystal()) + (statue->getCrystalTarget() - statue->getCrystal()->getPosition()));
    wait(0.15f);
    // The crystal is in and the cover open, but the stage does not change until the statue's light
    // has arrived, so the taps on the set crystal have to wait for it.
    EXPECT_EQ(statue->getStage(), Statue::Stage::Crystal) << "the statue's light is still on its way";
    ASSERT_TRUE(waitFor([&] { return statue->getStage() == Statue::Stage::FogLight; }, 1));
    // The steps are uneven, 72, 30 and 78 degrees between these four, so each angle is checked by
    // itself and not reckoned from the one before.
    const std::array<float, 4> angles{90, 162, 192, 270};
    for (float angle : angles) {
        tap(statue->getSetCrystal());
        wait(0.15f);
        EXPECT_EQ(statue->getFogLight()->getRotation(), angle);
    }
    EXPECT_FALSE(statue->isTouchEnabled()) << "solved for good";
    // The last tap solves the statue before the wall is gone: the fog still blocks here and stops
    // only when it has dissolved.
    EXPECT_TRUE(fog->getCanCol());
    EXPECT_TRUE(waitFor([&] { return !fog->getCanCol(); }, 1));
}

TEST_F(Level10BMechanismsTest, TheSnakeKillsUntilItHasShrunkAndARevivesArmsItAgain)
{
    PuzzleRole* role = heroine();
    auto* snake = place<Snake>("snake");
    // This stands in for the runner's own check: the shape is tested first, and the hit is passed
    // on only while the snake is armed. The kind of contact is returned either way, so it tells
    // about the shape even when the snake is disarmed.
    auto contact = [&] {
        const ColStruct col = snake->colWithRole(role, role->getNowPos());
        if (col.colType != COLLISION_NONE && snake->getCanCol())
            snake->CollisionWithRole(col.colType);
        return col.colType;
    };
    role->setPosition(1040, 100);
    EXPECT_EQ(contact(), COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 1u);
    EXPECT_FALSE(snake->getCanCol()) << "disarmed until the revive";
    // The hit has disarmed the snake, so one touch cannot kill twice, and this call arms it again.
    snake->onCheckPonit(0);
    EXPECT_TRUE(snake->getCanCol());

    // The bud, the crystal into the reflector and four taps on it.
    tap(snake->getBud());
    wait(0.6f);
    ASSERT_EQ(snake->getStage(), Snake::Stage::Crystal);
    EXPECT_EQ(snake->getSocket(), Vec2(300, 150)) << "the socket seen from the flower, anchor to anchor";
    dragFrom(1, centreOf(snake->getCrystal()),
        centreOf(snake->getCrystal()) + (snake->getSocket() - snake->getCrystal()->getPosition()));
    // The longer wait covers both the snap into the socket and the growing of the beam to its full
    // scale of 1.
    wait(0.7f);
    ASSERT_EQ(snake->getStage(), Snake::Stage::Beam);
    EXPECT_EQ(snake->getBeam()->getScale(), 1);
    taps(snake->getSetCrystal(), 4);
    wait(0.15f);
    EXPECT_EQ(snake->getRotaState(), 5);
    EXPECT_FALSE(snake->isTouchEnabled());
    EXPECT_EQ(contact(), COLLISION_CONTACT) << "deadly while it shrinks";
    // The contact just before has killed and disarmed the snake again, so it needs a second
    // revive, this time in the middle of its shrinking.
    snake->onCheckPonit(0);
    EXPECT_TRUE(waitFor([&] { return snake->isXiaoShe(); }, 2));
    // She has not moved since the first contact. The answer comes from the shape and not from the
    // arming, so it shows that the small snake no longer reaches her.
    EXPECT_EQ(contact(), COLLISION_NONE);
    EXPECT_FALSE(snake->getCrystal()->isVisible()) << "the set crystal does not show again where it fell";
}

TEST_F(Level10BMechanismsTest, TheCrystalSlidesBackUnlessWithin50OfTheSocket)
{
    struct Drop {
        Vec2 off;
        bool snaps;
    };
    // As with the statue, each axis is measured alone: 51 on one axis slides back, while (-49, 49)
    // is set although it is about 69 away in a straight line.
    for (const Drop drop : {Drop{{51, 0}, false}, Drop{{-49, 49}, true}}) {
        auto* snake = place<Snake>("snake");
        tap(snake->getBud());
        wait(0.6f);
        const Vec2 fell = snake->getCrystal()->getPosition();
        const Vec2 from = centreOf(snake->getCrystal());
        dragFrom(1, from, from + (snake->getSocket() + drop.off - fell));
        wait(0.15f);
        EXPECT_EQ(snake->getSetCrystal()->isVisible(), drop.snaps) << drop.off.x;
        EXPECT_EQ(snake->getCrystal()->getPosition(), drop.snaps ? snake->getSocket() : fell) << drop.off.x;
        snake->removeFromParent();
        // The snake stands in the runner's collision list and not only in the node tree, so both
        // are cleared before the second one is placed.
        runner->getColArr().clear();
    }
}

// A second finger while a rune is dragged neither takes the rune nor turns the beam, and the drag ends as
// it began.
TEST_F(Level10BMechanismsTest, ASecondFingerDuringARuneDragIsIgnored)
{
    auto* turtle = place<Turtle>("turtle");
    engine::Node* rune = turtle->getPiece(3);
    const Vec2 from = centreOf(rune);
    const Vec2 slot3 = worldOf(turtle->getSlot(3));
    press(1, from);
    moveAlong(1, from, from + Vec2{30, 30});
    // The second finger tries three things while the first holds the rune: a tap on the crystal, a
    // press on the rune itself, and a lift over the slot before the first finger lets go.
    tapAt(2, centreOf(turtle->getCrystal()));
    press(2, centreOf(turtle->getPiece(3)));
    EXPECT_EQ(turtle->getHeldPiece(), rune);
    moveAlong(1, from + Vec2{30, 30}, slot3);
    lift(2, slot3);
    lift(1, slot3);
    wait(0.15f);
    EXPECT_EQ(turtle->getLightState(), 5) << "the crystal under the second finger did not turn";
    EXPECT_EQ(turtle->slotHolding(3), 3);
    EXPECT_TRUE(rune->getChildByName("LiangImag")->isVisible()) << "rune 3 lies in its right slot";
    EXPECT_EQ(turtle->getHeldPiece(), nullptr);
}

TEST_F(Level10BMechanismsTest, HandedRunesInTheirSlotsAndTheBeamAtItsThirdStateWakeTheTurtle)
{
    auto* turtle = place<Turtle>("turtle");
    EXPECT_FALSE(turtle->getPiece(1)->isVisible());
    const Vec2 hidden = centreOf(turtle->getPiece(1));
    tapAt(1, hidden);
    EXPECT_EQ(turtle->getHeldPiece(), nullptr) << "a rune not yet handed over is not taken";
    // The rune is handed over with a place in the world and its number. The turtle shows it at
    // that place and lets it be dragged from then on.
    turtle->passWoNiuJiGuanCall({300, 200}, 1);
    turtle->passWoNiuJiGuanCall({360, 200}, 2);
    EXPECT_EQ(worldOf(turtle->getPiece(1)), Vec2(300, 200));

    // Rune 1 into slot 1, then rune 2 into slot 1 pushes rune 1 on to the first empty slot, slot 2.
    auto into = [&](int rune, int slot) {
        dragFrom(1, worldOf(turtle->getPiece(rune)), worldOf(turtle->getSlot(slot)));
        wait(0.15f);
    };
    into(1, 1);
    into(2, 1);
    // The newcomer takes the slot and the rune that lay there moves on, so none is lost. This
    // order, 2, 1 and then 3, is also the one that solves the puzzle below.
    EXPECT_EQ(turtle->slotHolding(1), 2);
    EXPECT_EQ(turtle->slotHolding(2), 1);
    // Dropped beside every slot, a rune goes back and keeps its slot.
    dragFrom(1, worldOf(turtle->getPiece(2)), Vec2(100, 600));
    wait(0.15f);
    EXPECT_EQ(turtle->slotHolding(1), 2);
    into(3, 3);
    EXPECT_FALSE(turtle->isSolved()) << "the beam is not right yet";
    taps(turtle->getCrystal(), 1);
    wait(0.15f);
    EXPECT_EQ(turtle->getLightState(), 6);
    // The beam's states run round a ring of six, so these taps lead from 6 over 1 and 2 to 3. Each
    // turn is given time to end before the next tap.
    for (int tap = 0; tap < 3; ++tap) {
        taps(turtle->getCrystal(), 1);
        wait(0.15f);
    }
    EXPECT_EQ(turtle->getLightState(), 3);
    EXPECT_TRUE(turtle->isSolved());
    EXPECT_FALSE(turtle->getCanCol()) << "the shell is not stood on until the turtle has moved";
    EXPECT_TRUE(waitFor([&] { return turtle->getCanCol(); }, 2.5f));
}

// Looks that lack their parts and partners that are not there are logged and leave nothing locked.
TEST_F(Level10BMechanismsTest, AMechanismWithoutItsPartsOrPartnerIsLoggedAndLocksNothing)
{
    play.expectLog("has no node at");
    place<Door>("copyDoor");
    // Each of these has a look without its parts. They must come up with touch off, and then bear
    // a tap and both kinds of contact report without reaching for a part that is not there.
    BaseObsControl* faulty[] = {place<Hollow>("faultyHollow"), place<Copier>("faultyCopier"),
        place<Statue>("faultyStatue"), place<Snake>("faultySnake"), place<Turtle>("faultyTurtle")};
    for (BaseObsControl* obstacle : faulty) {
        EXPECT_FALSE(obstacle->isTouchEnabled()) << obstacle->getName();
        tapAt(1, worldOf(obstacle) + Vec2{0, 100});
        obstacle->notCollisionWithRoleCall(kFrame);
        obstacle->CollisionWithRole(COLLISION_TOP);
    }
    wait(0.2f);

    play.expectLog("birdlessHollow");
    // This hollow has its tiles but no bird to send off, so it must still count as solved when the
    // pass animation is over.
    auto* hollow = place<Hollow>("birdlessHollow");
    const std::array<int, 4> tapsToUpright{3, 2, 1, 3};
    for (int tile = 1; tile <= 4; ++tile)
        taps(hollow->getTile(tile), tapsToUpright[static_cast<size_t>(tile - 1)]);
    wait(0.6f);
    EXPECT_TRUE(hollow->isSolved());
    // The list covers the whole test, the faulty mechanisms included, so a control taken and given
    // back again would fail here too.
    EXPECT_TRUE(runner->controls.empty()) << "nothing took her controls";
}

} // namespace
