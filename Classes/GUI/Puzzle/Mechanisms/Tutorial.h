#pragma once

#include <string>

class BaseObsControl;

// The first level's tutorial, as its runner and the mechanisms it teaches share it. The level's guide
// triggers carry the numbers of its steps; a step that an earlier play finished has its flag saved and is
// not met again. A taught mechanism stays untouchable until the runner's step reaches it, unless its flag is
// saved, and its first use ends the step.
namespace tutorial {

// The game level whose runner plays the tutorial.
constexpr int kTutorialLevel = 1;

// The steps, by the numbers the guide triggers carry.
enum Step : int {
    STEP_LETTERBOX = 1,
    STEP_RIGHT_ARROW = 2,
    STEP_UP_BUTTON = 3,
    STEP_ARROWS_BACK = 4,
    STEP_TABLET = 5,
    STEP_BRIDGE = 6,
    STEP_SWING = 7,
    STEP_WHEEL = 8,
    STEP_ROLLING_ROCK = 9,
    STEP_LAMP = 10,
    STEP_END = 11,
};

// The saved flags of the steps. The letterbox's flag also covers the right arrow, the up button's the arrows'
// return.
constexpr const char* kLetterboxFlag = "haveShowHeiBianInPuzzleLevel1";
constexpr const char* kUpButtonFlag = "haveShowUpBtnGuideInPuzzleLevel1";
constexpr const char* kTabletFlag = "haveGuideShiBeiInPuzzleLevel1";
constexpr const char* kBridgeFlag = "haveGuideShuQiaoInPuzzleLevel1";
constexpr const char* kSwingFlag = "haveGuideQiuQianInPuzzleLevel1";
constexpr const char* kWheelFlag = "haveGuideFengLunInPuzzleLevel1";
constexpr const char* kRollingRockFlag = "haveGuideGunShiInPuzzleLevel1";
constexpr const char* kLampFlag = "haveGuideDengInPuzzleLevel1";
constexpr const char* kEndFlag = "haveGuideEndInPuzzleLevel1";

// The map names of the mechanisms that the steps teach.
constexpr const char* kTabletName = "shibei1";
constexpr const char* kBridgeName = "verBridgeObs1";
constexpr const char* kSwingName = "touchMoveObs1";
constexpr const char* kWheelName = "fengLun2";
constexpr const char* kLampName = "controlLuoShiObs1";

// Whether the step of that saved flag was taught in an earlier play.
bool taught(const std::string& flag);
// Touch on when the step's saved flag says it was taught, off otherwise.
void gateTouchBySavedFlag(BaseObsControl* mechanism, const std::string& flag);
// When the runner serves `step` and the mechanism stands on the tutorial level: the step's hint leaves the
// stage and the step is over. Gives whether it ended the step.
bool endStep(const BaseObsControl* mechanism, int step);

} // namespace tutorial
