// The mechanisms of the first level on a small map of their own: the barrier and its switch, the stone
// tablet, the tree bridge, the swing, the rockfall, the lamp panel with its falling rock, and the windmill.
// The stage is an adventure form whose runner keeps its two lists and writes down what is asked of it.

#include "FingerCircles.h"
#include "MechanismStageSupport.h"

#include "Data/SaveManager.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Puzzle/Obstacles/Chip.h"
#include "GUI/Puzzle/PuzzleObses1/FallRockObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/FengLunObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/LampPanelInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/RunRockInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/ShiBeiObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/StopYunRoadInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/SwingObsInLevel1.h"
#include "GUI/Puzzle/PuzzleObses1/TreeBridgeObsInLevel1.h"
#include "Ui/ImageView.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vec2;

// Each test places a few mechanisms from one small map, drives them with taps, finger moves,
// direct contact calls and stepped time, and reads back the state they show. The fixture's runner
// stands between them: mechanisms ask it for terrain edges, tutorial steps and the check point,
// and the tests inspect what it noted. Order matters at the start, since the tutorial flag is
// saved before a touchable mechanism is placed and a tutorial step is served before the touch that
// should end it. The windmill's line arithmetic needs no stage and is tested on its own.
class RecordingRunner : public obstest::DeathRecordingRunner {
public:
    // Any name other than tabletEdge yields null, so a mechanism that asks for the wrong edge
    // leaves edgeOn untouched.
    engine::Node* getDiXingByName(const std::string& name) override { return name == "tabletEdge" ? edge : nullptr; }
    void setDiXingEffect(engine::Node* node, bool on) override
    {
        if (node == edge)
            edgeOn = on;
    }

    // A terrain edge that belongs to the test's layer.
    engine::Node* edge = nullptr;
    // Holds the last state asked for, not how often it was asked.
    bool edgeOn = false;
};

// The template arguments decide what the tests can read: the runner adds the edge and its state,
// the form adds the list of shakes.
class Level1MechanismsTest : public obstest::MechanismStageTest<RecordingRunner, obstest::ShakeRecordingForm> {
protected:
    // Also passed to object() when a test needs an object's raw values, so both ways of reading
    // refer to the same map.
    static constexpr const char* kMap = "level1mechs";

    Level1MechanismsTest()
        : MechanismStageTest(kMap, kGameLevel)
    { }

    void SetUp() override
    {
        // The base set-up comes first because the runner and the layer are used right after it.
        MechanismStageTest::SetUp();
        runner->edge = engine::Node::create();
        layer->addChild(runner->edge);
    }
    // Call this before place(). A mechanism placed without its flag has touch switched off, which
    // is why several tests place one, remove it, save the flag and place it again.
    static void taught(const char* flag) { SaveManager::instance()->SaveDataBoolForKey(flag, true); }
    // The runner in the middle of a tutorial step, its hint on the stage.
    TouchTiShiControl* serveStep(int step)
    {
        auto* hint = TouchTiShiControl::createInst(TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT);
        layer->addChild(hint);
        // Hint and step are set together because stepEnded() looks at both; a mechanism that
        // clears just one of them has not ended the step.
        runner->touchHint = hint;
        runner->guideStep = step;
        return hint;
    }
    bool stepEnded() const { return runner->guideStep == 0 && !runner->touchHint.get(); }
};

