#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A tree trunk across her way. The first two taps shake it; the third shatters it, and once the shattering
// has played out she walks through. It takes no tap while it shakes.
class StopRoleShuGanInLevel3ObsControl : public vuq::Creatable<StopRoleShuGanInLevel3ObsControl, BaseObsControl> {
public:
    static constexpr int kShakesBeforeBreak = 2;
    static constexpr const char* kIdleAnim = "nomalAnim";
    static constexpr const char* kShakeAnim = "shakeAnim";
    static constexpr const char* kBreakAnim = "posuiAnim";

    void initWithValueArr(engine::ValueMap& values) override;

    void touchCall();

    int getTapCount() const { return tapCount; }
    bool isBroken() const { return broken; }

private:
    // Plays one animation of the trunk's look; a look without it is logged and `instead` runs at once, so the
    // trunk never stays stuck.
    void playOrSkip(const char* animation, void (StopRoleShuGanInLevel3ObsControl::*instead)());
    void endShake();
    void endBreak();

    int tapCount = 0;
    bool broken = false;
};
