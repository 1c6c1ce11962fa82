/*
 * Plays runs on a player and checks what they add to the saved props, gold, chips, revive-free
 * wins and furthest level. A run follows one path: choose level and stage type, call initCurrData
 * to read the kept mask and clear the run's counters, add the pick-ups, then save. Totals are
 * loaded when the player is created, whereas prop masks are read at the moment of asking. A test
 * therefore seeds totals before it first asks for the player, or reloads it afterwards. The last
 * test kills a child process in the middle of such saves.
 */
#include "PlayerFixture.h"

#include "KilledChild.h"

#include <cstdlib>
#include <map>
#include <random>

namespace {

// Indexed by ELevelType, so the order must follow the enum: 0 adventure, 1 runner, 2 dispel. The
// same numbers end keys such as Pass0 and RevivePass1.
const char* const kTypeNames[] = {"Puzzle", "Parkour", "Dispel"};

// The store key of a stage's prop mask is the type's name and the zero-based level: the dispel
// stage of level 0 gives Dispel0.
std::string propsKey(ELevelType type, int level)
{
    return kTypeNames[type] + std::to_string(level);
}

class PlayerProgressTest : public PlayerFixture { };

TEST_F(PlayerProgressTest, AWinKeepsTheEarlierPropsAndAddsTheRunsOwn)
{
    // LEVEL_ID_4 has the value 3, hence the key. Bit n of the mask stands for prop n, so 0b010
    // says that prop 1 was collected before.
    saves()->SaveDataIntegerForKey("Puzzle3", 0b010);
    saves()->SaveDataIntegerForKey("GameProp", 4);
    Player* p = player();
    p->setCurrLevel(LEVEL_ID_4);
    p->setCurrLevelType(LEVEL_TYPE_PUZZLE);
    // What a previous run left behind.
    p->addCurrGold(30);
    p->setIsFirst(false);
    p->setCurrLevelPart(static_cast<ELevelPart>(3));
    p->setbGameWin(true);

    // The result tells whether the level's chip is already owned. The level and type must be set
    // first, because they select the mask that fills the prop map.
    EXPECT_FALSE(p->initCurrData()) << "no chip of this level is owned";
    EXPECT_EQ(p->getCurrPropMaps(), (std::map<int, bool>{{0, false}, {1, true}, {2, false}}));
    EXPECT_EQ(p->getCurrGold(), 0);
    EXPECT_EQ(p->getCurrProp(), 0);
    EXPECT_EQ(p->getCurrLevelPart(), LEVEL_PART_FIRST);
    EXPECT_TRUE(p->getIsFirst());
    EXPECT_FALSE(p->getbGameWin());

    // This is a reference into the fixture's map, so it keeps following later posts; a copy would
    // stay at 0.
    const int& propsHeard = listen("Not_Game_Prop");
    p->addCurrProp(2, 1);
    EXPECT_EQ(propsHeard, 1);
    EXPECT_TRUE(p->getPropIsGainByIndex(2));
    EXPECT_EQ(p->getCurrProp(), 1);
    EXPECT_EQ(p->getCurrLevelPropNum(), 1) << "the saved mask changes only with the win";

    // The win merges the run's props into the old mask, 0b010 | 0b100 = 0b110, and adds the run's
    // count to the total, 4 + 1 = 5.
    p->saveCurrLevelTypeProp();
    EXPECT_EQ(saves()->GetDataIntegerForKey("Puzzle3", -1), 0b110);
    EXPECT_EQ(p->getCurrLevelPropNum(), 2);
    EXPECT_EQ(p->getGameProp(), 5);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameProp", -1), 5);
    EXPECT_EQ(saves()->GetDataIntegerForKey("Pass0", -1), 1) << "the adventure stage has been won";
    EXPECT_EQ(p->getLevelPassType(LEVEL_ID_1), 1);
    EXPECT_EQ(p->getRevivePass(LEVEL_TYPE_PUZZLE), 0) << "a win without revive";
    EXPECT_EQ(saves()->GetDataIntegerForKey("RevivePass0", -9), 0);
    // Reported after the mask is saved: level id 3 has a prop now (10) and nothing is claimed.
    EXPECT_EQ(scores, std::vector<int>{10});
}

TEST_F(PlayerProgressTest, ALevelHoldsThePropsItsRowNamesAndNoMoreThanAMaskKeeps)
{
    writeResource("Config/TabPass.json", R"({
        "0.0": {"puzzleNum": 3, "parkourNum": 5, "dispelNum": 1},
        "1.0": {"puzzleNum": 40}, "2.0": {"puzzleNum": -2}, "3.0": {"puzzleNum": 2.9}, "4.0": {"puzzleNum": "4"}})");
    // Drops whatever was read of the fixture's pass table, so the lookups below use the rows just
    // written.
    ConfigDataCenter::instance()->purgePass();
    struct Row {
        int level;
        ELevelType type;
        int mask;
        int total;
        int collected;
        bool logged;
    };
    // The mask is an int, so a level's total is held between 0 and 32: 40 becomes 32 and -2
    // becomes 0, both logged. 2.9 becomes 2 and the text "4" is read as 4 without a log. Collected
    // props are the set bits below the total, so 0b10 with one prop gives 0.
    const Row rows[] = {
        {0, LEVEL_TYPE_PUZZLE, 0b1111, 3, 3, false}, // bits past the level's props are not counted
        {0, LEVEL_TYPE_PARKOUR, 0b10101, 5, 3, false}, {0, LEVEL_TYPE_DISPEL, 0b10, 1, 0, false},
        {1, LEVEL_TYPE_PUZZLE, -1, 32, 32, true}, {2, LEVEL_TYPE_PUZZLE, 0b1, 0, 0, true},
        {3, LEVEL_TYPE_PUZZLE, 0b111, 2, 2, false}, // truncated
        {4, LEVEL_TYPE_PUZZLE, 0b11111, 4, 4, false}, {5, LEVEL_TYPE_PUZZLE, 0b1, 0, 0, true}, // no such row
    };
    Player* p = player();
    for (const auto& row : rows) {
        const auto level = static_cast<ELevelID>(row.level);
        saves()->SaveDataIntegerForKey(propsKey(row.type, row.level), row.mask);
        // Taken anew for every row, so a problem logged by an earlier row, or by the initCurrData
        // call further down, is not blamed on this one.
        const size_t problemsBefore = problems.size();
        EXPECT_EQ(p->getLevelPropTota(level, row.type), row.total) << row.level << " " << row.type;
        EXPECT_EQ(p->getLevelPropNum(level, row.type), row.collected) << row.level << " " << row.type;
        EXPECT_EQ(problems.size() > problemsBefore, row.logged) << row.level << " " << row.type;

        p->setCurrLevel(level);
        p->setCurrLevelType(row.type);
        p->initCurrData();
        ASSERT_EQ(p->getCurrPropMaps().size(), static_cast<size_t>(row.total));
        // The shift is done on an unsigned value so that mask -1 reads as 32 set bits. The index
        // stays below 32 because the total does; shifting by 32 would be undefined. A level
        // without props has an empty map and skips the loop.
        for (const auto& [index, collected] : p->getCurrPropMaps())
            EXPECT_EQ(collected, ((static_cast<unsigned>(row.mask) >> index) & 1u) != 0) << index;
    }
}