TEST_F(Level1MechanismsTest, TheBarrierLetsHerThroughUntilItsSwitchFiresOnceAndTurnsOnTheParallax)
{
    auto* barrier = place<StopYunRoadObsInLevel1Control>("barrier");
    auto* sw = place<StopYunRoadSwitchObsInLevel1Control>("barrierSwitch");
    // Switched off by hand first, so that the true checked below comes from the switch.
    runner->parallaxOn = false;
    EXPECT_FALSE(barrier->getCanCol());
    sw->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(barrier->getCanCol());
    EXPECT_TRUE(runner->parallaxOn);
    EXPECT_FALSE(sw->getCanCol()) << "spent: the runner stops reporting contact";
    // A revive changes neither.
    barrier->onCheckPonit(1);
    sw->onCheckPonit(1);
    EXPECT_TRUE(barrier->getCanCol());
    EXPECT_FALSE(sw->getCanCol());

    // Expected before the switch is placed, so the message counts whether placing or contact
    // writes it. A switch whose target cannot be found is still spent by its first contact.
    play.expectLog("finds no solid \"nowhere\"");
    auto* lost = place<StopYunRoadSwitchObsInLevel1Control>("lostSwitch");
    lost->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(lost->getCanCol());
}

TEST_F(Level1MechanismsTest, TheTabletWaitsForTheTutorialThenToppleOnceIntoABridge)
{
    auto* untaught = place<ShiBeiObsInLevel1Control>("shibei1");
    EXPECT_FALSE(untaught->isTouchEnabled());
    // Removed before its taught twin of the same name is placed, so the taps below meet a single
    // tablet.
    untaught->removeFromParent();

    taught(ShiBeiObsInLevel1Control::kTutorialFlag);
    auto* tablet = place<ShiBeiObsInLevel1Control>("shibei1");
    ASSERT_TRUE(tablet->isTouchEnabled());
    serveStep(ShiBeiObsInLevel1Control::kTutorialStep);
    // Read before the taps, because toppling moves the node as well as turning it.
    const Vec2 standing = tablet->getPosition();
    tapAt(1, {230, 200});
    // No time passes between the two taps, so this one arrives while the tablet is already on its
    // way down. It must neither restart the fall nor add a second shake.
    tapAt(2, {230, 200});
    EXPECT_TRUE(stepEnded());
    EXPECT_TRUE(tablet->isToppled());
    EXPECT_FALSE(tablet->isTouchEnabled());
    // Toppled is true from the tap on, but lying becomes true when the fall is over, so time has
    // to pass between the two checks.
    wait(1.1f);
    EXPECT_TRUE(tablet->isLying());
    EXPECT_FLOAT_EQ(tablet->getRotation(), 90);
    EXPECT_EQ(tablet->getPosition(), standing + Vec2(30, 0)) << "it lies turned about its lower right corner";
    // The tablet stops being a solid and the terrain edge comes on in its place; one without the
    // other would leave her a gap or a blocked way.
    EXPECT_FALSE(tablet->getCanCol());
    EXPECT_TRUE(runner->edgeOn);
    EXPECT_EQ(form->shakes, std::vector<int>{1}) << "two taps topple it once";
}

TEST_F(Level1MechanismsTest, ATabletBeforeItsCheckPointIgnoresTapsAndCanBeTappedLater)
{
    taught(ShiBeiObsInLevel1Control::kTutorialFlag);
    auto* tablet = place<ShiBeiObsInLevel1Control>("lateTablet");
    tapAt(1, {330, 200});
    EXPECT_FALSE(tablet->isToppled());
    // An ignored tap must not use the tablet up: touch stays on, and the same tap works once the
    // check point is reached.
    EXPECT_TRUE(tablet->isTouchEnabled());
    // Moves the runner on to check point 2, the one change between the ignored tap and the one
    // that topples.
    runner->setSaveNode(2, {300, 100}, 500);
    tapAt(2, {330, 200});
    EXPECT_TRUE(tablet->isToppled());
}

