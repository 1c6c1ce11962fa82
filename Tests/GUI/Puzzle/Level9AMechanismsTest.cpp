// The mechanisms of the jungle and swamp of game level 9 on a small map of their own: the beehive, the poison
// swamp and its sound area, the gorilla and its birds, the banana see-saws, the floating log, the beehive order
// game and the seed altar.

#include "MechanismStageSupport.h"
#include "Shots.h"

#include "Common/SoundManage.h"
#include "GUI/Puzzle/PuzzleObses9/BananaSeeSawsInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/BeehiveOrderInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/GorillaInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/SeedAltarInLevel9.h"
#include "GUI/Puzzle/PuzzleObses9/SwampHazardsInLevel9.h"
#include "Ui/Widget.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using engine::Vec2;
using Hive = FengChaoInLevel9ObsControl;
using Swamp = DuzhaozeInLevel9ObsControl;
using Gorilla = DaXingXingInLevel9ObsControl;
using Balance = PinghengxiangjiaoInLevel9ObsControl;
using Flower = MifenghuabanInLevel9ObsControl;
using Altar = ZhongzijitanInLevel9ObsControl;

// Each test puts the obstacles it needs on the stage by their name in the map and then drives them
// in two ways. Either it lets time run with wait and waitFor, or it calls an obstacle's collision
// and update callbacks directly, so that one frame's effect can be read before the next.
class Level9AMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level9amechs";
    static constexpr int kLevel = 9;

    Level9AMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // A node's position is given in its parent's space, so the conversion goes through the parent
    // and not through the node itself. The node must therefore have a parent, or the call goes
    // through a null pointer.
    static Vec2 worldOf(const engine::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static bool playing(const char* sound) { return SoundManage::instance()->findPlaySound(sound); }

    // Whether the runner's trigger test would find her in the obstacle's box now.
    static bool overlaps(BaseObsControl* obstacle, PuzzleRole* role)
    {
        // Both boxes are built from the current positions at the moment of the call, so a role
        // that has just been moved by setPosition is tested where she now stands.
        return obstacle->getCollisionRectByPosition(obstacle->getNowPos())
            .intersectsRect(role->getCollisionRectByPos(role->getPosition()));
    }
};

TEST_F(Level9AMechanismsTest, TheHiddenBodyKillsBeforeTheFirstDropAndTheCycleArmsItAgainAfterAKill)
{
    auto* hive = place<Hive>("hive");
    PuzzleRole* role = heroine();
    ASSERT_NE(hive->getBody(), nullptr);
    EXPECT_EQ(hive->getNowPos(), Vec2(360, 430)) << "the box is the body's, not the hive's node";
    EXPECT_FALSE(hive->getBody()->isVisible());
    EXPECT_TRUE(hive->getCanCol()) << "deadly while hidden before its first drop";

    role->setPosition({360, 300});
    // Makes sure that the kill below is one the geometry allows. With her at y 300 and the body at
    // 430 the boxes must already meet, or the direct call to CollisionWithRole would prove
    // nothing.
    ASSERT_TRUE(overlaps(hive, role));
    wait(0.55f);
    ASSERT_EQ(hive->getState(), Hive::State::Releasing);
    EXPECT_TRUE(hive->getBody()->isVisible());
    hive->CollisionWithRole(COLLISION_CONTACT);
    // Comparing the whole vector checks two things at once: that there was exactly one death, and
    // that it was recorded with the value 3.8.
    EXPECT_EQ(runner->deaths, std::vector<float>{3.8f});
    EXPECT_FALSE(hive->getCanCol());
    EXPECT_FALSE(hive->getBody()->isVisible()) << "the body vanishes at once";

    // The hidden body still falls and bursts; then it rests, harmless, back in the hive.
    EXPECT_TRUE(waitFor([&] { return hive->getState() == Hive::State::Resting; }, 3));
    // Rest has to begin with the body back at its start. The next drop leaves from there, and the
    // box follows the body.
    EXPECT_EQ(hive->getBody()->getPosition(), hive->getBodyStart());
    EXPECT_FALSE(hive->getCanCol());
    EXPECT_TRUE(waitFor([&] { return hive->getState() == Hive::State::Releasing; }, 1.1f));
    EXPECT_TRUE(hive->getCanCol()) << "the next drop is deadly again";
}

TEST_F(Level9AMechanismsTest, TheFallingBodyCarriesTheBoxDownByTheDropDistance)
{
    auto* hive = place<Hive>("hive");
    heroine();
    EXPECT_TRUE(waitFor([&] { return hive->getState() == Hive::State::Falling; }, 2));
    // A quarter of a second into the fall catches the body in mid-air for the picture. The checks
    // after it wait for the burst, so they do not depend on this delay.
    wait(0.25f);
    shots::save(play, "level9-hive-falling");
    EXPECT_TRUE(waitFor([&] { return hive->getState() == Hive::State::Bursting; }, 2));
    // The body starts at y 430 and drops 300, so the burst begins with the box at 130. The x stays
    // at 360 all the way down.
    EXPECT_NEAR(hive->getNowPos().y, 430 - 300, 0.01);
    const engine::Rect box = hive->getCollisionRectByPosition(hive->getNowPos());
    EXPECT_NEAR(box.getMidX(), 360, 0.01) << "centred on the body, not standing on it";
    EXPECT_NEAR(box.getMidY(), 130, 0.01);
}

