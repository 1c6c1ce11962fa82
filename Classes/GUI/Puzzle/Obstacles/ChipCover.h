#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

class SuiPianObsControl;

// The cover that hides the stage's chip ("CoverChipInLevel1"): a picture the player turns with a finger
// about its lower left corner. Turned beyond 25 degrees either way it lets the chip of "startMoveSuiPian"
// fall, once, and takes no more touches.
class SuiPianZheDangObsControl : public vuq::Creatable<SuiPianZheDangObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Trigger<"startMoveSuiPian", SuiPianObsControl>;
    static constexpr float kReleaseDegrees = 25;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void update(float dt) override;

    engine::Node* getCoverImage() const { return coverImage; }
    bool isReleased() const { return state == State::Released; }

private:
    enum class State { Idle, Dragging, Turning, Released };

    bool inCover(engine::Touch* touch) const;
    void endTurning();

    engine::Node* coverImage = nullptr;
    std::string startMoveSuiPian;
    // Silent: the cover turns without a creak.
    DialTurn turn{this};
    // Turning: the finger left the picture, and the cover holds the last turn until the touch ends.
    State state = State::Idle;
};
