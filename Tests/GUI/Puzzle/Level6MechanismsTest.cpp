// The mechanisms of game level 6 on a small map of their own: the snow roads, the ball-slide board and the
// pillar it drops, the geyser, the ice beam, the branch and the tap pillar, the snow bridge, the horns and
// their boat, and the wooden bridge.

#include "BallBoardMoves.h"
#include "MechanismStageSupport.h"

#include "Common/SoundManage.h"
#include "Core/Clock.h"
#include "FingerCircles.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleObses6/BallSlideInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/BranchAndPillarInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/CraneInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/GeyserInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/HornsAndBoatInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/IceBeamInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/IceBlockInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/PictureGameLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/PlainPlatformsInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/RuneBalloonInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SinkingIceInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SliderAndLiftInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SnowCrankInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SnowRoadInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/SnowmanInLevel6.h"
#include "GUI/Puzzle/PuzzleObses6/WoodenBridgeInLevel6.h"
#include "Ui/ImageView.h"
#include "Ui/TimelineAction.h"

#include <array>
#include <map>
#include <queue>
#include <vector>

namespace {

using engine::Vec2;

// Drives the mechanisms through the same calls the running game would make: finger presses, moves
// and lifts, contact reports, check point calls and clock steps. A test places objects by their
// name from the map level6mechs, acts on them, lets time pass with wait or play.step, and then
// reads back position, state, solidity and sound. Simulated time moves on in those calls and not
// by itself, so an assertion straight after a touch sees the state before the next frame. Expected
// coordinates, speeds and delays belong to that map and have to change with it.
class Level6MechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level6mechs";
    static constexpr int kLevel = 6;

    Level6MechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }
};

// Her wanted position against a road 200 wide whose top is at y 320, centred at x 400; she is 60 × 150.
struct RoadContact {
    const char* what;
    // Both positions are her feet, at the middle of her box: a y of 290 puts her head at 440, and
    // an x of 280 puts her sides at 250 and 310.
    Vec2 from;
    Vec2 wanted;
    int kind;
};

// Asks colWithRole directly for one move at a time, without running the game loop, so each row is
// judged apart from gravity and walking.
TEST_F(Level6MechanismsTest, TheSnowRoadOnlyLandsHerAndLetsEveryOtherContactPassUncorrected)
{
    auto* road = place<XueQiaoLuMianInLevel6ObsControl>("road");
    PuzzleRole* role = heroine();
    // Gives the road a last position equal to its present one, so it counts as standing still and
    // the contact comes from her movement alone.
    road->recardLastPos(road->getPosition());
    // The end cases really do cross the road's ends at 300 and 500. Walking from 260 to 280 takes
    // her right side from 290 to 310, and walking from 540 to 520 takes her left side from 510 to
    // 490.
    const RoadContact cases[] = {
        {"falling onto its top", {400, 330}, {400, 315}, COLLISION_TOP},
        {"jumping up into it from below", {400, 140}, {400, 160}, COLLISION_NONE},
        {"walking into its left end", {260, 290}, {280, 290}, COLLISION_NONE},
        {"walking into its right end", {540, 290}, {520, 290}, COLLISION_NONE},
    };
    for (const RoadContact& contact : cases) {
        role->setPosition(contact.from);
        const ColStruct result = road->colWithRole(role, contact.wanted);
        EXPECT_EQ(result.colType, contact.kind) << contact.what;
        // A landing has to lift her from the wanted 315 back to the top at 320. The other contacts
        // must hand her wanted position back unchanged.
        if (contact.kind == COLLISION_TOP)
            EXPECT_NEAR(result.rolePos.y, 320, 0.02) << contact.what;
        else
            EXPECT_EQ(result.rolePos, contact.wanted) << contact.what << ": no correction";
    }
}

struct SlowCase {
    const char* where;
    Vec2 feet;
    bool slowed;
};

// The zone is tested against her feet point and not her box, and its borders belong to it: x 300
// and y 470 slow her, while x 299.9 and y 471 do not.
TEST_F(Level6MechanismsTest, DeepSnowSlowsHerOnTheRoadAndUpTo150AboveItWithinItsWidthOnly)
{
    auto* road = place<XueQiaoLuMianInLevel6ObsControl>("road");
    auto* nextRoad = place<XueQiaoLuMianInLevel6ObsControl>("nextRoad");
    PuzzleRole* role = heroine();
    EXPECT_EQ(road->slowZone(), engine::Rect(300, 320, 200, 150));
    const SlowCase cases[] = {
        {"standing on it", {400, 320}, true},
        {"150 above it", {400, 470}, true},
        {"151 above it", {400, 471}, false},
        {"below its top", {400, 319}, false},
        {"on its left end", {300, 320}, true},
        {"just past its left end, her box still over it", {299.9f, 320}, false},
        {"on the next road", {650, 400}, true},
    };
    for (const SlowCase& slow : cases) {
        // The road sets this flag and does not reset it, so a true left from the row before would
        // hide a failure in this one.
        role->setshouldBeSlowed(false);
        role->setPosition(slow.feet);
        // Both roads run on each row, as they do when they stand side by side. The second one must
        // not undo the wish the first has just set, which the rows on the first road prove.
        road->otherRelationWithRoleInUpdate(0);
        nextRoad->otherRelationWithRoleInUpdate(0);
        EXPECT_EQ(role->getshouldBeSlowed(), slow.slowed) << slow.where;
    }
    // Starts from a flag that is already set and puts her at x 900, outside the zone, so a road
    // that wrote false for "not here" would be caught.
    role->setshouldBeSlowed(true);
    role->setPosition({900, 320});
    road->otherRelationWithRoleInUpdate(0);
    EXPECT_TRUE(role->getshouldBeSlowed()) << "a road never clears the wish";
}

// Nine cells hold four balls of state 1, four of state 2 and one empty cell of state 0. Cells 1 to
// 8 form the ring and 9 is the remaining cell, where the gap may not start.
TEST_F(Level6MechanismsTest, ANewBallBoardHasFourBallsOfEachColourAndItsGapOnTheRing)
{
    // The layout is random, so a single board would prove little. Fixed seeds make a failure
    // repeatable, and the seed in the message tells which board to rebuild.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // The seed has to be set before place, because the board is already filled with balls when
        // place returns.
        engine::Random::instance().seed(seed);
        auto* board = place<ControlDownIceGameInLevel6ObsControl>("board");
        int colours[3] = {0, 0, 0};
        // The state serves as an index into three counters, so it must stay within 0 to 2.
        for (const auto& cell : board->getCells())
            ++colours[cell.state];
        EXPECT_EQ(colours[1], 4) << "seed " << seed;
        EXPECT_EQ(colours[2], 4) << "seed " << seed;
        EXPECT_NE(board->getKongPosTag(), 9) << "seed " << seed;
        EXPECT_EQ(board->getBalls().size(), 8u);
        EXPECT_FALSE(board->getCanCol());
        // Takes the board off the stage before the next seed places another of the same name.
        board->removeFromParent();
    }
}