// The swamp is tested through its gas box, which reaches her only during a puff. A kill switches
// the collision off, and the puffs that follow do not switch it on again; the check point does.
TEST_F(Level9AMechanismsTest, TheSwampGasKillsOnlyWherePuffedAndStaysHarmlessUntilACheckPoint)
{
    auto* swamp = place<Swamp>("swamp");
    PuzzleRole* role = heroine();
    role->setPosition({700, 100});
    EXPECT_FALSE(swamp->gasBox().intersectsRect(role->getCollisionRectByPos(role->getPosition())))
        << "at rest the cloud is out of reach";
    EXPECT_EQ(swamp->colWithRole(role, {700, 100}).colType, COLLISION_NONE);

    // Polled and not read after a fixed delay, because contact holds only during the part of a
    // puff in which the cloud reaches her.
    ASSERT_TRUE(waitFor([&] { return swamp->colWithRole(role, {700, 100}).colType == COLLISION_CONTACT; }, 1.5f));
    shots::save(play, "level9-swamp-puff");
    // Where she is about to go does not count, and nothing corrects her.
    const ColStruct hit = swamp->colWithRole(role, {100, 100});
    // She still stands at (700, 100) while (100, 100) is passed as her next position. Contact
    // therefore shows that her present place is tested, and the returned position is the one
    // passed in, unchanged.
    EXPECT_EQ(hit.colType, COLLISION_CONTACT);
    EXPECT_EQ(hit.rolePos, Vec2(100, 100));

    swamp->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 1u);
    EXPECT_FALSE(swamp->getCanCol());
    // Two seconds are longer than the 1.5 allowed above for a puff to reach her, so the cloud has
    // had time to come again before the flag is read a second time.
    wait(2);
    EXPECT_FALSE(swamp->getCanCol()) << "the puffs go on, harmless";
    swamp->onCheckPonit(7);
    EXPECT_TRUE(swamp->getCanCol());
}

// Which banana creaks a kill silences: the hive only the one under it, the swamp all three.
TEST_F(Level9AMechanismsTest, AKillByTheHiveSilencesOnlyTheCreakUnderItAndOneByTheSwampAllThree)
{
    const char* creaks[] = {"xiangjiaoXieLevel9_1", "xiangjiaoXieLevel9_2", "xiangjiaoXieLevel9_3"};
    const struct {
        const char* killer;
        // Runs parallel to creaks: entry i tells whether creaks[i] must still be heard after the
        // kill.
        std::vector<bool> stillCreaking;
    } kills[] = {{"hive", {true, false, true}}, {"swamp", {false, false, false}}};
    heroine();
    for (const auto& kill : kills) {
        // The three creaks are started afresh for each killer. Otherwise the swamp's case would
        // begin with the middle one already silenced by the hive.
        for (const char* creak : creaks)
            SoundManage::instance()->playSound(creak);
        // One branch needs the cast, because a Hive pointer and a Swamp pointer have no common
        // type for the conditional operator. The name is compared as a std::string so that the
        // text is compared and not two addresses.
        BaseObsControl* killer = kill.killer == std::string("hive") ? static_cast<BaseObsControl*>(place<Hive>("hive"))
                                                                    : place<Swamp>("swamp");
        killer->CollisionWithRole(COLLISION_CONTACT);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(playing(creaks[i]), kill.stillCreaking[i]) << kill.killer << " " << creaks[i];
        for (const char* creak : creaks)
            SoundManage::instance()->stopSound(creak);
    }
}

// The sound is decided afresh at each update from where she stands at that moment, so a time step
// of 0 is enough. The last part leaves her inside the area at x 1000, so the silence there can
// come only from the death call.
TEST_F(Level9AMechanismsTest, TheSwampBubblesWhileSheStandsInItsAreaAndFallsSilentAtHerDeath)
{
    auto* zone = place<ZhaoZeSoundAreaInLevel9ObsControl>("swampZone");
    PuzzleRole* role = heroine();
    const char* sound = "zhaoZeMaoPaoLevel9_1";
    EXPECT_EQ(zone->getSoundName(), sound);
    role->setPosition({1000, 100});
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_TRUE(playing(sound));
    role->setPosition({1400, 100});
    zone->otherRelationWithRoleInUpdate(0);
    EXPECT_FALSE(playing(sound)) << "silent in the frame she leaves";
    role->setPosition({1000, 100});
    zone->otherRelationWithRoleInUpdate(0);
    zone->roleDiedCall();
    EXPECT_FALSE(playing(sound));
}