TEST_F(PlayerProgressTest, EverySaveOfARunAddsItsGoldAndPropsAgain)
{
    Player* p = player();
    p->setCurrLevel(LEVEL_ID_1);
    p->setCurrLevelType(LEVEL_TYPE_DISPEL);
    p->initCurrData();
    const int& goldHeard = listen("Not_Game_Gold");
    p->addCurrGold(40);
    p->addCurrGold(0);
    EXPECT_EQ(goldHeard, 2) << "the run's gold counter hears every pick-up";

    p->addCurrProp(0, 1);
    // Saving does not clear the run's counters, so the second pass banks the same 40 gold and one
    // prop again: 80 and 2. A caller that wants a run counted once has to save it once.
    for (int save = 1; save <= 2; ++save) {
        p->saveCurrLevelTypeProp();
        p->saveCurrLevelTypeGold();
        EXPECT_EQ(p->getGameGold(), 40 * save);
        EXPECT_EQ(p->getGameProp(), save);
    }
    EXPECT_EQ(goldHeard, 2) << "banking the run's gold posts nothing";
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameGold", -1), 80);
    EXPECT_EQ(saves()->GetDataIntegerForKey("GameProp", -1), 2);
    EXPECT_FLOAT_EQ(p->getTotalGold(), 80);

    // Won again in a later run: the prop was collected before and still counts.
    p->initCurrData();
    EXPECT_TRUE(p->getPropIsGainByIndex(0));
    // The bit is already set, so the mask stays 1, yet the pick-up still raises the total from 2
    // to 3.
    p->addCurrProp(0, 1);
    p->saveCurrLevelTypeProp();
    EXPECT_EQ(p->getGameProp(), 3);
    EXPECT_EQ(saves()->GetDataIntegerForKey("Dispel0", -1), 1);

    p->initCurrData();
    // Spendable and lifetime gold part here: the first falls from 80 to 50, while the second takes
    // gains alone and stays at 80.
    p->addCurrGold(-30);
    p->saveCurrLevelTypeGold();
    EXPECT_EQ(p->getGameGold(), 50);
    EXPECT_FLOAT_EQ(p->getTotalGold(), 80) << "a loss of gold is not lifetime gold";
}

