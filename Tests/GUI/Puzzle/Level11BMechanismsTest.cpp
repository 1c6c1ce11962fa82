// The volcano's touch puzzles on a small map of their own: the fire jets and their order, the bats and the
// octopus, the pond and its tail bridge, the dragon and its ground, the clouds and the lava road.

#include "MechanismStageSupport.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/PuzzleObses11/CloudsPuzzleInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/DragonInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FireJetOrderInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FloatingIslandInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/FourBatsInLevel11.h"
#include "GUI/Puzzle/PuzzleObses11/TailBridgeInLevel11.h"
#include "Render/ParticleSystem.h"
#include "Shots.h"
#include "Ui/TimelineAction.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

// Fixture shared by the tests and the derived fixtures below. Its runner keeps a list of deaths
// and its form a list of shakes, so a test drives a mechanism by touches or by reported contacts,
// lets time pass with `wait`, and then compares those lists with what it expects.
class Level11BMechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    // Each gesture uses this one touch id, so a slide left unreleased must be ended with
    // `lift(kFinger, ...)` before the next gesture begins.
    static constexpr int kFinger = 1;

    Level11BMechanismsTest()
        : MechanismStageTest("level11bmechs", 11)
    { }

    // A finger pressed at `from` and moved in small steps to `to`.
    void slide(Vec2 from, Vec2 to, bool release = true)
    {
        constexpr float kStep = 6;
        press(kFinger, from);
        const Vec2 way = to - from;
        // The distance is rounded up to whole steps: a way of (150, 60) is about 161.6 long and
        // gives 27 moves. The lower bound of 1 keeps the division below defined when both points
        // are the same, and still sends one move.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / kStep)));
        // Counting starts at 1 because the press has already reported `from`; the last round has
        // the fraction 1 and so lands on `to` itself.
        for (int i = 1; i <= steps; ++i)
            moveFinger(kFinger, from + way * (static_cast<float>(i) / steps));
        // With `release` false the finger stays down at `to`, which lets a test look at the state
        // in the middle of a drag.
        if (release)
            lift(kFinger, to);
    }
    void tap(const engine::Node* node) { tapAt(kFinger, centreOf(node)); }
    // A node's position is in its parent's space, so the parent does the conversion. The node must
    // therefore have a parent.
    static Vec2 worldOf(const engine::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

TEST_F(Level11BMechanismsTest, TheIslandHoldsHerOnlyFromAboveAndItsPictureSinksWhileSheStandsOnIt)
{
    auto* island = place<FuKongDaoInLevel11ObsControl>("island");
    PuzzleRole* role = heroine();
    const Vec2 rest = island->getImageNode()->getPosition();
    // As the runner does it: a contact is reported, no contact lets the picture rest.
    const auto frame = [&](Vec2 from, Vec2 to) {
        // The role's position is the start of the move and must be set before the contact is asked
        // for. The resolved position in the result is not written back to her, so each call is
        // independent of the one before.
        role->setPosition(from);
        // Recording the island's present position as its last one makes it count as not having
        // moved in this frame.
        island->recardLastPos(island->getNowPos());
        const ColStruct col = island->colWithRole(role, to);
        if (col.colType != COLLISION_NONE)
            island->CollisionWithRole(col.colType);
        else
            island->notCollisionWithRoleCall(0);
        return col;
    };
    const ColStruct through = frame({500, 140}, {500, 200});
    EXPECT_EQ(through.colType, COLLISION_NONE) << "she jumps up through it";
    EXPECT_EQ(through.rolePos, Vec2(500, 200));
    EXPECT_EQ(frame({380, 310}, {430, 310}).colType, COLLISION_NONE) << "and walks through its side";
    EXPECT_EQ(island->getImageNode()->getPosition(), rest);

    // Falling from 345 to 338 crosses the top edge at 340 from above, so the contact is a top one
    // and she is put back to 340.
    const ColStruct landed = frame({500, 345}, {500, 338});
    EXPECT_EQ(landed.colType, COLLISION_TOP);
    EXPECT_NEAR(landed.rolePos.y, 340, 0.02) << "she stands on the box, which does not move";
    EXPECT_EQ(island->getImageNode()->getPosition(), rest - Vec2(0, 5));
    // She starts a hair above the edge, so this is a second top contact in a row. It would show a
    // picture that sinks 5 more on each contact, to 10 instead of 5.
    frame({500, 340.01f}, {500, 339});
    EXPECT_EQ(island->getImageNode()->getPosition(), rest - Vec2(0, 5)) << "standing still keeps it sunk";
    // At x 700 she is clear of the island, so the frame takes the no-contact branch, and that is
    // what restores the picture.
    frame({700, 340}, {700, 339});
    EXPECT_EQ(island->getImageNode()->getPosition(), rest) << "stepping off puts it back";
}

// The fire jets by their number in their names, 1 to 4.
class FireJetsTest : public Level11BMechanismsTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first, since `place` puts objects on the stage it prepares. Jet
        // n is kept at index n - 1, so jet 1 is `jets[0]`.
        Level11BMechanismsTest::SetUp();
        order = place<PenHuoJiGuanKongZhiQiInLevel11ObsControl>("jetOrder");
        for (int n = 1; n <= 4; ++n)
            jets[n - 1] = place<PenHuoJiGuanInLevel11ObsControl>("penhuohuozhuObj" + std::to_string(n));
    }
    PenHuoJiGuanInLevel11ObsControl* jet(int n) const { return jets[n - 1]; }
    void tapJets(std::initializer_list<int> numbers)
    {
        for (int n : numbers) {
            tap(jet(n)->getTapPicture());
            // The pause outlasts a cover's movement, so the next tap meets covers at rest. A test
            // that wants to look during the movement has to call `tap` itself.
            wait(0.6f);
        }
    }
    // The result is in ascending jet number, not in the order of the taps: after 4, 1, 2 it reads
    // 1, 2, 4.
    std::vector<int> coveredJets() const
    {
        std::vector<int> covered;
        for (int n = 1; n <= 4; ++n)
            if (jet(n)->isCoverDown())
                covered.push_back(n);
        return covered;
    }

    PenHuoJiGuanKongZhiQiInLevel11ObsControl* order = nullptr;
    std::array<PenHuoJiGuanInLevel11ObsControl*, 4> jets{};
};

