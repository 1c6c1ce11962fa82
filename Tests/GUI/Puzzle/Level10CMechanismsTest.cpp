// The givers of the rainbow's runes in game level 10 on a small map of their own, beside the turtle that
// takes them: the frog pond and its calling order, the rune spider, and the hippo that only wallows.

#include "MechanismStageSupport.h"

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/PuzzleObses10/RainbowInLevel10.h"
#include "GUI/Puzzle/PuzzleObses10/RuneGiversInLevel10.h"
#include "Ui/TimelineAction.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Frogs = CaiHongWoNiuJiGuanInLevel10ObsControl;
using Spider = CaiHongZhiZhuJiGuanInLevel10ObsControl;
using Hippo = HemaInLevel10ObsControl;
using Turtle = CaiHongJiGuanInLevel10ObsControl;

class Level10CMechanismsTest : public obstest::MechanismStageTest<obstest::DeathRecordingRunner, PuzzleGameForm> {
protected:
    static constexpr const char* kMap = "level10cmechs";
    static constexpr int kLevel = 10;

    Level10CMechanismsTest()
        : MechanismStageTest(kMap, kLevel)
    { }

    static Vec2 worldOf(const engine::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    static void expectNear(Vec2 actual, Vec2 wanted)
    {
        EXPECT_NEAR(actual.x, wanted.x, 0.01f);
        EXPECT_NEAR(actual.y, wanted.y, 0.01f);
    }

    void tap(const engine::Node* node) { tapAt(1, centreOf(node)); }

    // Taps a frog and lets its croak run out to the judgement.
    void croak(Frogs* frogs, int frog)
    {
        tap(frogs->getFrogTouchImage(frog));
        EXPECT_TRUE(waitFor([&] { return frogs->getState() != Frogs::State::Calling; }, 1)) << "frog " << frog;
    }
    // Whether the snail shows its pleasure, or its anger, a few frames into its answer.
    static bool shows(Frogs* frogs, const char* mark) { return childByPath(frogs->getImageNode(), mark)->isVisible(); }
};

TEST_F(Level10CMechanismsTest, OnlyFrogFourOneTwoThreeInARowSendTheSnailOff)
{
    struct Row {
        std::vector<int> frogs;
        int progress;
        bool solved;
        const char* lastMark;
    };
    const Row rows[] = {
        {{4, 1, 2, 3}, 4, true, nullptr},
        {{1}, 0, false, "nuImag"},
        {{4, 1}, 2, false, "xinImag"},
        // A wrong frog 4 at the third croak undoes the count, and 2 and 3 afterwards do not finish it.
        {{4, 1, 4, 2, 3}, 0, false, "nuImag"},
        // The wrong frog 4 starts no count of its own: frog 4 must be heard again.
        {{4, 4, 1, 2, 3}, 0, false, "nuImag"},
        {{4, 1, 3, 4, 1, 2, 3}, 4, true, nullptr},
    };
    place<Turtle>("turtle");
    for (const Row& row : rows) {
        auto* frogs = place<Frogs>("frogs");
        for (int frog : row.frogs)
            croak(frogs, frog);
        wait(0.1f);
        const std::string seq = ::testing::PrintToString(row.frogs);
        EXPECT_EQ(frogs->getProgress(), row.progress) << seq;
        EXPECT_EQ(frogs->getState() != Frogs::State::Waiting, row.solved) << seq;
        EXPECT_EQ(frogs->isTouchEnabled(), !row.solved) << seq;
        if (row.lastMark) {
            EXPECT_TRUE(shows(frogs, row.lastMark)) << seq;
        }
        frogs->removeFromParent();
        runner->getPickArr().clear();
    }
}

TEST_F(Level10CMechanismsTest, AFrogIsDeafToOthersWhileItCroaksAndToATouchThatEndsOffIt)
{
    auto* frogs = place<Frogs>("frogs");
    const Vec2 frog4 = centreOf(frogs->getFrogTouchImage(4));
    press(1, frog4);
    lift(1, frog4 + Vec2{0, 120});
    EXPECT_EQ(frogs->getState(), Frogs::State::Waiting) << "a finger lifted off the frog taps nothing";

    tap(frogs->getFrogTouchImage(4));
    EXPECT_EQ(frogs->getState(), Frogs::State::Calling);
    EXPECT_FALSE(frogs->isTouchEnabled());
    tap(frogs->getFrogTouchImage(1));
    wait(0.4f);
    tap(frogs->getFrogTouchImage(1));
    EXPECT_TRUE(waitFor([&] { return frogs->getState() == Frogs::State::Waiting; }, 1));
    EXPECT_EQ(frogs->getProgress(), 1) << "only frog 4 was heard";
    croak(frogs, 1);
    EXPECT_EQ(frogs->getProgress(), 2);
}

// The rune goes over when the snail has stopped, where it stopped, and the turtle lets it be dragged.
TEST_F(Level10CMechanismsTest, TheSnailsRuneReachesTheTurtleWhereTheSnailStops)
{
    auto* turtle = place<Turtle>("turtle");
    auto* frogs = place<Frogs>("frogs");
    const Vec2 resting = worldOf(frogs->getRune());
    for (int frog : Frogs::kRightQingWaOrder)
        croak(frogs, frog);
    ASSERT_EQ(frogs->getState(), Frogs::State::Solved);
    wait(1);
    EXPECT_FALSE(turtle->getPiece(1)->isVisible()) << "not before the snail has stopped";
    EXPECT_NE(worldOf(frogs->getRune()), resting) << "the rune rides on the snail";
    ASSERT_TRUE(waitFor([&] { return frogs->getState() == Frogs::State::HandedOver; }, 1.5f));
    EXPECT_FALSE(frogs->getRune()->isVisible());
    EXPECT_TRUE(turtle->getPiece(1)->isVisible());
    expectNear(worldOf(turtle->getPiece(1)), worldOf(frogs->getRune()));
    expectNear(worldOf(frogs->getRune()), resting + Vec2(160, 0));

    press(1, worldOf(turtle->getPiece(1)));
    EXPECT_EQ(turtle->getHeldPiece(), turtle->getPiece(1));
    moveFinger(1, worldOf(turtle->getSlot(2)));
    lift(1, worldOf(turtle->getSlot(2)));
    wait(0.15f);
    EXPECT_EQ(turtle->slotHolding(2), 1);
}

TEST_F(Level10CMechanismsTest, TheSpiderAnswersOneTapAndFreesRuneTwoWhenItHasClimbed)
{
    auto* turtle = place<Turtle>("turtle");
    auto* spider = place<Spider>("spider");
    const Vec2 on = centreOf(spider->getTapArea());
    press(1, on);
    lift(1, on + Vec2{-150, 0});
    EXPECT_EQ(spider->getState(), Spider::State::Waiting) << "a finger lifted off the spider taps nothing";

    tap(spider->getTapArea());
    EXPECT_EQ(spider->getState(), Spider::State::Moving);
    EXPECT_FALSE(spider->isTouchEnabled());
    wait(0.5f);
    EXPECT_FALSE(turtle->getPiece(2)->isVisible()) << "not before the spider has climbed";
    ASSERT_TRUE(waitFor([&] { return spider->getState() == Spider::State::HandedOver; }, 1));
    EXPECT_FALSE(spider->getRune()->isVisible());
    EXPECT_TRUE(turtle->getPiece(2)->isVisible());
    expectNear(worldOf(turtle->getPiece(2)), worldOf(spider->getRune()));
    EXPECT_FALSE(spider->isTouchEnabled()) << "it listens no more";
}

TEST_F(Level10CMechanismsTest, TheHippoMouthsForEverAndIsNeverTestedAgainstHer)
{
    auto* hippo = place<Hippo>("hippo");
    EXPECT_FALSE(hippo->getCanCol());
    engine::Node* jaw = childByPath(hippo->getImageNode(), "jawImag");
    std::vector<float> open;
    for (int pass = 0; pass < 3; ++pass) {
        // Half a second off the two-second loop each time, so each look finds the jaw elsewhere.
        wait(2.5f);
        open.push_back(jaw->getRotation());
    }
    EXPECT_TRUE(hippo->getActionTimeLine()->isPlaying());
    EXPECT_LT(*std::min_element(open.begin(), open.end()), *std::max_element(open.begin(), open.end()))
        << "the jaw still moves after seven seconds";
}

// A turtle that is not there, or a look that cannot play, leaves no giver stuck or the rune lost.
TEST_F(Level10CMechanismsTest, AGiverWithoutItsTurtleOrItsAnimationsIsLoggedAndStillFinishes)
{
    play.expectLog("lonelyFrogs");
    auto* lonely = place<Frogs>("lonelyFrogs");
    for (int frog : Frogs::kRightQingWaOrder)
        croak(lonely, frog);
    wait(2.2f);
    EXPECT_EQ(lonely->getState(), Frogs::State::Solved);
    EXPECT_TRUE(lonely->getRune()->isVisible()) << "the rune stays with the snail";

    play.expectLog("faultyStill");
    auto* turtle = place<Turtle>("turtle");
    auto* frogs = place<Frogs>("faultyStillFrogs");
    for (int frog : Frogs::kRightQingWaOrder)
        croak(frogs, frog);
    EXPECT_EQ(frogs->getState(), Frogs::State::HandedOver) << "a snail that cannot crawl hands over at once";
    expectNear(worldOf(turtle->getPiece(1)), worldOf(frogs->getRune()));
    auto* spider = place<Spider>("faultyStillSpider");
    tap(spider->getTapArea());
    EXPECT_EQ(spider->getState(), Spider::State::HandedOver);
    EXPECT_TRUE(turtle->getPiece(2)->isVisible());

    play.expectLog("has no node at");
    play.expectLog("faultySpider");
    BaseObsControl* bare[] = {place<Frogs>("faultyFrogs"), place<Spider>("faultySpider")};
    for (BaseObsControl* obstacle : bare) {
        EXPECT_FALSE(obstacle->isTouchEnabled()) << obstacle->getName();
        tapAt(1, worldOf(obstacle) + Vec2{0, 100});
    }
}

} // namespace
