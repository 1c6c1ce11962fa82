// The hazards, platforms and story puzzles of game level 12 on a small map of their own: the broken gear,
// the moving platforms and the teapots, the swinging gears with their hourglass, the balloon board, the
// time gate and the finale with the witch's group, and the level's runner that tells their talks.

#include "MechanismStageSupport.h"

#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/PuzzleObses12/BalloonPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/BrokenGearInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/MovingPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/SwingingGearInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/TeapotInLevel12.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

class Level12MechanismsTest
    : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, obstest::ShakeRecordingForm> {
protected:
    static constexpr const char* kMap = "level12mechs";
    static constexpr int kLevel = 12;
    static constexpr int kFinger = 1;
    // A started platform's jolts add to its path, so it may end its pass up to one jolt off the path's end.
    static constexpr float kShakeSlack = YiDongPingTaiInLevel12ObsControl::kShakeDepth;

    Level12MechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    // Made and filed in the list its own "returnNum" names, as the runner of this level files it.
    template <class T> T* file(const std::string& name)
    {
        T* obstacle = make<T>(kMap, name, kLevel);
        if (!obstacle)
            return nullptr;
        engine::ValueMap values = object(kMap, name);
        const int category = PuzzlePublic::getTypeByTypeName(kLevel, obstacle->getBaseType(), values);
        EXPECT_TRUE(category == OBJECT_SOLID || category == OBJECT_TRIGGER) << name;
        (category == OBJECT_SOLID ? runner->getColArr() : runner->getPickArr()).push_back(obstacle);
        return obstacle;
    }

    // The hazard's deadly box where the runner tests it now.
    static engine::Rect boxOf(BaseObsControl* hazard)
    {
        return hazard->getCollisionRectByPosition(hazard->getNowPos());
    }

    // A finger pressed at `from` and moved in small steps to `to`.
    void slide(Vec2 from, Vec2 to, bool release = true)
    {
        constexpr float kStep = 6;
        press(kFinger, from);
        const Vec2 way = to - from;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / kStep)));
        for (int i = 1; i <= steps; ++i)
            moveFinger(kFinger, from + way * (static_cast<float>(i) / steps));
        if (release)
            lift(kFinger, to);
    }
    static Vec2 worldOf(const engine::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

TEST_F(Level12MechanismsTest, TheBrokenGearsBoxOrbitsUprightAndKillsInEitherListUntilACheckPoint)
{
    for (const char* name : {"gear", "solidGear"}) {
        SCOPED_TRACE(name);
        runner->deaths.clear();
        auto* gear = file<PoSuiChiLunInLevel12ObsControl>(name);
        // The box sits 40 to the right of the middle, (300, 190), at rest; a quarter turn clockwise carries it
        // below the middle.
        const engine::Rect atRest = boxOf(gear);
        EXPECT_NEAR(atRest.getMidX(), 340, 0.5);
        EXPECT_NEAR(atRest.getMinY(), 190, 0.5) << "the box stands on the picture's place";
        wait(0.25f);
        const engine::Rect quarter = boxOf(gear);
        EXPECT_NEAR(quarter.getMidX(), 300, 2);
        EXPECT_NEAR(quarter.getMinY(), 150, 2);
        EXPECT_NEAR(quarter.size.width, 44, 0.01) << "upright whatever the gear's angle";

        gear->CollisionWithRole(COLLISION_CONTACT);
        EXPECT_FALSE(gear->getCanCol());
        EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay});
        gear->onCheckPonit(7);
        EXPECT_TRUE(gear->getCanCol()) << "armed again whatever the save point";
        wait(0.25f);
        EXPECT_NEAR(boxOf(gear).getMidX(), 260, 3) << "the revive neither stops nor turns it back";
    }
}

TEST_F(Level12MechanismsTest, TheBrokenGearsAnimationWaitsForItsDelay)
{
    auto* gear = file<PoSuiChiLunInLevel12ObsControl>("gear");
    auto* solid = file<PoSuiChiLunInLevel12ObsControl>("solidGear");
    wait(0.1f);
    EXPECT_FALSE(gear->getActionTimeLine()->isPlaying()) << "half a second of delay";
    EXPECT_TRUE(solid->getActionTimeLine()->isPlaying()) << "no delay, at once";
    wait(0.5f);
    EXPECT_TRUE(gear->getActionTimeLine()->isPlaying());
}

