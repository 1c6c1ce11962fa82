/*
 * Exercises the player's whole life: loading from the save store, being kept by EntityMgr, writing
 * changes back and broadcasting them. Loading happens when createPlayer() has to build a player,
 * so a test that needs stored values writes the keys first and calls clearPlayer() if a player
 * already exists. The inventory setters take a change to add, not a new value, and the tests
 * follow each change through the player, the store and the listeners. The clock tests turn the
 * engine's scheduler by hand, so a second passes when the test says so.
 */
#include "../Data/DataTestFixture.h"

#include "Core/Director.h"
#include "Core/Notifications.h"
#include "Entity/Player.h"

#include <map>

namespace {

// Platform number on which isFirstRevive() and isFirstTips() already read true for a player with
// no saved data; on platform 0 they read false.
constexpr int kAccountPlatform = 4;

class PlayerTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        // Builds a sign-in table with the keys "0.0" to "6.0". Each row but the first brings its
        // own leading comma, so day 1 adds ,"1.0": {"count": 100, "type": 2}. The number of rows
        // matters: getTotalSignInDay() is expected to be 7 because of it.
        std::string days = "{";
        for (int day = 0; day < 7; ++day)
            days += (day ? "," : "") + std::string("\"") + std::to_string(day) + ".0\": {\"count\": 100, \"type\": 2}";
        writeResource("Config/SignIn.json", days + "}");
    }
    // Returns the living player if there is one and builds one from the store otherwise. Keys
    // saved between two calls are therefore not seen unless clearPlayer() runs in between.
    static Player* player() { return EntityMgr::instance()->createPlayer(); }
    static SaveManager* saves() { return SaveManager::instance(); }
};

TEST_F(PlayerTest, AFirstStartBeginsFromNothing)
{
    for (int platform : {0, kAccountPlatform}) {
        setPlatform(platform);
        // Without this the second pass would get the player built for platform 0 and check nothing
        // about the account platform.
        EntityMgr::instance()->clearPlayer();
        Player* p = player();
        EXPECT_EQ(p->getGameGold(), 0);
        EXPECT_EQ(p->getGameProp(), 0);
        EXPECT_EQ(p->getGameRevive(), 0);
        EXPECT_EQ(p->getGameSave(), 0);
        EXPECT_EQ(p->getGameTips(), 0);
        EXPECT_EQ(p->getCurrMaxUnLockLevel(), 0);
        // -1 means that no value was ever stored. It has to differ from 0, which is a real stored
        // value: the next test saves 0 under rewardTotalRevive and expects 0 back.
        EXPECT_EQ(p->getRewardTotalGold(), -1);
        EXPECT_EQ(p->getRewardTotalRevive(), -1);
        for (auto type : {LEVEL_TYPE_PUZZLE, LEVEL_TYPE_PARKOUR, LEVEL_TYPE_DISPEL}) {
            EXPECT_EQ(p->getRewardPass(type), -1);
            EXPECT_EQ(p->getRewardRevivePass(type), -1);
            EXPECT_EQ(p->getRevivePass(type), -1);
        }
        EXPECT_EQ(p->getTotalGold(), 0);
        EXPECT_EQ(p->getTotalRevive(), 0);
        EXPECT_EQ(p->getGameFontType(), FONT_TYPE_CHINESE);
        EXPECT_EQ(p->getTotalSignInDay(), 7) << "one day for each row of the sign-in table";
        EXPECT_EQ(p->getTotalVideoCount(), 15);
        EXPECT_EQ(p->getTotalBookPages(), 22);
        EXPECT_EQ(p->getPlayStoreVideoBetweenTime(), 300);
        EXPECT_EQ(p->getReviveVideoRate(), 30);
        EXPECT_EQ(p->getCurrLevelPart(), LEVEL_PART_FIRST);
        EXPECT_FLOAT_EQ(p->getSpeedKey(), 2.0f);
        // A true flag goes with no gift to give: it is true from the start on the account
        // platform, and false on platform 0, where the gifts are still to come.
        bool gifts = platform == kAccountPlatform;
        EXPECT_EQ(p->isFirstRevive(), gifts) << "the account platform never gives the first gifts";
        EXPECT_EQ(p->isFirstTips(), gifts);
    }
}

