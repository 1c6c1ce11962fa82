/*
 * Checks the shop: its video offer, the row of items and the purchases begun from it. The video is
 * paid through broadcasts, with the success of a video coming in and the shop's own reward message
 * going out. Since that success message does not name its screen, the video type on the player
 * tells whose it is. Most tests open the shop with the home screen's button, while the order test
 * starts the game on its own resources and adds the form itself.
 */
#include "HomeDialogsSupport.h"
#include "ResourceOverlay.h"

#include "GUI/Menu/StoreForm.h"
#include "GUI/Menu/StoreItems.h"
#include "Ui/ScrollView.h"

using namespace menutest;
using guitest::BroadcastCounter;

namespace {

class StoreFormTest : public HomeDialogTest {
protected:
    StoreForm* openStore() { return openFromHome<StoreForm>("Button_Store", WINDOW_ID_STORE); }
    engine::Button* watchButton() const { return in<engine::Button>(WINDOW_ID_STORE, "guankanBtn"); }
};

TEST_F(StoreFormTest, TheVideoPaysOnceCountsDownAndIsRefusedWhenNoneIsLeft)
{
    startHome();
    // One video is left, so the first watch uses it up and the second tap has to be refused.
    player()->setNowVideoCount(1);
    StoreForm* shop = openStore();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->getVideoItem());
    EXPECT_EQ(textOf(WINDOW_ID_STORE, "guankanBtn/Image_badge/Text_count"), "1");
    int gold = player()->getGameGold();
    // Must be above 0, or the balance check would pass without any payment.
    int pays = shop->getVideoItem()->getGold();
    ASSERT_GT(pays, 0);
    EXPECT_EQ(textOf(WINDOW_ID_STORE, "Text_gold"), std::to_string(pays));
    BroadcastCounter paid("Not_Video_Store_Reward");
    play.tap(watchButton());
    ASSERT_TRUE(play.waitUntil([&] { return paid.count > 0; }, 10 * kSecond, "the video to be paid"));
    // A second payment would have time to arrive here and would push the count above 1.
    play.step(kSecond);
    EXPECT_EQ(player()->getGameGold(), gold + pays);
    EXPECT_EQ(paid.count, 1);
    EXPECT_EQ(player()->getNowVideoCount(), 0);
    EXPECT_EQ(textOf(WINDOW_ID_STORE, "guankanBtn/Image_badge/Text_count"), "0");
    // The request is cleared once paid, so a later success message is not taken for the shop's.
    EXPECT_EQ(player()->getPlayVideoType(), PLAY_VIDEO_NONE);

    // Runs at most once, since its last part sets the pointer to null. A reward popup that is
    // still open would cover the watch button.
    for (Form* popup = form(WINDOW_ID_GET_REWARD_SHOW); popup; popup = nullptr)
        popup->removeFromParent();
    play.tap(watchButton());
    play.step();
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE));
    EXPECT_EQ(textOf(WINDOW_ID_MESSAGE, "Text_words"), getMessageStringID("Item11"));
    EXPECT_EQ(player()->getGameGold(), gold + pays);
}

TEST_F(StoreFormTest, AVideoAnotherScreenAskedForPaysNothingHere)
{
    startHome();
    player()->setNowVideoCount(3);
    ASSERT_TRUE(openStore());
    for (EPlayVideoType other : {PLAY_VIDEO_HOME, PLAY_VIDEO_SELECT, PLAY_VIDEO_REVIVE}) {
        // The message posted below is the same for each screen; this type alone changes, and the
        // shop must leave the video to the screen it names.
        player()->setPlayVideoType(other);
        BroadcastCounter paid("Not_Video_Store_Reward");
        engine::Notifications::instance().post("Not_Video_Play_Success");
        EXPECT_EQ(paid.count, 0) << other;
    }
    player()->setPlayVideoType(PLAY_VIDEO_NONE);
    // Three videos are still offered, so none was counted as used either.
    EXPECT_EQ(textOf(WINDOW_ID_STORE, "guankanBtn/Image_badge/Text_count"), "3");
}

// One platform number with what its shop must show: the video offer and the words about ads.
struct Edition {
    int platform;
    bool video;
    bool ads;

    // How a row reads in the test's name.
    friend void PrintTo(const Edition& e, std::ostream* out) { *out << "platform " << e.platform; }
};

class StoreEditionTest : public StoreFormTest, public ::testing::WithParamInterface<Edition> { };