// Birds tapped one after another, each song let end, and whether the gorilla sleeps after the last.
struct Lullaby {
    // Numbers as getBirdPicture takes them, with 1 for the bird whose songs count.
    std::vector<int> birds;
    bool asleep;
};

TEST_F(Level9AMechanismsTest, ThreeSongsInARowOfTheFirstBirdPutTheGorillaToSleep)
{
    // What counts is an unbroken row of three songs by bird 1. In {1, 1, 2, 1, 1} the song of bird
    // 2 wipes out the first two, and the two after it are one short; a further 1 completes the
    // row. {1, 3, 1, 1} has three songs of bird 1 too, but bird 3 comes between them.
    const Lullaby cases[] = {
        {{1, 1, 1}, true},
        {{1, 1, 2, 1, 1}, false},
        {{1, 1, 2, 1, 1, 1}, true},
        {{2, 3, 2}, false},
        {{1, 3, 1, 1}, false},
    };
    for (const Lullaby& c : cases) {
        auto* gorilla = place<Gorilla>("gorilla");
        heroine();
        for (int bird : c.birds) {
            // Each tap needs the gorilla awake with no song going on. This also shows that the
            // songs so far have not put it to sleep too early.
            ASSERT_EQ(gorilla->getState(), Gorilla::State::Awake);
            // The state changes within the tap itself, so Singing can be read at once, without a
            // wait.
            tapAt(1, worldOf(gorilla->getBirdPicture(bird)));
            EXPECT_EQ(gorilla->getState(), Gorilla::State::Singing) << bird;
            // While one sings, the others are not heard.
            tapAt(2, worldOf(gorilla->getBirdPicture(bird == 1 ? 2 : 1)));
            wait(1.1f);
        }
        EXPECT_EQ(gorilla->getState() == Gorilla::State::Asleep, c.asleep) << c.birds.size() << " songs";
        // The next case places a gorilla of its own with no songs counted. If the old one stayed,
        // it would lie under the same taps.
        gorilla->removeFromParent();
    }
}

TEST_F(Level9AMechanismsTest, ATapAFifthOfItsSizeOffTheBirdStillCounts)
{
    auto* gorilla = place<Gorilla>("gorilla");
    heroine();
    // The first bird, with no bird to its left, is tried at its left edge.
    const engine::Node* bird = gorilla->getBirdPicture(1);
    // The tap area reaches a fifth of the width beyond the edge. For a bird 100 wide, the first
    // tap lands 50 + 19 = 69 left of the centre, inside the limit of 70, and the second lands at
    // 75, outside it.
    const engine::Size size = bird->getContentSize();
    tapAt(1, worldOf(bird) - Vec2{size.width / 2 + 0.19f * size.width, 0});
    EXPECT_EQ(gorilla->getState(), Gorilla::State::Singing);
    // The first song must have ended before the second tap, or the state would still be Singing
    // whether that tap hit or not.
    wait(1.1f);
    tapAt(1, worldOf(bird) - Vec2{size.width / 2 + 0.25f * size.width, 0});
    EXPECT_EQ(gorilla->getState(), Gorilla::State::Awake);
}

// A throw moves her 200 to the left, from 1100 to 900. The second contact comes 0.25 seconds into
// the throw and must be ignored, since a second throw would carry her on to 700. Her controls are
// taken away for the length of the throw, so its end has to give them back.
TEST_F(Level9AMechanismsTest, TheGorillaThrowsHerLeftOnceAThrowAndGivesHerControlsBack)
{
    ASSERT_TRUE(buildForm());
    auto* gorilla = place<Gorilla>("gorilla");
    PuzzleRole* role = heroine();
    role->setPosition({1100, 100});
    gorilla->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_TRUE(gorilla->isStriking());
    EXPECT_FALSE(form->isWinTouchEnabled());
    wait(0.25f);
    gorilla->CollisionWithRole(COLLISION_CONTACT);
    wait(0.3f);
    EXPECT_FLOAT_EQ(role->getPositionX(), 900) << "thrown towards smaller x from the right side too, once";
    EXPECT_FLOAT_EQ(role->getPositionY(), 100);
    EXPECT_FALSE(gorilla->isStriking());
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_TRUE(runner->deaths.empty());
}

