#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/TouchMoveObsControl.h"

#include <array>

namespace engine {
class ImageView;
}

// A balloon with three rune icons and a basket. Each tap on an icon steps its rune; when they read 2, 1, 3
// the basket drops on its ropes, and from then on she can land on the basket (only from above) while the
// player drags the balloon along its path.
class QingQiQiuInLevel6ObsControl : public vuq::Creatable<QingQiQiuInLevel6ObsControl, TouchMoveObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"qiqiuNode">, lookneeds::Child<"qiqiuNode/fuwenImag1">,
        lookneeds::Child<"qiqiuNode/fuwenImag2">, lookneeds::Child<"qiqiuNode/fuwenImag3">,
        lookneeds::Child<"lanziImag">, lookneeds::Animation<"daiji">, lookneeds::Animation<"diaoluo">,
        lookneeds::Event<"endDiaoLuo">>;
    enum class State { Runes, Dropped };

    static constexpr int kRuneCount = 3;
    static constexpr int kRuneKinds = 3;
    static constexpr std::array<int, kRuneCount> kAnswer{2, 1, 3};
    static constexpr const char* kTapSound = "qiqiuTuBiaoTouchLevel6";
    static constexpr const char* kDropSound = "qiqiuDownLevel6";
    // The basket's box is this much narrower on each side, and this much lower, than its picture.
    static constexpr float kBoxSideInset = 5;
    static constexpr float kBoxTopInset = 3;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    void frameCall(engine::Frame* frame);
    void setTheFuWenImagTexture(int icon, int value);
    bool judgeTheFuWenIsCorrect() const;

    State getState() const { return state; }
    int getRune(int icon) const { return runes[icon - 1]; }
    engine::ImageView* getIcon(int icon) const { return icons[icon - 1]; }
    engine::Node* getBasket() const { return basket; }

private:
    bool touchOnIcon(int icon, engine::Touch* touch) const;

    State state = State::Runes;
    std::array<int, kRuneCount> runes{1, 1, 1};
    std::array<engine::ImageView*, kRuneCount> icons{};
    int touchedIcon = 0;
    engine::Node* basket = nullptr;
    FrameCall frameEvents;
};
