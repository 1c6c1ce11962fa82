/*
 * Opens the menu's small dialogs through the UI factory, works their buttons and checks labels,
 * gold, items and unlocked levels. Several tests ask the factory for a second dialog while the
 * first is open and expect null. Frames are stepped by hand, so a dialog can be looked at before,
 * during and after its animation, which is where repeated taps matter. Gold is set by passing the
 * wanted balance less the present one, because the setter is used as a change and not as a new
 * total.
 */
#include "MenuDialogSupport.h"

#include "Data/ConfigDataCenter.h"
#include "GUI/Menu/AboutForm.h"
#include "GUI/Menu/GetRewardShowForm.h"
#include "GUI/Menu/LockLevelTipForm.h"
#include "GUI/Menu/MenuText.h"
#include "GUI/Menu/PurchaseForm.h"
#include "GUI/Menu/SelectForm.h"
#include "GUI/Menu/UninstallTipForm.h"
#include "GUI/Menu/UnlockLevelForm.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

using namespace menutest;

namespace {

class SmallDialogsTest : public MenuDialogTest {
protected:
    UIFactory* factory() const { return UIFactory::instance(); }
    // Searches one dialog and not the whole scene, since names such as buyInfoText occur in more
    // than one of them.
    std::string label(Form* dialog, const char* name) const
    {
        return findWidget<engine::LabelWidget>(dialog, name)->getString();
    }
};

TEST_F(SmallDialogsTest, TheNoticeRunsItsExitCallOnlyAfterItHasClosed)
{
    startAtHome();
    int exits = 0;
    auto* notice = open(static_cast<UninstallTipForm*>(factory()->showUninstallTipForm([&] { ++exits; })));
    ASSERT_TRUE(notice);
    // The refused request must also leave the first notice's call in place, which the count of
    // exits shows further down.
    EXPECT_FALSE(factory()->showUninstallTipForm({})) << "one notice at a time";
    EXPECT_EQ(label(notice, "Text_titile"), menu::tableText("item28"));
    EXPECT_EQ(label(notice, "Text_words"), menu::tableText("item29"));
    play.step(5 * kSecond);
    EXPECT_EQ(exits, 0) << "only its button closes it";
    play.tap(notice->getOkButton());
    // Lands while the notice is already on its way out; exits must still end at 1.
    play.tap(notice->getOkButton());
    // The hide animation lasts 16 frames, then a tenth of a second passes.
    play.step(16);
    EXPECT_EQ(exits, 0);
    // After 16 frames the count is 0 and after 24 it is 1, so the call belongs to the pause behind
    // the animation and not to the tap.
    play.step(8);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(form(WINDOW_ID_UNINSTALL_TIP));
    play.step(kSecond);
    EXPECT_EQ(exits, 1);
}

TEST_F(SmallDialogsTest, TheAboutSheetShowsTheVersionAndShrinksAway)
{
    startAtHome(7);
    play.tap("Button_about");
    play.step(kSecond / 2);
    ASSERT_TRUE(form(WINDOW_ID_ABOUT));
    EXPECT_EQ(label(form(WINDOW_ID_ABOUT), "Text_version"), "v 2.4.1");
    play.tap("Button_close");
    // Time enough for the shrinking to end, after which the form must be gone and not merely
    // hidden.
    play.step(kSecond / 2);
    EXPECT_FALSE(form(WINDOW_ID_ABOUT));
}

TEST_F(SmallDialogsTest, TheRewardPopupBuildsLateBlocksUntilShownAndCentresItsCount)
{
    startAtHome();
    // Stops one frame short of half a second, so the popup can still be seen unbuilt; the two
    // frames stepped below cross that mark.
    auto* popup = open(static_cast<GetRewardShowForm*>(factory()->showGetRewardShowForm("res/Select/jinbi.png", 1000)),
        kSecond / 2 - 1);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(factory()->showGetRewardShowForm("res/Store/store_tips_02.png", 1)) << "one popup at a time";
    EXPECT_FALSE(findWidgetNode(popup, "Button_colse")) << "nothing is built for half a second";
    play.step(2);
    ASSERT_TRUE(findWidgetNode(popup, "Button_colse"));
    EXPECT_TRUE(blocked(popup)) << "until the popup has shown";
    EXPECT_EQ(label(popup, "rewardNumText"), "x1000");
    EXPECT_EQ(label(popup, "buyInfoText"), menu::tableText("item25"));
    EXPECT_EQ(findWidget<engine::ImageView>(popup, "rewardTagImag")->getPictureName(), "res/Select/jinbi.png");
    engine::Node* group = findWidgetNode(popup, "rewardNumNode");
    engine::Node* count = findWidgetNode(group, "rewardNumText");
    // The count's right edge is its position plus its width, and moving the group left by half of
    // that centres the whole. With the count at 60 and 40 wide the edge is 100, so the group
    // stands at -50.
    EXPECT_FLOAT_EQ(group->getPositionX(), -(count->getPositionX() + count->getContentSize().width) / 2);

    play.step(kSecond / 2);
    EXPECT_FALSE(blocked(popup));
    play.tap("Button_colse");
    // Closing blocks the popup at once, so no further tap reaches it while it goes away.
    EXPECT_TRUE(blocked(popup));
    play.step(kSecond);
    EXPECT_FALSE(form(WINDOW_ID_GET_REWARD_SHOW));
}

// One row of the unlock test. The gold is given relative to the price because the rows exist
// before the game has loaded the table that holds it.
struct Unlocking {
    // The player's gold less the price.
    int goldOverPrice;
    // The highest level open before the purchase: 0 lies below level 5, 7 above it.
    int maxUnlocked;
    bool unlocks;

