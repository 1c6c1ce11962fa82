#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A vent that puffs a cloud of poison gas again and again. The cloud kills from the moment it has burst
// until it starts to rise again; in between, and before the first burst, the vent is harmless. Its deadly
// box stands where the cloud's picture is, and far below the world while the gas is not out.
class DuQiInLevel2ObsControl : public vuq::Creatable<DuQiInLevel2ObsControl, BaseObsControl> {
public:
    static constexpr const char* kGasAnimation = "DuQiAnim";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;

    bool isActive() const { return active; }

private:
    void puffAfterPause();

    // A child of the vent's own layout.
    engine::Node* gasImage = nullptr;
    float delayTimeBeforeStart = 0;
    float delayTimeBeforeMoveUp = 0;
    bool active = false;
};
