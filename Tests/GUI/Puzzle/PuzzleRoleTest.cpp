// The heroine's motion model, facing and animation state, on the heroine of the test part.

#include "PuzzleStageSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "Common/SoundManage.h"

using namespace puzzletest;

namespace {

// The fixture opens the test part once per test and then freezes the form's update, so speed, road
// state and animation change only through the calls a test makes itself.
class PuzzleRoleTest : public PuzzleStageTest {
protected:
    void SetUp() override
    {
        PuzzleStageTest::SetUp();
        openStage();
        // A failed assertion inside openStage returns from openStage alone, so SetUp would run on.
        // This check ends SetUp as well, and googletest then skips the test body.
        ASSERT_TRUE(heroine());
        // The rules are tested one call at a time; the runner's step stays out of the way.
        form()->unscheduleUpdate();
    }

    bool walkSound() const { return SoundManage::instance()->findPlaySound(PuzzleRole::kWalkSound); }
};

TEST_F(PuzzleRoleTest, AStepFallsAtMost30PointsUnlessSlowedAndSlowedHalvesOnlyTheWalk)
{
    PuzzleRole* role = heroine();
    // Every row below counts from 500, 400, so getWillPos has to work out a position without
    // moving her.
    role->setPosition(500, 400);
    struct Row {
        engine::Vec2 speed;
        bool slowed;
        engine::Vec2 expected;
    };
    const float dt = 0.1f;
    // At dt 0.1 a speed of 300 gives 30 points, just the limit, and 299 gives 29.9, just under it.
    // A fall of -5000 would be 500 points and is cut to 30, from 400 to 370. In the slowed row the
    // walk of 30 becomes 15, while the fall keeps its full 500 and ends at -100.
    const Row rows[] = {
        {{300, 200}, false, {530, 420}},
        {{300, 299}, false, {530, 429.9f}},
        {{300, -300}, false, {530, 370}},
        {{0, -5000}, false, {500, 370}},
        {{0, 5000}, false, {500, 430}},
        {{300, -5000}, true, {515, -100}},
    };
    for (const Row& row : rows) {
        role->setBaseSpeed(row.speed);
        role->setIsBeSlowed(row.slowed);
        engine::Vec2 will = role->getWillPos(dt);
        EXPECT_NEAR(will.x, row.expected.x, 1e-3) << row.speed.x << "," << row.speed.y;
        EXPECT_NEAR(will.y, row.expected.y, 1e-3) << row.speed.x << "," << row.speed.y;
    }
    // With the speed at zero, what stands in y after the step is gravity alone: -900 in half a
    // second, or -1800 a second.
    role->setBaseSpeed({0, 0});
    role->onUpdate(0.5f);
    EXPECT_FLOAT_EQ(role->getBaseSpeed().y, -900) << "gravity is added every step, on the ground too";
}

TEST_F(PuzzleRoleTest, AJumpOnlyLeavesTheRoadAndReleasingGivesBackTheInitialWalk)
{
    PuzzleRole* role = heroine();
    role->setIsOnRoad(false);
    // A falling speed of -100 can be mistaken neither for a jump nor for a reset to zero.
    role->setBaseSpeed({0, -100});
    role->onUpTouch();
    EXPECT_EQ(role->getBaseSpeed().y, -100) << "no jump in the air";

    role->setIsOnRoad(true);
    // The walk comes first, so the check after the jump shows that onUpTouch sets y and keeps x.
    role->onRightTouch();
    role->onUpTouch();
    EXPECT_EQ(role->getBaseSpeed(), engine::Vec2(role->getZouSpeedx(), role->getUpSpeedy()));
    EXPECT_EQ(role->currentAnimation(), "tiao");
    role->onLeftTouch();
    EXPECT_EQ(role->getBaseSpeed().x, -role->getZouSpeedx());
    EXPECT_EQ(role->getDirection(), DIRECTION_LEFT);
    role->onUntouchLeftOrRight();
    EXPECT_EQ(role->getBaseSpeed().x, role->getInitBaseSpeed().x);
}

TEST_F(PuzzleRoleTest, TheSkeletonIsMirroredOnlyWhenTheFacingChanges)
{
    PuzzleRole* role = heroine();
    engine::SkeletonAnimation* skeleton = role->getSkeleton();
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(role->hasDirection()) << "her first facing was set when she was made";
    EXPECT_EQ(skeleton->getScaleX(), 1);
    // No facing sets a scale of 5, so it serves as a marker: if SetDirection wrote the scale
    // again, the 5 would be gone.
    skeleton->setScaleX(5);
    role->SetDirection(DIRECTION_RIGHT);
    EXPECT_EQ(skeleton->getScaleX(), 5) << "the same facing leaves the scale alone";
    role->SetDirection(DIRECTION_LEFT);
    // The result is -1 and not -5, so a turn sets the scale outright instead of negating the old
    // one.
    EXPECT_EQ(skeleton->getScaleX(), -1);
    role->SetDirection(DIRECTION_RIGHT);
    EXPECT_EQ(skeleton->getScaleX(), 1);

    PuzzleRole* fresh = PuzzleRole::createInst(false);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->hasDirection());
    EXPECT_EQ(fresh->getSkeleton()->getScaleX(), 1);
}

TEST_F(PuzzleRoleTest, TheAnimationFollowsTheRoadAndTheWalkAndALandingPlaysToItsEnd)
{
    PuzzleRole* role = heroine();
    engine::SkeletonAnimation* skeleton = role->getSkeleton();
    struct Row {
        bool onRoad;
        const char* current;
        float walk;
        const char* expected;
        bool sound;
    };
    const Row rows[] = {
        {true, "tiao_xialuoxunhuan", 300, "tiao_luodi", true},
        {true, "tiao", 0, "tiao_luodi", false},
        {true, "tiao_luodi", 300, "tiao_luodi", false},
        {true, "stand", 300, "run", true},
        {true, "run", 0, "stand", false},
        {true, "die_fuhuo", 300, "die_fuhuo", false},
        {false, "run", 300, "tiao_xialuoxunhuan", false},
        {false, "tiao", 300, "tiao", false},
    };
    for (const Row& row : rows) {
        // A walk sound left from an earlier row would still be found, so it is stopped to make
        // each row's answer its own.
        SoundManage::instance()->stopSound(PuzzleRole::kWalkSound);
        skeleton->clearTrack(0);
        skeleton->setAnimation(0, row.current, true);
        role->setIsOnRoad(row.onRoad);
        role->setBaseSpeed({row.walk, 0});
        role->roleAnimUpdate();
        EXPECT_EQ(role->currentAnimation(), row.expected) << row.current << " at " << row.walk;
        EXPECT_EQ(walkSound(), row.sound) << row.current << " at " << row.walk;
    }

    // A landing while walking goes on into the run once it has played.
    skeleton->clearTrack(0);
    skeleton->setAnimation(0, "tiao", false);
    role->setIsOnRoad(true);
    role->setBaseSpeed({300, 0});
    role->roleAnimUpdate();
    // The test makes no second roleAnimUpdate, so the run must follow from the call that started
    // the landing.
    play.step(kFramesPerSecond / 2);
    EXPECT_EQ(role->currentAnimation(), "run");

    role->roleDied();
    // Off the road, a living heroine's run would turn into the falling loop, as in the rows above.
    role->setIsOnRoad(false);
    role->roleAnimUpdate();
    EXPECT_EQ(role->currentAnimation(), "die") << "a dead heroine's animation is the death's";
    EXPECT_EQ(role->getBaseSpeed(), engine::Vec2(0, 0));
}

} // namespace