TEST_F(Level1MechanismsTest, TheThirdTapFellsTheTreeWhileTapsDuringATrembleDoNotCount)
{
    taught(TreeBridgeObsInLevel1Control::kTutorialFlag);
    auto* tree = place<TreeBridgeObsInLevel1Control>("verBridgeObs1");
    serveStep(TreeBridgeObsInLevel1Control::kTutorialStep);
    const Vec2 at{420, 250};
    tapAt(1, at);
    tapAt(2, at); // still trembling
    // Of the four taps below and above, the second falls into the tremble of the first and is
    // dropped. The third, after 0.2 seconds, counts as two, and the fourth counts as three and
    // fells the tree.
    EXPECT_EQ(tree->getTapCount(), 1);
    wait(0.2f);
    tapAt(3, at);
    wait(0.2f);
    EXPECT_FALSE(stepEnded()) << "the hint stays until the tap that fells it";
    tapAt(4, at);
    EXPECT_TRUE(stepEnded());
    // Touch goes off with the counted third tap, while the tree still needs time to come down
    // before it has fallen.
    EXPECT_FALSE(tree->isTouchEnabled());
    wait(0.5f);
    ASSERT_TRUE(tree->hasFallen());
    EXPECT_TRUE(tree->getCanCol());
    // Felled to the right from (420, 100): its 300 length lies along x from the pivot, 40 thick.
    EXPECT_EQ(tree->getPosition(), Vec2(440, 120));
    // The position is the middle of the left end: 120 less half the thickness of 40 gives the
    // bottom at 100, and the box runs from 440 to 740.
    EXPECT_EQ(tree->getCollisionRectByPosition(tree->getPosition()), engine::Rect(440, 100, 300, 40));
}

TEST_F(Level1MechanismsTest, TreesOfOtherBridgeTypesFallLeftOrNotAtAll)
{
    taught(TreeBridgeObsInLevel1Control::kTutorialFlag);
    auto* left = place<TreeBridgeObsInLevel1Control>("leftTree");
    auto* stuck = place<TreeBridgeObsInLevel1Control>("stuckTree");
    for (int tap = 0; tap < 3; ++tap) {
        // Both trees are tapped in one round with different finger ids, and the wait lets each
        // tremble end so that the next round counts.
        tapAt(1, {520, 250});
        tapAt(2, {620, 250});
        wait(0.2f);
    }
    wait(0.5f);
    EXPECT_TRUE(left->hasFallen());
    // The same 300 by 40 box, but lying toward smaller x, from 200 to 500.
    EXPECT_EQ(left->getCollisionRectByPosition(left->getPosition()), engine::Rect(200, 100, 300, 40));
    EXPECT_FALSE(stuck->hasFallen());
    EXPECT_FALSE(stuck->isTouchEnabled());
    // A tree that cannot fall still uses up its three taps, and its empty box leaves nothing to
    // collide with.
    EXPECT_EQ(stuck->getCollisionRectByPosition(stuck->getPosition()), engine::Rect());
}

TEST_F(Level1MechanismsTest, TheFelledTreeTakesHerUpFromTheSideButNotFromBelow)
{
    taught(TreeBridgeObsInLevel1Control::kTutorialFlag);
    auto* tree = place<TreeBridgeObsInLevel1Control>("verBridgeObs1");
    PuzzleRole* role = heroine();
    for (int tap = 0; tap < 3; ++tap) {
        tapAt(1, {420, 250});
        wait(0.2f);
    }
    wait(0.5f);
    ASSERT_TRUE(tree->hasFallen());
    // From the left, walking into its side.
    role->setPosition({400, 100});
    ColStruct side = tree->colWithRole(role, {420, 100});
    EXPECT_EQ(side.colType, COLLISION_TOP);
    // The tree's top is at 100 + 40 = 140, and she is set 0.01 above it. Her wanted x is kept, so
    // walking into the side becomes a step up instead of a stop.
    EXPECT_NEAR(side.rolePos.y, 140.01f, 1e-3);
    EXPECT_FLOAT_EQ(side.rolePos.x, 420);
    // From below, jumping up into it.
    role->setPosition({500, 0});
    // With her height of 150 she spans 20 to 170 here and overlaps the tree's 100 to 140. She
    // still passes, because she comes from below.
    ColStruct below = tree->colWithRole(role, {500, 20});
    EXPECT_EQ(below.colType, COLLISION_NONE);
    EXPECT_EQ(below.rolePos, Vec2(500, 20));
}

