#pragma once

#include "Core/Ref.h"
#include "Entity/PlayerTypes.h"

#include <array>
#include <cstddef>
#include <map>
#include <vector>

class BalloonControl;

// Where an achievement track stands: its next step still ahead, reached and waiting to be claimed, or every
// step claimed.
enum EAchieveState : int {
    ACHIEVE_AHEAD = 0,
    ACHIEVE_CLAIMABLE = 1,
    ACHIEVE_ALL_CLAIMED = 2,
};

// Everything the game knows about the person playing: the saved progress and inventory, loaded when the
// player is made and written back by each change; values that the server's login answer and the screens
// set; and the state of the running stage. The entity manager owns the one player.
class Player : public engine::Ref {
public:
    Player();
    ~Player() override;

    bool init();
    // Loads the saved values; what is not saved yet takes its first-start value.
    void initGameData();

    // Inventory. A change is saved at once and then broadcast; a change of 0 does neither. Nothing is
    // clamped: the screens check a counter before they spend.
    void setGameGold(int delta);
    void setGameRevive(int delta);
    void setGameSave(int delta);
    void setGameTips(int delta);
    int getGameGold() const { return gold; }
    int getGameProp() const { return props; }
    int getGameRevive() const { return reviveItems; }
    int getGameSave() const { return saveItems; }
    int getGameTips() const { return hintItems; }
    // Lifetime gold, saved as its whole part.
    void addTotalGameGold(int amount);

    // The server clock: 0 until the login answer (or the device, when the server cannot be reached) sets
    // it, then one second further every second.
    void setServerNowTime(long seconds) { serverTime = seconds; }
    long getServerNowTime() const { return serverTime; }
    // Starts the one-second tick and decides whether a share today still earns its reward.
    void startServerNowTimeUpdate();
    void serverNowTimeUpdate(float dt);

    // Props and chips per level and stage type, read from the save store each time. A level holds the
    // props its row of the pass table names, at most as many as a saved mask has bits.
    int getLevelPropTota(ELevelID level, ELevelType type) const;
    int getCurrLevelPropTota() const;
    int getLevelPropData(ELevelID level, ELevelType type) const;
    int getCurrLevelPropData() const;
    // The props of the level that the mask marks as collected.
    int onNumToCount(ELevelID level, ELevelType type, int mask) const;
    int getLevelPropNum(ELevelID level, ELevelType type) const;
    int getCurrLevelPropNum() const;
    int onCurrNumToCount() const;
    bool getLevelChip(ELevelID level, ELevelType type) const;
    // The chips owned: those of the adventure and runner stages of the ring levels and the two hidden ones.
    int getGameChip() const;
    void setHomeChip(bool found);
    void setVersionChip(bool found);

    // What a won stage adds to the saved progress. Nothing resets the run's counters here, so a second
    // call adds the run's gold and props once more.
    void saveCurrLevelTypeProp();
    void saveCurrLevelTypeGold();
    void addGameGold();
    void addGameProp();
    void saveGameGold();
    void saveGameProp();
    void saveCurrLevelTypeChip();
    // Counts a stage won without a revive, but only while no earlier such win waits to be claimed.
    void addRevivePass(ELevelType type);
    int getLevelPassType(ELevelID level) const;
    // Raises the highest unlocked level; never lowers it.
    void setCurrMaxUnLockLevel(int level);

    // The running stage, reset at every start and restart; returns whether the level's chip is owned.
    bool initCurrData();
    bool initCurrChip() const;
    void addCurrGold(int amount);
    void addCurrProp(int index, int count);
    void addCurrChip() { runChip = true; }
    bool getPropIsGainByIndex(int index) const;
    bool onGameResult(bool won);

    // The sign balloons of the dispel stage.
    void insertSign(BalloonControl* balloon);
    // Offers the sign to every balloon; those that pop leave the list.
    bool removeSign(int sign);
    bool removeSign(BalloonControl* balloon);
    void removeAllSign() { signList.clear(); }
    BalloonControl* getSignById(int id) const;

