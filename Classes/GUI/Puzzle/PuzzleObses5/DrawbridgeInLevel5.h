#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// The drawbridge, raised until a puzzle lowers it. She passes through it while it is raised and while it
// first falls; from the end of its fall it is a solid platform. Its box is the bridge picture's, following
// the picture as the look moves it: the picture's position is the middle of the box's right edge.
class DiaoQiaoInLevel5ObsControl : public vuq::Creatable<DiaoQiaoInLevel5ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"ScrollView_1/diaoqiaoImag">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"fallDwonAnim">, lookneeds::Event<"endFallDownAnim">,
        lookneeds::Event<"beforeHuiTan">>;
    static constexpr const char* kBounceSound = "diaoqiaoLevel5";
    // How far left of the bridge's box a replayed fall puts a heroine it meets.
    static constexpr float kClearance = 0.1f;

    enum class State { Raised, Falling, Down, FallingAgain };

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    // Lowers the bridge; a lowered one falls again, one that is falling goes on.
    void DiaoQiaoFallDownAnim();

    State getState() const { return state; }

private:
    void landed();

    State state = State::Raised;
    // A child of the look.
    engine::Node* bridge = nullptr;
};
