#pragma once

#include "GUI/Puzzle/Mechanisms/Stage.h"

#include <string>

class BaseObsControl;

// A looping sound that is on while something moves: a creaking swing, a turning wheel, a sliding stone.
// It is started when the movement starts (not again while it plays) and stopped when the movement stops,
// and it is stopped when its owner goes, so that a restart never leaves it running.
class LoopWhileMoving {
public:
    LoopWhileMoving(BaseObsControl* owner, SoundRoad road, std::string sound)
        : owner(owner)
        , road(road)
        , sound(std::move(sound))
    { }
    ~LoopWhileMoving();
    LoopWhileMoving(const LoopWhileMoving&) = delete;
    LoopWhileMoving& operator=(const LoopWhileMoving&) = delete;

    void setMoving(bool moving);
    void stop();
    bool isOn() const { return on; }

private:
    // The obstacle that holds this as a member.
    BaseObsControl* owner = nullptr;
    SoundRoad road = SoundRoad::Stage;
    std::string sound;
    bool on = false;
};
