#include "ControlTestSupport.h"

#include "GUI/Controls/BalloonControl.h"
#include "Render/DrawNode.h"
#include "Ui/ImageView.h"

namespace {

using controltest::near;
using engine::Vec2;

constexpr const char* kBalloon = "res/Dispel/balloon_01.png";
constexpr engine::Color3B kString{90, 60, 40};

class BalloonControlTest : public controltest::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        monster = engine::Node::create();
        monster->setPosition(568, 200);
        stage->addChild(monster);
    }

    // A monster's group of three, the way the dispel stage ties it.
    void tieGroup()
    {
        for (int slot = 0; slot < 3; ++slot) {
            BalloonControl* balloon = BalloonControl::createInst(slot);
            ASSERT_NE(balloon, nullptr);
            balloon->extraInit3(kBalloon, kString, 3, slot);
            monster->addChild(balloon);
            group[slot] = balloon;
        }
    }
    // Where a balloon's sign sits for a string ending at `end`.
    Vec2 signPlace(BalloonControl* balloon, Vec2 end) const
    {
        return end + Vec2{0, balloon->getBgImg()->getContentSize().height / 2 - 3};
    }
    // Pops one balloon of the group and re-slots the others, as the monster does.
    void pop(int slot, int countLeft)
    {
        const int poppedSlot = group[slot]->getPos();
        ASSERT_TRUE(group[slot]->dispelSign(group[slot]->getNID()));
        group[slot] = nullptr;
        for (BalloonControl* balloon : group)
            if (balloon)
                balloon->updatePosition(countLeft, poppedSlot, kString);
    }

    engine::Node* monster = nullptr;
    BalloonControl* group[3] = {};
};

TEST_F(BalloonControlTest, GroupOfThreeHangsOnItsSlotsAndClosesRanksAsBalloonsPop)
{
    tieGroup();
    const Vec2 slots[] = {{0, 130}, {-62, 70}, {62, 70}};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(group[slot]->getPointByTote(3), slots[slot]);
        EXPECT_TRUE(near(group[slot]->getSignImg()->getPosition(), signPlace(group[slot], slots[slot])));
        EXPECT_TRUE(near(group[slot]->getBgImg()->getPosition(), signPlace(group[slot], slots[slot])));
    }
    shoot("balloons_three");

    // The top one pops: the left and right ones spread to the two-balloon slots, gliding there in 0.2 s.
    pop(0, 2);
    EXPECT_EQ(group[1]->getPos(), 0);
    EXPECT_EQ(group[2]->getPos(), 1);
    play.step(6);
    const Vec2 halfway = group[1]->getSignImg()->getPosition();
    EXPECT_FALSE(near(halfway, signPlace(group[1], {-42, 80})));
    wait(0.2f);
    EXPECT_TRUE(near(group[1]->getSignImg()->getPosition(), signPlace(group[1], {-42, 80})));
    EXPECT_TRUE(near(group[2]->getBgImg()->getPosition(), signPlace(group[2], {42, 80})));
    EXPECT_EQ(monster->getChildrenCount(), 2u);

    // One of the last two pops: the other hangs alone in the middle.
    pop(1, 1);
    wait(0.3f);
    EXPECT_EQ(group[2]->getPos(), 0);
    EXPECT_TRUE(near(group[2]->getSignImg()->getPosition(), signPlace(group[2], {0, 90})));
}

TEST_F(BalloonControlTest, SideBalloonPopLeavesTheOthersOnItsMirror)
{
    struct Case {
        int popped;
        int survivor;
        int slotAfter;
    };
    // From three to two: popping the left sends the top to the left; popping the right sends the top right
    // and the left stays left.
    const Case cases[] = {{1, 0, 0}, {1, 2, 1}, {2, 0, 1}, {2, 1, 0}};
    for (const Case& c : cases) {
        BalloonControl* balloon = BalloonControl::createInst(c.survivor);
        balloon->extraInit3(kBalloon, kString, 3, c.survivor);
        balloon->updatePosition(2, c.popped, kString);
        EXPECT_EQ(balloon->getPos(), c.slotAfter) << "popped " << c.popped << ", survivor " << c.survivor;
    }
}

TEST_F(BalloonControlTest, QuickPopsLandOnTheLastSlotAndNotBeyondIt)
{
    tieGroup();
    // The second pop comes while the first glide is under way; moves add up in the engine, so the earlier
    // glide must give way.
    pop(0, 2);
    play.step(4);
    pop(1, 1);
    wait(0.5f);
    EXPECT_TRUE(near(group[2]->getSignImg()->getPosition(), signPlace(group[2], {0, 90})))
        << group[2]->getSignImg()->getPosition();
    EXPECT_TRUE(near(group[2]->getBgImg()->getPosition(), signPlace(group[2], {0, 90})));
}

TEST_F(BalloonControlTest, SingleBalloonsWithAndWithoutString)
{
    BalloonControl* bare = BalloonControl::createInst(2);
    bare->extraInit1("");
    EXPECT_EQ(bare->getBgImg(), nullptr);
    EXPECT_EQ(bare->getSignImg()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(bare->getStringDrawer(), nullptr);

    BalloonControl* loose = BalloonControl::createInst(2);
    loose->extraInit1(kBalloon);
    const float height = loose->getBgImg()->getContentSize().height;
    EXPECT_GT(height, 0);
    EXPECT_EQ(loose->getBgImg()->getPosition(), Vec2(0, height / 2));
    EXPECT_EQ(loose->getSignImg()->getPosition(), Vec2(0, height / 2));
    EXPECT_EQ(loose->getStringDrawer(), nullptr);

    BalloonControl* tied = BalloonControl::createInst(4);
    tied->extraInit2(kBalloon, kString);
    EXPECT_TRUE(near(tied->getBgImg()->getPosition(), {0, 90 + height / 2 - 3}));
    ASSERT_NE(tied->getStringDrawer(), nullptr);
    EXPECT_FALSE(tied->getStringDrawer()->isEmpty());
    EXPECT_EQ(tied->getPointByTote(1), Vec2(0, 90));
}

TEST_F(BalloonControlTest, OnlyItsOwnSignPopsIt)
{
    BalloonControl* balloon = BalloonControl::createInst(3);
    balloon->extraInit2(kBalloon, kString);
    monster->addChild(balloon);
    engine::WeakPtr<BalloonControl> watched(balloon);

    EXPECT_FALSE(balloon->dispelSign(1));
    EXPECT_EQ(balloon->getParent(), monster);
    EXPECT_EQ(balloon->getNID(), 3);
    EXPECT_TRUE(balloon->dispelSign(3));
    EXPECT_EQ(monster->getChildrenCount(), 0u);
    play.step();
    EXPECT_FALSE(watched) << "the popped balloon leaves its monster and is gone";
    EXPECT_EQ(monster->getChildrenCount(), 0u);
}

TEST_F(BalloonControlTest, SignWithoutPatternRowStillMakesABalloon)
{
    play.expectLog("TabPattern.json");
    BalloonControl* balloon = BalloonControl::createInst(99);
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->getSignImg()->getPicture().isEmpty());
    balloon->extraInit3(kBalloon, kString, 3, 1);
    EXPECT_EQ(balloon->getPointByTote(3), Vec2(-62, 70));
}

} // namespace
