#pragma once

#include "GUI/Puzzle/Mechanisms/SwingSeat.h"

// The first level's swing. On a first play it cannot be pushed until the tutorial has shown how; the first
// push ends that tutorial step.
class SwingObsInLevel1Control : public vuq::Creatable<SwingObsInLevel1Control, SwingSeat> {
public:
    static constexpr int kTutorialStep = 7;
    static constexpr const char* kTutorialFlag = "haveGuideQiuQianInPuzzleLevel1";
    static constexpr const char* kTutorialSwing = "touchMoveObs1";
    static constexpr const char* kPushSound = "pushQiuQianLevel1";

    SwingObsInLevel1Control()
        : Creatable(kPushSound)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
};