    // How a row reads in the test's name.
    friend void PrintTo(const Unlocking& u, std::ostream* out) { *out << "gold over the price " << u.goldOverPrice; }
};

// Uses WithParamInterface because the fixture already derives from the test base class;
// TestWithParam would bring in that base a second time.
class UnlockTest : public SmallDialogsTest, public ::testing::WithParamInterface<Unlocking> { };

// Level 5 costs its price from the level table. Exactly the price is enough and one gold less is not; a
// level below the highest unlocked one is paid for and never lowers it.
TEST_P(UnlockTest, ThePriceBuysTheLevelOnceAndLessShowsTheBox)
{
    startAtHome();
    const int price = ConfigDataCenter::instance()->pass().integer(LEVEL_ID_5, "unlockTakeGold");
    ASSERT_GT(price, 0);
    const int gold = price + GetParam().goldOverPrice;
    // Passes the change that leads to the wanted balance. For a price of 500 and 20 gold in hand,
    // the row with -1 wants 499 and passes 479.
    player()->setGameGold(gold - player()->getGameGold());
    player()->setCurrMaxUnLockLevel(GetParam().maxUnlocked);
    int refreshes = 0;
    auto* dialog = static_cast<UnlockLevelForm*>(factory()->showUnlockLevelForm(LEVEL_ID_5, [&] { ++refreshes; }));
    // Five frames leave the dialog still appearing, so the tap below meets a dialog that must
    // ignore it.
    ASSERT_TRUE(open(dialog, 5));
    EXPECT_EQ(label(dialog, "goldNumText"), menu::countText(price));
    play.tap("Button_gold");
    EXPECT_EQ(refreshes, 0) << "nothing acts before the dialog has shown";
    play.step(kSecond);
    ASSERT_FALSE(blocked(dialog));
    // The spot is taken before the first tap, as the dialog is fading or hidden afterwards and the
    // second tap has to fall on the same place.
    const engine::Vec2 buy = play.centreOf(findWidgetNode(dialog, "Button_gold"));
    play.tapAt(buy);
    // Without enough gold the message box is open by now, and a second tap could reach it instead
    // of the dialog.
    if (GetParam().unlocks)
        play.tapAt(buy);

    if (GetParam().unlocks) {
        EXPECT_EQ(refreshes, 1);
        EXPECT_EQ(player()->getGameGold(), gold - price);
        // Starting from 0 the highest level becomes 5; starting from 7 it stays 7, although the
        // price is paid.
        EXPECT_EQ(player()->getCurrMaxUnLockLevel(), std::max<int>(LEVEL_ID_5, GetParam().maxUnlocked));
        EXPECT_TRUE(form(WINDOW_ID_UNLOCK_LEVEL)) << "the selection refreshes while the dialog fades";
        EXPECT_FALSE(form(WINDOW_ID_MESSAGE));
    } else {
        EXPECT_EQ(refreshes, 0);
        EXPECT_EQ(player()->getGameGold(), gold);
        EXPECT_EQ(player()->getCurrMaxUnLockLevel(), GetParam().maxUnlocked);
        ASSERT_TRUE(form(WINDOW_ID_MESSAGE)) << "not enough: the box";
        EXPECT_FALSE(dialog->isVisible());
        // Gives the box time to appear before it is answered. One frame after the answer the
        // dialog must be gone.
        play.step(kSecond / 2);
        play.tap("Button_no");
        play.step();
        EXPECT_FALSE(form(WINDOW_ID_UNLOCK_LEVEL)) << "the answer closes the dialog";
    }
    play.step(kSecond);
    EXPECT_FALSE(form(WINDOW_ID_UNLOCK_LEVEL));
    EXPECT_EQ(refreshes, GetParam().unlocks ? 1 : 0);
}

// The rows are the exact price, one gold too little, and 400 over it with a later level already
// open, which must leave 400.
INSTANTIATE_TEST_SUITE_P(
    Gold, UnlockTest, ::testing::Values(Unlocking{0, 0, true}, Unlocking{-1, 0, false}, Unlocking{400, 7, true}));

// The way a player meets the offer: a level with enough props but not yet paid for, pressed on the ring.
TEST_F(SmallDialogsTest, TheSelectionOpensALevelBoughtInItsOffer)
{
    // Props enough for any level; the price is read once the game has its tables.
    auto& store = engine::UserDefault::instance();
    // Written before the game starts, so that the player is loaded with these values. With level 4
    // as the highest open one, level 5 is the next to be bought.
    store.setIntegerForKey("GameProp", 99);
    store.setIntegerForKey("MaxUnlockLevel", LEVEL_ID_4);
    startAtHome();
    const int price = ConfigDataCenter::instance()->pass().integer(LEVEL_ID_5, "unlockTakeGold");
    // Exactly the price, so the purchase must bring the balance to 0.
    player()->setGameGold(price - player()->getGameGold());
    player()->setCurrLevel(LEVEL_ID_5);
    play.tap("Button_start");
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_SELECT) != nullptr; }, kSecond, "the selection"));
    play.step(kSecond / 2);
    auto* select = UIManager::instance()->findForm<SelectForm>(WINDOW_ID_SELECT);
    // The same card is read again after the purchase, so the selection has to bring it up to date
    // in place.
    engine::Node* card = select->card(SelectForm::UI_LEVEL_CURRENT).widget;
    ASSERT_TRUE(findWidgetNode(card, "Image_unloclTag")->isVisible());
    play.tap(card);
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_UNLOCK_LEVEL) != nullptr; }, kSecond, "the offer"));
    play.step(kSecond);
    play.tap("Button_gold");
    EXPECT_EQ(player()->getGameGold(), 0);
    EXPECT_EQ(player()->getCurrMaxUnLockLevel(), LEVEL_ID_5);
    play.step(kSecond);
    EXPECT_FALSE(form(WINDOW_ID_UNLOCK_LEVEL));
    EXPECT_FALSE(findWidgetNode(card, "Image_unloclTag")->isVisible()) << "the card shows the level open";
    EXPECT_FALSE(findWidgetNode(card, "Image_lock")->isVisible());
}

