#pragma once

#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>
#include <vector>

class RunRockObsSwitchInLevel1Control;

// A rock of a rockfall: its switch sets it rolling down its path after its own delay, spinning as it goes,
// and it kills the heroine at a touch. A revive at the trap's check point puts it back at its start, armed.
// It needs a path run once (move type 4): only that ends and tells the switch it has come to rest.
class RunRockObsInLevel1Control : public vuq::Creatable<RunRockObsInLevel1Control, MoveObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<MoveObsControl::MapNeeds, mapneeds::Trigger<"controlName", RunRockObsSwitchInLevel1Control>>;
    static constexpr float kSecondsPerTurn = 0.5f;

    void initWithValueArr(engine::ValueMap& values) override;

    void startRunRockMove();
    void onCheckPonitCall();
    bool getHaveMoveFinished() const { return state != State::Rolling; }
    bool isSpinning() const;

private:
    enum class State { Resting, Rolling };

    void collisionWithRoleCall();
    void rolledToTheEnd();

    State state = State::Resting;
    float runDelay = 0;
    std::string switchName;
};

// The contact switch of a rockfall: the heroine's touch starts the rumble and, once she has reached the
// trap's check point, sets every rock rolling. The rumble stops when all of them rest. A revive at that
// check point arms it again.
class RunRockObsSwitchInLevel1Control : public vuq::Creatable<RunRockObsSwitchInLevel1Control, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Trigger<"reletiveObsesName", RunRockObsInLevel1Control>;
    static constexpr const char* kRumbleSound = "gunShiFallLevel1";

    void initWithValueArr(engine::ValueMap& values) override;

    void collisionCall();
    void onCheckPonitCall(int tag);
    void onRockMoveFinished();

    bool isRumbling() const { return rumble.isOn(); }

private:
    std::vector<std::string> rockNames;
    LoopWhileMoving rumble{this, SoundRoad::Stage, kRumbleSound};
};