TEST_F(PlayerTest, SavedProgressIsLoadedFromItsKeys)
{
    // The pass keys end in the number of the level type: rewardPass0 is read for LEVEL_TYPE_PUZZLE
    // and rewardPass2 for LEVEL_TYPE_DISPEL. rewardPass1 is left out on purpose of the check
    // below, which expects -1 for LEVEL_TYPE_PARKOUR while its neighbours are set.
    const std::map<std::string, int> integers{{"GameGold", 1200}, {"GameProp", 14}, {"Revive", 3}, {"Save", 2},
        {"Tips", 5}, {"MaxUnlockLevel", 6}, {"GameFontType", 2}, {"MinPlayGameVersionId", 31}, {"TotalGameGold", 5400},
        {"TotalRevive", 9}, {"rewardTotalGameGold", 1}, {"rewardTotalRevive", 0}, {"MaxReceivedDays", 4},
        {"SignInDays", 5}, {"rewardPass0", 2}, {"rewardPass2", 8}, {"rewardRevivePass1", 0}, {"RevivePass0", 1},
        {"RevivePass2", 0}};
    for (int platform : {0, kAccountPlatform}) {
        setPlatform(platform);
        saves()->initDateTable("account");
        for (const auto& [key, value] : integers)
            saves()->SaveDataIntegerForKey(key, value);
        for (const char* key : {"HomeChip", "VersionChip", "firstRevive", "firstTips"})
            saves()->SaveDataBoolForKey(key, true);

        // The old player goes after all keys are written, so the next one loads the complete set.
        EntityMgr::instance()->clearPlayer();
        Player* p = player();
        EXPECT_EQ(p->getGameGold(), 1200);
        EXPECT_EQ(p->getGameProp(), 14);
        EXPECT_EQ(p->getGameRevive(), 3);
        EXPECT_EQ(p->getGameSave(), 2);
        EXPECT_EQ(p->getGameTips(), 5);
        EXPECT_EQ(p->getCurrMaxUnLockLevel(), 6);
        EXPECT_EQ(p->getGameFontType(), FONT_TYPE_KOREAN);
        EXPECT_EQ(p->getMinPlayGameVersionId(), 31);
        EXPECT_FLOAT_EQ(p->getTotalGold(), 5400);
        EXPECT_FLOAT_EQ(p->getTotalRevive(), 9);
        EXPECT_EQ(p->getRewardTotalGold(), 1);
        EXPECT_EQ(p->getRewardTotalRevive(), 0);
        EXPECT_EQ(p->getReceivedDays(), 4);
        EXPECT_EQ(p->getSignInDays(), 5);
        EXPECT_EQ(p->getRewardPass(LEVEL_TYPE_PUZZLE), 2);
        EXPECT_EQ(p->getRewardPass(LEVEL_TYPE_PARKOUR), -1);
        EXPECT_EQ(p->getRewardPass(LEVEL_TYPE_DISPEL), 8);
        EXPECT_EQ(p->getRewardRevivePass(LEVEL_TYPE_PARKOUR), 0);
        EXPECT_EQ(p->getRevivePass(LEVEL_TYPE_PUZZLE), 1);
        EXPECT_EQ(p->getRevivePass(LEVEL_TYPE_DISPEL), 0);
        EXPECT_TRUE(p->getHomeChip());
        EXPECT_TRUE(p->getVersionChip());
        EXPECT_TRUE(p->isFirstRevive());
        EXPECT_TRUE(p->isFirstTips());
    }
}

TEST_F(PlayerTest, TheOnePlayerIsKeptUntilItIsCleared)
{
    Player* p = player();
    p->setReviveVideoRate(55);
    p->setServerNowTime(1798761600);
    p->setShareReward(true);
    p->setIsFirstInHomeScene(true);
    // Changes the store but not the living player, whose gold stays 0. The 900 shows up once a new
    // player has been built.
    saves()->SaveDataIntegerForKey("GameGold", 900);
    EXPECT_EQ(player(), p);
    EXPECT_EQ(p->getReviveVideoRate(), 55) << "a second call does not load again";
    EXPECT_EQ(p->getGameGold(), 0);

    // A weak pointer becomes null when its object is destroyed, so this tells a deleted player
    // from one that the manager has merely forgotten.
    engine::WeakPtr<Player> old(p);
    EntityMgr::instance()->clearPlayer();
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(EntityMgr::instance()->pPlayer(), nullptr);
    Player* fresh = player();
    // Gold comes back from the store, while the values set on the old player (rate 55, the server
    // time and the two flags) are lost and return to their defaults.
    EXPECT_EQ(fresh->getGameGold(), 900);
    EXPECT_EQ(fresh->getReviveVideoRate(), 30);
    EXPECT_EQ(fresh->getServerNowTime(), 0);
    EXPECT_FALSE(fresh->getShareReward());
    EXPECT_FALSE(fresh->getIsFirstInHomeScene());

    engine::WeakPtr<Player> last(fresh);
    EntityMgr::release();
    EXPECT_EQ(last.get(), nullptr) << "releasing the manager deletes the player";
}

