#pragma once

#include "GUI/Puzzle/Obstacles/TouchMoveObsControl.h"

// A block of ice in her way. A tap opens the picture board over the stage; closed unsolved, the block is as
// it was. Solved, the block falls to its lower height and can then be dragged along its path.
class DownTouchMoveIceInLevel6ObsControl
    : public vuq::Creatable<DownTouchMoveIceInLevel6ObsControl, TouchMoveObsControl> {
public:
    enum class State { Closed, PanelOpen, Falling, Draggable };

    static constexpr const char* kFallenSound = "pushIceDownLevel6";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void callDownTouchMoveIceGame();
    void exitIceGameCall();
    void passIceGameCall();
    void downTouchMoveIceFallDownAct();

    State getState() const { return state; }
    float getFallY() const { return fallY; }

private:
    State state = State::Closed;
    float fallY = 0;
    float fallSpeed = 0;
};