    // Daily quotas of rewarded videos on the device's calendar; a quota renews when it is next asked.
    int getLeavePlayReviveVideoTimes();
    void playOnceReviveVideoCall();
    // -1 when no shop video is left today, 0 when one may play now, else the seconds still to wait.
    int getCanPlayStoreVideoLeaveTime();
    int playOnceStoreVideoTimesCall();
    void setNowVideoCount(int count);
    int getNowVideoCount() const;

    // Lifetime totals and the achievement tracks built on them and on the props collected.
    void addTotalGameRevive(int count);
    void addRewardTotalGameGold();
    void addRewardTotalGameRevive();
    void addRewardPassLevel(ELevelType type);
    void addRewardRevivePassLevel(ELevelType type);
    EAchieveState isRewardTotalGold() const;
    EAchieveState isRewardTotalRevive() const;
    EAchieveState isRewardPass(ELevelType type) const;
    EAchieveState isRewardRevivePass(ELevelType type) const;
    // Whether any track has a step waiting to be claimed.
    bool isReward() const;
    // The score reported to the platform: levels with a prop and the revive-free and lifetime steps claimed.
    int getTheCJ_FirstPassLevelScore() const;

    // Counters and flags that the menus keep here; each setter saves at once.
    void setGameFontType(EGameFontType type);
    void setMinPlayGameVersionId(int id);
    void setReceivedDays(int days);
    void setSignInDays(int days);
    void setfirstSignInDays(long seconds);
    void setlastSignInDays(long seconds);
    long getfirstSignInDays() const;
    long getlastSignInDays() const;
    void setLookedPages(int pages);
    int getLookedPages() const;
    void setFirstRevive(bool granted);
    void setFirstTips(bool granted);

    void setCurrPass(int pass) { currentPass = pass; }
    int getCurrPass() const { return currentPass; }
    float getSpeedKey() const { return speedKey; }
    void setCurrentGamePartNum(int number) { currentGamePartNumber = number; }
    int getCurrentGamePartNum() const { return currentGamePartNumber; }
    int getRoleId() const { return roleId; }
    void setTestID(int id) { testId = id; }
    int getTestID() const { return testId; }

    int getGameScore() const { return gameScore; }
    int getTotalScore() const { return totalScore; }
    void setbGameWin(bool won) { gameWon = won; }
    bool getbGameWin() const { return gameWon; }

    int getCurrMaxUnLockLevel() const { return maxUnlockedLevel; }
    void setCurrLevel(ELevelID level) { currentLevel = level; }
    ELevelID getCurrLevel() const { return currentLevel; }
    void setCurrLevelType(ELevelType type) { currentLevelType = type; }
    ELevelType getCurrLevelType() const { return currentLevelType; }
    void setCurrLevelPart(ELevelPart part) { currentLevelPart = part; }
    ELevelPart getCurrLevelPart() const { return currentLevelPart; }

    void setIsFirst(bool pending) { firstReviveOfferPending = pending; }
    bool getIsFirst() const { return firstReviveOfferPending; }
    int getCurrGold() const { return runGold; }
    int getCurrProp() const { return runProps; }
    bool getCurrChip() const { return runChip; }
    const std::map<int, bool>& getCurrPropMaps() const { return runPropMap; }
    bool getHomeChip() const { return homeChip; }
    bool getVersionChip() const { return versionChip; }

    void setIsFirstInHomeScene(bool taken) { loginAnswerTaken = taken; }
    bool getIsFirstInHomeScene() const { return loginAnswerTaken; }
    int getPlayStoreVideoBetweenTime() const { return storeVideoGap; }
    void setPlayVideoType(EPlayVideoType type) { videoRequester = type; }
    EPlayVideoType getPlayVideoType() const { return videoRequester; }
    void setReviveVideoRate(int percent) { reviveVideoRate = percent; }
    int getReviveVideoRate() const { return reviveVideoRate; }
    void setShowPages(int page) { shownBookPage = page; }
    int getShowPages() const { return shownBookPage; }
    void setShareReward(bool pending) { shareRewardPending = pending; }
    bool getShareReward() const { return shareRewardPending; }