TEST_F(Level9AMechanismsTest, ASleepingGorillaLetsHerPassAndSnoresOnlyWhileSheIsNear)
{
    auto* gorilla = place<Gorilla>("gorilla");
    PuzzleRole* role = heroine();
    // Three songs of bird 1 in a row, each given time to end, are the way to get the gorilla
    // asleep here.
    for (int tap = 0; tap < 3; ++tap) {
        tapAt(1, worldOf(gorilla->getBirdPicture(1)));
        wait(1.1f);
    }
    ASSERT_EQ(gorilla->getState(), Gorilla::State::Asleep);
    shots::save(play, "level9-gorilla-asleep");
    gorilla->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_FALSE(gorilla->isStriking());
    // The left limit is pinned exactly: at a distance of 300 she still hears the snore, at 301 she
    // does not. On the right, 200 is near and 350 is far. The places alternate, so each update has
    // to switch the sound over and cannot pass by leaving it as it was.
    const struct {
        float x;
        bool snores;
    } places[] = {{1050 - 300, true}, {1050 - 301, false}, {1050 + 200, true}, {1050 + 350, false}};
    for (const auto& p : places) {
        role->setPosition({p.x, 500});
        gorilla->updateChange(0);
        EXPECT_EQ(playing(Gorilla::kSnore), p.snores) << p.x;
    }
}

// The y of the line through a and b at x, cut to two decimals towards zero.
struct LineCase {
    Vec2 a, b;
    float x;
    // Empty where the line gives no height at that x.
    std::optional<float> y;
};

TEST_F(Level9AMechanismsTest, ALineHeightIsCutToTwoDecimalsAndANearlyUprightEdgeStillGivesOne)
{
    // The second line has slope 1, so x 1.2399 gives 123.99 hundredths, cut to 123, or 1.23. With
    // slope -1 the result is -1.23, where rounding down would give -1.24. The first case already
    // has two decimals and must not lose a hundredth. Two points with the same x give no height.
    // In the last, the slope is 4e3 / 1e-6 = 4e9, and at x 100 the height is 4e11.
    const LineCase cases[] = {
        {{0, 0}, {10, 12.39f}, 10, 12.39f},
        {{0, 0}, {10, 10}, 1.2399f, 1.23f},
        {{0, 0}, {10, -10}, 1.2399f, -1.23f},
        {{5, 0}, {5, 10}, 5, std::nullopt},
        // 4e11: far past what a whole number of hundredths in an int can hold.
        {{0, 0}, {1e-6f, 4e3f}, 1e2f, 4e11f},
    };
    for (const LineCase& c : cases) {
        const std::optional<float> y = BananaSeeSaw::getPosYByPosXInTwoPosLine(c.x, c.a, c.b);
        // Must stop the test on a mismatch, because the lines below dereference both values once
        // the expected one is present.
        ASSERT_EQ(y.has_value(), c.y.has_value()) << c.x;
        if (c.y) {
            EXPECT_FLOAT_EQ(*y, *c.y) << c.x;
        }
    }
}

// A frame of standing is one call of CollisionWithRole with COLLISION_TOP, and the board turns by
// a step within that call. The creak follows the turning and not the standing: it is on while the
// angle changes and goes off once the angle stays the same.
TEST_F(Level9AMechanismsTest, TheBoardTiltsTowardsHerByTheRatePerFrameUpToItsRangeAndSwingsBack)
{
    auto* balance = place<Balance>("balance");
    PuzzleRole* role = heroine();
    // Standing on the level board at its right end: half the rate each frame, the creak on.
    const ColStruct landed = balance->colWithRole(role, {740, 170});
    ASSERT_EQ(landed.colType, COLLISION_TOP);
    EXPECT_NEAR(landed.rolePos.y, 175.5, 0.01) << "0.5 above the board's top";
    role->setPosition({740, 175.5f});
    balance->CollisionWithRole(COLLISION_TOP);
    EXPECT_FLOAT_EQ(balance->getBoard()->getRotation(), 1);
    EXPECT_TRUE(playing("xiangjiaoXieLevel9_2"));
    // With the call above this makes 31 frames. At the first frame's one degree each they would
    // reach 31, so a reading of 20 shows the clamp at work.
    for (int frame = 0; frame < 30; ++frame)
        balance->CollisionWithRole(COLLISION_TOP);
    EXPECT_FLOAT_EQ(balance->getBoard()->getRotation(), 20) << "held at its range";
    shots::save(play, "level9-balance-tilted");
    EXPECT_FALSE(playing("xiangjiaoXieLevel9_2")) << "still at the range: no creak";

    // Over the pivot of the level board she tips it neither way, and the creak stops.
    balance->getBoard()->setRotation(0);
    role->setPosition({740, 175.5f});
    balance->CollisionWithRole(COLLISION_TOP);
    ASSERT_TRUE(playing("xiangjiaoXieLevel9_2"));
    balance->getBoard()->setRotation(0);
    role->setPosition({620, 175.5f});
    balance->CollisionWithRole(COLLISION_TOP);
    EXPECT_FLOAT_EQ(balance->getBoard()->getRotation(), 0);
    EXPECT_FALSE(playing("xiangjiaoXieLevel9_2"));
    // The swing back needs some way to go, or a final angle of 0 would show nothing.
    balance->getBoard()->setRotation(20);

    // The call is made twice, as in two frames without contact. The second must neither count her
    // as standing nor keep the swing from reaching level within 1.05 seconds.
    balance->notCollisionWithRoleCall(0);
    balance->notCollisionWithRoleCall(0);
    EXPECT_FALSE(balance->isStanding());
    wait(1.05f);
    EXPECT_FLOAT_EQ(balance->getBoard()->getRotation(), 0);
}

