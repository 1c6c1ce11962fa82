// The dialogue player: how a section's text becomes lines, how a bubble sizes itself, and a section played
// by touches beside the heroine of the test part, with what happens when the stage goes in the middle.

#include "PuzzleStageSupport.h"

#include "Core/Director.h"
#include "GUI/Puzzle/PuzzleDialogue.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleDreamRole.h"
#include "Input/EventDispatcher.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

using namespace puzzletest;

namespace {

// Lines are parted by '#', and within a line the speaker and the text by the first colon. An
// unknown speaker, a piece without a colon and an empty piece are dropped, while an empty text
// after a known speaker is kept.
TEST(PuzzleDialogueParseTest, LinesKeepTheTextUpToASecondColonAndSkipWhatNoOneCanSay)
{
    struct Row {
        const char* info;
        std::vector<std::pair<std::string, std::string>> lines;
    };
    const Row rows[] = {
        {"", {}},
        {"role:Hello#dream:Hi there", {{"role", "Hello"}, {"dream", "Hi there"}}},
        {"role:one:two:three", {{"role", "one"}}},
        {"role:", {{"role", ""}}},
        {"sorceress:Ha#nobody:who?#no colon here##dream:end", {{"sorceress", "Ha"}, {"dream", "end"}}},
        {"role:a#", {{"role", "a"}}},
    };
    for (const Row& row : rows) {
        std::vector<DialogueStruct> lines = PuzzleDialogueManager::parseSection(row.info);
        // This has to stop the test, since the loop below indexes row.lines by the number of
        // parsed lines.
        ASSERT_EQ(lines.size(), row.lines.size()) << row.info;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Indexes start at 1 and count the lines that were kept: "dream:end" is the fifth
            // piece of its section but gets index 2.
            EXPECT_EQ(lines[i].index, static_cast<int>(i) + 1);
            EXPECT_EQ(lines[i].speaker, row.lines[i].first) << row.info;
            EXPECT_EQ(lines[i].text, row.lines[i].second) << row.info;
        }
    }
}

