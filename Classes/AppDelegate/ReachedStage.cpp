#include "AppDelegate/ReachedStage.h"

#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Dispel/DisForm.h"
#include "GUI/Menu/ScreenForm.h"
#include "GUI/Parkour/PKForm.h"
#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "GUI/Puzzle/PuzzlePublic.h"
#include "Io/UserDefault.h"

#include <algorithm>

namespace reached {

namespace {

// The first level's adventure teaches step by step; a player past it has every step behind her.
constexpr const char* kFirstLevelTutorialFlags[] = {tutorial::kLetterboxFlag, tutorial::kUpButtonFlag,
    tutorial::kTabletFlag, tutorial::kBridgeFlag, tutorial::kSwingFlag, tutorial::kWheelFlag,
    tutorial::kRollingRockFlag, tutorial::kLampFlag, tutorial::kEndFlag};
constexpr const char* kNoticeSeenKey = "haveShowUninstallTip";
// A pass saves the mask of the props found; the least that opens the next stage type is one, the first.
constexpr int kFirstPropMask = 1;

SaveManager* saves()
{
    return SaveManager::instance();
}

void raise(const std::string& key, int atLeast)
{
    if (saves()->GetDataIntegerForKey(key, 0) < atLeast)
        saves()->SaveDataIntegerForKey(key, atLeast);
}

void markDone(const std::string& key, int done)
{
    if (saves()->GetDataIntegerForKey(key, 0) != done)
        saves()->SaveDataIntegerForKey(key, done);
}

void setFlag(const std::string& key)
{
    if (!saves()->GetDataBoolForKey(key, false))
        saves()->SaveDataBoolForKey(key, true);
}

// Records the pass of one earlier stage; gives the props it adds.
int recordPass(ELevelID level, ELevelType type)
{
    raise(PlayerSaveKeys::perType(PlayerSaveKeys::kPass, type), static_cast<int>(type) + 1);
    const std::string propsKey = PlayerSaveKeys::levelProps(type, level);
    if (saves()->GetDataIntegerForKey(propsKey, 0) != 0)
        return 0;
    saves()->SaveDataIntegerForKey(propsKey, kFirstPropMask);
    return 1;
}

void seeTutorialsOf(ELevelID level, ELevelType type)
{
    switch (type) {
    case LEVEL_TYPE_PUZZLE:
        setFlag(PuzzlePublic::passedGuideKey(PuzzlePublic::getGameLevelByGuanQiaLevel(level + 1)));
        if (level == LEVEL_ID_1)
            for (const char* flag : kFirstLevelTutorialFlags)
                setFlag(flag);
        break;
    case LEVEL_TYPE_PARKOUR:
        markDone(PKForm::kGuideKey, -1);
        break;
    case LEVEL_TYPE_DISPEL:
        markDone(DisForm::kGuideKey, DisForm::GUIDE_DONE);
        break;
    }
}

} // namespace

bool comesBefore(ELevelID earlierLevel, ELevelType earlierType, ELevelID level, ELevelType type)
{
    return earlierLevel < level || (earlierLevel == level && earlierType < type);
}

void seedSave(ELevelID level, ELevelType type)
{
    engine::UserDefault& store = engine::UserDefault::instance();
    if (!store.getBoolForKey(ScreenForm::kSeenKey, false)) {
        store.setBoolForKey(ScreenForm::kSeenKey, true);
        store.flush();
    }
    setFlag(kNoticeSeenKey);

    int addedProps = 0;
    for (int l = LEVEL_ID_1; l <= level; ++l)
        for (int t = 0; t < kLevelTypeCount; ++t) {
            const auto earlierLevel = static_cast<ELevelID>(l);
            const auto earlierType = static_cast<ELevelType>(t);
            if (!comesBefore(earlierLevel, earlierType, level, type))
                continue;
            addedProps += recordPass(earlierLevel, earlierType);
            seeTutorialsOf(earlierLevel, earlierType);
        }

    const int props = saves()->GetDataIntegerForKey(PlayerSaveKeys::kGameProp, 0) + addedProps;
    // Only the levels of the selection ring ask for props; the two after them carry the end of the story.
    const int propsToOpenLevel
        = level < kRingLevelCount ? ConfigDataCenter::instance()->pass().integer(level, "passNum") : 0;
    raise(PlayerSaveKeys::kGameProp, std::max(props, propsToOpenLevel));
    raise(PlayerSaveKeys::kMaxUnlockLevel, level);
}

} // namespace reached