TEST_F(Level1MechanismsTest, TheSwingIsALandingOnlySeatThatCreaksWhileItMoves)
{
    auto* untaught = place<SwingObsInLevel1Control>("touchMoveObs1");
    EXPECT_FALSE(untaught->isTouchEnabled());
    untaught->removeFromParent();

    taught(SwingObsInLevel1Control::kTutorialFlag);
    auto* swing = place<SwingObsInLevel1Control>("touchMoveObs1");
    ASSERT_TRUE(swing->isTouchEnabled());
    serveStep(SwingObsInLevel1Control::kTutorialStep);
    press(1, {740, 420});
    // The press alone answers the tutorial, before the finger has moved.
    EXPECT_TRUE(stepEnded());
    moveFinger(1, {840, 420});
    play.step(2);
    EXPECT_TRUE(swing->isCreaking());
    EXPECT_GT(swing->getPosition().x, 740);
    lift(1, {840, 420});
    play.step(20);
    EXPECT_FALSE(swing->isCreaking()) << "at rest the creak stops";

    PuzzleRole* role = heroine();
    // She starts at 300 and wants 410, so she is rising. The seat must neither stop her nor change
    // the position she asked for.
    role->setPosition({swing->getPosition().x, 300});
    const Vec2 up{swing->getPosition().x, 410};
    EXPECT_EQ(swing->colWithRole(role, up).colType, COLLISION_NONE);
    EXPECT_EQ(swing->colWithRole(role, up).rolePos, up);
}

TEST_F(Level1MechanismsTest, RocksRollAfterTheirDelaysKillOnceAndComeBackAtTheirCheckPoint)
{
    auto* sw = place<RunRockObsSwitchInLevel1Control>("rockSwitch");
    auto* first = place<RunRockObsInLevel1Control>("rock1");
    auto* second = place<RunRockObsInLevel1Control>("rock2");
    // Kept before the switch fires, since rolling moves the rock and the revive has to bring it
    // back here.
    const Vec2 home = first->getPosition();
    // Contact is reported for three frames in a row, but just while the switch can collide, so a
    // switch that spends itself on the first frame fires once.
    for (int frame = 0; frame < 3; ++frame)
        if (sw->getCanCol())
            sw->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(sw->isRumbling());
    play.step(2);
    // Finished is false while a rock rolls and true both before it starts and after it rests. The
    // spinning flag tells this rock's start apart from the second rock's wait.
    EXPECT_FALSE(first->getHaveMoveFinished());
    EXPECT_TRUE(first->isSpinning());
    EXPECT_TRUE(second->getHaveMoveFinished()) << "the second waits its second";
    // Long enough for the first rock to come to rest and for the second to pass its delay of one
    // second and set off.
    wait(1.05f);
    EXPECT_TRUE(first->getHaveMoveFinished());
    EXPECT_FALSE(second->getHaveMoveFinished());
    EXPECT_TRUE(sw->isRumbling()) << "the rumble lasts until the last rock rests";
    wait(1.1f);
    EXPECT_TRUE(second->getHaveMoveFinished());
    EXPECT_FALSE(sw->isRumbling());

    first->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(first->getCanCol());
    // The single entry shows that one contact is one death; the rock then stops colliding and
    // cannot kill again.
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    // Another check point's revive leaves the trap as it is; its own puts it back, armed.
    first->onCheckPonit(2);
    sw->onCheckPonit(2);
    EXPECT_FALSE(first->getCanCol());
    first->onCheckPonit(1);
    sw->onCheckPonit(1);
    EXPECT_EQ(first->getPosition(), home);
    EXPECT_TRUE(first->getCanCol());
    EXPECT_TRUE(sw->getCanCol());
    EXPECT_FALSE(first->isSpinning());
    // The spin turns the picture inside the rock, so putting the rock back must also set the
    // picture upright.
    EXPECT_FLOAT_EQ(first->getImageNode()->getRotation(), 0);
}

