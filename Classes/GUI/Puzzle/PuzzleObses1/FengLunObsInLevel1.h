#pragma once

#include "GUI/Puzzle/Mechanisms/Windmill.h"

// The first level's windmill: its wheel waits for the tutorial's step unless that has been taught, its first
// grip ends the step, and the plank follows each turn of the finger.
class FengLunObsInLevel1Control : public vuq::Creatable<FengLunObsInLevel1Control, WindmillObsControl> {
public:
    static constexpr int kTutorialStep = 8;
    static constexpr const char* kTutorialFlag = "haveGuideFengLunInPuzzleLevel1";
    static constexpr const char* kTutorialWheel = "fengLun2";
    static constexpr const char* kTurnSound = "fengLunRotaLevel1";

protected:
    const char* turnSound() const override { return kTurnSound; }
    PlankFollows plankFollows() const override { return PlankFollows::EachTurn; }
    bool wheelTouchableAtStart() const override;
    void wheelGripped() override;
};
