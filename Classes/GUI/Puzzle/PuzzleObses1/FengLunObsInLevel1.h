#pragma once

#include "GUI/Puzzle/Mechanisms/Tutorial.h"
#include "GUI/Puzzle/Mechanisms/Windmill.h"

// The first level's windmill: its wheel waits for the tutorial's step unless that has been taught, its first
// grip ends the step, and the plank follows each turn of the finger.
class FengLunObsInLevel1Control : public vuq::Creatable<FengLunObsInLevel1Control, WindmillObsControl> {
public:
    static constexpr int kTutorialStep = tutorial::STEP_WHEEL;
    static constexpr const char* kTutorialFlag = tutorial::kWheelFlag;
    static constexpr const char* kTutorialWheel = tutorial::kWheelName;
    static constexpr const char* kTurnSound = "fengLunRotaLevel1";

protected:
    const char* turnSound() const override { return kTurnSound; }
    PlankFollows plankFollows() const override { return PlankFollows::EachTurn; }
    bool wheelTouchableAtStart() const override;
    void wheelGripped() override;
};