TEST_F(Level1MechanismsTest, ARockfallBeforeItsCheckPointRumblesButStaysArmed)
{
    auto* sw = place<RunRockObsSwitchInLevel1Control>("laterRockSwitch");
    auto* rock = place<RunRockObsInLevel1Control>("rock3");
    sw->CollisionWithRole(COLLISION_CONTACT);
    sw->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(sw->isRumbling());
    // Neither contact spends the switch before its check point, although the rumble has begun.
    // Spending it here would leave the trap dead once she gets there.
    EXPECT_TRUE(sw->getCanCol());
    play.step(2);
    // Finished here means never started: the rock has not left its place.
    EXPECT_TRUE(rock->getHaveMoveFinished());
    // A revive while rocks roll puts them back and stops the rumble.
    runner->setSaveNode(3, {}, 0);
    sw->CollisionWithRole(COLLISION_CONTACT);
    play.step(5);
    EXPECT_FALSE(rock->getHaveMoveFinished());
    // The revive comes in mid-roll, so it has to stop the rock and the rumble as well as arm the
    // switch again.
    sw->onCheckPonit(3);
    EXPECT_TRUE(rock->getHaveMoveFinished());
    EXPECT_FALSE(sw->isRumbling());
    EXPECT_TRUE(sw->getCanCol());
}

// The centre of a lamp of the panel at (800, 500): three rows of three 40 squares, lamp 1 at the top left.
Vec2 lampAt(int lamp)
{
    // Lamps count from 1, so 1 is taken off first. Lamp 3 then gives column 2 of row 0; without
    // that it would wrap to column 0 of the next row.
    const int column = (lamp - 1) % 3;
    const int row = (lamp - 1) / 3;
    // Rows count downward while y grows upward, hence the minus. Lamp 6 is column 2, row 1: x =
    // 800 + 80 + 20 = 900 and y = 500 + 80 - 40 + 20 = 560.
    return {800.f + 40 * column + 20, 500.f + 80 - 40 * row + 20};
}

TEST_F(Level1MechanismsTest, LightingThePatternLocksThePanelAndDropsTheRockThenTheFragment)
{
    auto* untaught = place<ControlFallRockInLevel1ObsControl>("controlLuoShiObs1");
    EXPECT_FALSE(untaught->isTouchEnabled());
    // Empties the runner's list before the untaught panel goes, so that no entry for a removed
    // panel stays behind.
    runner->getPickArr().clear();
    untaught->removeFromParent();

    taught(ControlFallRockInLevel1ObsControl::kTutorialFlag);
    auto* panel = place<ControlFallRockInLevel1ObsControl>("controlLuoShiObs1");
    auto* rock = place<FallRockObsInLevel1Control>("fallRock");
    auto* chip = place<SuiPianObsControl>("chip1");
    const Vec2 chipHome = chip->getPosition();
    for (int lamp = 1; lamp <= 9; ++lamp)
        ASSERT_NE(panel->getLamp(lamp), nullptr) << lamp;

    tapAt(1, lampAt(2));
    tapAt(2, lampAt(2));
    EXPECT_FALSE(panel->isLit(2)) << "a second tap puts a lamp out again";
    EXPECT_TRUE(panel->isTouchEnabled());
    // The order is mixed on purpose of the check: only which lamps burn matters. With lamp 6 added
    // below, the pattern is 1, 3, 4, 6, 7, 8 and 9, with 2 and 5 dark.
    for (int lamp : {9, 1, 7, 3, 4, 8}) {
        tapAt(lamp + 10, lampAt(lamp));
        EXPECT_TRUE(panel->isLit(lamp));
    }
    EXPECT_FALSE(panel->isSolved());
    EXPECT_FALSE(rock->getCanCol()) << "the rock waits untested";
    tapAt(30, lampAt(6));
    EXPECT_TRUE(panel->isSolved());
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getLamp(6)->getPictureName(), ControlFallRockInLevel1ObsControl::kLitPicture);

    // Times count from the solving tap: at 0.15 seconds the rock falls and the fragment has not
    // moved, by 1.15 the fragment has, and by 2.15 the rock is down.
    wait(0.15f);
    EXPECT_TRUE(rock->isFalling());
    EXPECT_TRUE(rock->getCanCol());
    EXPECT_EQ(chip->getPosition(), chipHome);
    wait(1.0f);
    EXPECT_NE(chip->getPosition(), chipHome) << "the fragment follows a second after the rock";
    wait(1.0f);
    EXPECT_FALSE(rock->isFalling());
    // The bounce ends 5 above the last path point.
    EXPECT_NEAR(rock->getPosition().y, 105, 1e-3);
}