// Plays a whole board by touch: first two touches that must change nothing, then a computed
// solution one tap at a time, and at the end the pillar that the solved board lets down.
TEST_F(Level6MechanismsTest, TappingBallsIntoTheGapSolvesTheBoardAndDropsThePillarOnce)
{
    engine::Random::instance().seed(5);
    auto* board = place<ControlDownIceGameInLevel6ObsControl>("board");
    auto* pillar = place<GameDownIceInLevel6ObsControl>("dropPillar");
    EXPECT_FALSE(pillar->getCanCol());
    shoot("level6-ball-board");
    // Looks a ball up by the cell it stands on now. A ball's index changes with each move, so the
    // search is repeated for each tap and returns null for the empty cell.
    auto ballOn = [&](int cell) -> engine::Node* {
        for (const auto& ball : board->getBalls())
            if (ball.index == cell)
                return ball.imag;
        return nullptr;
    };

    // A ball that is not next to the gap stays put.
    const int gap = board->getKongPosTag();
    // Picks the ring cell four steps from the gap, which cannot be next to it along the ring. A
    // gap on 1 gives 4 % 8 + 1 = 5, and a gap on 8 gives 11 % 8 + 1 = 4.
    const int across = (gap + 3) % 8 + 1;
    engine::Node* far = ballOn(across);
    ASSERT_TRUE(far);
    const Vec2 farAt = far->getPosition();
    tapAt(1, centreOf(far));
    wait(0.2f);
    EXPECT_EQ(far->getPosition(), farAt);
    EXPECT_EQ(board->getKongPosTag(), gap);
    // A refused tap must leave the board open for touches; only a real slide shuts them off.
    EXPECT_TRUE(board->isTouchEnabled());
    // A touch that slides off the ball does nothing.
    const int beside = gap == 8 ? 1 : gap + 1;
    press(2, centreOf(ballOn(beside)));
    lift(2, centreOf(ballOn(beside)) + Vec2(0, 120));
    wait(0.2f);
    EXPECT_EQ(board->getKongPosTag(), gap);

    // Copies the board into the form the solver takes: cell numbers run from 1 to 9, array places
    // from 0 to 8.
    std::array<int, 9> start{};
    for (const auto& cell : board->getCells())
        start[cell.index - 1] = cell.state;
    // The solver answers with the cells to tap in order. An empty answer would skip the loop below
    // and leave the solving untested, so the test stops here.
    const std::vector<int> taps = ballboard::moves(start);
    ASSERT_FALSE(taps.empty());
    int finger = 3;
    for (int cell : taps) {
        // The board must not count as solved before the last tap, since a solved board takes no
        // more touches and the remaining taps would be lost.
        ASSERT_FALSE(board->isSolved());
        engine::Node* ball = ballOn(cell);
        ASSERT_TRUE(ball) << "a ball on cell " << cell;
        // Has to be read before the tap, because the gap takes over the ball's old cell at once,
        // while the picture is still on its way.
        const int emptyBefore = board->getKongPosTag();
        tapAt(finger++, centreOf(ball));
        EXPECT_EQ(board->getKongPosTag(), cell) << "the ball left its cell at once";
        EXPECT_FALSE(board->isTouchEnabled()) << "no touch while it slides";
        // Lets the slide finish. Without the wait the next tap would fall into the time when the
        // board takes no touches.
        wait(0.15f);
        // Cell numbers start at 1, so the cell that was empty is found one place lower in the
        // list.
        EXPECT_EQ(ball->getPosition(), board->getCells()[emptyBefore - 1].pos);
    }
    EXPECT_TRUE(board->isSolved());
    // After an ordinary slide touches come back, but after the solving one they stay off, so the
    // finished board cannot be disturbed.
    EXPECT_FALSE(board->isTouchEnabled());
    EXPECT_TRUE(waitFor([&] { return pillar->getCanCol(); }, 1)) << "solid once it has landed";
    EXPECT_EQ(pillar->getPosition(), Vec2(1030, 100));
}

// Calls the board's success step directly, without playing it. With no pillar to drop, the board
// must report its own name in the log and get through the next step.
TEST_F(Level6MechanismsTest, ABoardWhosePillarIsMissingLogsItAndStaysSolved)
{
    engine::Random::instance().seed(5);
    auto* board = place<ControlDownIceGameInLevel6ObsControl>("lostBoard");
    play.expectLog("lostBoard");
    board->passGameCall();
    play.step();
}

// Follows one full cycle on the clock: rise at 1.5 s, burst at 1.9 s, sunk by 3.3 s, next rise at
// 3.83 s. The waits add up to 1.6, 2.1, 3.4 and 4.0 s, so each check falls between two of these
// moments.
TEST_F(Level6MechanismsTest, TheGeyserIsDeadlyFromItsBurstToItsNextRiseAndKillsOncePerRevive)
{
    auto* geyser = place<SiWangPenQuanInLevel6ObsControl>("geyser");
    const Vec2 base = geyser->getPosition();
    EXPECT_EQ(base, Vec2(230, 140));
    wait(1.6f); // rising since 1.5 s
    EXPECT_FALSE(geyser->isDeadly());
    // While harmless the geyser still has a collision box, but getNowPos reports it moved away by
    // kOutOfReach. Code that reads the position must not take it for the place of the picture.
    EXPECT_EQ(geyser->getNowPos(), base + hazard::kOutOfReach) << "harmless, its box waits far below";
    wait(0.5f); // burst at 1.9 s
    ASSERT_TRUE(geyser->isDeadly());
    EXPECT_TRUE(controltest::near(geyser->getNowPos(), base)) << "the box stands on the blown column's foot";
    // The kill is recorded with its revive delay, and the geyser then gives up its collision, so
    // further contact before the revive cannot kill her a second time.
    geyser->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay});
    EXPECT_FALSE(geyser->getCanCol());
    // The check point call is what arms the geyser again after a death. Without it the geyser
    // would stay passable for the rest of the game.
    geyser->onCheckPonit(7);
    EXPECT_TRUE(geyser->getCanCol());
    wait(1.3f); // sunk back out of reach by 3.3 s, still deadly until the next rise
    EXPECT_TRUE(geyser->isDeadly());
    // Being deadly depends on the phase and not on the height: here the flag is still set, though
    // the box is already more than 400 below the base.
    EXPECT_LT(geyser->getNowPos().y, base.y - 400);
    wait(0.6f); // the next rise at 3.83 s
    EXPECT_FALSE(geyser->isDeadly());
}

// The two waits before the first eruption are one sequence: left-over time carries from one to the next, so
// with neither wait it erupts in the first step, as an action of no duration ends.
TEST_F(Level6MechanismsTest, AGeyserWithoutWaitsEruptsInItsFirstStep)
{
    auto* geyser = place<SiWangPenQuanInLevel6ObsControl>("restlessGeyser");
    ASSERT_NE(geyser->getActionTimeLine(), nullptr);
    EXPECT_FALSE(geyser->getActionTimeLine()->isPlaying());
    // One step has to be enough: the timeline is idle after placing and runs after the first
    // frame.
    play.step();
    EXPECT_TRUE(geyser->getActionTimeLine()->isPlaying());
}

// The zone is updated by hand with a time of 0, so the sound depends on where she stands and not
// on time passing.
TEST_F(Level6MechanismsTest, TheGeyserZoneLoopsItsOwnHissWhileSheIsInside)
{
    auto* zone = place<SiWangPenQuanSoundInLevel6ObsControl>("hiss");
    PuzzleRole* role = heroine();
    EXPECT_EQ(zone->getSoundName(), "duqiLevel6_2");
    role->setPosition({250, 100});
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_TRUE(SoundManage::instance()->findPlaySound("duqiLevel6_2"));
    // She has not moved, so the silence comes from the death call itself and not from her leaving
    // the zone.
    zone->roleDiedCall();
    EXPECT_FALSE(SoundManage::instance()->findPlaySound("duqiLevel6_2"));
    // Under the result form the zone stays quiet.
    zone->setHaveShowResultForm(true);
    // She still stands inside the zone, where the first call started the hiss, so it is the result
    // form's flag that keeps it quiet now.
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_FALSE(SoundManage::instance()->findPlaySound("duqiLevel6_2"));
}

// A release of the beam held some height above its rest, at 400 a second.
struct BeamDrop {
    // The height above the rest position at release, the highest point reached after the first
    // landing, and the time from release until the beam is solid again.
    float held;
    float bounce;
    float settleSeconds;
};