TEST_F(FireJetsTest, TheOrderFourOneTwoThreeCoversEveryJetAndOnlyACoveredJetCanBeStoodOn)
{
    jet(1)->CollisionWithRole(COLLISION_TOP);
    // Each death adds the revive delay it was given to the list, so this one comparison checks
    // both the number of deaths and the delay.
    EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay}) << "landing on a burning jet kills";
    EXPECT_TRUE(jet(1)->getCanCol()) << "and it stays armed";
    jet(1)->CollisionWithRole(COLLISION_LEFT);
    EXPECT_EQ(runner->deaths.size(), 1u) << "walking into its side only stops her";

    tap(jet(4)->getTapPicture());
    EXPECT_FALSE(jet(4)->isTouchEnabled()) << "its cover is coming down";
    jet(4)->CollisionWithRole(COLLISION_TOP);
    EXPECT_EQ(runner->deaths.size(), 2u) << "still deadly while the cover moves";
    wait(0.6f);
    tapJets({1, 2, 3});
    EXPECT_EQ(coveredJets(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(order->IsPass());
    shots::save(play, "level11-fire-jets-covered");
    // Emptying the list means that a death found after the loop can only come from the covered
    // jets.
    runner->deaths.clear();
    for (auto* each : jets)
        each->CollisionWithRole(COLLISION_TOP);
    EXPECT_TRUE(runner->deaths.empty());
}

TEST_F(FireJetsTest, AWrongJetRaisesTheCoversLoweredSoFarAndARepeatedTapIsIgnored)
{
    tapJets({2, 1});
    EXPECT_TRUE(coveredJets().empty()) << "only jet 4 starts the order";

    tapJets({4, 1, 2});
    EXPECT_EQ(coveredJets(), (std::vector<int>{1, 2, 4}));
    // Jet 2 was the last one tapped, so this is taken as a repeat and not as a wrong fourth tap;
    // compare jet 1 below, which was tapped earlier and does break the order.
    tapJets({2});
    EXPECT_EQ(coveredJets(), (std::vector<int>{1, 2, 4})) << "the jet tapped last, again, changes nothing";
    EXPECT_EQ(order->getTapCount(), 3);

    // The covers are checked straight after the tap: they stop counting as down as soon as the
    // order breaks, not when they have finished rising. The pause comes before the count is read.
    tap(jet(1)->getTapPicture());
    EXPECT_TRUE(coveredJets().empty()) << "the three lowered covers go up, the one tapped again included";
    wait(0.6f);
    EXPECT_EQ(order->getTapCount(), 0);
    tapJets({4, 1, 2, 3});
    EXPECT_TRUE(order->IsPass()) << "the order starts again from jet 4";
}

TEST_F(FireJetsTest, ARevivedHeroineFindsTheCoversAndTheOrderAsShePassedThem)
{
    tapJets({4, 1});
    jet(2)->CollisionWithRole(COLLISION_TOP);
    // The revive is played by calling the check-point hook on each jet. Covers 1 and 4 must
    // survive it, and so must the keeper's place in the order, because the taps 2 and 3 below
    // complete it without starting again at 4.
    for (auto* each : jets)
        each->onCheckPonit(3);
    EXPECT_EQ(coveredJets(), (std::vector<int>{1, 4}));
    tapJets({2, 3});
    EXPECT_TRUE(order->IsPass());
}

TEST_F(FireJetsTest, AJetWhoseOrderKeeperIsMissingIsLoggedAndDoesNothing)
{
    // The expected log text is registered before the tap that causes it.
    play.expectLog("penhuohuozhuObj4");
    // Taking the keeper out of the runner's array is enough to make it missing for the jets. The
    // search must succeed, as erasing the end iterator is undefined; it does, since the set-up
    // placed the keeper.
    runner->getColArr().erase(
        std::find(runner->getColArr().begin(), runner->getColArr().end(), static_cast<BaseObsControl*>(order)));
    tap(jet(4)->getTapPicture());
    wait(0.6f);
    EXPECT_TRUE(coveredJets().empty());
    EXPECT_TRUE(jet(4)->isTouchEnabled());
}

class BatsTest : public Level11BMechanismsTest {
protected:
    void SetUp() override
    {
        Level11BMechanismsTest::SetUp();
        octopus = place<DaZhangYuInLevel11ObsControl>("octopus");
    }
    void tapBats(BianFuJiGuanInLevel11ObsControl* bats, std::initializer_list<int> numbers)
    {
        for (int n : numbers) {
            tap(bats->bat(n).body);
            wait(0.4f);
        }
    }
    // The middle of the octopus's eye, used as the end point of the drags that deliver a ball.
    Vec2 socket() const
    {
        const engine::Rect eye = octopus->getYanJingRect();
        return {eye.getMidX(), eye.getMidY()};
    }

    DaZhangYuInLevel11ObsControl* octopus = nullptr;
};

TEST_F(BatsTest, AFallingBallIsTakenOnlyOnceItRestsAndADropAwayFromTheSocketSendsItBack)
{
    auto* bats = place<BianFuJiGuanInLevel11ObsControl>("bats");
    // Order 3 is 4, 2, 1, 3, so after three right taps the progress is 3 and one tap is left.
    tapBats(bats, {4, 2, 1});
    EXPECT_EQ(bats->getProgress(), 3);
    EXPECT_TRUE(bats->bat(1).wave->isVisible());
    // A plain tap with a polled wait is used here, because the fixed pause in `tapBats` would use
    // up most of the fall that the next steps need to catch.
    tap(bats->bat(3).body);
    ASSERT_TRUE(waitFor([&] { return bats->isOrderDone(3); }, 0.5f)) << "taps 4, 2, 1, 3 drop ball 3";
    engine::Node* ball = bats->bat(3).fallingBall;
    ASSERT_TRUE(ball->getParent()->isVisible());
    EXPECT_FALSE(bats->bat(1).wave->isVisible());

    // The fall lasts two thirds of a second: before it ends the ball has no home to go back to. The finger
    // takes the ball's lower half, clear of its bat.
    ASSERT_FALSE(bats->homeOf(ball));
    const Vec2 from = centreOf(ball) - Vec2{0, 10};
    slide(from, from + Vec2{120, 0}, false);
    EXPECT_EQ(bats->getPickedBall(), nullptr) << "a falling ball is not taken";
    ASSERT_FALSE(bats->homeOf(ball)) << "the ball was still falling";
    lift(kFinger, from + Vec2{120, 0});
    wait(0.5f);
    ASSERT_TRUE(bats->homeOf(ball));
    // It is dereferenced only after the assertion above has shown that it holds a value.
    const Vec2 rest = *bats->homeOf(ball);
    EXPECT_EQ(ball->getPosition(), rest);

    slide(centreOf(ball), centreOf(ball) + Vec2{150, 60}, false);
    EXPECT_EQ(bats->getPickedBall(), ball);
    EXPECT_NE(ball->getPosition(), rest);
    lift(kFinger, centreOf(ball));
    EXPECT_EQ(bats->getPickedBall(), nullptr) << "the drop is handled once";
    EXPECT_TRUE(bats->isTouchEnabled()) << "the bats take touches while the ball glides back";
    wait(0.2f);
    EXPECT_EQ(ball->getPosition(), rest) << "away from the socket it glides back to where it rested";

    // A later tap on a bat neither moves the dropped ball nor drops it again.
    tap(bats->bat(1).body);
    wait(0.4f);
    EXPECT_EQ(ball->getPosition(), rest);
}

TEST_F(BatsTest, TheOctopussOwnEyeSolvesThePuzzleAndItsBatFliesIn)
{
    auto* bats = place<BianFuJiGuanInLevel11ObsControl>("bats");
    tapBats(bats, {4, 2, 1, 3});
    // This and the pause after the last tap add up to 1.1 s, well past the fall, so the ball can
    // be picked up.
    wait(0.7f);
    engine::Node* ball = bats->bat(3).fallingBall;
    const Vec2 batAt = octopus->getBat()->getPosition();
    slide(centreOf(ball), socket());
    wait(0.1f);
    ASSERT_EQ(bats->getDragState(), BianFuJiGuanInLevel11ObsControl::DragState::Solved);
    EXPECT_TRUE(octopus->getEye()->isVisible());
    EXPECT_FALSE(ball->isVisible());
    EXPECT_FALSE(bats->isTouchEnabled());
    EXPECT_TRUE(form->shakes.empty()) << "the right eye gives no jolt";
    // The bats fly off for a second; a second after that the octopus's bat comes in half a second.
    wait(1.9f);
    EXPECT_EQ(octopus->getBat()->getPosition(), batAt);
    wait(0.7f);
    EXPECT_EQ(octopus->getBat()->getPosition(), batAt + Vec2(300, -300));
    shots::save(play, "level11-bats-solved");
}

TEST_F(BatsTest, AWrongBallIsLostWithAJoltAndAWrongTapEndsItsOrder)
{
    auto* bats = place<BianFuJiGuanInLevel11ObsControl>("bats");
    // Order 1 is 1, 3, 2, 4. The first two taps fit it; the third should be 2, so tapping 3 again
    // breaks it.
    tapBats(bats, {1, 3, 3});
    EXPECT_EQ(bats->getProgress(), 0) << "the third tap was wrong";
    EXPECT_EQ(bats->getActiveOrder(), 0) << "and starts no other order, though order 2 begins with bat 3";
    EXPECT_FALSE(bats->bat(1).wave->isVisible());
    // The broken order can be begun again from its first bat. Completed, it drops ball 1, which is
    // not the ball the octopus needs.
    tapBats(bats, {1, 3, 2, 4});
    wait(0.7f);
    tapBats(bats, {1});
    EXPECT_EQ(bats->getActiveOrder(), 0) << "an order done starts nothing";

    engine::Node* ball = bats->bat(1).fallingBall;
    slide(centreOf(ball), socket());
    wait(0.1f);
    EXPECT_EQ(ball->getTag(), BianFuJiGuanInLevel11ObsControl::kGivenTag);
    EXPECT_FALSE(ball->isVisible());
    EXPECT_EQ(form->shakes, std::vector<int>{PuzzleGameForm::kStrongShake});
    EXPECT_FALSE(octopus->getEye()->isVisible());
    wait(0.8f);
    EXPECT_NEAR(bats->getWrongEye()->getScale(), 1, 0.001) << "the wrong eye pops up and stays";
    EXPECT_TRUE(bats->isTouchEnabled());
    // Back in the ball state, the puzzle can still be solved with another order's ball after a
    // wrong one has been lost.
    EXPECT_EQ(bats->getDragState(), BianFuJiGuanInLevel11ObsControl::DragState::Ball);
}

TEST_F(BatsTest, WithoutItsOctopusABallDropIsLoggedAndTheBallGoesBack)
{
    play.expectLog("lostBats");
    // The set-up has placed an octopus here as well, so what this object lacks is its own octopus
    // and not one on the map.
    auto* bats = place<BianFuJiGuanInLevel11ObsControl>("lostBats");
    tapBats(bats, {4, 2, 1, 3});
    wait(0.7f);
    engine::Node* ball = bats->bat(3).fallingBall;
    const Vec2 rest = ball->getPosition();
    slide(centreOf(ball), socket());
    wait(0.2f);
    EXPECT_EQ(ball->getPosition(), rest);
    EXPECT_NE(bats->getDragState(), BianFuJiGuanInLevel11ObsControl::DragState::Solved);
}

TEST_F(BatsTest, TheOctopusStrikesFromTheLeftOnceAThrowBack)
{
    PuzzleRole* role = heroine();
    role->setPosition({700, 100});
    // The controls are switched on first so that the later checks, off during the throw and on
    // again after it, start from a known state.
    form->setWinTouchEnabel(true);
    octopus->CollisionWithRole(COLLISION_RIGHT);
    octopus->CollisionWithRole(COLLISION_TOP);
    EXPECT_FALSE(octopus->isAttacking()) << "from the right or from above it does not strike";

    octopus->CollisionWithRole(COLLISION_LEFT);
    EXPECT_TRUE(octopus->isAttacking());
    // Its strike hits a quarter of a second in.
    wait(0.3f);
    EXPECT_EQ(form->shakes, std::vector<int>{PuzzleGameForm::kStrongShake});
    EXPECT_FALSE(form->isWinTouchEnabled()) << "her controls are away while she is thrown";
    // This second contact comes about 0.3 s in, after the hit and before the throw-back has ended.
    // A second strike would show as a second shake, or as a position other than 700 - 200 = 500.
    octopus->CollisionWithRole(COLLISION_LEFT);
    wait(0.1f);
    EXPECT_EQ(role->getPosition(), Vec2(500, 100)) << "thrown 200 back whatever the ground";
    EXPECT_TRUE(form->isWinTouchEnabled());
    EXPECT_FALSE(octopus->isAttacking());
    EXPECT_EQ(form->shakes.size(), 1u) << "a contact during the throw-back starts no strike";
}

TEST_F(BatsTest, TheTappedBatSendsTheOctopusDownItsPathShakingForThreeSeconds)
{
    const Vec2 start = octopus->getPosition();
    tap(octopus->getBatTapPicture());
    EXPECT_FALSE(octopus->isTouchEnabled()) << "its bat is tappable from the start, once";
    wait(0.9f);
    EXPECT_FALSE(octopus->isSinking());
    octopus->CollisionWithRole(COLLISION_LEFT);
    EXPECT_TRUE(octopus->isAttacking()) << "before its bat has gone it still strikes";
    wait(0.2f);
    EXPECT_TRUE(octopus->isSinking());
    // About 1.3 s after the tap: the sinking began between 0.9 and 1.1 s, and the path follows 0.2
    // s later.
    wait(0.2f);
    EXPECT_LT(octopus->getPositionY(), start.y) << "its path starts 0.2 s after it begins to sink";
    // The shake runs as an action on the body while the path moves the octopus itself, so the two
    // are checked on different nodes and do not disturb each other's positions.
    EXPECT_GT(octopus->getBody()->getNumberOfRunningActions(), 0u);
    wait(3);
    EXPECT_EQ(octopus->getBody()->getNumberOfRunningActions(), 0u) << "the shake ends after three seconds";
    EXPECT_EQ(octopus->getPosition(), start + Vec2(0, -320));
}

TEST_F(Level11BMechanismsTest, ThePondsFlowerPlacedOnItsRingStartsTheTailBridge)
{
    auto* bridge = place<WeiBaQiaoInLevel11ObsControl>("tailBridge");
    auto* pond = place<WeiBaQiaoJiGuanInLevel11ObsControl>("pond");
    const Vec2 bridgeStart = bridge->getPosition();
    tapAt(kFinger, bridgeStart + Vec2{0, 15});
    EXPECT_FALSE(bridge->isTouchEnabled()) << "a waiting bridge wobbles";
    wait(0.2f);
    EXPECT_NEAR(bridge->getPositionX(), bridgeStart.x, 0.01) << "and ends where it was";
    EXPECT_TRUE(bridge->isTouchEnabled());

    const Vec2 left = pond->getLeftCloud()->getPosition();
    // Both clouds are tapped in turn, yet the left one must end 73 further on and not 146: the
    // second tap comes after the closing has begun and must not start it again.
    tap(pond->getLeftCloud());
    tap(pond->getRightCloud());
    wait(0.6f);
    EXPECT_NEAR(pond->getLeftCloud()->getPositionX(), left.x + 73, 0.01) << "the clouds close in once";
    ASSERT_TRUE(waitFor([&] { return pond->isIn<WeiBaQiaoJiGuanInLevel11ObsControl::EggUp>(); }, 9));
    EXPECT_TRUE(pond->getMiddleCloud()->isVisible());
    tap(pond->getEggTop());
    EXPECT_FALSE(pond->getEggTop()->isVisible());
    wait(0.4f);
    ASSERT_TRUE(pond->isIn<WeiBaQiaoJiGuanInLevel11ObsControl::EggUp>());
    // This tap comes 0.4 s into the growth. Had it restarted the 0.7 s, the flower would be grown
    // only at 1.1 s; the check 0.35 s later, at 0.75 s, would then fail.
    tap(pond->getEggTop());
    wait(0.35f);
    ASSERT_TRUE(pond->isIn<WeiBaQiaoJiGuanInLevel11ObsControl::FlowerGrown>())
        << "the flower is grown 0.7 s after the first tap, a second tap notwithstanding";
    shots::save(play, "level11-pond-flower");

    engine::Node* flower = pond->getFlower();
    slide(centreOf(flower), centreOf(flower) + Vec2{0, -120});
    wait(0.2f);
    // The height has a tolerance because the flower is bobbing again, while its x must match
    // exactly.
    EXPECT_NEAR(flower->getPositionY(), pond->getFlowerHome().y, 2) << "a miss sends it home, bobbing again";
    EXPECT_EQ(flower->getPositionX(), pond->getFlowerHome().x);
    EXPECT_TRUE(pond->isIn<WeiBaQiaoJiGuanInLevel11ObsControl::FlowerGrown>());

    slide(centreOf(flower), centreOf(pond->getFlowerTarget()));
    EXPECT_TRUE(pond->isIn<WeiBaQiaoJiGuanInLevel11ObsControl::Placed>());
    // The check at 2.0 s finds the bridge still and the one at 2.2 s finds it moving, which
    // brackets the delay from both sides.
    wait(2.0f);
    EXPECT_EQ(bridge->getPosition(), bridgeStart) << "the bridge waits two seconds after the flower settles";
    EXPECT_TRUE(form->shakes.empty());
    wait(0.2f);
    EXPECT_EQ(form->shakes, std::vector<int>{PuzzleGameForm::kStrongShake});
    EXPECT_GT(bridge->getPositionX(), bridgeStart.x);
    EXPECT_FALSE(bridge->canWobble());
    wait(1);
    EXPECT_EQ(bridge->getPosition(), bridgeStart + Vec2(200, 0));
    tapAt(kFinger, bridge->getPosition() + Vec2{0, 15});
    EXPECT_EQ(bridge->getPosition(), bridgeStart + Vec2(200, 0)) << "a started bridge no longer wobbles";
}

TEST_F(Level11BMechanismsTest, ATouchHeldOnTheEggTopPastTheFlowersGrowthIsNoDrop)
{
    using Pond = WeiBaQiaoJiGuanInLevel11ObsControl;
    auto* pond = place<Pond>("pond");
    tap(pond->getLeftCloud());
    ASSERT_TRUE(waitFor([&] { return pond->isIn<Pond::EggUp>(); }, 9));
    const Vec2 eggTop = centreOf(pond->getEggTop());
    // The press alone starts the growth, so the flower becomes grown while the finger is still
    // down, and the lift reaches the pond in a later state than the press did.
    press(kFinger, eggTop);
    ASSERT_TRUE(waitFor([&] { return pond->isIn<Pond::FlowerGrown>(); }, 1));
    lift(kFinger, eggTop);

    // A drop would send the flower home and set a second bob going over the one it never stopped.
    wait(0.3f);
    EXPECT_EQ(pond->getFlower()->getNumberOfRunningActions(), 1u) << "the flower bobs once, as it grew";
    EXPECT_TRUE(pond->isIn<Pond::FlowerGrown>());
}

class DragonTest : public Level11BMechanismsTest {
protected:
    void SetUp() override
    {
        Level11BMechanismsTest::SetUp();
        ground = place<HuoLongLuDiInLevel11ObsControl>("dragonGround");
        dragon = place<LongJiGuanInLevel11ObsControl>("dragon");
    }
    // The step is passed only so that its type can be deduced: callers write `reaches(Jaw{}, 7)`,
    // and the value itself is not used.
    template <class Step> bool reaches(Step /*step*/, float seconds)
    {
        return waitFor([&] { return dragon->isIn<Step>(); }, seconds);
    }
    // From the clouds to the grown tree.
    void growTree()
    {
        tap(dragon->getLeftCloud());
        ASSERT_TRUE(reaches(LongJiGuanInLevel11ObsControl::Jaw{}, 7));
        tap(dragon->getJaw());
        ASSERT_TRUE(reaches(LongJiGuanInLevel11ObsControl::MiddleCloud{}, 2));
        EXPECT_TRUE(dragon->getColumn()->isVisible()) << "the column with the leaves' order shows";
        tap(dragon->getMiddleCloud());
        ASSERT_TRUE(reaches(LongJiGuanInLevel11ObsControl::Leaves{}, 3.1f));
        wait(1);
    }
    void tapLeaves(std::initializer_list<int> tags)
    {
        for (int tag : tags)
            tap(dragon->getLeaf(tag));
    }

    HuoLongLuDiInLevel11ObsControl* ground = nullptr;
    LongJiGuanInLevel11ObsControl* dragon = nullptr;
};

TEST_F(DragonTest, TheLeavesInOrderBringTheFruitWhoseFlightBringsTheDragonWhoseFireHoldsTheGround)
{
    growTree();
    shots::save(play, "level11-dragon-tree");
    // The right order is 4, 1, 2, 3, so leaf 3 is wrong as the third tap. The progress still reads
    // 2 at that moment and drops to 0 within the next 0.2 s.
    tapLeaves({4, 1, 3});
    EXPECT_EQ(dragon->getProgress(), 2) << "the wrong leaf is judged before the shake resets the order";
    wait(0.2f);
    EXPECT_EQ(dragon->getProgress(), 0);
    EXPECT_FALSE(dragon->getLeaf(4)->isVisible());
    // Leaf 4 has just been found hidden, and it is tapped all the same: the leaves take touches
    // without being visible.
    tapLeaves({4, 4});
    wait(0.2f);
    EXPECT_EQ(dragon->getProgress(), 0) << "the same leaf twice is wrong";

    // A leaf counts only when the touch ends on the leaf it began on.
    slide(centreOf(dragon->getLeaf(4)), centreOf(dragon->getLeaf(1)));
    EXPECT_EQ(dragon->getProgress(), 0);
    tapLeaves({4, 1, 2, 3});
    ASSERT_TRUE(dragon->isIn<LongJiGuanInLevel11ObsControl::Fruit>());
    wait(0.25f);

    // This contact is made before the fire on purpose: it switches the ground's collision off, so
    // that the later check can show that the fire alone does not switch it on again.
    ground->CollisionWithRole(COLLISION_TOP);
    EXPECT_FALSE(ground->getCanCol()) << "before the fire she falls through";
    tap(dragon->getFirePicture());
    wait(0.25f);
    EXPECT_TRUE(dragon->isIn<LongJiGuanInLevel11ObsControl::Fed>());
    EXPECT_EQ(form->shakes, std::vector<int>{}) << "the fire has not come yet";
    // The jump at 0.8 speed, the dragon's rise, its half-second wait and its breath.
    ASSERT_TRUE(waitFor([&] { return ground->isSolidAfterFire(); }, 4));
    EXPECT_EQ(form->shakes, std::vector<int>{PuzzleGameForm::kStrongShake});
    shots::save(play, "level11-dragon-fire");
    EXPECT_FALSE(ground->getCanCol()) << "switched off before the fire, it stays off until a revive";
    // The check point switches the collision on again. The top contact after it no longer switches
    // it off, because the ground has become solid in the meantime.
    ground->onCheckPonit(0);
    ground->CollisionWithRole(COLLISION_TOP);
    EXPECT_TRUE(ground->getCanCol());
}

TEST_F(DragonTest, TheDragonGroundLetsHerThroughUntilACheckPoint)
{
    ground->CollisionWithRole(COLLISION_LEFT);
    EXPECT_FALSE(ground->getCanCol());
    ground->onCheckPonit(5);
    EXPECT_TRUE(ground->getCanCol());
    // After this call a contact leaves the collision on, whereas the contact at the start of the
    // test switched it off.
    ground->setRoleIsColl();
    ground->CollisionWithRole(COLLISION_TOP);
    EXPECT_TRUE(ground->getCanCol());
}

TEST_F(Level11BMechanismsTest, TheLavaRoadKillsALandingUntilFrozenButNotAWalkIntoItsSide)
{
    auto* road = place<YanJiangLuDiInLevel11ObsControl>("lavaRoad");
    PuzzleRole* role = heroine();
    // The same short fall, from 245 to 236, is used before and after the freezing, so a change in
    // the result can come only from the state of the road.
    const auto land = [&] {
        role->setPosition({950, 245});
        road->recardLastPos(road->getNowPos());
        return road->colWithRole(role, {950, 236});
    };
    const ColStruct sunk = land();
    EXPECT_EQ(sunk.colType, COLLISION_NONE);
    EXPECT_EQ(sunk.rolePos, Vec2(950, 236)) << "she is not set onto the lava";
    // The death comes out of `colWithRole` itself: it reports no contact, and the test never calls
    // `CollisionWithRole` on the road.
    EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay});
    EXPECT_TRUE(road->getCanCol()) << "the road stays armed";

    // She moves from x 760 to 790 at a height below the surface, so she meets the road's left
    // side.
    role->setPosition({760, 205});
    EXPECT_EQ(road->colWithRole(role, {790, 205}).colType, COLLISION_LEFT);
    EXPECT_EQ(runner->deaths.size(), 1u);

    road->myStarJieBing();
    // The checks at 0.9 s and 1.1 s bracket the freezing, which takes effect about a second after
    // the call.
    wait(0.9f);
    EXPECT_FALSE(road->isFrozen());
    wait(0.2f);
    ASSERT_TRUE(road->isFrozen());
    EXPECT_EQ(land().colType, COLLISION_TOP) << "frozen, she stands on it";
    EXPECT_EQ(runner->deaths.size(), 1u);
}