TEST_F(Level1MechanismsTest, APressThatSlidesOffItsLampTogglesNothingButAnswersTheHint)
{
    taught(ControlFallRockInLevel1ObsControl::kTutorialFlag);
    auto* panel = place<ControlFallRockInLevel1ObsControl>("controlLuoShiObs1");
    serveStep(ControlFallRockInLevel1ObsControl::kTutorialStep);
    press(1, lampAt(1));
    // A toggle needs press and lift on the same lamp, so neither the lamp pressed nor the one
    // under the lifted finger changes.
    lift(1, lampAt(5));
    EXPECT_FALSE(panel->isLit(1));
    EXPECT_FALSE(panel->isLit(5));
    EXPECT_TRUE(stepEnded());
    // A press beside every lamp is not the panel's.
    tapAt(2, {795, 500});
    // The tap at x 795 was 5 to the left of the panel, whose lamps cover 800 to 920.
    for (int lamp = 1; lamp <= 9; ++lamp)
        EXPECT_FALSE(panel->isLit(lamp));
}

TEST_F(Level1MechanismsTest, TheFallingRockShovesHerAsideAndIsGroundOnceSheIsClear)
{
    auto* rock = place<FallRockObsInLevel1Control>("fallRock");
    PuzzleRole* role = heroine();
    rock->startFallDown();
    wait(0.15f);
    ASSERT_TRUE(rock->isFalling());
    // Standing in its way: shoved left from where she is, however she walks, and never killed.
    const Vec2 rockAt = rock->getPosition();
    role->setPosition({rockAt.x, rockAt.y - 50});
    // She asks for 3 to the right, but the shove is measured from where she stands, so that step
    // is dropped. No collision is reported, as the new position alone moves her.
    ColStruct shoved = rock->colWithRole(role, {rockAt.x + 3, rockAt.y - 50});
    EXPECT_EQ(shoved.colType, COLLISION_NONE);
    EXPECT_FLOAT_EQ(shoved.rolePos.x, rockAt.x - FallRockObsInLevel1Control::kShove);
    // Walking into its left side, she is shoved back from where she stands.
    const float edge = rockAt.x - 50;
    role->setPosition({edge - 40, rockAt.y - 50});
    ColStruct kept = rock->colWithRole(role, {edge - 29, rockAt.y - 50});
    EXPECT_FLOAT_EQ(kept.rolePos.x, edge - 40 - FallRockObsInLevel1Control::kShove);
    EXPECT_TRUE(runner->deaths.empty());

    wait(2);
    ASSERT_FALSE(rock->isFalling());
    role->setPosition({200, 100});
    // One test with her well away from the rock ends the pushing. Until then the landed rock is
    // not yet treated as ordinary ground.
    rock->colWithRole(role, {200, 100});
    EXPECT_FALSE(rock->isPushing());
    // Now the base test: walking into its side stops her.
    rock->recardLastPos(rock->getPosition());
    role->setPosition({950, 100});
    EXPECT_EQ(rock->colWithRole(role, {990, 110}).colType, COLLISION_LEFT);
}