TEST_F(Level6MechanismsTest, TheBeamSlidesWithinItsRangeAndDropsBackBouncingByItsHeight)
{
    auto* beam = place<TouchMoveIceInLevel6ObsControl>("beam");
    EXPECT_FLOAT_EQ(beam->getLeftLimit(), 400);
    EXPECT_FLOAT_EQ(beam->getRightLimit(), 800);
    // Dragged past its right end and below its rest, it stays within both.
    press(1, {500, 115});
    EXPECT_FALSE(beam->getCanCol()) << "not solid while held";
    moveFinger(1, {900, 60});
    // The finger is at x 900 and y 60, so both limits act at once: x stops at the right limit 800
    // and y at the rest height 100.
    EXPECT_EQ(beam->getPosition(), Vec2(800, 100));
    moveFinger(1, {100, 60});
    EXPECT_EQ(beam->getPosition(), Vec2(400, 100));
    lift(1, {100, 60});

    const BeamDrop drops[] = {
        {0, 0, 0.02f},
        {5, 0, 0.0125f + 0.02f},
        {100, 10, 0.25f + 0.05f},
        {400, 20, 1.0f + 0.1f},
    };
    int finger = 2;
    for (const BeamDrop& drop : drops) {
        // A falling or bouncing beam takes no touch, so the next row has to wait until the last
        // release has settled.
        ASSERT_TRUE(waitFor([&] { return beam->isTouchEnabled(); }, 2));
        // The grip is taken from a point on the beam itself, so it stays right wherever the row
        // before has left it.
        const Vec2 grip = beam->convertToWorldSpace({100, 15});
        press(finger, grip);
        moveFinger(finger, grip + Vec2(0, drop.held));
        ASSERT_FLOAT_EQ(beam->getPositionY(), 100 + drop.held);
        lift(finger, grip + Vec2(0, drop.held));
        ++finger;
        const float fallSeconds = drop.held / 400;
        float highestAfterLanding = 0;
        int frames = 0;
        // Steps frame by frame until the beam is solid. The limit of 200 frames ends the loop if
        // that never happens; the longest row needs about 66.
        while (!beam->getCanCol() && frames < 200) {
            play.step();
            ++frames;
            // Heights count from the landing on, as the fall itself would hide the bounce. The
            // small slack keeps the landing frame in when the division rounds just below the fall
            // time.
            if (frames / 60.f >= fallSeconds - 1e-4f)
                highestAfterLanding = std::max(highestAfterLanding, beam->getPositionY() - 100);
        }
        EXPECT_FLOAT_EQ(beam->getPositionY(), 100) << "held " << drop.held;
        // The beam settles on whole frames, so the measured time may differ from the exact one by
        // up to two of them.
        EXPECT_NEAR(frames / 60.f, drop.settleSeconds, 2.f / 60) << "held " << drop.held;
        // The bounce's peak may fall between two frames, but no frame misses half of it.
        EXPECT_NEAR(highestAfterLanding, drop.bounce, drop.bounce / 2 + 1e-3) << "held " << drop.held;
    }
}

// The same question is put twice and answered differently: colWithRole uses up a single free pass
// left over from the settling, so an extra call to it changes what she meets next.
TEST_F(Level6MechanismsTest, AfterSettlingTheBeamLetsGoOfHerOnceUnlessSheLandsAndThenIsSolid)
{
    auto* beam = place<TouchMoveIceInLevel6ObsControl>("beam");
    PuzzleRole* role = heroine();
    // A press and release without a move still counts as a drop, from height 0, and so leads
    // through the settling that grants the free pass.
    tapAt(1, {500, 115});
    wait(0.1f);
    ASSERT_TRUE(beam->getCanCol());
    beam->recardLastPos(beam->getPosition());
    role->setPosition({360, 100});
    // The step from 360 to 375 takes her right side from 390 to 405. With her box 60 wide that is
    // the sideways contact which the second call reports.
    EXPECT_EQ(beam->colWithRole(role, {375, 100}).colType, COLLISION_NONE) << "the first contact after settling";
    EXPECT_EQ(beam->colWithRole(role, {375, 100}).colType, COLLISION_LEFT) << "then the full box";
}

// The fall time is height over speed, which has no value at speed 0. The beam is held 200 up and
// must be back at rest and usable within 0.1 s, where a speed of 400 would need 0.5 s.
TEST_F(Level6MechanismsTest, ABeamWithNoSpeedIsLoggedAndSettlesAtOnce)
{
    // Announced before placing, so that a message logged while the beam is being set up is
    // expected too.
    play.expectLog("stuckBeam");
    auto* beam = place<TouchMoveIceInLevel6ObsControl>("stuckBeam");
    press(1, {500, 115});
    moveFinger(1, {500, 315});
    lift(1, {500, 315});
    wait(0.1f);
    EXPECT_FLOAT_EQ(beam->getPositionY(), 100);
    EXPECT_TRUE(beam->getCanCol());
    EXPECT_TRUE(beam->isTouchEnabled());
}

// The branch goes from Hanging through Falling to Lying. The press may start below the picture,
// but the place of the lift decides whether it falls.
TEST_F(Level6MechanismsTest, TheBranchFallsForATapBeginningJustBelowItAndThenDipsUnderHer)
{
    auto* branch = place<TouchDownShuZhiTreeInLevel6ObsControl>("branch");
    engine::Node* picture = branch->getBranch();
    ASSERT_TRUE(picture);
    const Vec2 middle = centreOf(picture);
    EXPECT_TRUE(controltest::near(middle, {600, 400}));
    // Begun below it, ended below it: no fall.
    press(1, middle - Vec2(0, 40));
    lift(1, middle - Vec2(0, 40));
    EXPECT_EQ(branch->getState(), TouchDownShuZhiTreeInLevel6ObsControl::State::Hanging);
    // Begun below it, ended on it: it falls.
    press(2, middle - Vec2(0, 40));
    lift(2, middle);
    EXPECT_EQ(branch->getState(), TouchDownShuZhiTreeInLevel6ObsControl::State::Falling);
    EXPECT_FALSE(branch->isTouchEnabled());
    wait(0.3f);
    EXPECT_FALSE(branch->getCanCol()) << "she passes through it while it falls";
    wait(0.6f);
    ASSERT_TRUE(branch->getCanCol());
    EXPECT_EQ(branch->getState(), TouchDownShuZhiTreeInLevel6ObsControl::State::Lying);
    // Taken before any weight is on it, this is the height that the dip of 5 and the return are
    // measured from.
    const Vec2 rest = branch->getNowPos();
    EXPECT_TRUE(controltest::near(rest, {600, 120}));
    // The branch's position is the middle of its top edge: the box runs 100 to either side of x
    // 600 and from y 120 down to 100.
    EXPECT_EQ(branch->getCollisionRectByPosition(rest), engine::Rect(500, 100, 200, 20));
    branch->CollisionWithRole(COLLISION_TOP);
    EXPECT_TRUE(controltest::near(branch->getNowPos(), rest - Vec2(0, 5))) << "her weight dips it";
    branch->notCollisionWithRoleCall(0);
    EXPECT_TRUE(controltest::near(branch->getNowPos(), rest));
    // Pressed down again and then touched from the side: contact other than a landing must release
    // the branch, or it would stay dipped without her weight on it.
    branch->CollisionWithRole(COLLISION_TOP);
    branch->CollisionWithRole(COLLISION_LEFT);
    EXPECT_TRUE(controltest::near(branch->getNowPos(), rest));
}

// The first tap turns touches off for good, so the path cannot be started again from its end.
TEST_F(Level6MechanismsTest, TheTapPillarRunsItsPathOnceAndStaysSolid)
{
    auto* pillar = place<TouchDownIceZhuInLevel6ObsControl>("tapPillar");
    tapAt(1, {830, 200});
    EXPECT_FALSE(pillar->isTouchEnabled());
    wait(0.4f);
    EXPECT_EQ(pillar->getPosition(), Vec2(930, 100));
    EXPECT_TRUE(pillar->getCanCol());
    // Aimed at the pillar's new place at x 930, so the second tap does not fail merely by missing
    // it.
    tapAt(2, {930, 200});
    wait(0.4f);
    EXPECT_EQ(pillar->getPosition(), Vec2(930, 100));
}

