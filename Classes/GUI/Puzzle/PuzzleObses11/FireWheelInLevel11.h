#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>

// A wheel of fire that starts turning after its delay and then turns for ever; four small boxes fixed to it
// turn with it, and she dies when her feet, her head or the middle of a side lies in one of them. Its map box
// plays no part.
class HuoYanZhuanLunInLevel11ObsControl : public vuq::Creatable<HuoYanZhuanLunInLevel11ObsControl, BaseObsControl> {
public:
    using LookNeeds
        = lookneeds::Needs<lookneeds::Child<"ShenTiImage/colJiaoImag1">, lookneeds::Child<"ShenTiImage/colJiaoImag2">,
            lookneeds::Child<"ShenTiImage/colJiaoImag3">, lookneeds::Child<"ShenTiImage/colJiaoImag4">>;

    static constexpr int kBoxes = 4;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    bool collisionWithColImag(PuzzleRole* role, engine::Node* box) const;

    engine::Node* getBody() const { return body; }
    engine::Node* getBox(int number) const { return boxes[number - 1]; }

private:
    engine::Node* body = nullptr;
    // Children of the body; a box the look lacks is left out and kills nowhere.
    std::array<engine::Node*, kBoxes> boxes{};
    float delayTime = 0;
    float rotationSpeed = 0;
};