TEST_P(StoreEditionTest, TheEditionDecidesTheVideoAndItsWords)
{
    startHome(GetParam().platform);
    StoreForm* shop = openStore();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->getVideoItem() != nullptr, GetParam().video);
    EXPECT_EQ(in<engine::Text>(WINDOW_ID_STORE, "Text_ads")->isVisible(), GetParam().ads);
    // Taken while the offer still stands, to show that the list gives up its room once it is
    // removed.
    float videoWidth = shop->getVideoList()->getInnerContainerSize().width;
    // Posted on editions without the offer too, where it must change nothing.
    engine::Notifications::instance().post(StoreForm::kUseOutBroadcast);
    EXPECT_FALSE(shop->getVideoItem()) << "the offer is taken away, or there was none";
    if (GetParam().video) {
        EXPECT_LT(shop->getVideoList()->getInnerContainerSize().width, videoWidth);
    }
    EXPECT_FALSE(shop->getItemList()->getItemsOfInner().empty()) << "items are sold on every edition";
}

// Platform 35 has the video without the words about ads; 36 and 7 have neither.
INSTANTIATE_TEST_SUITE_P(Platforms, StoreEditionTest,
    ::testing::Values(Edition{0, true, true}, Edition{33, true, true}, Edition{35, true, false},
        Edition{36, false, false}, Edition{7, false, false}));

TEST_F(StoreFormTest, ReturningClosesTheShopAndTheHomeScreenShowsTheVideosLeft)
{
    startHome();
    ASSERT_TRUE(openStore());
    // Changed while the shop is open, so the 6 on the home badge shows that the home screen read
    // the count again.
    player()->setNowVideoCount(6);
    play.tap(in<engine::Button>(WINDOW_ID_STORE, "Button_return"));
    EXPECT_FALSE(form(WINDOW_ID_STORE));
    EXPECT_EQ(textOf(WINDOW_ID_HOME, "Button_video/Image_badge/Text_count"), "6");
}

TEST_F(StoreFormTest, ABuyButtonOpensOnePurchaseDialogHoweverFastTheTaps)
{
    startHome();
    StoreForm* shop = openStore();
    ASSERT_TRUE(shop);
    auto* offer = dynamic_cast<StorePropNode*>(shop->getItemList()->getItemsOfInner().front());
    ASSERT_TRUE(offer);
    auto* buy = findWidget<engine::Button>(offer, "Button_buy");
    play.tap(buy);
    play.tap(buy);
    Form* purchase = form(WINDOW_ID_PURCHASE);
    if (!purchase)
        GTEST_SKIP() << "this build has no purchase dialog";
    // The dialog hangs on the scene and not on the shop, so its siblings there are the ones to
    // count below.
    EXPECT_EQ(purchase->getParent(), SceneManager::instance()->getCurrScene());
    EXPECT_EQ(purchase->getLocalZOrder(), StorePropNode::kPurchaseZOrder);
    int dialogs = 0;
    // Each child adds 1 or 0. The dynamic cast comes first, so that a window ID is asked of forms
    // only.
    for (engine::Node* child : purchase->getParent()->getChildren())
        dialogs += dynamic_cast<Form*>(child) && static_cast<Form*>(child)->getWindowID() == WINDOW_ID_PURCHASE;
    EXPECT_EQ(dialogs, 1);
}

TEST_F(StoreFormTest, AnItemIsBoughtOnceHoweverFastTheTapsAndIsStillThereAfterARestart)
{
    startHome();
    player()->setGameGold(100);
    StoreForm* shop = openStore();
    ASSERT_TRUE(shop);
    auto* offer = dynamic_cast<StorePropNode*>(shop->getItemList()->getItemsOfInner().front());
    ASSERT_TRUE(offer);
    ConfigTable table = ConfigDataCenter::instance()->Store();
    const std::string& key = offer->getKey();
    ASSERT_EQ(table.integer(key, "type"), 0) << "the first offer gives revive items";
    int price = table.integer(key, "gold");
    int count = table.integer(key, "num");
    // A dearer first offer would end in the box for too little gold, and the checks below would
    // test the wrong path.
    ASSERT_LE(price, 100);
    int revives = player()->getGameRevive();
    play.tap(findWidget<engine::Button>(offer, "Button_buy"));
    play.step(kSecond / 2);
    auto* pay = in<engine::Button>(WINDOW_ID_PURCHASE, "Button_gold");
    ASSERT_TRUE(pay);
    // The button belongs to the dialog, so the dialog is looked for before each tap; once it has
    // closed, the pointer must not be used.
    for (int tap = 0; tap < 3 && form(WINDOW_ID_PURCHASE); ++tap)
        play.tap(pay);
    play.step(kSecond);
    EXPECT_EQ(player()->getGameGold(), 100 - price);
    EXPECT_EQ(player()->getGameRevive(), revives + count);

    restart();
    EXPECT_EQ(player()->getGameGold(), 100 - price);
    EXPECT_EQ(player()->getGameRevive(), revives + count);
}