TEST_F(Level12MechanismsTest, APlatformSetsOffByItselfOrWaitsForItsPartner)
{
    auto* self = file<YiDongPingTaiInLevel12ObsControl>("selfRide");
    auto* started = file<YiDongPingTaiInLevel12ObsControl>("teaRide");
    const Vec2 selfStart = self->getPosition();
    const Vec2 startedStart = started->getPosition();
    wait(0.4f);
    EXPECT_EQ(self->getPosition(), selfStart) << "its delay is half a second";
    wait(0.6f);
    EXPECT_GT(self->getPositionX(), selfStart.x);
    wait(2);
    EXPECT_EQ(started->getPosition(), startedStart) << "nobody started it";
    EXPECT_EQ(self->getPosition(), (selfStart + Vec2{200, 0})) << "its one pass ends at the path's end";
}

TEST_F(Level12MechanismsTest, AStartedPlatformShakesOnlyWhileItsOnePassRuns)
{
    auto* once = file<YiDongPingTaiInLevel12ObsControl>("teaRide");
    auto* looping = file<YiDongPingTaiInLevel12ObsControl>("loopRide");
    const Vec2 start = once->getPosition();
    once->MyStartMove();
    looping->MyStartMove();
    std::vector<float> drift;
    float last = once->getPositionY();
    for (int frame = 0; frame < 30; ++frame) {
        play.step();
        drift.push_back(once->getPositionY() - last);
        last = once->getPositionY();
    }
    EXPECT_TRUE(std::any_of(drift.begin(), drift.end(), [](float d) { return d < 0; }))
        << "the shake jolts it down while the path carries it up";
    ASSERT_TRUE(waitFor([&] { return once->getPositionY() >= start.y + 200 - kShakeSlack; }, 2));
    wait(0.2f);
    EXPECT_NEAR(once->getPositionY(), start.y + 200, kShakeSlack) << "the shake ended with the pass";
    const float y = once->getPositionY();
    wait(0.1f);
    EXPECT_EQ(once->getPositionY(), y);
    EXPECT_EQ(once->getNumberOfRunningActions(), 0u);
    EXPECT_GT(looping->getNumberOfRunningActions(), 0u) << "a path that never ends shakes on";
}

TEST_F(Level12MechanismsTest, ATimedTeapotPoursFlowsAndRestsForEverAndItsWaterKills)
{
    auto* pot = file<ChaHuInLevel12ObsControl>("timedPot");
    EXPECT_FALSE(pot->isTouchEnabled()) << "a timed pot takes no touch";
    const auto waterReaches = [&] { return boxOf(pot).getMinY() > 0; };
    EXPECT_FALSE(waterReaches()) << "at rest the box waits out of reach";
    wait(0.9f);
    EXPECT_FALSE(waterReaches());
    ASSERT_TRUE(waitFor(waterReaches, 1)) << "it pours after its start delay";
    const engine::Rect box = boxOf(pot);
    EXPECT_NEAR(box.getMaxY(), 396, 0.5) << "the box hangs from the spout";
    EXPECT_NEAR(box.getMidX(), 344, 0.5);
    pot->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths, std::vector<float>{hazard::kReviveDelay});
    pot->onCheckPonit(0);
    EXPECT_TRUE(pot->getCanCol());
    ASSERT_TRUE(waitFor([&] { return !waterReaches(); }, 2)) << "it stops after flowing a second";
    ASSERT_TRUE(waitFor(waterReaches, 2)) << "and pours again after resting a second";
}