class CloudsTest : public Level11BMechanismsTest {
protected:
    void SetUp() override
    {
        Level11BMechanismsTest::SetUp();
        road = place<YanJiangLuDiInLevel11ObsControl>("lavaRoad");
        clouds = place<YaoRenMingJiGuanInLevel11ObsControl>("clouds");
    }
    void rain()
    {
        tap(clouds->node("YunYouImage"));
        ASSERT_TRUE(waitFor([&] { return clouds->getFlowerFruit()->isVisible(); }, 6));
    }
    // The flower fruit is dragged onto the numbered fruit, so it has to be visible first; `rain`
    // sees to that. The wait covers the growing.
    void grow(int fruit)
    {
        slide(centreOf(clouds->getFlowerFruit()), centreOf(clouds->getFruit(fruit)));
        wait(1.1f);
        ASSERT_TRUE(clouds->isGrown(fruit));
    }
    // Onto the tree's hollow, which the drop zone's rule sets off the zone's own middle.
    void feed(int fruit)
    {
        // The offset is three tenths of the zone's size from its position: for a zone of 100 by
        // 200 it would be (30, 60).
        const engine::Size zone = clouds->getDropZone()->getContentSize();
        slide(centreOf(clouds->getFruit(fruit)),
            worldOf(clouds->getDropZone()) + Vec2{zone.width * 0.3f, zone.height * 0.3f});
    }