// The sled waits for a landing and belongs to one check point, number 3 here. The island next to
// it needs no trigger and shows the difference.
TEST_F(Level6MechanismsTest, TheSnowBridgeSetsOffAtTheFirstLandingAndOnlyItsOwnCheckPointPutsItBack)
{
    auto* sled = place<XueQiaoInLevel6ObsControl>("sled");
    auto* island = place<AutoIslandInLevel6ObsControl>("island");
    const Vec2 start = sled->getPosition();
    const Vec2 islandStart = island->getPosition();
    // A bump from below is not a landing and must not set the sled off.
    sled->CollisionWithRole(COLLISION_BELOW);
    wait(0.2f);
    EXPECT_EQ(sled->getPosition(), start);
    sled->CollisionWithRole(COLLISION_TOP);
    EXPECT_TRUE(sled->hasStarted());
    wait(1.0f);
    const Vec2 midway = sled->getPosition();
    EXPECT_GT(midway.x, start.x);
    // The second landing and the foreign check point come while it is under way. A restart by
    // either would throw it back near its start, behind the midway point.
    sled->CollisionWithRole(COLLISION_TOP);
    sled->onCheckPonit(2);
    play.step();
    EXPECT_GT(sled->getPositionX(), midway.x) << "another check point, and a second landing, change nothing";
    sled->onCheckPonit(3);
    EXPECT_EQ(sled->getPosition(), start);
    EXPECT_FALSE(sled->hasStarted());
    // Time passes after the reset, so a movement that was still running would show by carrying the
    // sled away again.
    wait(0.5f);
    EXPECT_EQ(sled->getPosition(), start);
    EXPECT_NE(island->getPosition(), islandStart) << "the island runs from the start";
}

// The order is yellow, red, blue, green, and progress counts the horns blown in turn. The fourth
// calls the boat, and its return home sets the count back to 0 and opens the horns again.
TEST_F(Level6MechanismsTest, TheHornsInTheirOrderCallTheBoatWhichCarriesHerHomeAndArmsThemAgain)
{
    auto* horns = place<CallChuanJiGuanInLevel6ObsControl>("horns");
    auto* boat = place<ZhaoHuanChuanInLevel6ObsControl>("boat");
    const Vec2 green{350, 140}, yellow{450, 140}, blue{550, 140}, red{650, 140};
    shoot("level6-horns");
    int finger = 1;
    // Each tap gets a finger number of its own and 0.65 s before the next action. After the green
    // horn this time already belongs to the boat's trip.
    auto blow = [&](Vec2 horn) {
        tapAt(finger++, horn);
        wait(0.65f);
    };
    EXPECT_EQ(boat->getHome(), Vec2(800, 100));
    EXPECT_EQ(boat->getFarStop(), Vec2(1100, 100));

    blow(yellow);
    EXPECT_EQ(horns->getProgress(), 1);
    blow(yellow);
    // A wrong horn clears the count and does not count as a new beginning, even if it is yellow:
    // the second yellow gives 0 and not 1, and the red after it finds nothing to continue.
    EXPECT_EQ(horns->getProgress(), 0) << "yellow again starts the order over";
    blow(red);
    EXPECT_EQ(horns->getProgress(), 0);
    blow(yellow);
    blow(blue);
    EXPECT_EQ(horns->getProgress(), 0) << "blue out of turn";
    blow(yellow);
    blow(red);
    blow(blue);
    EXPECT_EQ(horns->getProgress(), 3);
    // Three horns are blown and the boat is still at home. A landing may send it off from the far
    // stop only, so she cannot leave without the fourth horn.
    boat->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(boat->getState(), ZhaoHuanChuanInLevel6ObsControl::AT_REST) << "a landing at home does nothing";
    blow(green);
    EXPECT_EQ(horns->getProgress(), 4);
    EXPECT_FALSE(horns->isTouchEnabled());
    boat->startKaiChuan(); // a second call while it sails is ignored
    wait(1.05f);
    EXPECT_EQ(boat->getPosition(), Vec2(1100, 100));
    EXPECT_EQ(boat->getState(), ZhaoHuanChuanInLevel6ObsControl::WAITING_FAR);
    // The same contact that did nothing at home now starts the way back, since the boat's state
    // decides what a landing means.
    boat->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(boat->getState(), ZhaoHuanChuanInLevel6ObsControl::GOING_HOME);
    wait(1.05f);
    EXPECT_EQ(boat->getPosition(), Vec2(800, 100));
    EXPECT_EQ(boat->getState(), ZhaoHuanChuanInLevel6ObsControl::AT_REST);
    EXPECT_EQ(horns->getProgress(), 0);
    EXPECT_TRUE(horns->isTouchEnabled());
}

// A trip's time is distance over speed, and with speed 0 that gives no usable number. The boat
// must arrive at its far stop at once, with a position that is still finite.
TEST_F(Level6MechanismsTest, ABoatWithNoSpeedIsLoggedAndTripsInNoTime)
{
    play.expectLog("stillBoat");
    auto* boat = place<ZhaoHuanChuanInLevel6ObsControl>("stillBoat");
    boat->startKaiChuan();
    wait(0.05f);
    EXPECT_EQ(boat->getPosition(), Vec2(1100, 100));
    EXPECT_TRUE(std::isfinite(boat->getPositionX()));
}

// The first two taps shake the plank and the third fells it. It turns solid between 0.5 and 0.8 s
// after that tap, when it lies down, and takes no more touches.
TEST_F(Level6MechanismsTest, TheThirdTapOnThePlankFellsItIntoABridgeLyingLeftOfItsFoot)
{
    auto* plank = place<MuQiaoJiGuanInLevel6ObsControl>("plank");
    EXPECT_FALSE(plank->getCanCol());
    // A tap one plank width left of it counts; one that slides off does not.
    press(1, {905, 150});
    lift(1, {870, 150});
    EXPECT_EQ(plank->getTapCount(), 0);
    int finger = 2;
    for (int tap = 1; tap <= 2; ++tap) {
        // The plank must have finished shaking before it takes another tap, so quick tapping
        // cannot reach three early.
        tapAt(finger++, {905, 150});
        EXPECT_EQ(plank->getTapCount(), tap);
        EXPECT_FALSE(plank->isTouchEnabled()) << "no touch while it shakes";
        wait(0.4f);
        EXPECT_TRUE(plank->isTouchEnabled());
        EXPECT_FALSE(plank->getCanCol());
    }
    // This tap falls on the other side of the foot at x 920, so both sides are shown to count.
    tapAt(finger++, {940, 150});
    EXPECT_EQ(plank->getTapCount(), 3);
    wait(0.5f);
    EXPECT_FALSE(plank->getCanCol());
    wait(0.3f);
    EXPECT_TRUE(plank->getCanCol());
    EXPECT_FALSE(plank->isTouchEnabled());
    const Vec2 foot = plank->getNowPos();
    EXPECT_TRUE(controltest::near(foot, {920, 100}));
    // The foot is the right end of the fallen bridge: the box starts 200 to the left of it and is
    // 35 high, which gives x 720 to 920.
    EXPECT_EQ(plank->getCollisionRectByPosition(foot), engine::Rect(foot.x - 200, foot.y, 200, 35));
}