TEST_F(Level9AMechanismsTest, OnATiltedBoardSheStandsOnItsSlantAndIsCarriedAsItTurns)
{
    auto* balance = place<Balance>("balance");
    PuzzleRole* role = heroine();
    balance->getBoard()->setRotation(10);
    // The top edge, turned 10 degrees clockwise about (620, 160), passes 15/cos(10) above the pivot, falling
    // by tan(10) for every step to the right.
    const float x = 700;
    // At x 700 the top edge is at 160 + 15.23 - 80 * 0.1763, about 161.1. The test goes in 3 below
    // that and expects to be set 0.5 above it.
    const float top = 160 + 15 / std::cos(10 * 3.14159265f / 180) - (x - 620) * std::tan(10 * 3.14159265f / 180);
    const ColStruct landed = balance->colWithRole(role, {x, top - 3});
    ASSERT_EQ(landed.colType, COLLISION_TOP);
    EXPECT_NEAR(landed.rolePos.y, top + 0.5f, 0.02);
    balance->getBoard()->setRotation(12);
    // The landing above remembers where on the board she stands. Turning on from 10 to 12 degrees
    // lowers a point 80 right of the pivot by about 80 * sin(2), or 2.8, which is why anything
    // below -2 passes.
    const Vec2 carried = balance->getMoveInDis(role);
    EXPECT_LT(carried.y, -2) << "the point she stands on went down with the board";
    EXPECT_EQ(balance->getMoveInDis(role), Vec2(0, 0)) << "once a landing";

    // Her head inside the board from below bumps her down under it.
    balance->getBoard()->setRotation(0);
    // Her position is at her feet and she is 150 tall, so y 0 puts her head at 150, which is 5
    // above the underside at 145. The bump sets the head 0.5 below the underside, with her feet at
    // -5.5.
    const ColStruct bumped = balance->colWithRole(role, {620, 150 - 150});
    EXPECT_EQ(bumped.colType, COLLISION_BELOW);
    EXPECT_NEAR(bumped.rolePos.y, 145 - 0.5 - 150, 0.01);
    EXPECT_EQ(balance->colWithRole(role, {480, 140}).colType, COLLISION_NONE) << "her side against its end";
}

// The two bananas differ in when a landing stops the swing back and in what a bump from below does to the creak.
TEST_F(Level9AMechanismsTest, TheBeakBananaStopsItsSwingAtTheLandingAndTheBalanceBananaAtItsCallback)
{
    auto* balance = place<Balance>("balance");
    auto* beak = place<YingZuiXiangJiaoInLevel9ObsControl>("beak");
    PuzzleRole* role = heroine();
    role->setPosition({700, 175.5f});
    const struct {
        BananaSeeSaw* board;
        bool swingStopsAtLanding;
        bool bumpSilences;
    } boards[] = {{balance, false, true}, {beak, true, false}};
    for (const auto& b : boards) {
        ASSERT_EQ(b.board->colWithRole(role, {700, 170}).colType, COLLISION_TOP);
        b.board->CollisionWithRole(COLLISION_TOP);
        ASSERT_TRUE(b.board->isStanding()) << b.board->getCreakName();
        // One frame without contact starts the swing back as a single action on the board. The
        // action count is the probe for the rest of the loop: 1 while it swings, 0 once it is
        // stopped.
        b.board->notCollisionWithRoleCall(0);
        ASSERT_EQ(b.board->getBoard()->getNumberOfRunningActions(), 1u) << "swinging back";
        ASSERT_EQ(b.board->colWithRole(role, {700, 170}).colType, COLLISION_TOP);
        // Read between colWithRole and CollisionWithRole, since this is the one moment at which
        // the two bananas differ. The beak has already stopped its swing, while the balance goes
        // on swinging until the callback.
        EXPECT_EQ(b.board->getBoard()->getNumberOfRunningActions() == 0, b.swingStopsAtLanding)
            << b.board->getCreakName();
        b.board->CollisionWithRole(COLLISION_TOP);
        EXPECT_EQ(b.board->getBoard()->getNumberOfRunningActions(), 0u) << "stopped where it was";
        // The creak has to be on before the bump, or finding it silent afterwards would not show
        // that the bump did it.
        ASSERT_TRUE(playing(b.board->getCreakName().c_str()));
        b.board->CollisionWithRole(COLLISION_BELOW);
        EXPECT_EQ(!playing(b.board->getCreakName().c_str()), b.bumpSilences) << b.board->getCreakName();
        // The beak's creak outlasts the bump, so it is stopped here and does not play on after the
        // test.
        SoundManage::instance()->stopSound(b.board->getCreakName());
    }
}

