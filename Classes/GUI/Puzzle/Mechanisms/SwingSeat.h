#pragma once

#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/Obstacles/TouchMoveObsControl.h"

#include <string>

// A swing seat the player pushes by dragging it along its curve. The heroine stands on it from above and
// rides it while it is pushed; she passes through it from below and from the sides. It creaks while it
// moves. The levels' swings are this with their own creak and their own touch rules.
class SwingSeat : public TouchMoveObsControl {
public:
    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    bool isCreaking() const { return creak.isOn(); }

protected:
    explicit SwingSeat(std::string pushSound)
        : creak(this, SoundRoad::Stage, std::move(pushSound))
    { }

private:
    LoopWhileMoving creak;
};