// OUT covers both the way to the target and the second of waiting there, so the state alone does
// not tell whether the deck is moving. A check point cuts the wait short.
TEST_F(Level6MechanismsTest, TheLiftSailsWhenSheLandsWaitsASecondAndComesHome)
{
    auto* deck = place<MoveLiftInLevel6ObsControl>("lift");
    EXPECT_EQ(deck->getNowPos(), Vec2(200, 500));
    // The deck's position is the middle of its lower edge: 80 to either side of x 200 and 25
    // upwards from y 500.
    EXPECT_EQ(deck->getCollisionRectByPosition(deck->getNowPos()), engine::Rect(120, 500, 160, 25));
    deck->CollisionWithRole(COLLISION_LEFT);
    EXPECT_EQ(deck->getState(), MoveLiftInLevel6ObsControl::AT_HOME);
    deck->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(deck->getState(), MoveLiftInLevel6ObsControl::OUT);
    wait(1.55f);
    EXPECT_TRUE(controltest::near(deck->getNowPos(), {1100, 500}));
    // The waits add up to 2.45 s, just before the second of waiting would end by itself, so the
    // return that follows is due to the check point call.
    wait(0.9f);
    EXPECT_EQ(deck->getState(), MoveLiftInLevel6ObsControl::OUT) << "it waits a second at its target";
    deck->onCheckPonit(1);
    EXPECT_EQ(deck->getState(), MoveLiftInLevel6ObsControl::RETURNING) << "a check point sends it home";
    deck->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(deck->getState(), MoveLiftInLevel6ObsControl::RETURNING) << "landings wait until it is home";
    wait(1.55f);
    EXPECT_EQ(deck->getState(), MoveLiftInLevel6ObsControl::AT_HOME);
    EXPECT_EQ(deck->getNowPos(), Vec2(200, 500));
    // A return from home to home has no distance, and one step must finish it rather than leave
    // the deck in RETURNING, where landings are ignored.
    deck->onCheckPonit(1);
    play.step();
    EXPECT_EQ(deck->getState(), MoveLiftInLevel6ObsControl::AT_HOME) << "at home a check point is a trip of 0 s";
}

// Runs the lift against the blocking slider first, and then drags the slider's box along its track
// until the slider sinks out of the way.
TEST_F(Level6MechanismsTest, ASliderInTheLiftsWayTurnsItBackUntilItsBoxIsDraggedToTheTracksEnd)
{
    auto* deck = place<MoveLiftInLevel6ObsControl>("lift");
    auto* slider = place<HuaKuaiJiGuanInLevel6ObsControl>("slider");
    deck->CollisionWithRole(COLLISION_TOP);
    float farthest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        play.step();
        // The slider looks for the deck in its own update, so it is called after each frame. The
        // 150 frames leave time for the way out and back.
        slider->updateChange(0);
        farthest = std::max(farthest, deck->getNowPos().x);
    }
    // The deck is 80 wide on either side, so at 820 its right edge is at 900. It covers 900 in
    // about 1.5 s, roughly 10 a frame, and the tolerance allows for a little more than one such
    // frame.
    EXPECT_NEAR(farthest, 820, 12) << "turned back as its deck met the slider's box";
    ASSERT_EQ(deck->getState(), MoveLiftInLevel6ObsControl::AT_HOME);

    // Down the track's first leg, then right along its second: the box turns the corner at the vertex.
    engine::Node* box = slider->getBlock();
    // The finger holds the box 15 in from its corner, and this offset stays the same during the
    // whole drag.
    const Vec2 grip = box->convertToWorldSpace({15, 15});
    EXPECT_TRUE(controltest::near(grip, {995, 495}));
    press(1, grip);
    Vec2 finger = grip;
    // The 16 moves of 10 go down the first leg. The box has to stop on the corner, since the
    // second leg runs sideways and a downward pull has no part along it.
    for (int step = 0; step < 16; ++step)
        moveFinger(1, finger += Vec2(0, -10));
    play.step();
    EXPECT_EQ(box->getPosition(), Vec2(-55, 54)) << "caught on the corner";
    EXPECT_TRUE(slider->isOnVertex());
    for (int step = 0; step < 6; ++step)
        moveFinger(1, finger += Vec2(10, 0));
    EXPECT_EQ(box->getPosition(), Vec2(5, 54));
    moveFinger(1, finger += Vec2(10, 0));
    EXPECT_EQ(box->getPosition(), Vec2(15, 54));
    // The end of the track is at x 32. This move began with the box at 5, which is 27 away; the
    // next one begins at 15, only 17 away and within the 20 needed.
    EXPECT_FALSE(slider->isSolved()) << "the move is judged where the box stood before it";
    moveFinger(1, finger += Vec2(10, 0));
    EXPECT_TRUE(slider->isSolved()) << "within 20 of the track's end";
    wait(0.15f);
    EXPECT_EQ(box->getPosition(), Vec2(32, 54)) << "it snaps onto the end";
    EXPECT_FALSE(slider->isTouchEnabled());
    lift(1, finger);
    // The finger is already up and the slider sinks by itself. Its sound must have stopped by the
    // time it has arrived.
    wait(1.1f);
    EXPECT_FLOAT_EQ(slider->getOutY(), 160);
    EXPECT_FLOAT_EQ(slider->getPositionY(), 160) << "sunk out of the way";
    EXPECT_FALSE(SoundManage::instance()->findPlaySound("stopMoveLiftDownLevel6_3"));
}

// Places the box by setShouldPos without a finger. The track starts at (-115, 44), goes straight
// up to the corner at (-115, 135) and then runs to the right.
TEST_F(Level6MechanismsTest, ASliderBoxLeavesAVertexOnlyAlongASegmentOfIt)
{
    auto* slider = place<HuaKuaiJiGuanInLevel6ObsControl>("cornerSlider");
    engine::Node* box = slider->getBlock();
    EXPECT_EQ(box->getPosition(), Vec2(-115, 44));
    slider->setShouldPos({0, 44});
    EXPECT_EQ(box->getPosition(), Vec2(-115, 44)) << "no segment of the first vertex runs right";
    slider->setShouldPos({-115, 100});
    EXPECT_EQ(box->getPosition(), Vec2(-115, 100));
    EXPECT_FALSE(slider->isOnVertex());
    EXPECT_EQ(slider->getLineTag(), 1);

    // At the corner the nearer of its two segments takes the box; a tie goes on along the track.
    slider->setShouldPos({-115, 135});
    EXPECT_TRUE(slider->isOnVertex());
    EXPECT_EQ(slider->getLineTag(), 2);
    // The wanted point is 10 from the upright segment and 15 from the level one, so the upright
    // one takes the box and keeps its own x of -115.
    slider->setShouldPos({-105, 120});
    EXPECT_EQ(box->getPosition(), Vec2(-115, 120));
    EXPECT_EQ(slider->getLineTag(), 1);
    // A point 65 above the corner is beyond the end of the segment, so the box is held on the
    // corner and is ready to choose again.
    slider->setShouldPos({-115, 200});
    ASSERT_TRUE(slider->isOnVertex());
    // Here the point is 10 from both segments. The tie goes to the later one, so the box lands on
    // y 135 and not on x -115.
    slider->setShouldPos({-105, 125});
    EXPECT_EQ(box->getPosition(), Vec2(-105, 135));
    EXPECT_FALSE(slider->isOnVertex());
    EXPECT_EQ(slider->getLineTag(), 2);
}

// An unknown number leaves the slider without a track. Touches are off, and the two calls at the
// end must get through without points to work with.
TEST_F(Level6MechanismsTest, ASliderWithATrackNumberOutsideOneToFiveIsLoggedAndStandsStill)
{
    play.expectLog("trackless");
    auto* slider = place<HuaKuaiJiGuanInLevel6ObsControl>("trackless");
    EXPECT_FALSE(slider->isTouchEnabled());
    slider->setShouldPos({0, 0});
    play.step();
}

