#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

// A door that stands solid until its puzzle opens it, then slides away along its map path with a grinding
// sound that stops where the path ends. The path is run once (move type 4), or the sound never stops.
class PathDoorObsControl : public MoveObsControl {
public:
    explicit PathDoorObsControl(std::string sound)
        : sound(std::move(sound))
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    // A door that cannot run its path is logged by the move and stays shut, silent.
    void openAlongPath();

private:
    std::string sound;
};
