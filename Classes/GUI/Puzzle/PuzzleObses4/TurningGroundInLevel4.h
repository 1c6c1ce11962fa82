#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// A piece of ground that its lever turns over and slides into a new place. It never collides: it is
// scenery that the lever moves.
class ChangDiMainInLevel4ObsControl : public vuq::Creatable<ChangDiMainInLevel4ObsControl, BaseObsControl> {
public:
    static constexpr float kTurnSeconds = 1;
    static constexpr float kTurnedAngle = -148;
    // Where the turn carries the piece, from where it stood.
    static constexpr engine::Vec2 kTurnedShift{-32, -84};

    void initWithValueArr(engine::ValueMap& values) override;
    void startChangeDiXing();

    bool hasTurned() const { return turned; }

private:
    bool turned = false;
};

// A lever in the heroine's way. A tap spins it two hundred degrees anticlockwise in a second and turns its
// ground piece at once; when the spin ends it lets her through.
class ChangDiMianSwitchInLevel4ObsControl : public vuq::Creatable<ChangDiMianSwitchInLevel4ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Solid<"changeDiXingObsName", ChangDiMainInLevel4ObsControl>;
    static constexpr const char* kSpinSound = "changDiXingLevel4";
    static constexpr int kSpinSteps = 10;
    static constexpr float kSpinStepDegrees = -20;
    static constexpr float kSpinStepSeconds = 0.1f;

    void initWithValueArr(engine::ValueMap& values) override;
    void jiGuanTouchEffect();

    bool hasSpun() const { return spun; }

private:
    bool spun = false;
    std::string groundName;
};