TEST_F(PlayerTest, InventoryChangesAreSavedAndThenBroadcastUnclamped)
{
    // One change to one inventory count. The field posted covers two effects that must go
    // together, the broadcast and the write to the store; expected is compared only when it is
    // true.
    struct Row {
        void (Player::*change)(int);
        const char* key;
        const char* broadcast;
        int delta;
        int expected;
        bool posted;
    };
    // Gold, revives and tips ignore a change of 0, but setGameSave() writes and broadcasts even
    // then. Negative results are kept as they are: 0 gold changed by -50 is -50.
    const Row rows[] = {
        {&Player::setGameGold, "GameGold", "Not_Game_Gold", 0, 0, false},
        {&Player::setGameGold, "GameGold", "Not_Game_Gold", -50, -50, true},
        {&Player::setGameRevive, "Revive", "Not_Game_Store_Revive", 0, 0, false},
        {&Player::setGameRevive, "Revive", "Not_Game_Store_Revive", -1, -1, true},
        {&Player::setGameTips, "Tips", "Not_Game_Store_Tips", 0, 0, false},
        {&Player::setGameTips, "Tips", "Not_Game_Store_Tips", 2, 2, true},
        {&Player::setGameSave, "Save", "Not_Game_Store_Save", 0, 0, true},
        {&Player::setGameSave, "Save", "Not_Game_Store_Save", 4, 4, true},
    };
    auto& broadcasts = engine::Notifications::instance();
    for (const auto& row : rows) {
        EntityMgr::instance()->clearPlayer();
        // The key holds 0 while the player loads and 77 afterwards, so the two can be told apart.
        // For tips changed by 2, a write leaves 0 + 2 = 2 in the store; with a change of 0 the 77
        // survives. For setGameSave(0) the 77 turns into 0.
        saves()->SaveDataIntegerForKey(row.key, 0);
        Player* p = player();
        saves()->SaveDataIntegerForKey(row.key, 77); // behind the player's back, to see whether it writes
        int heard = 0;
        int savedWhenHeard = -999;
        // Reads the store from inside the broadcast, which shows whether the new value was already
        // written when listeners are told. If the order were reversed, savedWhenHeard would be 77.
        broadcasts.addObserver(this, row.broadcast, [&, key = row.key] {
            ++heard;
            savedWhenHeard = saves()->GetDataIntegerForKey(key, -999);
        });
        (p->*row.change)(row.delta);
        // The observer refers to locals of this pass, so it has to go before they do; otherwise a
        // later row with the same broadcast would call it again.
        broadcasts.removeObserver(this, row.broadcast);

        EXPECT_EQ(heard, row.posted ? 1 : 0) << row.key << " " << row.delta;
        EXPECT_EQ(saves()->GetDataIntegerForKey(row.key, -999), row.posted ? row.expected : 77)
            << "a change of 0 writes nothing: " << row.key;
        if (row.posted) {
            EXPECT_EQ(savedWhenHeard, row.expected) << "listeners hear after the write: " << row.key;
        }
    }
}

TEST_F(PlayerTest, OnlyGoldGainedCountsTowardsTheLifetimeTotal)
{
    saves()->SaveDataIntegerForKey("TotalGameGold", 10);
    Player* p = player();
    // Spending 50 leaves the total at 10. Gaining 25 then raises it to 35, although the gold
    // itself is still below zero at -25.
    p->setGameGold(-50);
    EXPECT_FLOAT_EQ(p->getTotalGold(), 10);
    p->setGameGold(25);
    EXPECT_EQ(p->getGameGold(), -25);
    EXPECT_FLOAT_EQ(p->getTotalGold(), 35);
    EXPECT_EQ(saves()->GetDataIntegerForKey("TotalGameGold", 0), 35);
}

TEST_F(PlayerTest, TheServerClockTicksEverySecondOnceItIsSet)
{
    auto& scheduler = engine::Director::instance().getScheduler();
    Player* p = player();
    // With the clock at 0 the tick must not count, or the time would read 1 after this second.
    p->startServerNowTimeUpdate();
    scheduler.timers(1.0f);
    EXPECT_EQ(p->getServerNowTime(), 0) << "an unset clock stays unset";

    const long morning = 1798761600; // 2027-01-01 00:00 UTC
    p->setServerNowTime(morning);
    // This is the second start for the same player. Were a second timer added, three ticks would
    // move the clock by 6 instead of 3.
    p->startServerNowTimeUpdate();
    for (int second = 0; second < 3; ++second)
        scheduler.timers(1.0f);
    EXPECT_EQ(p->getServerNowTime(), morning + 3) << "starting again keeps one timer";

    // Taken while the player is alive, because p may not be followed after clearPlayer(). The tick
    // that comes next would run into the deleted player if its timer were still scheduled.
    engine::WeakPtr<Player> watchPlayer(p);
    EntityMgr::instance()->clearPlayer();
    scheduler.timers(1.0f);
    EXPECT_EQ(watchPlayer.get(), nullptr);
    EXPECT_FALSE(scheduler.isScheduled(p, "serverNowTimeUpdate")) << "the player's timer ends with it";
}

TEST_F(PlayerTest, TheFirstLoginAnswerOfADayRenewsTheShareReward)
{
    const long day = 1798761600;
    Player* p = player();
    // The clock has to be set before the start call, which compares it with the stored LoginTime,
    // decides on the share reward and stores the new login.
    p->setServerNowTime(day);
    p->startServerNowTimeUpdate();
    EXPECT_TRUE(p->getShareReward()) << "no login was ever stored";
    EXPECT_EQ(saves()->GetDataIntegerForKey("LoginTime", 0), day);

    p->setServerNowTime(day + 60);
    p->startServerNowTimeUpdate();
    EXPECT_FALSE(p->getShareReward()) << "a second answer on the same day";

    // Two whole days are 172800 seconds, so this falls on a later date in whatever time zone the
    // days are counted.
    p->setServerNowTime(day + 2 * 86400);
    p->startServerNowTimeUpdate();
    EXPECT_TRUE(p->getShareReward());
}

} // namespace
