#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

class OpenStoneDoorSwitchInLevel3ObsControl;

// A stone block hung above the stone door's pressure plate. The solved ring picture shakes it loose: it
// falls 20 a frame onto the plate, which it presses down for good, and sinks 2 a frame a little further.
// From the end of its shake until it rests with the heroine clear of it, it shoves her aside instead of
// colliding, so it never kills; at rest it is a block she stands on.
class DownStoneInLevel3ObsControl : public vuq::Creatable<DownStoneInLevel3ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"fallToPosy1">, mapneeds::Key<"fallToPosy2">,
        mapneeds::Solid<"openStoneDoorSwitchName", OpenStoneDoorSwitchInLevel3ObsControl>>;
    static constexpr float kFallStep = 20;
    static constexpr float kSinkStep = 2;
    static constexpr float kShove = 5;
    static constexpr const char* kImpactSound = "stone_down";

    enum class State { Waiting, Shaking, Falling, Sinking, Resting };

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    void updateChange(float dt) override;

    // Shakes it loose; a stone already on its way or down does not start again.
    void startFallDown();

    State getState() const { return state; }
    bool isPushing() const { return pushing; }

private:
    void hitThePlate();

    State state = State::Waiting;
    bool pushing = false;
    // Where the fall ends and the plate is hit, and where the stone comes to rest.
    engine::Vec2 fallStopPos;
    engine::Vec2 sinkStopPos;
    std::string plateName;
};
