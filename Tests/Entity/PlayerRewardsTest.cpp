/*
 * Checks the reward tracks, the score built from them, and the menu settings the player keeps. A
 * track stores the index of the last step claimed, -1 for none, and the step after it decides the
 * state: ahead, claimable, or all claimed once the list has ended. The tests seed the store by key
 * and reload the player, because totals and claims are read when it is created. Prop masks are the
 * exception and are seen at once.
 */
#include "PlayerFixture.h"

#include <functional>

namespace {

class PlayerRewardsTest : public PlayerFixture { };

TEST_F(PlayerRewardsTest, ALifetimeStepIsClaimableOnceItsThresholdIsReached)
{
    // claimed is the index of the last step taken, so the row is judged by step claimed + 1. With
    // 5000 gold and claimed 0 that is step 1, threshold 5000: claimable. An index past the end,
    // such as 4, counts as all claimed, and one below -1, such as -7, is treated like -1.
    struct Row {
        int total;
        int claimed;
        EAchieveState state;
    };
    // Thresholds 1000 and 5000 for gold, 1 and 3 for revives.
    const Row gold[] = {{999, -1, ACHIEVE_AHEAD}, {1000, -1, ACHIEVE_CLAIMABLE}, {4999, 0, ACHIEVE_AHEAD},
        {5000, 0, ACHIEVE_CLAIMABLE}, {5000, 1, ACHIEVE_ALL_CLAIMED}, {90000, 4, ACHIEVE_ALL_CLAIMED},
        {1000, -7, ACHIEVE_CLAIMABLE}};
    const Row revives[] = {{0, -1, ACHIEVE_AHEAD}, {1, -1, ACHIEVE_CLAIMABLE}, {2, 0, ACHIEVE_AHEAD},
        {3, 0, ACHIEVE_CLAIMABLE}, {3, 1, ACHIEVE_ALL_CLAIMED}};
    for (const auto& row : gold) {
        saves()->SaveDataIntegerForKey("TotalGameGold", row.total);
        saves()->SaveDataIntegerForKey("rewardTotalGameGold", row.claimed);
        // The reload is what brings the two seeded values into the player.
        EXPECT_EQ(reloaded()->isRewardTotalGold(), row.state) << row.total << " claimed " << row.claimed;
    }
    for (const auto& row : revives) {
        saves()->SaveDataIntegerForKey("TotalRevive", row.total);
        saves()->SaveDataIntegerForKey("rewardTotalRevive", row.claimed);
        EXPECT_EQ(reloaded()->isRewardTotalRevive(), row.state) << row.total << " claimed " << row.claimed;
    }
}

TEST_F(PlayerRewardsTest, AClaimMovesTheTrackOnAndIsSaved)
{
    saves()->SaveDataIntegerForKey("TotalGameGold", 6000);
    Player* p = player();
    EXPECT_EQ(p->isRewardTotalGold(), ACHIEVE_CLAIMABLE);
    // One claim moves one step, however much gold there is: with 6000 both thresholds are met, so
    // the index goes from -1 to 0 and then to 1, the end of the list.
    p->addRewardTotalGameGold();
    EXPECT_EQ(p->getRewardTotalGold(), 0);
    EXPECT_EQ(p->isRewardTotalGold(), ACHIEVE_CLAIMABLE) << "5000 is reached too";
    p->addRewardTotalGameGold();
    EXPECT_EQ(p->isRewardTotalGold(), ACHIEVE_ALL_CLAIMED);
    // Nothing has been reached on these three tracks, yet each index moves from -1 to 0. A claim
    // does not check the state itself; asking first is up to the caller.
    p->addRewardTotalGameRevive();
    p->addRewardPassLevel(LEVEL_TYPE_DISPEL);
    p->addRewardRevivePassLevel(LEVEL_TYPE_PARKOUR);

    p = reloaded();
    EXPECT_EQ(p->getRewardTotalGold(), 1);
    EXPECT_EQ(p->getRewardTotalRevive(), 0);
    EXPECT_EQ(p->getRewardPass(LEVEL_TYPE_DISPEL), 0);
    EXPECT_EQ(p->getRewardPass(LEVEL_TYPE_PUZZLE), -1);
    EXPECT_EQ(p->getRewardRevivePass(LEVEL_TYPE_PARKOUR), 0);
    EXPECT_EQ(saves()->GetDataIntegerForKey("rewardPass2", -9), 0);
    EXPECT_EQ(saves()->GetDataIntegerForKey("rewardRevivePass1", -9), 0);
}

TEST_F(PlayerRewardsTest, AnEmptyOrMissingStepListOffersNothing)
{
    // Row 6 holds gold and row 7 revives. The first is present with no steps, the second is
    // absent, and both end as all claimed, so even a huge total offers nothing.
    writeResource("Config/TabAchieve.json", R"({"6.0": {"replace": "{}"}})");
    ConfigDataCenter::instance()->purgeAchieve();
    saves()->SaveDataIntegerForKey("TotalGameGold", 100000);
    saves()->SaveDataIntegerForKey("TotalRevive", 100);
    Player* p = player();
    EXPECT_EQ(p->isRewardTotalGold(), ACHIEVE_ALL_CLAIMED);
    EXPECT_EQ(p->isRewardTotalRevive(), ACHIEVE_ALL_CLAIMED);
    EXPECT_TRUE(logged("\"7.0\"")) << "the missing row is logged";
    EXPECT_FALSE(p->isReward());
}

TEST_F(PlayerRewardsTest, APassStepIsReachedByAPropOfItsLevel)
{
    Player* p = player();
    EXPECT_EQ(p->isRewardPass(LEVEL_TYPE_PUZZLE), ACHIEVE_AHEAD);
    // Any set bit will do, here prop 2 of level id 0. The same player sees it without a reload,
    // unlike the claims written further down.
    saves()->SaveDataIntegerForKey("Puzzle0", 0b100);
    EXPECT_EQ(p->isRewardPass(LEVEL_TYPE_PUZZLE), ACHIEVE_CLAIMABLE);
    EXPECT_EQ(p->isRewardPass(LEVEL_TYPE_PARKOUR), ACHIEVE_AHEAD);
    p->addRewardPassLevel(LEVEL_TYPE_PUZZLE);
    EXPECT_EQ(p->isRewardPass(LEVEL_TYPE_PUZZLE), ACHIEVE_AHEAD) << "the next step is level id 1";

    // Claimed 8 makes level id 9 the next step, the last of the ring. Claimed 9 leaves no step,
    // whatever props the later levels have.
    saves()->SaveDataIntegerForKey("rewardPass0", 8);
    saves()->SaveDataIntegerForKey("Puzzle9", 0b1);
    EXPECT_EQ(reloaded()->isRewardPass(LEVEL_TYPE_PUZZLE), ACHIEVE_CLAIMABLE);
    saves()->SaveDataIntegerForKey("rewardPass0", 9);
    EXPECT_EQ(reloaded()->isRewardPass(LEVEL_TYPE_PUZZLE), ACHIEVE_ALL_CLAIMED) << "ten steps, one a ring level";
}

TEST_F(PlayerRewardsTest, AnyOfTheEightTracksMarksARewardToClaim)
{
    struct Row {
        const char* key;
        int reached;
        int neutral;
    };
    // reached is the smallest value that makes the track claimable. A revive-free count of 0
    // already stands for one win, so its neutral value is -1, whereas the totals and masks rest at
    // 0.
    const Row rows[] = {{"TotalGameGold", 1000, 0}, {"TotalRevive", 1, 0}, {"Puzzle0", 1, 0}, {"Parkour0", 1, 0},
        {"Dispel0", 1, 0}, {"RevivePass0", 0, -1}, {"RevivePass1", 0, -1}, {"RevivePass2", 0, -1}};
    EXPECT_FALSE(player()->isReward());
    for (const auto& row : rows) {
        saves()->SaveDataIntegerForKey(row.key, row.reached);
        EXPECT_TRUE(reloaded()->isReward()) << row.key;
        // Put back before the next row, so that a single track is responsible for each answer.
        saves()->SaveDataIntegerForKey(row.key, row.neutral);
    }
    EXPECT_FALSE(reloaded()->isReward());
}

TEST_F(PlayerRewardsTest, TheScoreCountsLevelsWithAPropAndClaimedStepsButNotPassClaims)
{
    for (const char* key : {"Puzzle0", "Parkour0", "Dispel0"})
        saves()->SaveDataIntegerForKey(key, 0b1);
    saves()->SaveDataIntegerForKey("rewardRevivePass0", 0);
    // Three stages with a prop give 3 * 10. A claim index n stands for n + 1 claimed steps, so
    // index 0 adds 10.
    EXPECT_EQ(player()->getTheCJ_FirstPassLevelScore(), 30 + 10);

    saves()->SaveDataIntegerForKey("rewardTotalGameGold", 1);
    saves()->SaveDataIntegerForKey("rewardTotalRevive", 0);
    saves()->SaveDataIntegerForKey("rewardRevivePass2", 2);
    saves()->SaveDataIntegerForKey("rewardPass0", 5);
    saves()->SaveDataIntegerForKey("Puzzle11", 0b1); // beyond the ring
    // Added to the first 40: gold index 1 gives 20, revive index 0 gives 10 and revive-free index
    // 2 gives 30, in all 100. The pass claim and level id 11 add nothing.
    EXPECT_EQ(reloaded()->getTheCJ_FirstPassLevelScore(), 30 + 10 + 20 + 10 + 30);
}

TEST_F(PlayerRewardsTest, ALanguageOrVersionChangeIsSavedOnlyWhenItDiffers)
{
    Player* p = player();
    const int& heardLanguage = listen("Not_FontType_Change");
    saves()->SaveDataIntegerForKey("GameFontType", 9); // behind the player's back, to see whether it writes
    saves()->SaveDataIntegerForKey("MinPlayGameVersionId", 9);
    // A new player already has this language and version 0. The setters compare with the player's
    // own value, so the 9 in the store survives as proof that nothing was written.
    p->setGameFontType(FONT_TYPE_CHINESE);
    p->setMinPlayGameVersionId(0);
    EXPECT_EQ(heardLanguage, 0);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameFontType", 0), 9);
    EXPECT_EQ(saves()->GetDataIntegerForKey("MinPlayGameVersionId", 0), 9);

    p->setGameFontType(FONT_TYPE_KOREAN);
    p->setMinPlayGameVersionId(12);
    EXPECT_EQ(heardLanguage, 1);
    EXPECT_EQ(p->getGameFontType(), FONT_TYPE_KOREAN);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameFontType", 0), FONT_TYPE_KOREAN);
    EXPECT_EQ(saves()->GetDataIntegerForKey("MinPlayGameVersionId", 0), 12);
}

TEST_F(PlayerRewardsTest, TheMenusCountersSurviveANewPlayer)
{
    struct Row {
        const char* key;
        std::function<void(Player*, long)> set;
        std::function<long(Player*)> get;
        long value;
    };
    // The keys are the names the store uses and must be spelled exactly so; a changed letter would
    // start that counter afresh for existing saves.
    const Row rows[] = {
        {"MaxReceivedDays", [](Player* p, long v) { p->setReceivedDays(static_cast<int>(v)); },
            [](Player* p) { return long{p->getReceivedDays()}; }, 3},
        {"SignInDays", [](Player* p, long v) { p->setSignInDays(static_cast<int>(v)); },
            [](Player* p) { return long{p->getSignInDays()}; }, 6},
        {"FirstSignInDays", [](Player* p, long v) { p->setfirstSignInDays(v); },
            [](Player* p) { return p->getfirstSignInDays(); }, 1798761600},
        {"LastSignInDays", [](Player* p, long v) { p->setlastSignInDays(v); },
            [](Player* p) { return p->getlastSignInDays(); }, 1799020800},
        {"vidoeCounts", [](Player* p, long v) { p->setNowVideoCount(static_cast<int>(v)); },
            [](Player* p) { return long{p->getNowVideoCount()}; }, 14},
        {"lookedpages", [](Player* p, long v) { p->setLookedPages(static_cast<int>(v)); },
            [](Player* p) { return long{p->getLookedPages()}; }, 7},
    };
    for (const auto& row : rows) {
        // The store is checked before the reload, which tells a setter that does not write from a
        // loader that does not read.
        row.set(player(), row.value);
        EXPECT_EQ(saves()->GetDataIntegerForKey(row.key, -1), row.value) << row.key;
        EXPECT_EQ(row.get(reloaded()), row.value) << row.key;
    }

    Player* p = player();
    p->setFirstRevive(true);
    p->setFirstTips(true);
    // The fallback is false, so true can come only from a value that was written.
    EXPECT_TRUE(saves()->GetDataBoolForKey("firstRevive", false));
    EXPECT_TRUE(saves()->GetDataBoolForKey("firstTips", false));
    p = reloaded();
    EXPECT_TRUE(p->isFirstRevive());
    EXPECT_TRUE(p->isFirstTips());
}

} // namespace