TEST_F(PlayerProgressTest, APropTheLevelDoesNotHoldIsCountedButNeitherMarkedNorAnnounced)
{
    Player* p = player();
    // No level or type is chosen, so the new player's own starting stage is used. Its map of three
    // props shows that it is an adventure stage.
    p->initCurrData();
    const int& propsHeard = listen("Not_Game_Prop");
    p->addCurrProp(7, 1);
    p->addCurrProp(-1, 1);
    EXPECT_EQ(p->getCurrProp(), 2);
    EXPECT_EQ(propsHeard, 0);
    EXPECT_EQ(p->getCurrPropMaps().size(), 3u);
    EXPECT_FALSE(p->getPropIsGainByIndex(7));

    // Prop 1 does exist here, so the broadcast goes out even though nothing is marked. Whether the
    // index is in the map decides the post; the amount decides the mark.
    p->addCurrProp(1, 0);
    EXPECT_FALSE(p->getPropIsGainByIndex(1)) << "a count of 0 does not mark it";
    EXPECT_EQ(propsHeard, 1);
}

TEST_F(PlayerProgressTest, ARevivalFreeWinCountsOnlyWhileNoneWaitsToBeClaimed)
{
    Player* p = player();
    p->setCurrLevel(LEVEL_ID_2);
    p->setCurrLevelType(LEVEL_TYPE_PARKOUR);
    enum class Act { WinClean, WinRevived, Claim };
    struct Row {
        Act act;
        int count;
        EAchieveState state;
    };
    // Both the count and the last claim start at -1, and a reward waits while the count is ahead.
    // The first clean win gives 0, the second changes nothing because 0 is unclaimed. The claim
    // brings the track level at 0, the revived win is not counted, and the last clean win gives 1.
    const Row rows[] = {
        {Act::WinClean, 0, ACHIEVE_CLAIMABLE},
        {Act::WinClean, 0, ACHIEVE_CLAIMABLE},
        {Act::Claim, 0, ACHIEVE_AHEAD},
        {Act::WinRevived, 0, ACHIEVE_AHEAD},
        {Act::WinClean, 1, ACHIEVE_CLAIMABLE},
    };
    EXPECT_EQ(p->isRewardRevivePass(LEVEL_TYPE_PARKOUR), ACHIEVE_AHEAD);
    int step = 0;
    for (const auto& row : rows) {
        if (row.act == Act::Claim) {
            p->addRewardRevivePassLevel(LEVEL_TYPE_PARKOUR);
        } else {
            // Begins a new run, so the revive in step 3 does not spoil the clean win in step 4.
            // TotalRevive still remembers it.
            p->initCurrData();
            if (row.act == Act::WinRevived)
                p->addTotalGameRevive(1);
            p->saveCurrLevelTypeProp();
        }
        EXPECT_EQ(p->getRevivePass(LEVEL_TYPE_PARKOUR), row.count) << "step " << step;
        EXPECT_EQ(p->isRewardRevivePass(LEVEL_TYPE_PARKOUR), row.state) << "step " << step;
        ++step;
    }
    EXPECT_EQ(saves()->GetDataIntegerForKey("RevivePass1", -9), 1);
    EXPECT_EQ(saves()->GetDataIntegerForKey("rewardRevivePass1", -9), 0);
    EXPECT_EQ(saves()->GetDataIntegerForKey("TotalRevive", -9), 1);
    EXPECT_EQ(p->getRevivePass(LEVEL_TYPE_PUZZLE), -1) << "other stage types are untouched";
}

