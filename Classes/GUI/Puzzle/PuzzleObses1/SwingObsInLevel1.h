#pragma once

#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/Obstacles/TouchMoveObsControl.h"

// A swing seat the player pushes by dragging it along its curve. The heroine stands on it from above and
// rides it while it is pushed; she passes through it from below and from the sides. It creaks while it
// moves.
class SwingObsInLevel1Control : public vuq::Creatable<SwingObsInLevel1Control, TouchMoveObsControl> {
public:
    static constexpr int kTutorialStep = 7;
    static constexpr const char* kTutorialFlag = "haveGuideQiuQianInPuzzleLevel1";
    static constexpr const char* kTutorialSwing = "touchMoveObs1";
    static constexpr const char* kPushSound = "pushQiuQianLevel1";

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    bool onTouchBegan(engine::Touch* touch) override;

    bool isCreaking() const { return creak.isOn(); }

private:
    LoopWhileMoving creak{this, kPushSound};
};
