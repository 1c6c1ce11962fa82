/*
 * Tries out the collision bench in three stages: the moving platform alone, a box landing on it,
 * and the whole form thrown into motion by a touch. The first two call the update methods by hand
 * with a fixed frame time, while the last lets the game's own frames do it.
 */
#include "GameTestSupport.h"

#include "GUI/CollisionBench/AidNode.h"
#include "GUI/CollisionBench/MainRole.h"
#include "GUI/CollisionBench/TestCollisionForm.h"

using namespace guitest;

namespace {

class CollisionBenchTest : public GameTest {
protected:
    void SetUp() override
    {
        // The bench borrows the home screen's background, which the sample resources do not have.
        play.expectLog("Home/Home_bg.png");
        start();
        play.step();
    }

    // updateMove() returns the next position without the caller's node being placed there, so each
    // step has to set it.
    static void run(AidNode* platform, float seconds)
    {
        for (int i = 0; i < seconds * kFramesPerSecond; ++i)
            platform->setPosition(platform->updateMove(1.0f / kFramesPerSecond));
    }
};

TEST_F(CollisionBenchTest, ThePlatformSwingsThroughItsLegsAndComesBack)
{
    AidNode* platform = AidNode::createInst();
    platform->setPosition({200, 400});
    // The path falls by 60 a second for two seconds, climbs back for two, and moves 120 a second
    // sideways: (200, 400), (440, 280), (680, 400), then home after eight seconds.
    run(platform, 1);
    EXPECT_NEAR(platform->getPositionY(), 340, 0.05);
    run(platform, 1);
    EXPECT_NEAR(platform->getPositionX(), 440, 0.05);
    EXPECT_NEAR(platform->getPositionY(), 280, 0.05);
    run(platform, 2);
    EXPECT_NEAR(platform->getPositionX(), 680, 0.05);
    EXPECT_NEAR(platform->getPositionY(), 400, 0.05);
    run(platform, 4);
    EXPECT_NEAR(platform->getPositionX(), 200, 0.1) << "one whole cycle";
}

TEST_F(CollisionBenchTest, TheBoxLandsOnThePlatformAndRidesAlong)
{
    AidNode* platform = AidNode::createInst();
    platform->setPosition({200, 400});
    MainRole* box = MainRole::createInst();
    box->setPosition({200, 480});
    box->setSpeed({0, -300});
    // Ends at the landing, which sets the vertical speed to 0; the limit of ten frames keeps a box
    // that misses from looping forever.
    for (int i = 0; i < 10 && box->getSpeed().y != 0; ++i)
        box->updateCollision(1.0f / kFramesPerSecond, platform);
    EXPECT_NEAR(box->getPositionY(), platform->getPositionY() + 50 + 25 + MainRole::kClearance, 0.001);
    EXPECT_EQ(box->getSpeed().y, 0);
    EXPECT_EQ(box->getCarriedSpeed().x, platform->getSpeed().x);
}

TEST_F(CollisionBenchTest, ATouchThrowsTheBoxTowardsThePlatform)
{
    TestCollisionForm* bench = TestCollisionForm::createInst();
    ASSERT_TRUE(bench);
    engine::Director::instance().getRunningScene()->addChild(bench);
    EXPECT_EQ(form(WINDOW_ID_PLAY), bench);
    play.tapAt({900, 100});
    EXPECT_EQ(bench->getRole()->getSpeed().x, -100);
    EXPECT_GT(bench->getRole()->getSpeed().y, 150) << "thrown up from below, then falling";
    play.step(kFramesPerSecond);
    // The throw starts at 200 upwards and loses 100 each second. The formula counts the second
    // stepped here plus two frames for the tap.
    EXPECT_NEAR(bench->getRole()->getSpeed().y, 200 - 100 * (1 + 2.0f / kFramesPerSecond), 1);
}

} // namespace
