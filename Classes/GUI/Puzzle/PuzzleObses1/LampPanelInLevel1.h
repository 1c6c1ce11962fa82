#pragma once

#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/Obstacles/Chip.h"
#include "GUI/Puzzle/PuzzleObses1/FallRockObsInLevel1.h"

#include <array>
#include <string>

namespace engine {
class ImageView;
}

// A panel of nine lamps that the player taps on and off. When the lit lamps match the pattern carved beside
// it the panel locks, its rock falls and, a second later, the level's fragment falls too. A solved panel
// stays solved through a revive; an unsolved one keeps its lamps.
class ControlFallRockInLevel1ObsControl : public vuq::Creatable<ControlFallRockInLevel1ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"FallRockName", FallRockObsInLevel1Control>,
        mapneeds::Trigger<"startMoveSuiPian", SuiPianObsControl>>;
    static constexpr int kTutorialStep = tutorial::STEP_LAMP;
    static constexpr const char* kTutorialFlag = tutorial::kLampFlag;
    static constexpr int kLampCount = 9;
    static constexpr float kFragmentDelay = 1;
    static constexpr const char* kLitPicture = "Map/map1/dj_2_2.png";
    static constexpr const char* kDarkPicture = "Map/map1/dj_2_4.png";
    // Lamps 2 and 5 stay dark; every other is lit.
    static constexpr std::array<bool, kLampCount> kPattern = {true, false, true, true, false, true, true, true, true};

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Toggles the lamp of that number (1 to 9) and locks the panel when it matches.
    void touchChangeBtnImag(int lamp);
    bool panDuanIsPass() const;
    void makeFallRockStartFallDown();

    bool isLit(int lamp) const { return lamp >= 1 && lamp <= kLampCount && lit[lamp - 1]; }
    bool isSolved() const { return state == State::Solved; }
    engine::ImageView* getLamp(int lamp) const;

private:
    enum class State { Playing, Solved };

    static constexpr int kNoLamp = 0;

    State state = State::Playing;
    std::string rockName;
    std::string fragmentName;
    // Children of the panel's own layout.
    std::array<engine::ImageView*, kLampCount> lamps{};
    std::array<bool, kLampCount> lit{};
    int pressedLamp = kNoLamp;
};
