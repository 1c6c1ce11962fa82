/*
 * Checks the player's list of balloons, which are looked up and popped by their sign. The monster
 * node owns the balloons and the list merely refers to them, so one may vanish while still listed.
 * Tests drain the autorelease pool after tying, since until then the pool keeps balloons alive
 * too.
 */
#include "PlayerFixture.h"

#include "GUI/Controls/BalloonControl.h"
#include "Scene/Node.h"

namespace {

class PlayerSignsTest : public PlayerFixture {
protected:
    // The order matters: the pool and then the monster give up their balloons while the fixture's
    // services still stand.
    void TearDown() override
    {
        engine::AutoreleasePool::instance().drain();
        monster.reset();
        PlayerFixture::TearDown();
    }

    // A balloon held only by the monster, as the dispel stage makes them.
    BalloonControl* tie(int sign)
    {
        BalloonControl* balloon = BalloonControl::createInst(sign);
        monster->addChild(balloon);
        return balloon;
    }

    engine::RefPtr<engine::Node> monster{engine::Node::create()};
};

TEST_F(PlayerSignsTest, ASignPopsEveryBalloonThatBearsItAndTheyLeaveTheList)
{
    Player* p = player();
    BalloonControl* first = tie(1);
    BalloonControl* second = tie(2);
    BalloonControl* third = tie(1);
    for (BalloonControl* balloon : {first, second, third})
        p->insertSign(balloon);
    // From here the monster holds the sole references, so popping the first balloon frees it.
    // Without the drain watchFirst would still point to it.
    engine::AutoreleasePool::instance().drain();
    engine::WeakPtr<BalloonControl> watchFirst(first);
    // Something else may keep a popped balloon alive a while, such as a handler that is running.
    engine::RefPtr<BalloonControl> stillHeld(third);

    // Two balloons bear sign 1; the one inserted first is returned.
    EXPECT_EQ(p->getSignById(1), first);
    EXPECT_FALSE(p->removeSign(3));
    EXPECT_TRUE(p->removeSign(1));
    EXPECT_EQ(watchFirst.get(), nullptr) << "a popped balloon leaves the monster and is gone";
    EXPECT_EQ(third->getParent(), nullptr);
    EXPECT_EQ(p->getSignById(1), nullptr) << "a popped balloon is off the list even while it lives";
    EXPECT_FALSE(p->removeSign(1)) << "nothing of that sign is left";
    EXPECT_EQ(p->getSignById(2), second);

    // Given a balloon instead of a sign, removeSign drops the list entry without popping.
    EXPECT_TRUE(p->removeSign(second));
    EXPECT_FALSE(p->removeSign(second));
    EXPECT_EQ(second->getParent(), monster.get()) << "taking it off the list leaves the balloon alone";
}

TEST_F(PlayerSignsTest, ABalloonThatLeftOnItsOwnIsPassedOver)
{
    Player* p = player();
    BalloonControl* gone = tie(4);
    BalloonControl* kept = tie(4);
    p->insertSign(gone);
    p->insertSign(kept);
    engine::AutoreleasePool::instance().drain();
    // This frees the balloon while its entry is still first in the list, so the lookup has to
    // notice that and go on to the next one.
    gone->removeFromParentAndCleanup(true);

    EXPECT_EQ(p->getSignById(4), kept);
    EXPECT_TRUE(p->removeSign(4));
    EXPECT_EQ(p->getSignById(4), nullptr);
    p->insertSign(tie(5));
    p->removeAllSign();
    EXPECT_EQ(p->getSignById(5), nullptr);
}

} // namespace
