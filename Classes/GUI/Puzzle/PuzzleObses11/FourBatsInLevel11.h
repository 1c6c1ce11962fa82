#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObses11/BigOctopusInLevel11.h"

#include <array>
#include <optional>
#include <vector>

// Four bats flying with a ball each. Tapping them in one of four orders drops the ball of that order; a
// fallen ball dragged onto the octopus's empty socket is lost with a jolt unless it is the octopus's own eye,
// which solves the puzzle: the bats fly off and one of them comes to sit on the octopus.
class BianFuJiGuanInLevel11ObsControl : public vuq::Creatable<BianFuJiGuanInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"ZhangYuObsName", DaZhangYuInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"BianFuBaseNode/BianFuNode1">,
        lookneeds::Child<"BianFuBaseNode/BianFuNode2">, lookneeds::Child<"BianFuBaseNode/BianFuNode3">,
        lookneeds::Child<"BianFuBaseNode/BianFuNode4">, lookneeds::Child<"CuoWuYanJingImage">,
        lookneeds::Child<"Node_1">, lookneeds::Animation<"animation0">, lookneeds::Animation<"bianfufeizouAnim">,
        lookneeds::Event<"endfeizou">>;

    static constexpr int kBats = 4;
    // The taps, by bat number, that drop each ball: order k drops ball k.
    static constexpr std::array<std::array<int, kBats>, kBats> kOrders{
        {{1, 3, 2, 4}, {3, 1, 4, 2}, {4, 2, 1, 3}, {2, 4, 3, 1}}};
    // The octopus's own eye, told from the others by its z-order when it falls.
    static constexpr int kEyeBall = 3;
    static constexpr int kEyeZ = 11;
    static constexpr int kBallZ = 10;
    // A fallen ball's tag is this plus the number of balls that fell before it; a ball given is tagged lost.
    static constexpr int kFallenTag = 100;
    static constexpr int kGivenTag = 300;
    static constexpr int kPickableFrom = 11;
    static constexpr int kBatTagsBelow = 10;
    static constexpr float kHomeSeconds = 0.1f;
    static constexpr float kOnSocketSeconds = 0.01f;
    static constexpr float kWrongEyeAfter = 0.2f;
    static constexpr float kWrongEyePeak = 1.8f;
    static constexpr float kBatComesAfter = 1.0f;

    // Whether a fallen ball has yet been picked up, and whether the eye was given: the puzzle is then over.
    enum class DragState { None, Ball, Solved };

    static std::string batLayout(int bat);
    static std::string ballLayout(int bat);

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void judgeIsPassQingWaGame();
    void passQingWaGameCall(int order);
    // Whether the ball is the octopus's own eye.
    bool isPinHeWanChen(const engine::Node* ball) const;
    void WanChengYanJing();

    struct Bat {
        LayoutWithTimeline bat;
        LayoutWithTimeline ball;
        // Pictures of the two looks, which the puzzle's look owns once they are added to it.
        engine::Node* body = nullptr;
        engine::Node* wave = nullptr;
        engine::Node* heldBall = nullptr;
        engine::Node* fallingBall = nullptr;
    };

    const Bat& bat(int number) const { return bats[number - 1]; }
    int getProgress() const { return progress; }
    int getActiveOrder() const { return activeOrder; }
    bool isOrderDone(int order) const { return orderDone[order - 1]; }
    DragState getDragState() const { return dragState; }
    engine::Node* getPickedBall() const { return pickedBall; }
    engine::Node* getWrongEye() const { return wrongEye; }
    // Where a fallen ball came to rest, once it has.
    std::optional<engine::Vec2> homeOf(const engine::Node* ball) const;

private:
    void batTapped(int number);
    void ballFell(int number);
    void dropBall(engine::Node* ball);
    void ballOnSocket(engine::Node* ball);
    void batsFlewAway();
    bool pickable(const engine::Node* ball) const;

    std::array<Bat, kBats> bats;
    std::array<bool, kBats> orderDone{};
    int progress = 0;
    int activeOrder = 0;
    // The bat this touch began on, and the ball it picked; each is null otherwise.
    engine::Node* touchedBat = nullptr;
    engine::Node* pickedBall = nullptr;
    DragState dragState = DragState::None;
    int ballsFallen = 0;
    std::vector<engine::Vec2> homes;
    engine::Node* wrongEye = nullptr;
    engine::Node* clueNode = nullptr;
    std::string octopusName;
};