TEST_F(SmallDialogsTest, TheLockedLevelTipTellsThePropsAndCloses)
{
    startAtHome();
    const int props = ConfigDataCenter::instance()->pass().integer(LEVEL_ID_3, "passNum");
    auto* tip = open(static_cast<LockLevelTipForm*>(factory()->showLockLevelTipForm(LEVEL_ID_3)));
    ASSERT_TRUE(tip);
    // Another level's tip is refused too: the limit is one tip at a time, whatever the level.
    EXPECT_FALSE(factory()->showLockLevelTipForm(LEVEL_ID_4));
    EXPECT_EQ(label(tip, "propNumText"), "x" + std::to_string(props));
    EXPECT_EQ(label(tip, "buyInfoText"), menu::tableText("item31"));
    play.tap("Button_colse");
    play.step(kSecond);
    EXPECT_FALSE(form(WINDOW_ID_LOCK_LEVEL_TIP));
}

// One row of the purchase test: the store key, the gold in hand before and after, and what the
// purchase brings.
struct Purchase {
    const char* key;
    int gold;
    int goldLeft;
    // This and the next two are gains and not totals; the test adds them to the counts read before
    // the purchase.
    int revives;
    int tips;
    int saves;
    // Whether the reward popup follows the purchase.
    bool popup;

    // How a row reads in the test's name.
    friend void PrintTo(const Purchase& p, std::ostream* out) { *out << p.key; }
};

class PurchaseTest : public SmallDialogsTest, public ::testing::WithParamInterface<Purchase> { };

// The test store: three revives for 150, two hints for 80.9 (80 is taken, 81 gold are needed), five saves
// for 60. Each is bought once, however fast the taps, and the dialog goes.
TEST_P(PurchaseTest, TheExactPriceBuysTheItemsOnce)
{
    startAtHome();
    const Purchase& buy = GetParam();
    player()->setGameGold(buy.gold - player()->getGameGold());
    const int revives = player()->getGameRevive();
    const int tips = player()->getGameTips();
    const int saves = player()->getGameSave();
    ASSERT_TRUE(open(factory()->showPurchaseForm(buy.key)));
    EXPECT_FALSE(factory()->showPurchaseForm(buy.key));
    // The first tap removes the dialog and its button, so the place for the second one has to be
    // known beforehand.
    const engine::Vec2 at = play.centreOf(play.find("Button_gold"));
    play.tapAt(at);
    EXPECT_FALSE(form(WINDOW_ID_PURCHASE));
    EXPECT_EQ(form(WINDOW_ID_GET_REWARD_SHOW) != nullptr, buy.popup);
    // A second tap at once lands on whatever lies below (here the home screen's start button).
    play.tapAt(at);
    EXPECT_EQ(player()->getGameGold(), buy.goldLeft);
    EXPECT_EQ(player()->getGameRevive(), revives + buy.revives);
    EXPECT_EQ(player()->getGameTips(), tips + buy.tips);
    EXPECT_EQ(player()->getGameSave(), saves + buy.saves);
}