TEST_F(StoreFormTest, TooLittleGoldPutsTheItemSheetAwayForItsBoxAndTheBoxClosesTheDialog)
{
    startHome();
    player()->setGameGold(0);
    StoreForm* shop = openStore();
    ASSERT_TRUE(shop);
    auto* offer = dynamic_cast<StorePropNode*>(shop->getItemList()->getItemsOfInner().front());
    ASSERT_TRUE(offer);
    play.tap(findWidget<engine::Button>(offer, "Button_buy"));
    play.step(kSecond / 2);
    ASSERT_TRUE(form(WINDOW_ID_PURCHASE));
    play.tap(in<engine::Button>(WINDOW_ID_PURCHASE, "Button_gold"));
    play.step(kSecond / 2);
    ASSERT_TRUE(form(WINDOW_ID_MESSAGE));
    ASSERT_TRUE(form(WINDOW_ID_PURCHASE)) << "the dialog stays until the box is answered";
    // The form is still there but its sheet and veil are hidden, as it only waits for the answer.
    EXPECT_FALSE(in<engine::Node>(WINDOW_ID_PURCHASE, "Image_bg")->isVisible());
    EXPECT_FALSE(in<engine::Node>(WINDOW_ID_PURCHASE, "Panel_bg")->isVisible()) << "one veil, the box's";
    play.tap(in<engine::Button>(WINDOW_ID_MESSAGE, "Button_yes"));
    play.step(kSecond / 2);
    EXPECT_FALSE(form(WINDOW_ID_MESSAGE));
    EXPECT_FALSE(form(WINDOW_ID_PURCHASE));
    EXPECT_EQ(player()->getGameGold(), 0);
}

// The shop's table of these tests: rows out of order, two sharing a position, one of a kind the shop
// does not sell and one with no position.
class StoreOrderTest : public MenuTest {
protected:
    // Built on the first call and then shared, because the static keeps it for the whole run. An
    // empty path means that the build failed, which the test checks first.
    static const std::string& resources()
    {
        static const std::string root = driver::overlaySampleResources(
            "store-order", std::filesystem::path(QUILLMAR_SOURCE_DIR) / "Tests/GUI/Menu/StoreResources");
        return root;
    }
    // Static because it feeds the base class constructor, which runs before this fixture is
    // complete.
    static driver::GameDriver::Setup orderSetup() { return driver::GameDriver::Setup{.resources = resources()}; }

    StoreOrderTest()
        : MenuTest(orderSetup())
    { }
};

TEST_F(StoreOrderTest, OffersStandByPositionInTableOrderAndUnsoldRowsTakeNoRoom)
{
    ASSERT_FALSE(resources().empty()) << "the test resources build";
    // A fatal failure inside startGame only returns from that function; this macro makes it end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_HOME) != nullptr; }, 15 * kSecond, "home"));
    Form* home = form(WINDOW_ID_HOME);
    StoreForm* shop = StoreForm::createInst();
    ASSERT_TRUE(shop);
    home->addChild(shop);
    play.step();

    std::vector<std::string> keys;
    // The left edge of the next offer. Offers are placed by their middle: with an edge of 10 and a
    // width of 100 one stands at 60, and the next begins at 110 plus the gap.
    float x = StoreForm::kItemsStartX;
    for (engine::Node* child : shop->getItemList()->getItemsOfInner()) {
        auto* offer = dynamic_cast<StorePropNode*>(child);
        ASSERT_TRUE(offer);
        keys.push_back(offer->getKey());
        float width = offer->getContentSize().width;
        EXPECT_FLOAT_EQ(offer->getPositionX(), x + width / 2) << offer->getKey();
        x += width + StoreForm::kItemGap;
    }
    // Rows that share a position keep the order of the table. A row left out must leave no hole
    // either, as the running edge above would not match.
    EXPECT_EQ(keys, (std::vector<std::string>{"firstA", "firstB", "middle", "late"}));
    // The edge already includes a gap after the last offer, and the starting margin is added again
    // on the right. With a margin of 10, a gap of 5 and two offers 100 wide, the edge ends at 220
    // and the width is 230.
    EXPECT_FLOAT_EQ(shop->getItemList()->getInnerContainerSize().width, x + StoreForm::kItemsStartX);
    EXPECT_EQ(
        findWidget<engine::LabelWidget>(shop->getItemList()->getItemsOfInner()[3], "Text_num")->getString(), "x2");
    EXPECT_EQ(
        findWidget<engine::LabelWidget>(shop->getItemList()->getItemsOfInner()[3], "Text_money")->getString(), "90");
}

} // namespace
