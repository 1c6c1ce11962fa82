#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <array>
#include <variant>

// A stone tablet across the way with four runes carved in it, dark at first. A tap lights a rune, and a lit
// one tapped again goes out; lit in the order 2, 4, 3, 1 they move the tablet off along its path. A rune lit
// out of order puts them all out.
class FuWenShiBeiInLevel7ObsControl : public vuq::Creatable<FuWenShiBeiInLevel7ObsControl, MoveObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"fuwenImag1">, lookneeds::Child<"fuwenImag2">,
        lookneeds::Child<"fuwenImag3">, lookneeds::Child<"fuwenImag4">>;

    static constexpr int kRuneCount = 4;
    static constexpr std::array<int, kRuneCount> kOrder{2, 4, 3, 1};
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kWrongPauseSeconds = 0.15f;
    static constexpr const char* kTapSound = "fuwenTouchLevel7";

    void initWithValueArr(engine::ValueMap& values) override;
    // Taps are heard, never taken.
    bool onTouchBegan(engine::Touch* touch) override;

    // Rune index 0 to 3.
    void effectOneFuWen(int index);
    void noEffectOneFuWen(int index);

    engine::Node* getRune(int number) const { return runes[number - 1]; }
    bool isLit(int number) const { return lit[number - 1]; }
    // The runes lit in order so far; all of them once it is solved.
    int getProgress() const;
    bool isSolved() const { return std::holds_alternative<Moving>(state); }

private:
    // Whether the rune lit last keeps the order, read once its fade has ended.
    void judge(int tag);
    void rightTouchCall();
    void wrongTouchCall();
    void passFuwenGuiZeCall();

    std::array<engine::Node*, kRuneCount> runes{};
    // The runes take taps while it lights them, counting those lit; solved, it goes its way and takes no tap
    // again, whatever fade was still running.
    struct Lighting {
        int progress = 0;
    };
    struct Moving { };

    std::array<bool, kRuneCount> lit{};
    std::variant<Lighting, Moving> state{Lighting{}};
};