TEST_F(PlayerProgressTest, ChipsCountTheRingLevelsOfTwoStageTypesAndTheHiddenTwo)
{
    // The shifts bind before the ors, so this is twelve set bits, 0xFFF: ten ring levels and the
    // two story levels.
    const int ringAndStory = 0x3FF | 1 << 10 | 1 << 11;
    saves()->SaveDataIntegerForKey("PuzzleChip", ringAndStory);
    saves()->SaveDataIntegerForKey("ParkourChip", 0x3FF);
    saves()->SaveDataIntegerForKey("DispelChip", 0x3FF);
    saves()->SaveDataBoolForKey("HomeChip", true);
    saves()->SaveDataBoolForKey("VersionChip", true);
    Player* p = player();
    // Ten adventure chips, ten runner chips, home and version make 22. Bits 10 and 11 and the
    // whole dispel mask are left out.
    EXPECT_EQ(p->getGameChip(), 22);
    EXPECT_TRUE(p->getLevelChip(LEVEL_ID_11, LEVEL_TYPE_PUZZLE)) << "owned, though the diary does not count it";
    p->setHomeChip(false);
    EXPECT_EQ(p->getGameChip(), 21);
    EXPECT_FALSE(reloaded()->getHomeChip());

    saves()->SaveDataIntegerForKey("ParkourChip", 0b1);
    p = player();
    p->setCurrLevel(LEVEL_ID_3);
    p->setCurrLevelType(LEVEL_TYPE_PARKOUR);
    EXPECT_FALSE(p->initCurrData());
    // The chip is noted for the run and reaches the store with the props: bit 2 for level id 3
    // joins bit 0, giving 0b101.
    p->addCurrChip();
    p->saveCurrLevelTypeProp();
    EXPECT_EQ(saves()->GetDataIntegerForKey("ParkourChip", -1), 0b101);
    EXPECT_TRUE(p->getLevelChip(LEVEL_ID_3, LEVEL_TYPE_PARKOUR));
    EXPECT_TRUE(p->initCurrData()) << "the next run of the level owns its chip";
    EXPECT_EQ(p->getGameChip(), 10 + 2 + 1) << "the home chip was given back";
}

