#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ImageView;
}

// An ice pillar that the ball-slide puzzle drops along its path; it is solid only once it has landed.
class GameDownIceInLevel6ObsControl : public vuq::Creatable<GameDownIceInLevel6ObsControl, MoveObsControl> {
public:
    static constexpr const char* kLandSound = "zhuziGameIceDownLevel6";

    void initWithValueArr(engine::ValueMap& values) override;
    void gameDownIceFallDown();

private:
    enum class State { Waiting, Dropped };
    State state = State::Waiting;
};

// One cell of the ball-slide board.
struct PonitPosStructDownIceJiGuanLevel6 {
    enum State : int { EMPTY = 0, FIRST_COLOUR = 1, SECOND_COLOUR = 2 };

    int state = EMPTY;
    engine::Vec2 pos;
    int index = 0;
};

// A ball's picture and the cell it stands on.
struct PonitImagStructDownIceJiGuanLevel6 {
    engine::ImageView* imag = nullptr;
    int index = 0;
};

// Nine cells, a ring of eight about a centre, with eight balls of two colours and one gap. A tap on a ball
// next to the gap slides it in; when the ring alternates the colours and the centre is empty, the named ice
// pillar drops. It works by touch alone.
class ControlDownIceGameInLevel6ObsControl
    : public vuq::Creatable<ControlDownIceGameInLevel6ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"qiuPosImg1">, lookneeds::Child<"qiuPosImg2">,
        lookneeds::Child<"qiuPosImg3">, lookneeds::Child<"qiuPosImg4">, lookneeds::Child<"qiuPosImg5">,
        lookneeds::Child<"qiuPosImg6">, lookneeds::Child<"qiuPosImg7">, lookneeds::Child<"qiuPosImg8">,
        lookneeds::Child<"qiuPosImg9">>;
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"downIceName", GameDownIceInLevel6ObsControl>>;
    using Cell = PonitPosStructDownIceJiGuanLevel6;

    static constexpr int kCellCount = 9;
    static constexpr int kRingCells = 8;
    static constexpr int kCentreCell = 9;
    static constexpr int kBallsOfAColour = 4;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr const char* kSlideSound = "zhuziGameBoDongLevel6";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void initThePonitAndImag();
    void createPonitStruct(const engine::Vec2& position, int startState, int targetState, int index);
    void createPonitImagStruct(int index, int state, const engine::Vec2& position);
    // The first empty cell in index order, 0 when none is.
    int getKongPosTag() const;
    // Slides the ball at that 1-based place of the ball list into the gap, when the gap is next to it.
    void changeTheImagPos(int ball);
    // The check after each slide, under the game's name: solved, it drops the pillar; not yet, the board takes
    // taps again. Gives whether it is solved.
    bool isPassGame();
    void passGameCall();

    const std::array<Cell, kCellCount>& getCells() const { return cells; }
    const std::vector<PonitImagStructDownIceJiGuanLevel6>& getBalls() const { return balls; }
    bool isSolved() const { return solved; }

private:
    bool touchOnBall(int ball, engine::Touch* touch) const;
    static bool isNextTo(int cell, int gap);

    std::string downIceName;
    std::array<Cell, kCellCount> cells{};
    std::array<Cell, kCellCount> targets{};
    std::vector<PonitImagStructDownIceJiGuanLevel6> balls;
    int selectedBall = 0;
    bool solved = false;
};