    YanJiangLuDiInLevel11ObsControl* road = nullptr;
    YaoRenMingJiGuanInLevel11ObsControl* clouds = nullptr;
};

TEST_F(CloudsTest, TheFireAndIceOrdersSummonCloudsWhoseRainsMoveAndFreezeTheRoad)
{
    rain();
    EXPECT_EQ(clouds->node("YunZuoImage")->getPosition(), clouds->node("YunYouImage")->getPosition())
        << "the left cloud goes onto the right one, whichever was tapped";
    ASSERT_NE(clouds->getFirstRain(), nullptr);
    // The first rain falls from the middle of the left cloud, a tenth of its height below it.
    engine::Node* leftCloud = clouds->node("YunZuoImage");
    EXPECT_EQ(clouds->getFirstRain()->getParent(), leftCloud);
    const engine::Size cloudSize = leftCloud->getContentSize();
    EXPECT_TRUE(controltest::near(
        clouds->getFirstRain()->getPosition(), engine::Vec2{cloudSize.width / 2, -0.1f * cloudSize.height}));
    // The fire order is 4, 3, 5. Fruits can all be grown before the first is fed; only the feeding
    // order counts.
    for (int fruit : {4, 3, 5})
        grow(fruit);
    for (int fruit : {4, 3, 5})
        feed(fruit);
    // `feeding()` can be null, so it is asserted before the checks that read through it.
    ASSERT_NE(clouds->feeding(), nullptr);
    EXPECT_TRUE(clouds->feeding()->fireDone);
    EXPECT_EQ(clouds->feeding()->iceStep, 0)
        << "the fruit that ends the fire order is judged, and fails, against the ice";
    EXPECT_FALSE(clouds->isGrown(4)) << "a fed fruit can be grown again";
    // The ice order is 4, 2, 1. Fruit 4 belongs to both orders, which is why it has to be grown a
    // second time.
    for (int fruit : {4, 2, 1})
        grow(fruit);
    for (int fruit : {4, 2, 1})
        feed(fruit);
    ASSERT_TRUE(clouds->isIn<YaoRenMingJiGuanInLevel11ObsControl::FireCloudCalled>());
    wait(1.4f);
    shots::save(play, "level11-clouds-summoned");
    engine::Node* flowerFruit = clouds->getFlowerFruit();
    slide(centreOf(flowerFruit), centreOf(flowerFruit) + Vec2{40, 0});
    EXPECT_EQ(flowerFruit->getPosition(), clouds->getFlowerFruitHome()) << "nothing is dragged once both are done";

    const Vec2 roadStart = road->getPosition();
    // The road must be still at 1.6 s and on its way at 1.8 s after the tap on the fire cloud.
    tap(clouds->node("ChuXianHuoYunImage"));
    wait(1.6f);
    EXPECT_EQ(road->getPosition(), roadStart) << "the road waits for the fire rain's second";
    wait(0.2f);
    EXPECT_NE(road->getPosition(), roadStart);
    ASSERT_TRUE(waitFor([&] { return clouds->isIn<YaoRenMingJiGuanInLevel11ObsControl::IceCloudCalled>(); }, 2.1f));
    tap(clouds->node("ChuXianBingYunImage"));
    EXPECT_TRUE(clouds->isIn<YaoRenMingJiGuanInLevel11ObsControl::Done>());
    ASSERT_TRUE(waitFor([&] { return road->isFrozen(); }, 2));
    wait(2.1f);
    // A total of zero means that the particles already in the air are gone too, not merely that no
    // new ones are sent out.
    EXPECT_EQ(clouds->getFireRain()->getTotalParticles(), 0) << "the fire rain clears two seconds after the ice";
    EXPECT_GT(clouds->getIceRain()->getTotalParticles(), 0);
    wait(2);
    EXPECT_EQ(clouds->getIceRain()->getTotalParticles(), 0);
}