// The log sinks in frames that report her on top and rises in updates without such a report, so
// the contact is repeated in each frame of the first loop. Two seconds take it from 300 to 150 and
// no lower. A contact from the left does not count as standing: one second later it is back at 300
// and has not overshot.
TEST_F(Level9AMechanismsTest, TheLogSinksUnderHerToItsFloorAndRisesBackToWhereItFloated)
{
    auto* log = place<PiaofuwuInLevel9ObsControl>("log");
    EXPECT_EQ(log->getStartY(), 300);
    EXPECT_EQ(log->getFloorY(), std::optional<float>(150));
    for (int frame = 0; frame < 120; ++frame) {
        log->CollisionWithRole(COLLISION_TOP);
        log->updateChange(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(log->getPositionY(), 150);
    log->CollisionWithRole(COLLISION_LEFT);
    for (int frame = 0; frame < 60; ++frame)
        log->updateChange(1.0f / 60);
    EXPECT_FLOAT_EQ(log->getPositionY(), 300);
}

class BeehiveOrderTest : public Level9AMechanismsTest {
protected:
    void tapHive(Flower* flower, int tag) { tapAt(1, worldOf(flower->getHive(tag))); }
};

// The hives must be tapped in the order 3, 1, 2, and each bee needs its flight of about half a
// second before the next tap is heard. The third bee starts the solving, during which her controls
// are gone, and they come back when the petal has become a platform.
TEST_F(BeehiveOrderTest, HivesTappedThreeOneTwoRaiseThePetalOnceWithHerControlsAwayMeanwhile)
{
    ASSERT_TRUE(buildForm());
    auto* flower = place<Flower>("flower");
    heroine();
    EXPECT_FALSE(flower->getCanCol()) << "no platform before the petal rises";
    for (int tag : {3, 1, 2}) {
        tapHive(flower, tag);
        EXPECT_TRUE(flower->isSent(tag));
        EXPECT_FALSE(flower->isTouchEnabled()) << "no hive answers while a bee flies out";
        wait(0.55f);
    }
    EXPECT_EQ(flower->getState(), Flower::State::Solving);
    EXPECT_FALSE(form->isWinTouchEnabled());
    ASSERT_TRUE(waitFor([&] { return flower->getState() == Flower::State::Platform; }, 3));
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_TRUE(flower->getCanCol());
    EXPECT_EQ(flower->getRises(), 1);
    shots::save(play, "level9-flower-risen");
    EXPECT_NEAR(flower->getNowPos().y, 100 + 60 + 180, 0.01) << "the risen petal's box";
    // She stands where the petal has just come to rest: it does not shove her aside as if it had swept in.
    PuzzleRole* role = runner->getRole();
    // The position passed in below is the one she already holds, so any change in the returned
    // position would be a push from the petal.
    role->setPosition({600, 300});
    const ColStruct first = flower->colWithRole(role, {600, 300});
    EXPECT_EQ(first.colType, COLLISION_NONE);
    EXPECT_EQ(first.rolePos, Vec2(600, 300));
    EXPECT_FALSE(playing(Flower::kFlySound));
    EXPECT_FALSE(playing(Flower::kRiseSound));
}

TEST_F(BeehiveOrderTest, AWrongHiveCallsEveryBeeBackAndTheHivesAnswerAgainAtOnce)
{
    auto* flower = place<Flower>("flower");
    heroine();
    tapHive(flower, 3);
    wait(0.55f);
    // Hive 1 is next in the order, so a second tap on 3 would be a mistake if it were heard.
    // Progress staying at 1 shows that it is dropped and not judged as wrong; the tap on 2 that
    // follows is judged, and sets progress back to 0.
    tapHive(flower, 3);
    EXPECT_EQ(flower->getProgress(), 1) << "a hive whose bee is out takes no tap";
    tapHive(flower, 2);
    EXPECT_EQ(flower->getProgress(), 0);
    EXPECT_FALSE(flower->isSent(3));
    EXPECT_TRUE(flower->isTouchEnabled()) << "while the called-back bee is still on its way";
    wait(0.55f);
    EXPECT_EQ(flower->getBee(3)->getPosition(), Flower::kBeeHome);
    EXPECT_TRUE(flower->getBee(3)->isVisible());

    // A finger that comes up off the hive it went down on taps nothing.
    press(1, worldOf(flower->getHive(3)));
    lift(1, worldOf(flower->getHive(3)) + Vec2{0, 200});
    EXPECT_EQ(flower->getProgress(), 0);
}

// Counted from the wrong tap on 2, which calls bee 3 back: at 0.1 seconds hive 3 is tapped again
// and its bee sets out anew, and at 0.55 the old return would have ended while the new flight
// still runs. If that return switched the hives on again, the tap on 1 would be taken too early.
TEST_F(BeehiveOrderTest, ABeeCalledBackGivesNoTapBackWhileAnotherFliesOutSoThePetalRisesOnce)
{
    auto* flower = place<Flower>("flower");
    heroine();
    tapHive(flower, 3);
    wait(0.55f);
    tapHive(flower, 2);
    wait(0.1f);
    tapHive(flower, 3);
    // The called-back bee would have been home by now; the tap during the new flight is not heard.
    wait(0.45f);
    tapHive(flower, 1);
    EXPECT_EQ(flower->getProgress(), 1);
    EXPECT_FALSE(flower->isSent(1));
    wait(0.1f);
    for (int tag : {1, 2}) {
        tapHive(flower, tag);
        wait(0.55f);
    }
    ASSERT_TRUE(waitFor([&] { return flower->getState() == Flower::State::Platform; }, 3));
    // A further second gives a second rise the time to show itself in the count.
    wait(1);
    EXPECT_EQ(flower->getRises(), 1);
    EXPECT_FALSE(playing(Flower::kRiseSound)) << "no rise left running for ever";
}

TEST_F(BeehiveOrderTest, TheRisenPetalDipsOncePerLanding)
{
    auto* flower = place<Flower>("flower");
    heroine();
    for (int tag : {3, 1, 2}) {
        tapHive(flower, tag);
        wait(0.55f);
    }
    ASSERT_TRUE(waitFor([&] { return flower->getState() == Flower::State::Platform; }, 3));
    const float rest = flower->getPetal()->getPositionY();
    // She may already be touching the petal as it comes to rest, so a contact alone does not count
    // as a landing. It takes a frame without contact, as made below, to let the next contact start
    // a dip.
    flower->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(flower->getPetal()->getNumberOfRunningActions(), 0u) << "no dip before a frame off it";
    flower->notCollisionWithRoleCall(0);
    flower->CollisionWithRole(COLLISION_TOP);
    // After 0.2 seconds the dip is at its lowest, 5 below rest, and at 0.45 it is over. The
    // contact in between falls at the lowest point, so a dip begun anew there would keep the petal
    // from being at rest by the last check.
    wait(0.2f);
    EXPECT_NEAR(flower->getPetal()->getPositionY(), rest - 5, 0.01);
    flower->CollisionWithRole(COLLISION_TOP);
    wait(0.25f);
    EXPECT_NEAR(flower->getPetal()->getPositionY(), rest, 0.01) << "standing on, it does not dip again";
}

TEST_F(BeehiveOrderTest, AFlowerWithoutItsAnimationsIsLoggedAndStillRisesAndGivesHerControlsBack)
{
    ASSERT_TRUE(buildForm());
    // The log entry has to be announced before the flower is placed, so that one written during
    // the placing is already expected.
    play.expectLog("faultyFlower");
    auto* flower = place<Flower>("faultyFlower");
    heroine();
    for (int tag : {3, 1, 2}) {
        tapHive(flower, tag);
        wait(0.55f);
    }
    // No waitFor is needed here: without animations to play, the petal is a platform by the end of
    // the wait after the last bee.
    EXPECT_EQ(flower->getState(), Flower::State::Platform);
    EXPECT_TRUE(flower->getCanCol());
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_FALSE(playing(Flower::kFlySound));
    EXPECT_FALSE(playing(Flower::kRiseSound));
}

TEST_F(Level9AMechanismsTest, AHiveWithoutItsAnimationsIsLoggedAndStillDropsAndComesBack)
{
    play.expectLog("faultyHive");
    auto* hive = place<Hive>("faultyHive");
    heroine();
    ASSERT_TRUE(waitFor([&] { return hive->getState() == Hive::State::Resting; }, 1.2f));
    EXPECT_EQ(hive->getBody()->getPosition(), hive->getBodyStart());
    // Falling for a second time shows that the cycle keeps going and does not end at the first
    // rest.
    EXPECT_TRUE(waitFor([&] { return hive->getState() == Hive::State::Falling; }, 1.1f));
}

TEST_F(Level9AMechanismsTest, AHiveWithoutADropSpeedIsLoggedAndItsBodyDropsAtOnce)
{
    play.expectLog("stillHive");
    auto* hive = place<Hive>("stillHive");
    heroine();
    // Without a speed there is no timed fall to wait for, yet the body must still end up the full
    // 300 lower and then go through bursting to rest as usual.
    ASSERT_TRUE(waitFor([&] { return hive->getState() == Hive::State::Bursting; }, 1.2f));
    EXPECT_NEAR(hive->getNowPos().y, 430 - 300, 0.01);
    EXPECT_TRUE(waitFor([&] { return hive->getState() == Hive::State::Resting; }, 1));
}

class SeedAltarTest : public Level9AMechanismsTest {
protected:
    using Side = Altar::Side;
    using Button = Altar::Button;

    void pressButton(Altar* altar, Side side, Button button) { tapAt(1, worldOf(altar->getButton(side, button))); }
    // Takes one side from seed to bloom. The order matters, since a Bloom press at stage 0 grows
    // nothing, and each wait lets the growth end before the next press.
    void grow(Altar* altar, Side side)
    {
        pressButton(altar, side, Button::Sprout);
        wait(0.6f);
        pressButton(altar, side, Button::Bloom);
        wait(0.6f);
    }
    // A button counts as on when it takes touches, which is the state the altar switches after
    // each press.
    static bool on(Altar* altar, Side side, Button button) { return altar->getButton(side, button)->isTouchEnabled(); }
};

// A press and the buttons it leaves on (seed, sprout, bloom) and the stage after it.
struct AltarPress {
    Altar::Button button;
    bool seed, sprout, bloom;
    // 0 before the sprout or after a Seed press, 1 for the sprout and 2 for the bloom.
    int stage;
};

TEST_F(SeedAltarTest, EachRuneButtonSetsItsSideButtonsAndGrowth)
{
    // The rows are one sequence, each starting from what the row before it left. The pressed
    // button is off after each press. The buttons do not follow from the stage alone: after the
    // Bloom press at stage 0 Bloom is off, but after Seed it is on, also at stage 0. The repeated
    // Seed press must change nothing.
    const AltarPress presses[] = {
        {Altar::Button::Bloom, true, true, false, 0},
        {Altar::Button::Sprout, true, false, true, 1},
        {Altar::Button::Bloom, true, false, false, 2},
        {Altar::Button::Seed, false, true, true, 0},
        {Altar::Button::Seed, false, true, true, 0},
    };
    auto* altar = place<Altar>("altar");
    heroine();
    for (const AltarPress& p : presses) {
        pressButton(altar, Side::Left, p.button);
        // Buttons and stage are read before the wait, because they change with the press itself
        // and not at the end of the animation.
        EXPECT_EQ(on(altar, Side::Left, Button::Seed), p.seed);
        EXPECT_EQ(on(altar, Side::Left, Button::Sprout), p.sprout);
        EXPECT_EQ(on(altar, Side::Left, Button::Bloom), p.bloom);
        EXPECT_EQ(altar->getStage(Side::Left), p.stage);
        wait(0.6f);
    }
    EXPECT_EQ(altar->getStage(Side::Right), 0) << "the other side is left alone";
}

// The altar has a single body, moved and resized to fit what is in bloom. It is centred at 600 -
// 90 = 510 for the left side, at 600 + 90 = 690 for the right, and at 600 with width 320 for both.
// With nothing in bloom the collision is off and the position reads (0, 0).
TEST_F(SeedAltarTest, TheBodyIsTheBloomOfOneSideOrOfBothAndGoesWhenTheLastWitheringEnds)
{
    auto* altar = place<Altar>("altar");
    heroine();
    EXPECT_FALSE(altar->getCanCol());
    grow(altar, Side::Left);
    EXPECT_TRUE(altar->getCanCol());
    EXPECT_NEAR(altar->getNowPos().x, 600 - 90, 0.01);
    grow(altar, Side::Right);
    shots::save(play, "level9-altar-both-bloomed");
    EXPECT_NEAR(altar->getNowPos().x, 600, 0.01);
    EXPECT_FLOAT_EQ(altar->getCollisionRectByPosition(altar->getNowPos()).size.width, 320);
    pressButton(altar, Side::Left, Button::Seed);
    // The left side leaves the body when its withering ends, so the move to 690 can be read only
    // after this wait.
    wait(0.6f);
    EXPECT_NEAR(altar->getNowPos().x, 600 + 90, 0.01);
    pressButton(altar, Side::Right, Button::Seed);
    EXPECT_TRUE(altar->getCanCol()) << "not at the press but at the end of the withering";
    wait(0.6f);
    EXPECT_FALSE(altar->getCanCol());
    EXPECT_EQ(altar->getNowPos(), Vec2(0, 0));
}

TEST_F(SeedAltarTest, ASproutPressedWhileItsPlantWithersLeavesNoUnseenPlatform)
{
    auto* altar = place<Altar>("altar");
    heroine();
    grow(altar, Side::Left);
    ASSERT_TRUE(altar->isBloomed(Side::Left));
    pressButton(altar, Side::Left, Button::Seed);
    // Puts the Sprout press in the middle of the withering, which takes up to 0.6 seconds. The
    // bloom has to be given up all the same, or she could stand on a plant that is no longer
    // there.
    wait(0.1f);
    pressButton(altar, Side::Left, Button::Sprout);
    wait(1);
    EXPECT_FALSE(altar->isBloomed(Side::Left));
    EXPECT_FALSE(altar->getCanCol());
    EXPECT_EQ(altar->getNowPos(), Vec2(0, 0));
    // The late press is not lost: the side ends as a sprout, and a sprout carries no body.
    EXPECT_EQ(altar->getStage(Side::Left), 1);
}

} // namespace