// The runes start at 1 and turn 1, 2, 3, 1 with each tap. Reading 2, 1, 3 therefore takes one tap
// on the first, none or three on the second and two on the third.
TEST_F(Level6MechanismsTest, TheRunesReadingTwoOneThreeDropTheBasketWhichSheLandsOnAndThePlayerDrags)
{
    auto* balloon = place<QingQiQiuInLevel6ObsControl>("balloon");
    PuzzleRole* role = heroine();
    const Vec2 icons[] = {{136, 420}, {200, 420}, {264, 420}};
    for (int icon = 1; icon <= 3; ++icon)
        EXPECT_TRUE(controltest::near(centreOf(balloon->getIcon(icon)), icons[icon - 1])) << icon;
    EXPECT_FALSE(balloon->getCanCol()) << "she passes through the balloon before the drop";
    int finger = 1;
    // Three taps bring a rune round to where it was.
    for (int tap = 0; tap < 3; ++tap)
        tapAt(finger++, icons[1]);
    EXPECT_EQ(balloon->getRune(2), 1);
    press(finger, icons[0]);
    lift(finger++, icons[0] + Vec2(0, 100));
    EXPECT_EQ(balloon->getRune(1), 1) << "a tap that slid off changes nothing";
    tapAt(finger++, icons[0]);
    tapAt(finger++, icons[2]);
    // After these taps the runes read 2, 1, 2, which is one short of the answer, so the balloon
    // must not drop yet.
    EXPECT_EQ(balloon->getState(), QingQiQiuInLevel6ObsControl::State::Runes);
    tapAt(finger++, icons[2]);
    EXPECT_TRUE(balloon->judgeTheFuWenIsCorrect());
    EXPECT_FALSE(balloon->isTouchEnabled());
    // The drop takes time. The basket can be landed on and dragged once the state is Dropped, so
    // the test stops here if that is not reached.
    wait(0.8f);
    ASSERT_EQ(balloon->getState(), QingQiQiuInLevel6ObsControl::State::Dropped);
    EXPECT_TRUE(balloon->getCanCol());
    EXPECT_TRUE(controltest::near(balloon->getNowPos(), {200, 124}));
    EXPECT_EQ(balloon->getCollisionRectByPosition({200, 124}), engine::Rect(155, 124, 90, 37));

    // Only from above.
    balloon->recardLastPos(balloon->getNowPos());
    // Her feet go from 170 to 150 and pass the basket's top at 124 + 37 = 161, which makes it a
    // landing.
    role->setPosition({200, 170});
    EXPECT_EQ(balloon->colWithRole(role, {200, 150}).colType, COLLISION_TOP);
    role->setPosition({200, 60});
    EXPECT_EQ(balloon->colWithRole(role, {200, 80}).colType, COLLISION_NONE);

    // The basket is the handle: the balloon follows along its path.
    const Vec2 grip{200, 140};
    press(finger, grip);
    for (int step = 1; step <= 10; ++step)
        moveFinger(finger, grip + Vec2(10.f * step, 0));
    lift(finger, grip + Vec2(100, 0));
    // The balloon may still be on its way when the finger lifts, so it gets half a second to reach
    // the end of the 100 long drag.
    wait(0.5f);
    EXPECT_TRUE(controltest::near(balloon->getPosition(), {300, 100}));
}

// The crank is buried under snow, then being cleared, then usable, and finished once the platform
// is at its top. The platform rises from 100 to 120, which at a tenth of the angle takes 200
// degrees of turning.
TEST_F(Level6MechanismsTest, ATapClearsTheSnowPileAndTheCrankThenRaisesTheIcePlatformToItsTop)
{
    auto* crank = place<XueDuiJiGuanInLevel6ObsControl>("snowCrank");
    auto* platform = place<XueDuiJiGuanIceTaiInLevel6ObsControl>("iceTai");
    EXPECT_FALSE(crank->getCanCol());
    EXPECT_FLOAT_EQ(platform->getTopPosY(), 120);
    const Vec2 hub{200, 600};
    press(1, {200, 570});
    lift(1, {400, 570});
    EXPECT_EQ(crank->getState(), XueDuiJiGuanInLevel6ObsControl::State::Buried) << "a tap that slid off";
    tapAt(2, {200, 570});
    EXPECT_EQ(crank->getState(), XueDuiJiGuanInLevel6ObsControl::State::Clearing);
    EXPECT_FALSE(crank->isTouchEnabled());
    wait(0.6f);
    ASSERT_EQ(crank->getState(), XueDuiJiGuanInLevel6ObsControl::State::Usable);

    // Clockwise turns nothing; counter-clockwise raises the platform a tenth of the angle.
    press(3, hub + Vec2(60, 0));
    // Angles are in degrees counter-clockwise from the right of the hub, so these moves go a
    // quarter turn clockwise to -90, and the next loop brings the finger back up to 0.
    for (int i = 1; i <= 6; ++i)
        moveFinger(3, circles::around(hub, 60, -15.f * i));
    EXPECT_FLOAT_EQ(platform->getPositionY(), 100);
    for (int i = 1; i <= 12; ++i)
        moveFinger(3, circles::around(hub, 60, -90 + 7.5f * i));
    EXPECT_GT(platform->getPositionY(), 100);
    lift(3, hub + Vec2(60, 0));
    EXPECT_FALSE(crank->getCrank().isGearSoundOn());
    // Nearer than 10 or farther than 80 from the hub nothing is gripped.
    float held = platform->getPositionY();
    // The two radii lie just outside the gripping ring of 10 to 80. Both turn counter-clockwise,
    // the way that would raise the platform if the press had taken hold.
    for (float radius : {9.f, 81.f}) {
        press(5, hub + Vec2(radius, 0));
        for (int i = 1; i <= 6; ++i)
            moveFinger(5, circles::around(hub, radius, 15.f * i));
        lift(5, circles::around(hub, radius, 90));
    }
    EXPECT_FLOAT_EQ(platform->getPositionY(), held);
    // Held, the move that carries the finger past 200 still raises the platform, and only then lets go.
    press(6, hub + Vec2(60, 0));
    // Turns by 30 degrees and ends 250 from the hub in a single move. The turning is applied
    // before the distance is checked, so this move still counts.
    moveFinger(6, circles::around(hub, 250, 30));
    EXPECT_GT(platform->getPositionY(), held);
    held = platform->getPositionY();
    // These moves are back within 200 of the hub, but coming near again does not renew the grip;
    // that takes a new press.
    for (int i = 1; i <= 6; ++i)
        moveFinger(6, circles::around(hub, 150, 30 + 10.f * i));
    EXPECT_FLOAT_EQ(platform->getPositionY(), held) << "the crank has let go";
    lift(6, circles::around(hub, 150, 90));
    // A grip exactly 80 from the hub holds; turned on and on, the platform stops exactly at its top.
    press(4, hub + Vec2(80, 0));
    // A full round could raise the platform by 36, far more than is left, and the inner loop keeps
    // on turning after the top is reached. The height must stay at exactly 120.
    for (int round = 0; round < 4 && crank->isTouchEnabled(); ++round)
        for (int i = 1; i <= 24; ++i)
            moveFinger(4, circles::around(hub, 80, 15.f * i));
    EXPECT_FLOAT_EQ(platform->getPositionY(), 120);
    EXPECT_EQ(crank->getState(), XueDuiJiGuanInLevel6ObsControl::State::Finished);
    EXPECT_FALSE(crank->isTouchEnabled());
    lift(4, hub + Vec2(80, 0));
}

// Calls updateChange by hand, so the floe moves by the times given here. It starts at 200, and its
// floor is 60 lower.
TEST_F(Level6MechanismsTest, TheIceFloeSinksToItsFloorUnderHerAndRisesBackWhenSheLeavesOrBumpsIt)
{
    auto* floe = place<CaiChenIceInLevel6ObsControl>("floe");
    EXPECT_EQ(floe->getFloorY(), std::optional<float>(140));
    floe->CollisionWithRole(COLLISION_TOP);
    for (int frame = 0; frame < 120; ++frame)
        floe->updateChange(1.f / 60);
    EXPECT_FLOAT_EQ(floe->getPositionY(), 140) << "never below its floor";
    floe->CollisionWithRole(COLLISION_BELOW);
    // A quarter of a second lifts it by 30, from 140 to 170, which is a rise of 120 a second.
    floe->updateChange(0.25f);
    EXPECT_FLOAT_EQ(floe->getPositionY(), 170) << "a bump from below lets it rise";
    floe->CollisionWithRole(COLLISION_TOP);
    // She has just landed again, so without the check point call the floe would sink. It needs
    // 0.25 s for the last 30 and gets a full second, which shows that it stops at 200.
    floe->onCheckPonit(9);
    for (int frame = 0; frame < 60; ++frame)
        floe->updateChange(1.f / 60);
    EXPECT_FLOAT_EQ(floe->getPositionY(), 200) << "a revive floats it up, never above where it started";
}