TEST_F(PlayerProgressTest, EveryStageOfTheTwelveLevelsKeepsItsOwnPropsAndChip)
{
    // The fixture's levels hold 3 adventure, 2 runner and 1 dispel prop. Each stage is won with one prop
    // that differs from level to level, so a stage that wrote another's key would show a wrong mask.
    const int held[kLevelTypeCount] = {3, 2, 1};
    int won = 0;
    for (int level = LEVEL_ID_1; level <= LEVEL_ID_12; ++level)
        for (int t = 0; t < kLevelTypeCount; ++t) {
            const auto id = static_cast<ELevelID>(level);
            const auto type = static_cast<ELevelType>(t);
            // Stays within the props the stage holds. Level 7 takes prop 7 % 3 = 1 in adventure, 7
            // % 2 = 1 in the runner and 7 % 1 = 0 in dispel.
            const int prop = level % held[t];
            Player* p = player();
            EXPECT_EQ(p->getLevelPropData(id, type), 0) << level << " " << t << ": untouched by the stages before";
            EXPECT_FALSE(p->getLevelChip(id, type)) << level << " " << t;
            p->setCurrLevel(id);
            p->setCurrLevelType(type);
            EXPECT_FALSE(p->initCurrData()) << level << " " << t;
            EXPECT_EQ(p->getCurrPropMaps().size(), static_cast<size_t>(held[t])) << level << " " << t;
            p->addCurrProp(prop, 1);
            p->addCurrChip();
            p->saveCurrLevelTypeProp();
            ++won;

            // A new player has nothing in memory from this run, so the checks below see what the
            // store kept.
            p = reloaded();
            EXPECT_EQ(p->getLevelPropData(id, type), 1 << prop) << level << " " << t;
            EXPECT_EQ(p->getLevelPropNum(id, type), 1) << level << " " << t;
            EXPECT_TRUE(p->getLevelChip(id, type)) << level << " " << t;
            // Every stage won so far added exactly one prop, so the total equals the number of
            // wins, up to 36.
            EXPECT_EQ(p->getGameProp(), won);
            // The next run of the stage starts from what was kept, with nothing of its own yet.
            p->setCurrLevel(id);
            p->setCurrLevelType(type);
            EXPECT_TRUE(p->initCurrData()) << level << " " << t;
            EXPECT_EQ(p->getCurrProp(), 0);
            for (const auto& [index, collected] : p->getCurrPropMaps())
                EXPECT_EQ(collected, index == prop) << level << " " << t << " prop " << index;
        }
    // All 36 stages saved a chip, but the diary counts ten ring levels of the adventure and the
    // runner type.
    EXPECT_EQ(player()->getGameChip(), 10 + 10) << "the two story levels and the dispel stages hide no diary chip";
}

TEST_F(PlayerProgressTest, TheHighestUnlockedLevelOnlyRises)
{
    saves()->SaveDataIntegerForKey("MaxUnlockLevel", 4);
    Player* p = player();
    saves()->SaveDataIntegerForKey("MaxUnlockLevel", 99); // behind the player's back, to see whether it writes
    p->setCurrMaxUnLockLevel(3);
    p->setCurrMaxUnLockLevel(4);
    EXPECT_EQ(p->getCurrMaxUnLockLevel(), 4);
    EXPECT_EQ(saves()->GetDataIntegerForKey("MaxUnlockLevel", -1), 99);
    // The comparison is with the player's own 4, not with the stored 99, so 6 is a rise and
    // overwrites the larger number in the store.
    p->setCurrMaxUnLockLevel(6);
    EXPECT_EQ(p->getCurrMaxUnLockLevel(), 6);
    EXPECT_EQ(saves()->GetDataIntegerForKey("MaxUnlockLevel", -1), 6);
}

TEST_F(PlayerProgressTest, AScoredRunIsWonAtItsTargetAndLostOnlyAfterALoss)
{
    Player* p = player();
    const int& results = listen("Not_Game_Result");
    EXPECT_TRUE(p->onGameResult(true)) << "a score of 0 meets a target of 0";
    EXPECT_TRUE(p->getbGameWin());
    // A refused loss changes nothing: the win flag set by the first call stays, and no second
    // result is posted.
    EXPECT_FALSE(p->onGameResult(false)) << "no loss has been counted";
    EXPECT_TRUE(p->getbGameWin());
    EXPECT_EQ(results, 1);
}