TEST_F(Level12MechanismsTest, ATappedTeapotPoursOnceAndStartsItsPlatform)
{
    auto* ride = file<YiDongPingTaiInLevel12ObsControl>("teaRide");
    auto* pot = file<ChaHuInLevel12ObsControl>("tapPot");
    const Vec2 start = ride->getPosition();
    const Vec2 potCentre = centreOf(pot->getPot());
    tapAt(kFinger, potCentre + Vec2{100, 0});
    wait(0.5f);
    EXPECT_TRUE(pot->isTouchEnabled()) << "a tap beside the pot does nothing";
    EXPECT_LT(boxOf(pot).getMinY(), 0);

    tapAt(kFinger, potCentre);
    EXPECT_FALSE(pot->isTouchEnabled()) << "only the first tap is taken";
    ASSERT_TRUE(waitFor([&] { return boxOf(pot).getMinY() > 0; }, 1));
    // The flow begins with the pour's last frame; the platform waits 0.4 s of it.
    ASSERT_TRUE(waitFor([&] { return ride->getPosition() != start; }, 1));
    wait(2.4f);
    EXPECT_LT(boxOf(pot).getMinY(), 0) << "the pour ends after 2.2 s of flow";
    wait(2);
    EXPECT_LT(boxOf(pot).getMinY(), 0) << "and never comes again";
    EXPECT_NEAR(ride->getPositionY(), start.y + 200, kShakeSlack);
}

TEST_F(Level12MechanismsTest, ATeapotOfNoKindRestsAndStillKillsWhereItsBoxStands)
{
    auto* pot = file<ChaHuInLevel12ObsControl>("idlePot");
    wait(3);
    EXPECT_LT(boxOf(pot).getMinY(), 0);
    EXPECT_TRUE(pot->getActionTimeLine()->isPlaying()) << "resting with its idle loop";
    pot->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 1u);
}

TEST_F(Level12MechanismsTest, TheHourglassFreezesAndFreesItsGearsFromWhereTheyStood)
{
    auto* a = file<BaiDongChiLunInLevel12ObsControl>("swingA");
    auto* b = file<BaiDongChiLunInLevel12ObsControl>("swingB");
    auto* glass = file<BaiDongChiLunKongZhiQiInLevel12ObsControl>("gearGlass");
    wait(1);
    const float lag = a->getActionTimeLine()->getCurrentFrame() - b->getActionTimeLine()->getCurrentFrame();
    EXPECT_NEAR(lag, 30, 1) << "the second gear starts half a second later";

    tapAt(kFinger, centreOf(glass));
    EXPECT_FALSE(glass->isRunning());
    const engine::Rect frozen = boxOf(a);
    const float spin = a->getSpinner()->getRotation();
    wait(0.5f);
    EXPECT_EQ(boxOf(a).origin, frozen.origin) << "a held gear keeps its box where it stopped";
    EXPECT_FLOAT_EQ(a->getSpinner()->getRotation(), spin);
    a->CollisionWithRole(COLLISION_CONTACT);
    EXPECT_EQ(runner->deaths.size(), 1u) << "and still kills";
    a->onCheckPonit(0);
    EXPECT_TRUE(a->getCanCol());
    EXPECT_FALSE(glass->isRunning()) << "the revive leaves the switch as it was";

    tapAt(kFinger, centreOf(glass));
    EXPECT_TRUE(glass->isRunning());
    wait(0.25f);
    // Two turns a second from where it stood, give or take the frame of the tap.
    EXPECT_NEAR(a->getSpinner()->getRotation(), spin + 180, 720.0f / 60) << "the spin goes on from where it stood";
    const float lagAfter = a->getActionTimeLine()->getCurrentFrame() - b->getActionTimeLine()->getCurrentFrame();
    EXPECT_NEAR(lagAfter, lag, 1) << "both stop and go on together";
}

// The pause board and the hint page resume the whole stage they paused; a gear its hourglass holds stays held.
TEST_F(Level12MechanismsTest, AGearHeldByItsHourglassStaysStillThroughTheStagesResume)
{
    auto* a = file<BaiDongChiLunInLevel12ObsControl>("swingA");
    auto* glass = file<BaiDongChiLunKongZhiQiInLevel12ObsControl>("gearGlass");
    file<BaiDongChiLunInLevel12ObsControl>("swingB");
    wait(0.3f);
    tapAt(kFinger, centreOf(glass));
    const engine::Rect frozen = boxOf(a);
    const float spin = a->getSpinner()->getRotation();
    PuzzlePublic::pauseNodeAndChildren(layer);
    play.step();
    PuzzlePublic::resumeNodeAndChildren(layer);
    wait(0.3f);
    EXPECT_EQ(boxOf(a).origin, frozen.origin) << "the swing does not carry the box";
    EXPECT_FLOAT_EQ(a->getSpinner()->getRotation(), spin) << "nor does the gear spin";
    EXPECT_TRUE(a->isHeld());
}

