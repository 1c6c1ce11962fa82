#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>

// A great starfish turning slowly for ever in her way, after a wait ("delayTime") in which it already kills.
// Its arms and body kill at a touch of her box's bottom, top or side middles, judged against each turned
// picture itself. One arm is marked: a tap ending on it takes it away for good, opening a gap she can pass
// through as the starfish turns. Every check point arms it again.
class WuJiaoJiGuanInLevel8ObsControl : public vuq::Creatable<WuJiaoJiGuanInLevel8ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"bgImag/colJiaoImag1">, lookneeds::Child<"bgImag/colJiaoImag2">,
        lookneeds::Child<"bgImag/colJiaoImag3">, lookneeds::Child<"bgImag/colJiaoImag4">,
        lookneeds::Child<"bgImag/colShenImag">, lookneeds::Child<"bgImag/touchColImag">,
        lookneeds::Child<"bgImag/touchJiaoImag">>;

    static constexpr int kFixedArms = 4;
    static constexpr float kTurnDegreesPerSecond = 20;
    static constexpr const char* kTapSound = "haixingLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Whether one of her four box points lies in the picture's own rectangle.
    bool collisionWithColImag(PuzzleRole* role, engine::Node* picture) const;

    engine::Node* getBody() const { return body; }
    engine::Node* getMarkedArm() const { return markedArm; }
    bool isArmRemoved() const { return armRemoved; }

private:
    engine::Node* body = nullptr;
    // The four fixed arms, then the body's middle.
    std::array<engine::Node*, kFixedArms + 1> deadly{};
    engine::Node* markedArm = nullptr;
    engine::Node* markedArmBox = nullptr;
    bool armRemoved = false;
    float delayTime = 0;
};
