#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A snow-laden branch out of reach: a tap brings it down, it bounces and lies as a platform that dips 5 under
// her feet. Its box follows the branch picture; she passes through it until it has fallen.
class TouchDownShuZhiTreeInLevel6ObsControl
    : public vuq::Creatable<TouchDownShuZhiTreeInLevel6ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"shuzhiImag">, lookneeds::Animation<"shuzhiFallAnim">,
        lookneeds::Event<"endFallAnim">>;
    // Lying, it rests where its fall ended.
    enum class State { Hanging, Falling, Lying };

    static constexpr const char* kFallAnimation = "shuzhiFallAnim";
    static constexpr const char* kImpactSound = "shuzhiDownLevel6";
    // How far the fallen branch gives under her.
    static constexpr float kDip = 5;
    // The box's top lies this much below the picture's.
    static constexpr float kTopInset = 20;

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;
    void notCollisionWithRoleCall(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    State getState() const { return state; }
    engine::Node* getBranch() const { return branch; }

private:
    void rest(float dip);

    State state = State::Hanging;
    engine::Node* branch = nullptr;
    engine::Vec2 restPos;
};

// An ice pillar that a tap sets off along its path, once; solid all the while.
class TouchDownIceZhuInLevel6ObsControl : public vuq::Creatable<TouchDownIceZhuInLevel6ObsControl, MoveObsControl> {
public:
    static constexpr const char* kLandSound = "pingTaiDownLevel6";

    void initWithValueArr(engine::ValueMap& values) override;
};
