#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <variant>

// A board hanging from balloons that she rides. Two balloons hold it and a third floats loose: dragged onto
// the empty place it lifts the board; a tap on the board sends it left; then each balloon popped sinks it a
// step.
class QiQiuLuDiInLevel12ObsControl : public vuq::Creatable<QiQiuLuDiInLevel12ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"QiQiuNode/MuBanImg">,
        lookneeds::Child<"QiQiuNode/QiQiuNode1/QiQiuImg">, lookneeds::Child<"QiQiuNode/QiQiuNode1/ShengZiImg">,
        lookneeds::Child<"QiQiuNode/QiQiuNode2/QiQiuImg">, lookneeds::Child<"QiQiuNode/QiQiuNode2/ShengZiImg">,
        lookneeds::Child<"QiQiuNode/QiQiuNode3/QiQiuImg">, lookneeds::Child<"QiQiuNode/QiQiuNode3/ShengZiImg">,
        lookneeds::Child<"QiQiuNode/TouchQiQiuNode/QiQiuImg">, lookneeds::Child<"QiQiuNode/TouchQiQiuNode/ShengZiImg">,
        lookneeds::Animation<"putongAnim">, lookneeds::Animation<"stopAnim">>;

    // The loose balloon waits to be dragged onto the empty place, held by a touch or not.
    // (Value-initialised as the first step: no default member initialisers here.)
    struct WaitingForBalloon {
        bool held;
    };
    // Risen, the board waits for a tap to move left.
    struct WaitingForTap { };
    // Its balloons are tapped to pop.
    struct Popping { };
    // All popped: it has sunk and stays.
    struct Done { };
    using State = std::variant<WaitingForBalloon, WaitingForTap, Popping, Done>;

    static constexpr int kBalloons = 3;
    // The loose balloon takes its place within this square about it while dragged, and this one when let go.
    static constexpr float kAttachWhileMoving = 50;
    static constexpr float kAttachAtRelease = 20;
    static constexpr float kRiseAfter = 0.5f;
    static constexpr float kLeftAfter = 0.2f;
    static constexpr float kHomeSeconds = 0.1f;
    static constexpr float kHomeRest = 0.1f;
    static constexpr float kBurstScale = 1.3f;
    static constexpr float kSwellSeconds = 0.06f;
    static constexpr float kBurstSeconds = 0.01f;

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void moveUpAct();
    void moveLeftAct();
    void movedownAct();
    bool isAllKill();

    template <class S> bool isIn() const { return std::holds_alternative<S>(state); }
    engine::Node* getBoard() const { return board; }
    engine::Node* getBalloon(int index) const { return balloons[index].picture; }
    engine::Node* getBalloonNode(int index) const { return balloons[index].node; }
    engine::Node* getLooseBalloon() const { return loose.picture; }

private:
    struct Balloon {
        engine::Node* node = nullptr;
        engine::Node* picture = nullptr;
        engine::Node* string = nullptr;
        bool popped = false;
    };

    bool looseOnItsPlace(float square) const;
    void attach();
    void pop(Balloon& balloon);

    State state;
    engine::Vec2 start;
    engine::Vec2 upTarget;
    engine::Vec2 leftTarget;
    float moveupDis = 0;
    float moveleftDis = 0;
    float movedownDis = 0;
    float moveupSpeed = 0;
    float moveleftSpeed = 0;
    float movedownSpeed = 0;
    // Nodes of the platform's own look.
    std::array<Balloon, kBalloons> balloons{};
    Balloon loose;
    engine::Node* board = nullptr;
    engine::Vec2 looseStart;
    engine::Vec2 looseStringStart;
};
