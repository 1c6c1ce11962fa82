/*
 * Plays small join-the-points puzzles with scripted strokes and checks how each one ends and when
 * its owner is told. The fixture puts the control under owner with a callback that stores the
 * result in outcome, while watched tells whether the control has been freed. The result reaches
 * the callback some time after the stroke, so several tests check that outcome is still empty
 * before they wait further. Puzzles 10 and 11 exist only after usePuzzles(), which has to run
 * before the control is built.
 */
#include "ControlTestSupport.h"

#include "Data/ConfigDataCenter.h"
#include "GUI/Controls/LineControl.h"
#include "Render/DrawNode.h"
#include "Render/Sprite.h"

#include <optional>
#include <vector>

namespace {

using engine::Vec2;

// Puzzles of the test's own. 10: a chain 0-1-2 of two joints, its points appearing one by one. 11: the same
// chain with point 2's neighbours pointing past the end of the list.
constexpr const char* kPuzzles = R"({
  "10.0": {"points": "{[400,300],[500,300],[600,300]}", "tips": "{}", "nums": "{1,2,1}", "node": "{1,0,2,1}",
           "shifting": "{0,1,3}", "lineNum": 2, "type": 2, "img": ""},
  "11.0": {"points": "{[400,300],[500,300],[600,300]}", "tips": "{}", "nums": "{1,2,4}", "node": "{1,0,2,1}",
           "shifting": "{0,1,3}", "lineNum": 2, "type": 2, "img": ""}
})";

// Must match the points of both puzzles above, as the strokes are aimed by these coordinates.
const Vec2 kChain[] = {{400, 300}, {500, 300}, {600, 300}};

class LineControlTest : public controltest::ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        owner = engine::Node::create();
        stage->addChild(owner);
    }

    // Puts the test's puzzles in place of the table's rows, as the reader keeps it.
    static void usePuzzles()
    {
        // The reader hands out its document as const, and the cast lets the test fill that same
        // object, so the control finds the new rows by its usual way.
        auto* table = const_cast<rapidjson::Document*>(ConfigDataCenter::instance()->catenate().document());
        ASSERT_NE(table, nullptr);
        // Parsing replaces the whole document, so the table's own rows are gone afterwards. The
        // guide test plays one of those and therefore doesn't call this.
        table->Parse(kPuzzles);
        ASSERT_FALSE(table->HasParseError());
    }

    LineControl* puzzle(int id)
    {
        LineControl* made = LineControl::createInst(owner, id, [this](bool won) { outcome = won; });
        EXPECT_NE(made, nullptr);
        owner->addChild(made);
        watched = made;
        return made;
    }

    engine::Node* owner = nullptr;
    // Empty means the owner hasn't been told yet, which a plain bool couldn't keep apart from a
    // loss.
    std::optional<bool> outcome;
    engine::WeakPtr<LineControl> watched;
};

TEST_F(LineControlTest, JoiningTheChainWinsAndThePointsFadeOutOneByOne)
{
    usePuzzles();
    LineControl* line = puzzle(10);
    ASSERT_EQ(line->getPointSprites().size(), 3u);
    // The points of a puzzle without a guide come one every half second.
    play.step(1);
    EXPECT_EQ(line->getPointSprites()[1]->getOpacity(), 0);
    wait(1.5f);
    EXPECT_EQ(line->getPointSprites()[2]->getOpacity(), 255);

    play.stroke({kChain[0], kChain[1], kChain[2]});
    // Three points in a row make two joints, the lineNum of puzzle 10.
    EXPECT_EQ(line->getJoints(), 2);
    EXPECT_EQ(line->getState(), LineControl::State::Ended);
    EXPECT_TRUE(line->getDrawers().empty());
    EXPECT_FALSE(outcome.has_value());

    // Point i goes 0.4 s after the one before it; the owner hears when the last has faded.
    wait(0.75f);
    // The last point, number 2, goes at 2 * 0.4 = 0.8 s, so 0.75 s is just too early. The next
    // wait ends at 1.05 s and leaves time for its fade.
    EXPECT_FALSE(outcome.has_value());
    wait(0.3f);
    EXPECT_EQ(outcome, std::optional<bool>(true));
    EXPECT_FALSE(watched);
}

