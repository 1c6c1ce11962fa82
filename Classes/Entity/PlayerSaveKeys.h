#pragma once

#include "Entity/PlayerTypes.h"

#include <string>

// The names under which the player's progress is saved. Saved games depend on every letter, "vidoeCounts"
// included.
struct PlayerSaveKeys {
    // "Puzzle", "Parkour", "Dispel", indexed by the stage type.
    static const char* const kLevelTypeNames[kLevelTypeCount];

    static constexpr const char* kGameGold = "GameGold";
    static constexpr const char* kGameProp = "GameProp";
    static constexpr const char* kRevive = "Revive";
    static constexpr const char* kSave = "Save";
    static constexpr const char* kTips = "Tips";
    static constexpr const char* kMaxUnlockLevel = "MaxUnlockLevel";
    static constexpr const char* kGameFontType = "GameFontType";
    static constexpr const char* kMinPlayGameVersionId = "MinPlayGameVersionId";
    static constexpr const char* kTotalGameGold = "TotalGameGold";
    static constexpr const char* kTotalRevive = "TotalRevive";
    static constexpr const char* kRewardTotalGameGold = "rewardTotalGameGold";
    static constexpr const char* kRewardTotalRevive = "rewardTotalRevive";
    static constexpr const char* kMaxReceivedDays = "MaxReceivedDays";
    static constexpr const char* kSignInDays = "SignInDays";
    static constexpr const char* kFirstSignInDays = "FirstSignInDays";
    static constexpr const char* kLastSignInDays = "LastSignInDays";
    static constexpr const char* kVideoCounts = "vidoeCounts";
    static constexpr const char* kLookedPages = "lookedpages";
    static constexpr const char* kLoginTime = "LoginTime";
    static constexpr const char* kFirstRevive = "firstRevive";
    static constexpr const char* kFirstTips = "firstTips";
    static constexpr const char* kLastPlayReviveVideoData = "LastPlayReviveVideoData";
    static constexpr const char* kLeavePlayReviveVideoTimes = "LeavePlayReviveVideoTimes";
    static constexpr const char* kLastPlayStoreVideoData = "LastPlayStoreVideoData";
    static constexpr const char* kLeavePlayStoreVideoTimes = "LeavePlayStoreVideoTimes";
    static constexpr const char* kNeverPlayedDate = "0_0_0_0_0";

    static constexpr const char* kChip = "Chip";
    static constexpr const char* kHome = "Home";
    static constexpr const char* kVersion = "Version";
    static constexpr const char* kPass = "Pass";
    static constexpr const char* kRevivePass = "RevivePass";
    static constexpr const char* kRewardPass = "rewardPass";
    static constexpr const char* kRewardRevivePass = "rewardRevivePass";

    // The props collected in a level and stage type: "Puzzle3" for the adventure stage of level id 3.
    static std::string levelProps(ELevelType type, int levelId);
    // The chips collected in a stage type: "PuzzleChip".
    static std::string typeChips(ELevelType type);
    static std::string homeChip() { return std::string(kHome) + kChip; }
    static std::string versionChip() { return std::string(kVersion) + kChip; }
    // A name joined with the stage-type number: "RevivePass0".
    static std::string perType(const char* name, ELevelType type);
};
