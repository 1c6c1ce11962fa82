/*
 * Tests the bridge between game and platform from both sides, with a recording SDK in the
 * platform's place. What the game asks for ends up in `calls`; the platform's answers are played
 * by calling the bridge's callbacks directly, and their effect is read from the notifications in
 * `heard`, the player, the saves and the open windows. Steps of the game move the time on for
 * whatever the bridge delays.
 */
#include "Platform/SDKMgr.h"

#include "SdkBridgeTest.h"

#include "Core/Director.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Form.h"
#include "GUI/UIManager.h"
#include "GUI/WindowId.h"
#include "Scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An SDK that writes down what it is asked.
class RecordingSdk : public SDKBase {
public:
    // Holds a reference to the fixture's list, which therefore has to exist for as long as this
    // SDK is called.
    explicit RecordingSdk(std::vector<std::string>& calls)
        : calls(calls)
    { }
    void Logout() override { calls.push_back("Logout"); }
    void Share(const char* text, int kind) override
    {
        calls.push_back(std::string("Share ") + text + " " + std::to_string(kind));
        // Noted inside the call, because the test itself gets to look only after Share has
        // returned.
        waitingDuringShare = waitingFormOpen();
    }
    static bool waitingFormOpen() { return UIManager::instance()->findForm(WINDOW_ID_WAITING) != nullptr; }

    bool waitingDuringShare = false;
    void PlayVideo() override { calls.push_back("PlayVideo"); }

    std::vector<std::string>& calls;
};

// The bridge over a recording SDK, on a running scene.
class SDKMgrTest : public sdktest::SdkBridgeTest {
protected:
    SDKMgrTest()
        : SdkBridgeTest("sdk-mgr")
    { }
    void SetUp() override
    {
        SdkBridgeTest::SetUp();
        // The bridge takes ownership of the SDK; tests reach it again through sdk().
        SDKMgr::installHostSdk(std::make_unique<RecordingSdk>(calls));
        engine::Director::instance().runWithScene(engine::Scene::create());
        step();
        listenToTheBridge();
    }
    static SDKMgr* bridge() { return SDKMgr::instance(); }

    std::vector<std::string> calls;
};

TEST_F(SDKMgrTest, BackKeyLogsOutAtOnceOnlyWhereThePlatformAsksItself)
{
    struct Row {
        int platform;
        bool atOnce;
    };
    // Platforms 9, 5 and 23 pass the logout straight to the SDK. For the others nothing may reach
    // it from this call, as the answer to a question decides, which the button callback below
    // plays.
    for (const Row& row : {Row{9, true}, Row{5, true}, Row{23, true}, Row{10, false}, Row{4, false}, Row{0, false}}) {
        calls.clear();
        bridge()->setPlatfrom(row.platform);
        bridge()->Logout();
        EXPECT_EQ(calls.size(), row.atOnce ? 1u : 0u) << "platform " << row.platform;
    }
    calls.clear();
    // Button 1 is no and button 0 is yes.
    bridge()->LogoutBtnCallBack(1, nullptr);
    EXPECT_TRUE(calls.empty()) << "the no button keeps the game";
    bridge()->LogoutBtnCallBack(0, nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"Logout"});

    // Of the two states tried, 2 leaves the game running and 1 ends it.
    bridge()->LogoutCallback(2);
    EXPECT_FALSE(engine::Director::instance().isEnding());
    bridge()->LogoutCallback(1);
    EXPECT_TRUE(engine::Director::instance().isEnding());
}

TEST_F(SDKMgrTest, LoginOnTheAccountPlatformChoosesTheAccountsSaves)
{
    struct Row {
        int platform;
        std::string account;
        int state;
        bool logsIn;
    };
    // Each of the first three rows has one thing wrong: the state, the empty account, the
    // platform. The good row comes last, so no earlier login can be mistaken for a refused one's,
    // and it leaves alice's saves chosen for the gold below.
    const std::vector<Row> rows = {
        {4, "alice", 0, false},
        {4, "", 1, false},
        {0, "alice", 1, false},
        {4, "alice", 1, true},
    };
    for (const Row& row : rows) {
        heard.clear();
        bridge()->setPlatfrom(row.platform);
        bridge()->LoginCallback(row.account, row.state);
        EXPECT_EQ(bridge()->getIsLogin(), row.logsIn) << row.platform << " " << row.account << " " << row.state;
        EXPECT_EQ(heard.size(), row.logsIn ? 1u : 0u);
    }
    // Written to alice's saves: bob then reads the default 0, and alice finds her 30 again.
    SaveManager::instance()->SaveDataIntegerForKey("GameGold", 30);
    bridge()->LoginCallback("bob", 1);
    EXPECT_EQ(SaveManager::instance()->GetDataIntegerForKey("GameGold", 0), 0) << "bob has saves of his own";
    bridge()->LoginCallback("alice", 1);
    EXPECT_EQ(SaveManager::instance()->GetDataIntegerForKey("GameGold", 0), 30);
}