    int getMinPlayGameVersionId() const { return minGameVersionId; }
    float getTotalGold() const { return lifetimeGold; }
    float getTotalRevive() const { return lifetimeRevives; }
    int getRevivePass(ELevelType type) const { return revivePasses[index(type)]; }
    int getRewardTotalGold() const { return claimedGoldSteps; }
    int getRewardTotalRevive() const { return claimedReviveSteps; }
    int getRewardPass(ELevelType type) const { return claimedPassSteps[index(type)]; }
    int getRewardRevivePass(ELevelType type) const { return claimedRevivePassSteps[index(type)]; }
    bool isFirstRevive() const { return firstReviveGranted; }
    bool isFirstTips() const { return firstHintGranted; }
    int getTotalSignInDay() const { return signInDayCount; }
    int getReceivedDays() const { return receivedDays; }
    int getSignInDays() const { return signInDays; }
    int getTotalVideoCount() const { return totalVideoCount; }
    int getTotalBookPages() const { return totalBookPages; }
    EGameFontType getGameFontType() const { return fontType; }

private:
    static constexpr const char* kServerClockKey = "serverNowTimeUpdate";
    // What a new player starts with before the server and the screens say otherwise.
    static constexpr int kFirstStoreVideoGap = 300;
    static constexpr int kFirstReviveVideoRate = 30;
    static constexpr int kVideoCounterPerDay = 15;
    static constexpr int kDiaryPages = 22;

    static size_t index(ELevelType type);
    // Logs a stage type outside the three, which indexes no name, column or array.
    static bool knownType(ELevelType type);
    // A saved mask has this many bits; a bit beyond them is never set.
    static constexpr int kMaskBits = 32;
    static bool hasBit(int mask, int bit);

    int currentPass = 0;
    float speedKey = 2.0f;
    int gameScore = 0;
    int totalScore = 0;
    int lossCounter = 0;
    bool gameWon = false;
    int roleId = 0;
    int testId = 0;
    int currentGamePartNumber = 0;
    bool homeChip = false;
    bool versionChip = false;
    // The dispel stage's balloons; they leave the scene on their own, so the list does not hold them.
    std::vector<engine::WeakPtr<BalloonControl>> signList;
    int reviveItems = 0;
    int saveItems = 0;
    int hintItems = 0;
    int maxUnlockedLevel = 0;
    ELevelID currentLevel = LEVEL_ID_1;
    ELevelType currentLevelType = LEVEL_TYPE_PUZZLE;
    ELevelPart currentLevelPart = LEVEL_PART_FIRST;
    int gold = 0;
    int props = 0;
    bool firstReviveOfferPending = false;
    int runGold = 0;
    int runProps = 0;
    bool runChip = false;
    bool revivedInRun = false;
    std::map<int, bool> runPropMap;
    bool loginAnswerTaken = false;
    long serverTime = 0;
    int storeVideoGap = kFirstStoreVideoGap;
    EPlayVideoType videoRequester = PLAY_VIDEO_NONE;
    int reviveVideoRate = kFirstReviveVideoRate;
    int shownBookPage = 0;
    bool shareRewardPending = false;
    int minGameVersionId = 0;
    float lifetimeGold = 0;
    float lifetimeRevives = 0;
    std::array<int, kLevelTypeCount> revivePasses{-1, -1, -1};
    int claimedGoldSteps = -1;
    int claimedReviveSteps = -1;
    std::array<int, kLevelTypeCount> claimedPassSteps{-1, -1, -1};
    std::array<int, kLevelTypeCount> claimedRevivePassSteps{-1, -1, -1};
    bool firstReviveGranted = false;
    bool firstHintGranted = false;
    int signInDayCount = 0;
    int receivedDays = 0;
    int signInDays = 0;
    int totalVideoCount = kVideoCounterPerDay;
    int totalBookPages = kDiaryPages;
    EGameFontType fontType = FONT_TYPE_CHINESE;
};
