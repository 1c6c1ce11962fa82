#pragma once

#include "GUI/Puzzle/Mechanisms/SlidingGate.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// The door that the abacus opens: it slides once along its path, grinding until the path ends.
class SuanZhuDoorInLevel7ObsControl : public vuq::Creatable<SuanZhuDoorInLevel7ObsControl, SlidingGateObsControl> {
public:
    static constexpr const char* kDoorSound = "suanzhuDoorOpenLevel7";

    SuanZhuDoorInLevel7ObsControl()
        : Creatable(kDoorSound)
    { }

    void openTheDoor() { open(); }
};

// The abacus on the wall. A tap opens its bead board over the stage; solved, the board goes and the door
// ("doorName") slides open; closed unsolved, the abacus can be tapped again for a fresh board.
class SuanZhuGameInLevel7ObsControl : public vuq::Creatable<SuanZhuGameInLevel7ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"doorName", SuanZhuDoorInLevel7ObsControl>>;

    enum class State { Idle, PanelOpen, Solved };

    static constexpr const char* kTapSound = "suanzhuGameStartLevel7";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void startSuanPanGame();
    // The board's reports: every target holds a bead, or the player closed it.
    void passGameCall();
    void exitSuanPanGameCall();

    State getState() const { return state; }

private:
    State state = State::Idle;
    std::string doorName;
};