TEST_F(Level12MechanismsTest, AnHourglassWithoutGearsOrWithGapsHoldsWhatItFinds)
{
    play.expectLog("gapGlass");
    auto* a = file<BaiDongChiLunInLevel12ObsControl>("swingA");
    auto* lone = file<BaiDongChiLunKongZhiQiInLevel12ObsControl>("loneGlass");
    tapAt(kFinger, centreOf(lone));
    EXPECT_FALSE(lone->isRunning()) << "it stops its own sand";
    EXPECT_FALSE(a->isHeld());
    runner->getPickArr().clear();
    runner->getPickArr().push_back(a);
    auto* gappy = file<BaiDongChiLunKongZhiQiInLevel12ObsControl>("gapGlass");
    tapAt(kFinger, centreOf(gappy));
    EXPECT_TRUE(a->isHeld()) << "the gear that is there is held; the empty and missing names are skipped";
}

TEST_F(Level12MechanismsTest, TheBalloonBoardRisesGoesLeftAndSinksAStepAPop)
{
    auto* board = file<QiQiuLuDiInLevel12ObsControl>("balloons");
    const Vec2 start = board->getPosition();
    tapAt(kFinger, centreOf(board->getBoard()));
    wait(1);
    EXPECT_EQ(board->getPosition(), start) << "the board takes no tap before its third balloon";

    // Let go a little off the place: it glides home.
    const Vec2 loose = worldOf(board->getLooseBalloon());
    const Vec2 place = worldOf(board->getBalloon(2));
    slide(loose, place + Vec2{30, 0});
    EXPECT_FALSE(board->isTouchEnabled());
    wait(0.25f);
    EXPECT_EQ(worldOf(board->getLooseBalloon()), loose);
    EXPECT_TRUE(board->isTouchEnabled());

    // The loose picture's own place, not the finger, must come within 25 of the empty place while moving.
    const Vec2 grip{6, 6};
    slide(loose + grip, place + grip + Vec2{24, 0}, false);
    EXPECT_TRUE(board->getBalloonNode(2)->isVisible());
    EXPECT_FALSE(board->getLooseBalloon()->getParent()->isVisible());
    EXPECT_FALSE(board->isTouchEnabled()) << "no touch while it rises";
    lift(kFinger, place);
    ASSERT_TRUE(waitFor([&] { return board->getState() == QiQiuLuDiInLevel12ObsControl::State::WaitingForTap; }, 2));
    EXPECT_EQ(board->getPosition(), (start + Vec2{0, 100}));

    tapAt(kFinger, centreOf(board->getBoard()));
    ASSERT_TRUE(waitFor([&] { return board->getState() == QiQiuLuDiInLevel12ObsControl::State::Popping; }, 2));
    EXPECT_EQ(board->getPosition(), (start + Vec2{-150, 100}));
    tapAt(kFinger, centreOf(board->getBoard()));
    wait(0.5f);
    EXPECT_EQ(board->getPosition(), (start + Vec2{-150, 100})) << "once gone left the board takes no tap";

    for (int balloon = 0; balloon < 3; ++balloon) {
        const Vec2 at = centreOf(board->getBalloon(balloon));
        tapAt(kFinger, at);
        wait(0.3f);
        EXPECT_FALSE(board->getBalloonNode(balloon)->isVisible()) << balloon;
        EXPECT_NEAR(board->getPositionY(), start.y + 100 - 40 * (balloon + 1), 0.01f) << "a step a pop";
        if (balloon == 0) {
            tapAt(kFinger, at);
            wait(0.3f);
            EXPECT_NEAR(board->getPositionY(), start.y + 60, 0.01f) << "a popped balloon pops no more";
        }
    }
    EXPECT_EQ(board->getState(), QiQiuLuDiInLevel12ObsControl::State::Done);
    EXPECT_FALSE(board->isTouchEnabled());
}

} // namespace
