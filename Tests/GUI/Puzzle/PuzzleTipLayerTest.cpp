// The hint layer over the test part: where its pages stand, the one free hint, a reveal that is kept, and a
// price the player cannot pay.

#include "PuzzleStageSupport.h"

#include "GUI/Puzzle/PuzzleTipLayer.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"

using namespace puzzletest;

namespace {

// The page layout comes from static functions that need no open layer, so this test runs without
// the stage fixture.
TEST(PuzzleTipLayerPagesTest, OneOrTwoPagesStandStillAndMoreScrollInAStrip)
{
    using Positions = std::vector<engine::Vec2>;
    // One page stands at 568, half of the 1136 window width; two stand 250 to either side of it,
    // at 318 and 818.
    EXPECT_EQ(PuzzleTipLayer::pagePositions(1), (Positions{{568, 215}}));
    EXPECT_EQ(PuzzleTipLayer::pagePositions(2), (Positions{{318, 215}, {818, 215}}));
    // From the first page at 260 each next one is 510 further on, so the fifth is at 260 + 4 * 510
    // = 2300.
    EXPECT_EQ(
        PuzzleTipLayer::pagePositions(5), (Positions{{260, 215}, {770, 215}, {1280, 215}, {1790, 215}, {2300, 215}}));
    // Zero means there is nothing to scroll. A strip ends 260 past its last page: 1280 + 260 =
    // 1540 for three pages, 2300 + 260 = 2560 for five.
    EXPECT_EQ(PuzzleTipLayer::stripWidth(2), 0);
    EXPECT_EQ(PuzzleTipLayer::stripWidth(3), 1540);
    EXPECT_EQ(PuzzleTipLayer::stripWidth(5), 2560);
}

class PuzzleTipLayerTest : public PuzzleStageTest {
protected:
    void SetUp() override
    {
        PuzzleStageTest::SetUp();
        openStage();
    }

    // The layer is looked up afresh on each call, so this gives null once the layer has closed.
    PuzzleTipLayer* layer() const { return UIManager::instance()->findForm<PuzzleTipLayer>(WINDOW_ID_PUZZLE_TIP); }
    Player* player() const { return EntityMgr::instance()->pPlayer(); }

    // Steps one frame after asking for the layer, then looks it up. The result can be null, so
    // callers assert it before use.
    PuzzleTipLayer* open(int tipId)
    {
        form()->addTipLayer(tipId);
        play.step();
        return layer();
    }
};

TEST_F(PuzzleTipLayerTest, TheFirstHintIsGivenOnceAndItsRevealIsKept)
{
    // The free hint needs a player with no items and the first-hint flag unset; otherwise the
    // checks below could not tell a gift from a purchase.
    ASSERT_EQ(player()->getGameTips(), 0);
    ASSERT_FALSE(player()->isFirstTips());
    PuzzleTipLayer* tips = open(PuzzleTipLayer::kFreeTipId);
    ASSERT_TRUE(tips);
    EXPECT_TRUE(form()->isPaused()) << "the stage waits under the layer";
    EXPECT_EQ(tips->getLocalZOrder(), PuzzleGameForm::kTipLayerZ);
    ASSERT_EQ(tips->getParent()->getParent(), form()) << "the layer stands in a holder of the form";
    EXPECT_EQ(tips->getParent()->getLocalZOrder(), PuzzleGameForm::kTipLayerZ);
    // The size is asserted, not just expected, because the next line indexes the first page.
    ASSERT_EQ(tips->getTipPages().size(), 1u);
    EXPECT_FALSE(tips->getTipPages()[0]->getTipShowState());
    EXPECT_TRUE(tips->getTipBtn()->getChildByTag(PuzzleTipLayer::kTapHintTag)) << "a tap hint on the button";

    play.tap(tips->getTipBtn());
    EXPECT_TRUE(player()->isFirstTips());
    EXPECT_EQ(player()->getGameTips(), 0) << "the free item was given and spent";
    EXPECT_FALSE(tips->getTipBtn()->getChildByTag(PuzzleTipLayer::kTapHintTag));
    EXPECT_TRUE(tips->getTipPages()[0]->getTipShowState());
    EXPECT_FALSE(tips->getTipBtn()->isVisible());
    EXPECT_TRUE(SaveManager::instance()->GetDataBoolForKey("haveShowTheTip_2001", false));

    // The counter must exist before the tap, or it would miss the broadcast sent while the layer
    // closes.
    guitest::BroadcastCounter resumed("Not_Resume_Game");
    play.tap("exitBtn");
    EXPECT_EQ(resumed.count, 1);
    EXPECT_FALSE(layer());
    EXPECT_FALSE(form()->isPaused());

    // The old pointer belongs to the closed layer, so it is replaced before anything more is read
    // through it.
    tips = open(PuzzleTipLayer::kFreeTipId);
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->isTipShown());
    EXPECT_EQ(tips->getCostTips(), 0) << "a revealed hint never reads its price";
    EXPECT_TRUE(tips->getTipPages()[0]->getTipShowState());
    EXPECT_FALSE(tips->getTipBtn()->isVisible());
}

TEST_F(PuzzleTipLayerTest, APriceTooHighOffersTheShopAndRevealsNothing)
{
    PuzzleTipLayer* tips = open(3001);
    ASSERT_TRUE(tips);
    ASSERT_EQ(tips->getTipPages().size(), 3u);
    // The third page follows the strip layout: 260 + 2 * 510 = 1280.
    EXPECT_EQ(tips->getTipPages()[2]->getPositionX(), 1280);
    EXPECT_EQ(tips->getCostTips(), 2);
    EXPECT_FALSE(tips->getTipBtn()->getChildByTag(PuzzleTipLayer::kTapHintTag)) << "only the first hint is free";
    // One item against a price of 2 leaves the player one short.
    player()->setGameTips(1);
    play.tap(tips->getTipBtn());
    EXPECT_TRUE(UIManager::instance()->findForm(WINDOW_ID_MESSAGE)) << "the message box offers the shop";
    EXPECT_FALSE(tips->isTipShown());
    // The refused tap must not take the item she does have.
    EXPECT_EQ(player()->getGameTips(), 1);

    player()->setGameTips(1);
    EXPECT_EQ(tips->getTipPages().size(), 3u);
    tips->showTipBtnCall();
    EXPECT_TRUE(tips->isTipShown());
    EXPECT_EQ(player()->getGameTips(), 0);
}

} // namespace