TEST_F(LineControlTest, LiftingTheFingerEarlyLosesAfterAMoment)
{
    usePuzzles();
    LineControl* line = puzzle(10);
    play.stroke({kChain[0], kChain[1]});
    EXPECT_EQ(line->getJoints(), 1);
    wait(0.35f);
    // The two waits pin the delay of a loss between 0.35 s and 0.45 s.
    EXPECT_FALSE(outcome.has_value());
    wait(0.1f);
    EXPECT_EQ(outcome, std::optional<bool>(false));
    EXPECT_FALSE(watched);
}

TEST_F(LineControlTest, JointToAPointThatIsNoNeighbourLoses)
{
    usePuzzles();
    LineControl* line = puzzle(10);
    play.stroke({kChain[0], kChain[2]});
    // Point 1 lies on the straight way at (500, 300). The count of 0 rests on the stroke jumping
    // from the first place to the last without touching it.
    EXPECT_EQ(line->getJoints(), 0);
    EXPECT_EQ(line->getState(), LineControl::State::Ended);
    wait(0.5f);
    EXPECT_EQ(outcome, std::optional<bool>(false));
}

TEST_F(LineControlTest, NeighboursPastTheEndOfTheListLoseInsteadOfReadingBeyondIt)
{
    usePuzzles();
    play.expectLog("neighbours lie outside");
    puzzle(11);
    // The same stroke wins puzzle 10, so the loss comes from the table alone. Point 2 claims four
    // neighbours from offset 3, that is entries 3 to 6, while the node list ends at entry 3.
    play.stroke({kChain[0], kChain[1], kChain[2]});
    wait(0.5f);
    EXPECT_EQ(outcome, std::optional<bool>(false));
    EXPECT_TRUE(play.logged("neighbours lie outside"));
}

TEST_F(LineControlTest, OwnerThatIsGoneHearsNothingAndThePuzzleStillLeaves)
{
    usePuzzles();
    LineControl* line = puzzle(10);
    // Taking the control off its parent would drop the last hold on it, so the test keeps one of
    // its own until the stage has taken over.
    line->retain();
    owner->removeChild(line, false);
    owner->removeFromParent();
    owner = nullptr;
    stage->addChild(line);
    line->release();
    play.step();
    play.stroke({kChain[0], kChain[1]});
    wait(0.5f);
    EXPECT_FALSE(outcome.has_value());
    EXPECT_FALSE(watched);
}

TEST_F(LineControlTest, OwnerMayCloseItsScreenFromInsideTheCallback)
{
    usePuzzles();
    engine::WeakPtr<engine::Node> screen(owner);
    // Built by hand instead of through puzzle(), because this callback has to close the owner as
    // well.
    LineControl* line = LineControl::createInst(owner, 10, [this](bool won) {
        outcome = won;
        // This drops the owner and with it the puzzle whose callback is still running, so the
        // control has to survive its own removal until the call returns.
        owner->removeFromParent();
    });
    owner->addChild(line);
    watched = line;
    play.stroke({kChain[0], kChain[1], kChain[2]});
    wait(1.2f);
    EXPECT_EQ(outcome, std::optional<bool>(true));
    EXPECT_FALSE(screen);
    EXPECT_FALSE(watched);
}

TEST_F(LineControlTest, DashedGuideRunsThroughTheTipsAndGoesWhenThePuzzleEnds)
{
    // The sample puzzle: four points round a diamond, its guide a dashed line round it.
    LineControl* line = puzzle(1);
    ASSERT_NE(line->getGuide(), nullptr);
    ASSERT_EQ(line->getPointSprites().size(), 4u);
    play.step(1);
    for (engine::Sprite* point : line->getPointSprites())
        EXPECT_EQ(point->getOpacity(), 255) << "a guided puzzle shows its points at once";
    shoot("line_guide");

    // Five places for four points: the stroke returns to its first point to close the diamond.
    play.stroke({{420, 260}, {568, 420}, {716, 260}, {568, 180}, {420, 260}});
    EXPECT_EQ(line->getGuide(), nullptr);
    wait(1.5f);
    EXPECT_EQ(outcome, std::optional<bool>(true));
}

} // namespace