// The width is held between 100 and 250 and the height is whole rows of 40. A text 500 wide fills
// two rows, 80 high; at 501 it needs a third, 120; at 80 it is widened to 100.
TEST(PuzzleDialogueAreaTest, TheTextWrapsInRowsOf40UpTo250Wide)
{
    struct Row {
        float oneLine;
        engine::Size area;
    };
    const Row rows[] = {
        {80, {100, 40}},
        {100, {100, 40}},
        {180, {180, 40}},
        {250, {250, 40}},
        {500, {250, 80}},
        {501, {250, 120}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PuzzleDialogue::textAreaFor(row.oneLine, 100, 250, 40), row.area) << row.oneLine;
}

// Plays dialogues on an open stage. Bubbles are siblings of the heroine in the world, but their
// touch layers hang on the scene, so the two are looked up separately and a layer can be checked
// after its bubble has gone.
class PuzzleDialogueTest : public PuzzleStageTest {
protected:
    void SetUp() override
    {
        PuzzleStageTest::SetUp();
        openStage();
        // A fatal failure in SetUp skips the test body, so the tests can use heroine() without
        // checking it.
        ASSERT_TRUE(heroine());
    }

    PuzzleDialogueManager* dialogue() { return runner()->getDialogueManager(); }
    // Null until nameBubbles() has given a bubble its name.
    PuzzleDialogue* bubble() { return dynamic_cast<PuzzleDialogue*>(play.find("bubble")); }

    // The bubbles are found by a name the test gives them as they come.
    void nameBubbles()
    {
        for (engine::Node* child : heroine()->getParent()->getChildren())
            if (dynamic_cast<PuzzleDialogue*>(child))
                child->setName("bubble");
    }

    bool waitForBubble()
    {
        // Polls for up to three seconds, naming new bubbles on each try. After a true result
        // bubble() is not null and its layer takes touches; a bubble still playing in does not
        // count.
        return play.waitUntil(
            [&] {
                nameBubbles();
                PuzzleDialogue* shown = bubble();
                return shown && shown->getTouchLayer() && shown->getTouchLayer()->isTouchEnabled();
            },
            kFramesPerSecond * 3, "a bubble that takes touches");
    }

    // Looks at direct children of the scene and knows a touch layer by its type and its z order
    // together.
    size_t touchLayersOnScene() const
    {
        size_t count = 0;
        for (engine::Node* child : SceneManager::instance()->getCurrScene()->getChildren())
            if (dynamic_cast<engine::Panel*>(child) && child->getLocalZOrder() == PuzzleDialogue::kTouchLayerZ)
                ++count;
        return count;
    }
};

TEST_F(PuzzleDialogueTest, ASectionPlaysLineByLineOnTouchesAndItsEndCallbackRunsHalfASecondAfterTheGirlLeaves)
{
    int ended = 0;
    runner()->startDialogue("puzzle_101", at() + engine::Vec2{200, 0}, true);
    // Set after the start and still in time, because the section cannot end before its lines are
    // tapped away.
    dialogue()->setEndDialogueCall([&] { ++ended; });
    EXPECT_EQ(dialogue()->getLines().size(), 4u);
    ASSERT_TRUE(dialogue()->getDreamRole());
    // She was placed 200 to the right of the heroine, so facing her means facing left.
    EXPECT_EQ(dialogue()->getDreamRole()->getDirection(), DIRECTION_LEFT) << "she faces the heroine";

    for (int line = 0; line < 4; ++line) {
        ASSERT_TRUE(waitForBubble()) << "line " << line;
        PuzzleDialogue* shown = bubble();
        // The second line is the heroine's and has the left bubble; the other three are spoken
        // from the girl's side.
        EXPECT_EQ(shown->getBubbleType(), line == 1 ? DIALOGUE_BUBBLE_LEFT : DIALOGUE_BUBBLE_RIGHT);
        EXPECT_EQ(touchLayersOnScene(), 1u);
        // Without its name this bubble is no longer what bubble() returns, unless nameBubbles()
        // meets it again.
        shown->setName("");
        // One point serves for all four lines, since the touch layer takes the tap and not the
        // bubble's own area.
        play.tapAt({300, 300});
    }
    ASSERT_TRUE(play.waitUntil([&] { return ended == 1; }, kFramesPerSecond * 2, "the end callback"));
    EXPECT_EQ(dialogue()->getDreamRole(), nullptr);
    // The manager is back at its first line with no lines left, ready for another section.
    EXPECT_EQ(dialogue()->getCurrentLine(), 0);
    EXPECT_TRUE(dialogue()->getLines().empty());
    // Another second shows that the callback does not run twice.
    play.step(kFramesPerSecond);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(touchLayersOnScene(), 0u);
}

TEST_F(PuzzleDialogueTest, ABubbleGrowsToItsTextAndShiftsTheTextAwayFromItsTail)
{
    for (int type : {DIALOGUE_BUBBLE_LEFT, DIALOGUE_BUBBLE_RIGHT}) {
        PuzzleDialogue* bubble = PuzzleDialogue::createInst(type);
        ASSERT_TRUE(bubble);
        // In the middle of the screen, where the bubble has room to grow without moving to stay inside it.
        engine::Node* world = heroine()->getParent();
        const engine::Size screen = engine::Director::instance().getWinSize();
        // The place is chosen in screen points, but the bubble is a child of the world, which the
        // camera may have moved.
        bubble->setPosition(world->convertToNodeSpace({screen.width / 2, screen.height / 3}));
        world->addChild(bubble);
        // Both values are read before showDialogue(), which changes them.
        engine::Vec2 home = bubble->getDialogueText()->getPosition();
        engine::Size background = bubble->getBGDefaultSize();
        bubble->showDialogue("A line long enough to need all of the bubble's width and more, over several rows");
        engine::Size text = bubble->getDialogueText()->getContentSize();
        EXPECT_EQ(text.width, 250);
        EXPECT_EQ(static_cast<int>(text.height) % 40, 0);
        engine::Size grown = bubble->getDialogueBG()->getContentSize();
        // The background gains as much width as the text does. If the text were 100 wide by
        // default, both would grow by 150 and the text would shift by 75, to the right in a left
        // bubble and to the left in a right one.
        EXPECT_EQ(grown.width, background.width + 250 - bubble->getTextDefaultSize().width);
        float dx = (grown.width - background.width) / 2;
        EXPECT_EQ(bubble->getDialogueText()->getPositionX(), home.x + (type == DIALOGUE_BUBBLE_LEFT ? dx : -dx));
        bubble->removeFromParent();
    }
    play.step();
    EXPECT_EQ(touchLayersOnScene(), 0u) << "a bubble that leaves takes its touch layer along";
}

TEST_F(PuzzleDialogueTest, ABubbleByTheTopLeftCornerStaysUnderThePauseButtonAndTheCounters)
{
    PuzzleDialogue* bubble = PuzzleDialogue::createInst(DIALOGUE_BUBBLE_LEFT);
    ASSERT_TRUE(bubble);
    engine::Node* world = heroine()->getParent();
    const engine::Size screen = engine::Director::instance().getWinSize();
    // So close to the corner the bubble would reach past the screen's left edge and over the
    // button if it were not moved.
    bubble->setPosition(world->convertToNodeSpace({40, screen.height - 40}));
    world->addChild(bubble);
    bubble->showDialogue("A witch's line, spoken from high up at the left");
    play.step(kFramesPerSecond);
    auto* pause = play.find("Button_pause");
    ASSERT_TRUE(pause);
    const engine::Node* bg = bubble->getDialogueBG();
    const engine::Rect box = bg->getBoundingBox();
    // Two opposite corners are converted and later ordered with min and max, so the check also
    // holds if a parent is mirrored.
    const engine::Vec2 low = bg->getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 high
        = bg->getParent()->convertToWorldSpace(box.origin + engine::Vec2{box.size.width, box.size.height});
    const float pauseBottom = pause->convertToWorldSpace({0, 0}).y;
    EXPECT_LE(std::max(low.y, high.y), pauseBottom + 1) << "its top is at " << std::max(low.y, high.y);
    EXPECT_GE(std::min(low.x, high.x), 0);
    bubble->removeFromParent();
}

TEST_F(PuzzleDialogueTest, AMissingSectionStillEndsAndAnEndCallbackMayReplaceItself)
{
    play.expectLog("the dialogue section no_such_section is missing");
    int first = 0;
    int second = 0;
    runner()->startDialogue("no_such_section", at(), false);
    // The callback replaces itself while it runs. If the manager cleared its callback after the
    // call, the new one would be lost and the second wait below would time out.
    dialogue()->setEndDialogueCall([&] {
        ++first;
        dialogue()->setEndDialogueCall([&] { ++second; });
    });
    EXPECT_TRUE(dialogue()->getLines().empty());
    ASSERT_TRUE(dialogue()->getDreamRole());
    EXPECT_FALSE(dialogue()->getDreamRole()->isVisible()) << "she stands there unseen";
    ASSERT_TRUE(play.waitUntil([&] { return first == 1; }, kFramesPerSecond * 2, "the end of an empty section"));
    // The replacement is kept for the next ending and does not run in the one that set it.
    EXPECT_EQ(second, 0);

    // No callback is set this time: starting a section has to leave the one from the first run in
    // place.
    runner()->startDialogue("no_such_section", at(), true);
    ASSERT_TRUE(play.waitUntil([&] { return second == 1; }, kFramesPerSecond * 2, "the replaced callback"));
    EXPECT_EQ(first, 1);
}

TEST_F(PuzzleDialogueTest, TheGirlSpeaksFromHerPlaceAlsoUnseenAndTheHeroineFromHers)
{
    const engine::Vec2 girlAt = at() + engine::Vec2{200, 0};
    auto expectAt = [&](const engine::Vec2& where) {
        EXPECT_NEAR(bubble()->getPositionX(), where.x, 0.01f);
        EXPECT_NEAR(bubble()->getPositionY(), where.y, 0.01f);
    };
    runner()->startDialogue("puzzle_101", girlAt, false);
    ASSERT_TRUE(waitForBubble());
    EXPECT_FALSE(dialogue()->getDreamRole()->isVisible());
    // The bubble's place is measured from the girl even while she is hidden: 180 to the right of
    // the heroine and 90 above her.
    expectAt(girlAt + engine::Vec2{-20, 90});
    bubble()->setName("");
    play.tapAt({300, 300});
    ASSERT_TRUE(waitForBubble());
    EXPECT_EQ(bubble()->getBubbleType(), DIALOGUE_BUBBLE_LEFT);
    expectAt(at() + engine::Vec2{10, 100});
}

TEST_F(PuzzleDialogueTest, TouchesFallThroughUntilTheBubbleIsReadyAndOnlyAReleaseDismissesIt)
{
    runner()->startDialogue("puzzle_102", at() + engine::Vec2{200, 0}, true);
    // Waits for the bubble just to exist. waitForBubble() would return too late to see it with its
    // touches still off.
    ASSERT_TRUE(play.waitUntil(
        [&] {
            nameBubbles();
            return bubble() != nullptr;
        },
        kFramesPerSecond, "the first bubble"));
    EXPECT_FALSE(bubble()->getTouchLayer()->isTouchEnabled()) << "touches pass while it plays in";
    ASSERT_TRUE(waitForBubble());
    engine::EventDispatcher& input = engine::Director::instance().getEventDispatcher();
    input.queueTouchBegan(41, {300, 300});
    // The step lets the touch begin on the layer before the cancel is queued.
    play.step();
    input.queueTouchCancelled(41, {300, 300});
    // Four seconds are long enough for a late dismissal to show, and for the tap hint to appear.
    play.step(kFramesPerSecond * 4);
    EXPECT_TRUE(bubble()->getTouchLayer()->isTouchEnabled()) << "a cancelled touch leaves it";
    EXPECT_TRUE(bubble()->getTouchHint()) << "the tap hint shows after a wait";
}

TEST_F(PuzzleDialogueTest, ARestartInTheMiddleOfALineLeavesNoTouchLayerOnTheScene)
{
    runner()->startDialogue("puzzle_101", at() + engine::Vec2{200, 0}, true);
    ASSERT_TRUE(waitForBubble());
    EXPECT_EQ(touchLayersOnScene(), 1u);
    // A weak pointer does not keep the form alive, so it turns null when the form is really gone.
    engine::WeakPtr<PuzzleGameForm> old(form());
    engine::Notifications::instance().post("Not_again_Game");
    EXPECT_FALSE(old.get());
    play.step(2);
    // The layer is a child of the scene and would outlive the form if the bubble did not take it
    // away.
    EXPECT_EQ(touchLayersOnScene(), 0u);
}

} // namespace