// Each row holds just enough gold: 150 less 150 leaves 0, 81 less 80 leaves 1, and 60 less 60
// leaves 0. Saves are the one item here that brings no popup.
INSTANTIATE_TEST_SUITE_P(Items, PurchaseTest,
    ::testing::Values(Purchase{"revive3", 150, 0, 3, 0, 0, true}, Purchase{"tips2", 81, 1, 0, 2, 0, true},
        Purchase{"save5", 60, 0, 0, 0, 5, false}));

TEST_F(SmallDialogsTest, ABuyAndAnUnlockSurviveARestart)
{
    startAtHome();
    player()->setGameGold(1000 - player()->getGameGold());
    const int revives = player()->getGameRevive();
    const int price = ConfigDataCenter::instance()->pass().integer(LEVEL_ID_6, "unlockTakeGold");
    open(factory()->showPurchaseForm("revive3"));
    play.tap("Button_gold");
    play.step(kSecond);
    // The popup of the first purchase would lie over the unlock dialog and could take the tap
    // meant for its button.
    form(WINDOW_ID_GET_REWARD_SHOW)->removeFromParent();
    // No selection is open to be refreshed, so the call passed is empty; the purchase has to work
    // without it.
    open(factory()->showUnlockLevelForm(LEVEL_ID_6, {}));
    play.tap("Button_gold");
    play.step(kSecond);

    // The running scene is dropped before the app, and both before the new start, so the checks
    // below see stored values and not those left in memory.
    engine::Director::instance().reset();
    app.reset();
    startAtHome();
    // Two payments come off: 150 for the three revives and the table's price for level 6.
    EXPECT_EQ(player()->getGameGold(), 1000 - 150 - price);
    EXPECT_EQ(player()->getGameRevive(), revives + 3);
    EXPECT_EQ(player()->getCurrMaxUnLockLevel(), LEVEL_ID_6);
}

TEST_F(SmallDialogsTest, TooLittleGoldBuysNothingAndTheBoxClosesTheDialog)
{
    startAtHome();
    // One gold less than the three revives cost.
    player()->setGameGold(149 - player()->getGameGold());
    const int revives = player()->getGameRevive();
    open(factory()->showPurchaseForm("revive3"));
    play.tap("Button_gold");
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE));
    EXPECT_TRUE(form(WINDOW_ID_PURCHASE)) << "the dialog waits for the answer";
    EXPECT_EQ(player()->getGameGold(), 149);
    EXPECT_EQ(player()->getGameRevive(), revives);
    play.step(kSecond / 2);
    // The unlock test answers its box with no; answering yes must close the dialog just as well.
    play.tap("Button_yes");
    play.step();
    EXPECT_FALSE(form(WINDOW_ID_PURCHASE));
}

TEST_F(SmallDialogsTest, AnOpenPopupTakesNoSecondOneButTheItemsAreGiven)
{
    startAtHome();
    player()->setGameGold(300 - player()->getGameGold());
    const int revives = player()->getGameRevive();
    open(factory()->showGetRewardShowForm("res/Select/jinbi.png", 5));
    open(factory()->showPurchaseForm("revive3"));
    play.tap("Button_gold");
    EXPECT_EQ(player()->getGameRevive(), revives + 3);
    // A count of 5 shows that the first popup was left alone: the purchase of three revives was
    // granted without replacing it.
    EXPECT_EQ(static_cast<GetRewardShowForm*>(form(WINDOW_ID_GET_REWARD_SHOW))->getCount(), 5);
    EXPECT_FALSE(form(WINDOW_ID_PURCHASE));
}

TEST_F(SmallDialogsTest, ThePurchaseSheetShowsTheRowAndCentresItsButton)
{
    startAtHome();
    auto* sheet = open(factory()->showPurchaseForm("tips2"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(label(sheet, "Text_name"), "Two hints");
    // The price of 80.9 is shown without its fraction, which is also the amount taken.
    EXPECT_EQ(label(sheet, "Text_gold"), "80");
    engine::Node* background = findWidgetNode(sheet, "Image_bg");
    EXPECT_FLOAT_EQ(findWidgetNode(sheet, "Button_gold")->getPositionX(), background->getContentSize().width / 2);
    play.tap("Button_close");
    EXPECT_FALSE(form(WINDOW_ID_PURCHASE));
}

} // namespace
