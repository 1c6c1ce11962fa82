#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A solid that waits, still, until a puzzle sends it once along its map path (move type 4), the scene
// shaking and the player's controls taken away until the path ends. She can stand on it and ride. It stays
// where it ends; a revive does not bring it back. A level's platform is this class under its own name:
//
//     class ClockPlatform : public vuq::Creatable<ClockPlatform, ShakingJourneyObsControl> { };
class ShakingJourneyObsControl : public vuq::Creatable<ShakingJourneyObsControl, MoveObsControl> {
public:
    enum class State { Waiting, Travelling, Arrived };

    void initWithValueArr(engine::ValueMap& values) override;
    // Starts the journey and the shake. A path that cannot run is logged by the move, and then nothing
    // shakes: the shake would never end.
    void MyStartMove();

    State getJourney() const { return journey; }

private:
    State journey = State::Waiting;
};