// A child wins the levels from 5 to 12 in turn, one prop each time, and tells the parent each win once its save
// has returned; the parent kills it at a seeded moment. Reloaded, the player must still hold every win told: the
// prop, the count of props and the furthest level unlocked, levels 11 and 12 as much as the first ones.
TEST_F(PlayerProgressTest, AKillWhileTheLaterLevelsAreWonLosesNoWinThatHadReturned)
{
    // The seed fixes the delays before the kills, and the trace prints it with the round. Setting
    // the environment variable to that number draws the same delays again, though the exact
    // instruction at which a kill lands may still differ. Text that is not a number makes stoul
    // throw.
    const unsigned seed = std::getenv("QUILLMAR_SEED") ? std::stoul(std::getenv("QUILLMAR_SEED")) : 20261229u;
    std::mt19937 random(seed);
    constexpr int kRounds = 8;
    constexpr int kFirstLevel = LEVEL_ID_5;
    constexpr int kLevels = LEVEL_ID_12 - LEVEL_ID_5 + 1;
    struct Win {
        int level;
        int prop;
    };
    std::vector<Win> told;
    int next = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        // The child's memory is its own, so a win reaches this vector through tell alone. Its loop
        // has no end of its own; the kill, 20 to 250 milliseconds later, stops it.
        const std::vector<Win> wins = killedchild::runAndKill<Win>(
            [&](const killedchild::Tell<Win>& tell) {
                engine::setLogSink(nullptr);
                Player* p = reloaded();
                for (int win = next;; ++win) {
                    // Walks the eight levels with prop 0, then again with props 1 and 2, then from
                    // the start. Win 13 is level 4 + 13 % 8 = 9 with prop 13 / 8 % 3 = 1.
                    const Win won{kFirstLevel + win % kLevels, (win / kLevels) % 3};
                    p->setCurrLevel(static_cast<ELevelID>(won.level));
                    p->setCurrLevelType(LEVEL_TYPE_PUZZLE);
                    p->initCurrData();
                    p->addCurrProp(won.prop, 1);
                    p->saveCurrLevelTypeProp();
                    p->setCurrMaxUnLockLevel(won.level + 1);
                    // Must stay behind both saves. Told any earlier, a win could be killed before
                    // its unlock was stored, and the parent would report a loss that broke no
                    // promise.
                    tell(won);
                }
            },
            {.runFor = std::uniform_int_distribution<useconds_t>(20 * 1000, 250 * 1000)(random)});
        // Wins of earlier rounds stay in the list, so each later kill is also checked against
        // them. The next child goes on at the first win not told.
        told.insert(told.end(), wins.begin(), wins.end());
        next = static_cast<int>(told.size());

        Player* p = reloaded();
        // The message is built only on failure, so front() is not called on an empty list.
        ASSERT_TRUE(problems.empty()) << problems.front();
        int furthest = 0;
        for (const Win& won : told) {
            const auto level = static_cast<ELevelID>(won.level);
            ASSERT_TRUE((p->getLevelPropData(level, LEVEL_TYPE_PUZZLE) >> won.prop) & 1)
                << "level id " << won.level << ", prop " << won.prop;
            furthest = std::max(furthest, won.level + 1);
        }
        // The stored level may be ahead of the told one, since a kill can fall between the
        // unlock's save and the telling.
        EXPECT_GE(p->getCurrMaxUnLockLevel(), furthest);
        // A kill between the prop's save and the count's save leaves the count one behind at most.
        EXPECT_GE(p->getGameProp(), static_cast<int>(told.size()) - round - 1);
        // The parent lets go of the manager and then of the store, so the next round does not go
        // on from state this process had open.
        SaveManager::release();
        engine::UserDefault::instance().close();
    }
    // Told wins run without gaps from win 0, so more than eight of them cover levels 5 to 12 and
    // begin the second prop.
    ASSERT_GT(told.size(), static_cast<size_t>(kLevels)) << "the child won every level at least once";
}

} // namespace
