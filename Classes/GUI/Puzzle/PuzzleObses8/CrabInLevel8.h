#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>

// A giant crab in her way. Its body is harmless; its two claws kill at a touch, at rest or striking. It blinks
// every two seconds, and every 1.5 or 2.5 seconds, by chance, one claw shoots out to its strike point 120 to
// that side and snaps: the left claw first, then each in turn. Neither ever stops, through deaths and revives.
class PangXieInLevel8ObsControl : public vuq::Creatable<PangXieInLevel8ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"leftLegImag/colImag">,
        lookneeds::Child<"leftLegImag/qianziImag1">, lookneeds::Child<"leftLegImag/qianziImag2">,
        lookneeds::Child<"rightLegImag/colImag">, lookneeds::Child<"rightLegImag/qianziImag1">,
        lookneeds::Child<"rightLegImag/qianziImag2">, lookneeds::Animation<"zhayanAnim">>;

    enum class Side { None, Left, Right };

    static constexpr float kBlinkSeconds = 2;
    static constexpr float kShortWait = 1.5f;
    static constexpr float kStrikeSeconds = 0.3f;
    static constexpr float kJoltSeconds = 0.02f;
    static constexpr float kHoldSeconds = 0.3f;
    // Half 1 and half 2 of a pincer, open and shut.
    static constexpr std::array<float, 2> kOpenAngles{20, -30};
    static constexpr std::array<float, 2> kShutAngles{0, 0};
    static constexpr engine::Vec2 kLeftStrike{-120, 0};
    static constexpr engine::Vec2 kRightStrike{120, 0};

    // The wait before a snap for a draw of the random numbers: 1.5 s, or 2.5 s for the upper half of each 20.
    static float snapWaitFor(int draw);

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    void pangxieZhaYanAnim();
    void pangxieZhuaRenAnim();
    void pangxieZhuaRenAnim1();

    Side getLastSide() const { return lastSide; }
    engine::Node* getClaw(Side side) const { return side == Side::Left ? left.claw : right.claw; }
    // The claw's deadly box in the crab's parent's space.
    engine::Rect hitBoxOf(Side side) const;

private:
    struct Claw {
        engine::Node* claw = nullptr;
        engine::Node* hitBox = nullptr;
        std::array<engine::Node*, 2> pincer{};
        engine::Vec2 rest;
    };

    void snap(Claw& claw, const engine::Vec2& strike, const engine::Vec2& jolt1, const engine::Vec2& jolt2);
    Claw readClaw(const char* name);

    Claw left;
    Claw right;
    Side lastSide = Side::None;
};