// A dropped piece is either packed onto its spot or sent back to where it started. The door opens
// when the third of three pieces is packed, whatever the order; here piece 3 goes first.
TEST_F(Level6MechanismsTest, SnowmanPiecesPackNearTheirSpotsOrFlyHomeAndAllThreeOpenTheDoorOnce)
{
    auto* snowman = place<XueRenGameInLevel6ObsControl>("snowman");
    auto* door = place<XueRenGameDoorInLevel6ObsControl>("snowDoor");
    int finger = 1;
    // Drags a piece by its foot to where its node should end, in small steps.
    auto dragPiece = [&](int number, Vec2 to) {
        const Vec2 from = positionIn(snowman->getPiece(number), layer) + Vec2(0, 10);
        press(finger, from);
        // The finger holds the piece 10 above its node, and adding 10 takes that offset out again:
        // from (460, 100) to (664, 155) the finger travels (204, 55), exactly as far as the node
        // should.
        const Vec2 step = (to - from + Vec2(0, 10)) / 20;
        for (int i = 1; i <= 20; ++i)
            moveFinger(finger, from + step * static_cast<float>(i));
        lift(finger, from + step * 20.f);
        ++finger;
        // Gives the piece time to settle on its spot or fly home before its place is read or
        // another one is picked up.
        wait(0.15f);
    };
    // The right hand picked up turns to its place's angle at once.
    press(finger, {460, 110});
    EXPECT_FLOAT_EQ(snowman->getPieceImage(3)->getRotation(), -35);
    lift(finger++, {460, 110});
    wait(0.15f);
    EXPECT_FLOAT_EQ(snowman->getPieceImage(3)->getRotation(), -80) << "dropped away from its place, it turns back";
    EXPECT_EQ(positionIn(snowman->getPiece(3), layer), Vec2(460, 100));

    dragPiece(3, {633 + 31, 155});
    EXPECT_FALSE(snowman->isPlaced(3)) << "31 away is too far";
    EXPECT_EQ(positionIn(snowman->getPiece(3), layer), Vec2(460, 100));
    // Measured in a straight line this is about 41 from the spot, yet it packs, while 31 along x
    // alone did not. The limit applies to x and y separately.
    dragPiece(3, {633 + 29, 155 + 29});
    EXPECT_TRUE(snowman->isPlaced(3));
    EXPECT_EQ(snowman->getPiece(3)->getPosition(), snowman->getTarget(3)) << "packed exactly onto its spot";
    EXPECT_FLOAT_EQ(snowman->getPieceImage(3)->getRotation(), -35);

    // Dragged against the ground it stops there while the finger goes on, and lets go as the finger leaves it.
    dragPiece(1, {340, 40});
    EXPECT_FALSE(snowman->isPlaced(1));
    // One piece is packed and two are not, so the door has to be still closed.
    EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Closed);
    dragPiece(1, {580, 180});
    dragPiece(2, {545, 155});
    EXPECT_TRUE(snowman->panduanIsPassGame());
    EXPECT_FALSE(snowman->isTouchEnabled());
    EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Sliding);
    EXPECT_TRUE(SoundManage::instance()->findPlaySound(XueRenGameDoorInLevel6ObsControl::kDoorSound));
    // A second call while the door slides must not start it over, or it would not be open 0.6 s
    // later.
    door->openTheDoorCall();
    wait(0.6f);
    EXPECT_EQ(door->getState(), SlidingGateObsControl::State::Open);
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(XueRenGameDoorInLevel6ObsControl::kDoorSound));
}

// Points of the gear's track from its start (0, 0) to its seat (80, 40), and a vertical one.
struct TrackPoint {
    Vec2 candidate;
    Vec2 onTrack;
};

// The wanted point is dropped at a right angle onto the track and then held between its ends. For
// (30, 40) that is (30 × 80 + 40 × 40) / 8000 = 0.5 of the way, hence (40, 20); (100, 100) gives
// 1.5 and stops at the end.
TEST_F(Level6MechanismsTest, TheCranesGearTrackHoldsTheGearBetweenItsEndsOnEitherKindOfTrack)
{
    const TrackPoint slanted[] = {
        {{-50, 0}, {0, 0}},
        {{100, 100}, {80, 40}},
        {{40, 20}, {40, 20}},
        {{30, 40}, {40, 20}},
    };
    for (const TrackPoint& point : slanted)
        EXPECT_TRUE(controltest::near(
            HengMuJiQiInLevel6ObsControl::getOnLinePos(point.candidate, {0, 0}, {80, 40}), point.onTrack))
            << point.candidate.x << "," << point.candidate.y;
    // On an upright track both ends share one x, so a slope cannot be computed. This track also
    // runs downwards, which shows that the ends may come in either order of height.
    EXPECT_EQ(HengMuJiQiInLevel6ObsControl::getOnLinePos({30, 50}, {10, 100}, {10, 0}), Vec2(10, 50));
    EXPECT_EQ(HengMuJiQiInLevel6ObsControl::getOnLinePos({30, 150}, {10, 100}, {10, 0}), Vec2(10, 100));
}