TEST_F(Level1MechanismsTest, ARockWithoutAPathOrSpeedIsLoggedAndStays)
{
    // A copy of the map's values, so replacing the path below does not touch the map's own object.
    engine::ValueMap values = object(kMap, "fallRock");
    values["points"] = engine::Value("{1000,600}|1000");
    play.expectLog("fallRock");
    auto* rock = FallRockObsInLevel1Control::createInst();
    // Done by hand instead of with place(), because the values are altered. The map size is set
    // before the values are read, and the rock joins the layer last.
    rock->setTmxMapSize(mapSize);
    rock->initWithValueArr(values);
    layer->addChild(rock);
    const Vec2 at = rock->getPosition();
    rock->startFallDown();
    wait(1);
    EXPECT_EQ(rock->getPosition(), at);
    // The refused start must not make the rock solid either.
    EXPECT_FALSE(rock->getCanCol());
}

TEST(WindmillLine, AnUprightEdgeGivesNoCrossingAndFarValuesCutWithoutOverflow)
{
    using W = FengLunObsInLevel1Control;
    // Both ends have x = 3, so the slope would divide by zero; the result is empty instead.
    EXPECT_FALSE(W::getPosYByPosXInTwoPosLine(5, {3, 0}, {3, 10}).has_value());
    // At x = 1 the line is at 0.3333, cut to two decimals. For the falling line below, rounding
    // down would give -0.34 instead of -0.33.
    EXPECT_FLOAT_EQ(*W::getPosYByPosXInTwoPosLine(1, {0, 0}, {3, 1}), 0.33f);
    EXPECT_FLOAT_EQ(*W::getPosYByPosXInTwoPosLine(1, {0, 0}, {3, -1}), -0.33f) << "cut toward zero";
    // Cutting to two decimals by way of a factor of 100 would make 3e39, beyond the largest float
    // of about 3.4e38. The value has to come back unchanged.
    const std::optional<float> far = W::getPosYByPosXInTwoPosLine(0, {0, 3e37f}, {1, 3e37f});
    ASSERT_TRUE(far.has_value());
    EXPECT_FLOAT_EQ(*far, 3e37f);
    EXPECT_FALSE(W::getPosYByPosXInTwoPosLine(0, {0, std::numeric_limits<float>::infinity()}, {1, 0}).has_value());
}