TEST_F(CloudsTest, AWrongFruitRestartsTheFireOrderAndAGrownFruitGrowsNothing)
{
    rain();
    grow(4);
    grow(2);
    feed(4);
    ASSERT_NE(clouds->feeding(), nullptr);
    EXPECT_EQ(clouds->feeding()->fireStep, 1);
    EXPECT_TRUE(clouds->getFireHint(1)->isVisible());
    const Vec2 home = clouds->getFlowerFruitHome();
    // Fruit 4 has been fed and is grown again now, so that it is ready for the restart at the end
    // of the test.
    grow(4);
    slide(centreOf(clouds->getFlowerFruit()), centreOf(clouds->getFruit(2)));
    EXPECT_TRUE(clouds->getFlowerFruit()->isVisible()) << "a grown fruit grows nothing";
    wait(0.2f);
    EXPECT_EQ(clouds->getFlowerFruit()->getPosition(), home) << "the flower fruit glides home";
    // After 4 the fire order wants 3, so 2 is wrong and puts the step back from 1 to 0, although 2
    // would be the second fruit of the ice order.
    feed(2);
    EXPECT_EQ(clouds->feeding()->fireStep, 0);
    EXPECT_FALSE(clouds->getFireHint(1)->isVisible()) << "a wrong fruit hides the hints";
    EXPECT_EQ(clouds->feeding()->iceStep, 0) << "the ice order waits for the fire";
    feed(4);
    EXPECT_EQ(clouds->feeding()->fireStep, 1) << "and the order starts again at its first fruit";
}

} // namespace
