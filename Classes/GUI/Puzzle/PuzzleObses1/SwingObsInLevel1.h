#pragma once

#include "GUI/Puzzle/Mechanisms/SwingSeat.h"
#include "GUI/Puzzle/Mechanisms/Tutorial.h"

// The first level's swing. On a first play it cannot be pushed until the tutorial has shown how; the first
// push ends that tutorial step.
class SwingObsInLevel1Control : public vuq::Creatable<SwingObsInLevel1Control, SwingSeat> {
public:
    static constexpr int kTutorialStep = tutorial::STEP_SWING;
    static constexpr const char* kTutorialFlag = tutorial::kSwingFlag;
    static constexpr const char* kTutorialSwing = tutorial::kSwingName;
    static constexpr const char* kPushSound = "pushQiuQianLevel1";

    SwingObsInLevel1Control()
        : Creatable(kPushSound)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
};