TEST_F(Level1MechanismsTest, TheWheelTurnsOutsideItsDeadZoneUpToItsRangeAndTiltsThePlank)
{
    auto* untaught = place<FengLunObsInLevel1Control>("fengLun2");
    EXPECT_FALSE(untaught->isTouchEnabled());
    untaught->removeFromParent();
    // Drops the removed wheel from the runner's list of solids before the real pair is placed.
    runner->getColArr().clear();

    taught(FengLunObsInLevel1Control::kTutorialFlag);
    auto* plank = place<FengLunObsInLevel1Control>("plank");
    auto* wheel = place<FengLunObsInLevel1Control>("fengLun2");
    // The wheel is just a handle to turn; the plank it tilts is the solid.
    EXPECT_FALSE(wheel->getCanCol());
    EXPECT_TRUE(plank->getCanCol());
    serveStep(FengLunObsInLevel1Control::kTutorialStep);
    // The wheel's box and touch square are (1000, 300) to (1200, 500), its centre K at node (100, 100).
    const Vec2 k = wheel->convertToWorldSpace({100, 100});
    press(1, k + Vec2(80, 0));
    EXPECT_TRUE(stepEnded());
    // A quarter turn counter-clockwise lowers the value by about 90.
    moveFinger(1, k + Vec2(0, 80));
    EXPECT_NEAR(wheel->getRotateNum(), -90 * circles::kDialDegreesPerDegree, 0.5f);
    // The plank takes a twentieth of the wheel's value.
    EXPECT_NEAR(plank->getRotation(), wheel->getRotateNum() * 0.05f, 1e-4);
    // The frame that turned it shows the turn and sounds it.
    EXPECT_FLOAT_EQ(wheel->getRotation(), wheel->getRotateNum());
    EXPECT_TRUE(wheel->isTurningSoundOn());
    play.step();
    EXPECT_FALSE(wheel->isTurningSoundOn()) << "the sound stops when the angle rests";

    // A second finger neither turns it nor takes it over.
    const float before = wheel->getRotateNum();
    // The second finger goes down opposite the first and makes a quarter turn of its own, which
    // would show in the value if it were followed.
    press(2, k + Vec2(-80, 0));
    moveFinger(2, k + Vec2(0, -80));
    EXPECT_FLOAT_EQ(wheel->getRotateNum(), before);
    lift(2, k + Vec2(0, -80));

    // Within the dead zone nothing turns; beyond the range it stops at the range.
    const Vec2 near = wheel->convertToWorldSpace({110, 110});
    // The point is 10 off the centre each way, about 14 away, where a tiny move would mean a large
    // change of angle.
    moveFinger(1, near);
    EXPECT_FLOAT_EQ(wheel->getRotateNum(), before);
    // The points run from 90 to 585 degrees in the wheel's own space, which turns along with it.
    // That is far more than the remaining way to the limit, and steps of 45 keep the direction of
    // turning clear.
    for (int step = 0; step < 12; ++step)
        moveFinger(1, wheel->convertToWorldSpace(circles::around({100, 100}, 80, 90 + step * 45)));
    EXPECT_FLOAT_EQ(wheel->getRotateNum(), -200);
    // The limit carries over to the plank: -200 * 0.05 = -10.
    EXPECT_FLOAT_EQ(plank->getRotateNum(), -10);
    lift(1, k);
    EXPECT_FALSE(wheel->isTurningSoundOn());
}

TEST_F(Level1MechanismsTest, SheStandsOnTheTiltedPlankAndRidesItsTilt)
{
    auto* plank = place<FengLunObsInLevel1Control>("plank");
    PuzzleRole* role = heroine();
    // The plank's box is 300 x 20 about its centre (750, 310); tilted by 10 degrees clockwise, its right
    // end is lower.
    plank->setRotation(10);
    // No wheel is placed here, so the shown angle and the stored value are set to match by hand.
    plank->setRotateNum(10);
    const float slope = static_cast<float>(std::tan(circles::radians(10)));
    // Measured straight up, half the thickness is 10 / cos 10°, about 10.15. At 50 right of the
    // centre the plank has dropped 50 * 0.176, about 8.8, so the top there is near 311.3.
    const float topAt800 = 310 + 10 / static_cast<float>(std::cos(circles::radians(10))) - 50 * slope;
    ColStruct landed = plank->colWithRole(role, {800, topAt800 - 3});
    EXPECT_EQ(landed.colType, COLLISION_TOP);
    EXPECT_NEAR(landed.rolePos.y, topAt800 + 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(landed.rolePos.x, 800);
    // Turning it back to level carries her landing point up.
    plank->setRotation(0);
    // Level, the top is at 320, about 8.7 above where she landed, so the carry points up.
    const Vec2 carry = plank->getMoveInDis(role);
    EXPECT_GT(carry.y, 0);
    EXPECT_EQ(plank->getMoveInDis(role), Vec2()) << "the carry is taken once";

    // Her head inside from below puts her under the plank's underside.
    plank->setRotation(0);
    // Her head is 150 above her position, so it is at 305, inside the level plank's 300 to 320.
    // She is put back until it is 0.1 below the underside.
    ColStruct bumped = plank->colWithRole(role, {750, 305 - 150});
    EXPECT_EQ(bumped.colType, COLLISION_BELOW);
    EXPECT_NEAR(bumped.rolePos.y + 150, 300 - 0.1f, 0.02f);
    // Clear of the box, nothing.
    EXPECT_EQ(plank->colWithRole(role, {750, 400}).colType, COLLISION_NONE);
}

} // namespace