TEST_F(SDKMgrTest, AccountChangeGivesANewPlayerAtOnceExceptWhereALoginFollows)
{
    bridge()->setPlatfrom(0);
    // The 99 marks this player: a later reading of 99 means the same player, and 0 a new one.
    EntityMgr::instance()->createPlayer()->setServerNowTime(99);
    bridge()->ChangeAccountCallback(0);
    ASSERT_NE(EntityMgr::instance()->pPlayer(), nullptr);
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getServerNowTime(), 99) << "a failed change keeps the player";

    bridge()->ChangeAccountCallback(1);
    ASSERT_NE(EntityMgr::instance()->pPlayer(), nullptr) << "the same saves belong to the next account";
    EXPECT_EQ(EntityMgr::instance()->pPlayer()->getServerNowTime(), 0) << "and it is a new player";

    bridge()->setPlatfrom(4);
    // The login comes first so that the change has something to undo: afterwards there is neither
    // a player nor a login.
    bridge()->LoginCallback("alice", 1);
    bridge()->ChangeAccountCallback(1);
    EXPECT_EQ(EntityMgr::instance()->pPlayer(), nullptr) << "the new account logs in first";
    EXPECT_FALSE(bridge()->getIsLogin());
    step(10);
}

TEST_F(SDKMgrTest, VideoSuccessIsHeardJustAfterTheAnswerAndFailureAtOnce)
{
    bridge()->PlayVideo();
    EXPECT_EQ(calls, std::vector<std::string>{"PlayVideo"});
    bridge()->PlayVideoCallback(2);
    EXPECT_TRUE(heard.empty()) << "any state but 0 is success, heard 0.02 s later";
    step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"Not_Video_Play_Success"});
    // Emptied so that the count of 1 at the end covers the failure alone, even after 400 more
    // steps.
    heard.clear();
    bridge()->PlayVideoCallback(0);
    EXPECT_EQ(heard, std::vector<std::string>{"Not_Video_Play_Failure"});
    step(400);
    EXPECT_EQ(heard.size(), 1u) << "the wait's own time-out posts nothing";
}

TEST_F(SDKMgrTest, ShareWaitsOnlyForTheCallAndAConfirmedShareEarnsTheDailyGoldOnce)
{
    Player* player = EntityMgr::instance()->createPlayer();
    // The time set here is what the confirmed share must store under "shareTimes".
    player->setServerNowTime(1798761600);
    player->setShareReward(true);
    const int gold = player->getGameGold();
    bridge()->Share("capture.png", 2);
    EXPECT_EQ(calls, std::vector<std::string>{"Share capture.png 2"});
    // The cast holds because SetUp installed a RecordingSdk.
    EXPECT_TRUE(static_cast<RecordingSdk*>(bridge()->sdk())->waitingDuringShare);
    step(15);
    EXPECT_FALSE(RecordingSdk::waitingFormOpen()) << "the platform sends no answer, so the wait ends with the call";

    // State 0 is a failed share: it pays nothing and leaves the day's reward open, so the
    // confirmed one that follows can still earn the 500.
    bridge()->ShareCallback(0);
    EXPECT_EQ(player->getGameGold(), gold) << "a share that failed earns nothing";
    EXPECT_TRUE(player->getShareReward());
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_GET_REWARD_SHOW), nullptr);

    bridge()->ShareCallback(1);
    EXPECT_EQ(player->getGameGold(), gold + 500);
    EXPECT_FALSE(player->getShareReward());
    EXPECT_EQ(SaveManager::instance()->GetDataIntegerForKey("shareTimes", 0), 1798761600);
    Form* popup = UIManager::instance()->findForm(WINDOW_ID_GET_REWARD_SHOW);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), engine::Director::instance().getRunningScene());
    EXPECT_EQ(popup->getLocalZOrder(), 2000) << "above message boxes";
    // Removed so that the null check at the end proves that the second share opened no popup.
    popup->removeFromParent();
    step();

    bridge()->ShareCallback(1);
    EXPECT_EQ(player->getGameGold(), gold + 500) << "the reward is once a day";
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_GET_REWARD_SHOW), nullptr);
}

} // namespace
