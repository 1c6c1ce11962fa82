#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A plank standing upright by a gap: two taps shake it, the third topples it into a bridge. She passes
// through it until it has fallen; then it is a solid box lying to the left of its foot.
class MuQiaoJiGuanInLevel6ObsControl : public vuq::Creatable<MuQiaoJiGuanInLevel6ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"diaoQiaoImag">, lookneeds::Animation<"shakeAnim">,
        lookneeds::Animation<"fallAnim">, lookneeds::Event<"endShakeAnim">, lookneeds::Event<"endFallAnim">>;
    static constexpr int kShakingTaps = 2;
    static constexpr const char* kSound = "muqiaoLevel6";
    // The lying plank is this much thinner than the standing one is wide.
    static constexpr float kThinner = 5;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void qiaoFallAnimCall(engine::Frame* frame);
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;

    int getTapCount() const { return taps; }

private:
    bool inTapArea(engine::Touch* touch) const;

    engine::Node* plank = nullptr;
    int taps = 0;
    FrameCall frameEvents;
};
