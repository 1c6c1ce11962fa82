#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

// A gate that stands solid in the way until something opens it, then slides once along its map path (move
// type 4) with its door sound, which stops where the path ends. It carries her if she stands on it, and
// stays where it ends: nothing closes it again, not even a revive. The sliding gates of several levels are
// this one under another opening name and sound:
//
//     class GardenGate : public vuq::Creatable<GardenGate, SlidingGateObsControl> {
//     public:
//         GardenGate() : Creatable("doorOpenLevel5") { }
//         void tieMenBeOpend() { open(); }
//     };
class SlidingGateObsControl : public MoveObsControl {
public:
    enum class State { Closed, Sliding, Open };

    explicit SlidingGateObsControl(std::string doorSound)
        : doorSound(std::move(doorSound))
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    // Starts the slide. A gate already sliding or open ignores it; one whose path cannot run is logged by the
    // move and stays shut, silent.
    void open();

    State getState() const { return state; }
    const std::string& getDoorSound() const { return doorSound; }

private:
    std::string doorSound;
    State state = State::Closed;
};