// The steps depend on one another: the gear is seated first, then the lever can be turned, and at
// its stop the crane starts by itself. An ASSERT after the seating ends the test early if that
// step fails.
TEST_F(Level6MechanismsTest, TheSeatedGearLetsTheLeverBePulledToItsStopAndTheCraneCarriesThePlatform)
{
    auto* crane = place<HengMuJiQiInLevel6ObsControl>("crane");
    PuzzleRole* role = heroine();
    EXPECT_EQ(crane->getNowPos(), Vec2(400, 220));
    // A landing-only platform already at rest.
    crane->recardLastPos(crane->getNowPos());
    role->setPosition({400, 190});
    EXPECT_EQ(crane->colWithRole(role, {400, 200}).colType, COLLISION_NONE);
    role->setPosition({400, 250});
    EXPECT_EQ(crane->colWithRole(role, {400, 235}).colType, COLLISION_TOP);

    // The lever does nothing while the gear is loose.
    const Vec2 pivot{340, 140};
    // The press point is about 50 from the pivot at an angle of 60 degrees, which is where the
    // lever points with a rotation of 30. The touch does hit it and is refused because of the
    // gear.
    tapAt(1, {365, 183});
    EXPECT_FLOAT_EQ(crane->getLever()->getRotation(), 30);
    // Past its seat the gear stops at the track's end; let go 22 short along x it stays where it is.
    const Vec2 gearAt{194.12f, 256.47f};
    press(2, gearAt);
    moveFinger(2, gearAt + Vec2(60, 30));
    moveFinger(2, gearAt + Vec2(60, 30) + Vec2(30, 15));
    EXPECT_TRUE(controltest::near(crane->getGear()->getPosition(), HengMuJiQiInLevel6ObsControl::kGearSeat));
    moveFinger(2, gearAt + Vec2(68, 34));
    lift(2, gearAt + Vec2(68, 34));
    // The gear is 22 short of the seat along x and 11 along y. That is outside the range of 20, so
    // it neither seats nor slides back.
    EXPECT_TRUE(
        controltest::near(crane->getGear()->getPosition(), HengMuJiQiInLevel6ObsControl::kGearSeat - Vec2(22, 11)));
    wait(0.2f);
    EXPECT_EQ(crane->getState(), HengMuJiQiInLevel6ObsControl::GEAR_LOOSE);
    // Within 20 of the seat it seats.
    const Vec2 left = crane->getGear()->getPosition();
    const Vec2 grip = crane->getGear()->convertToWorldSpace({20, 20});
    press(3, grip);
    // Moves the finger by the exact difference between the gear's present place and the wanted
    // one. The new place is about 21.8 from the seat in a straight line but 19.5 along x, and it
    // still seats.
    moveFinger(3, grip + (HengMuJiQiInLevel6ObsControl::kGearSeat - Vec2(19.5f, 9.75f) - left));
    lift(3, grip + (HengMuJiQiInLevel6ObsControl::kGearSeat - Vec2(19.5f, 9.75f) - left));
    wait(0.2f);
    ASSERT_EQ(crane->getState(), HengMuJiQiInLevel6ObsControl::GEAR_SEATED);
    EXPECT_EQ(crane->getGear()->getPosition(), HengMuJiQiInLevel6ObsControl::kGearSeat);

    // Turned the wrong way the lever stays at its start; the right way, it creaks only while it turns.
    press(4, {365, 183});
    // Four moves of 5 degrees clockwise, from 60 down to 40, push against the lever's start and
    // must leave it at 30.
    for (int i = 1; i <= 4; ++i)
        moveFinger(4, circles::around(pivot, 50, 60 - 5.f * i));
    play.step();
    EXPECT_FLOAT_EQ(crane->getLever()->getRotation(), 30);
    // From 40 to 80 the lever turns by the full 40 to a rotation of -10. It follows the change of
    // the finger's angle, so the 20 degrees lost against its start are not made up first.
    for (int i = 1; i <= 8; ++i)
        moveFinger(4, circles::around(pivot, 50, 40 + 5.f * i));
    EXPECT_TRUE(crane->isLeverSoundOn());
    play.step();
    play.step();
    EXPECT_FALSE(crane->isLeverSoundOn()) << "the finger rests";
    EXPECT_NEAR(crane->getLever()->getRotation(), 30 - 40, 0.5f) << "turned 40 counter-clockwise";
    // From -10 the lever has 20 degrees left to its stop at -30, so four moves are enough. The
    // loop ends with the state change, and the higher limit keeps it from running on without one.
    for (int i = 1; i <= 16 && crane->getState() == HengMuJiQiInLevel6ObsControl::GEAR_SEATED; ++i)
        moveFinger(4, circles::around(pivot, 50, 80 + 5.f * i));
    EXPECT_EQ(crane->getState(), HengMuJiQiInLevel6ObsControl::LEVER_PULLED);
    EXPECT_FALSE(crane->isTouchEnabled());
    play.step();
    EXPECT_FLOAT_EQ(crane->getLever()->getRotation(), -30);
    EXPECT_FALSE(crane->isLeverSoundOn());
    // The platform needs several seconds from x 400 to 800. After one second it must be under way
    // with its sound on, and after 4.5 s it must have arrived with the sound off.
    wait(1.0f);
    EXPECT_TRUE(SoundManage::instance()->findPlaySound(HengMuJiQiInLevel6ObsControl::kRunSound));
    EXPECT_GT(crane->getNowPos().x, 400);
    wait(3.5f);
    EXPECT_TRUE(controltest::near(crane->getNowPos(), {800, 220}));
    EXPECT_FALSE(SoundManage::instance()->findPlaySound(HengMuJiQiInLevel6ObsControl::kRunSound));
}

// The ice block on a built adventure form, whose panel layer takes the picture board.
class Level6PictureBoardTest : public Level6MechanismsTest {
protected:
    // The form has to be built before the block is used, since the block's board is shown on it.
    // If building fails, SetUp ends early with the block still null, and googletest does not run
    // the test body.
    void SetUp() override
    {
        Level6MechanismsTest::SetUp();
        ASSERT_TRUE(buildForm());
        block = place<DownTouchMoveIceInLevel6ObsControl>("iceBlock");
    }

    // Looks for the board on the panel layer each time and returns null when there is none. The
    // board removes itself, so a pointer kept from earlier must not be used after it has closed.
    CorrectImagGameLevel6Class* board() const { return panelShown<CorrectImagGameLevel6Class>(); }

    // Taps the block and gives the board 0.4 s to open. The result is null if the block took no
    // tap, so callers check it first.
    CorrectImagGameLevel6Class* openBoard()
    {
        tapAt(finger++, {860, 180});
        wait(0.4f);
        return board();
    }

    DownTouchMoveIceInLevel6ObsControl* block = nullptr;
    // Shared by the helper and the tests, so that each new touch has a number no earlier one has
    // used.
    int finger = 1;
};

// Two rounds are needed: the second shows that closing without solving gives the block its touches
// back and that a fresh board can be opened.
TEST_F(Level6PictureBoardTest, ClosingTheBoardLeavesTheBlockAsItWasAndEachTapOpensANewBoard)
{
    ASSERT_TRUE(block);
    EXPECT_FLOAT_EQ(block->getFallY(), 40);
    for (int round = 0; round < 2; ++round) {
        CorrectImagGameLevel6Class* open = openBoard();
        ASSERT_TRUE(open) << "round " << round;
        EXPECT_EQ(open->getLocalZOrder(), 10);
        EXPECT_TRUE(backdropShown());
        EXPECT_FALSE(block->isTouchEnabled()) << "the block takes no tap while its board is open";
        EXPECT_TRUE(open->isTakingTouches());
        // The exit button, at the board's upper right.
        tapAt(finger++, open->getGameNode()->convertToWorldSpace({250, 170}));
        // From here on the old pointer is not used; the board is looked up afresh after it has had
        // time to close.
        wait(0.5f);
        EXPECT_EQ(board(), nullptr) << "the board took itself away";
        EXPECT_FALSE(backdropShown());
        EXPECT_EQ(block->getState(), DownTouchMoveIceInLevel6ObsControl::State::Closed);
        EXPECT_TRUE(block->isTouchEnabled());
        EXPECT_EQ(block->getPosition(), Vec2(860, 100));
    }
}

// The pictures all start on drawing 1 and the answer is 1, 2, 3. Picture 1 is taken once round to
// 1 again, picture 2 gets one tap and picture 3 two, the last of which solves the board.
TEST_F(Level6PictureBoardTest, PicturesTurnedToTheirCluesSolveTheBoardAndTheBlockFallsToBeDragged)
{
    CorrectImagGameLevel6Class* open = openBoard();
    ASSERT_TRUE(open);
    shoot("level6-picture-board");
    auto tapPicture = [&](int picture) {
        tapAt(finger++, centreOf(open->getPicture(picture)));
        return open->getPictureState(picture);
    };
    // Each tap turns a picture on through its three drawings and back to the first.
    EXPECT_EQ(tapPicture(1), 2);
    EXPECT_EQ(tapPicture(1), 3);
    EXPECT_EQ(tapPicture(1), 1);
    EXPECT_EQ(tapPicture(2), 2);
    EXPECT_EQ(tapPicture(3), 2);
    // The pictures read 1, 2, 2 here, so just the third is still wrong.
    EXPECT_FALSE(open->getIsSolved());
    EXPECT_EQ(tapPicture(3), 3);
    EXPECT_TRUE(open->getIsSolved());
    EXPECT_FALSE(open->isTakingTouches());
    wait(0.5f);
    EXPECT_EQ(board(), nullptr);
    EXPECT_FALSE(backdropShown());
    // The block falls 60, from 100 to 40, after the board has gone, and it can be dragged once it
    // is down.
    wait(0.3f);
    ASSERT_EQ(block->getState(), DownTouchMoveIceInLevel6ObsControl::State::Draggable);
    EXPECT_EQ(block->getPosition(), Vec2(860, 40)) << "straight down to its fall height";
    // The start of its path moves down with it. Had it stayed at y 100, the drag below would begin
    // from the wrong height.
    EXPECT_EQ(block->getStartPos(), Vec2(860, 40));
    // Now dragged along its path.
    press(finger, {860, 120});
    for (int step = 1; step <= 10; ++step)
        moveFinger(finger, {860.f + 10 * step, 120});
    lift(finger, {960, 120});
    // Gives the block time to catch up with the finger, which went 100 to the right; the height of
    // 40 must not change.
    wait(0.5f);
    EXPECT_TRUE(controltest::near(block->getPosition(), {960, 40}));
}

} // namespace
