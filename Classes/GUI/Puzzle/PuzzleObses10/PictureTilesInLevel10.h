/*
 * Declares a bird that blocks the way and the tile puzzle that removes it. The puzzle holds the
 * bird's map name rather than a pointer and looks it up when solved, so neither object owns the
 * other. Tiles and dials are parallel arrays: tile number n, as used in tags and layout names,
 * sits at index n - 1 in both.
 */
#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/StateDial.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>

// The big bird sitting in her way: it blocks her like a wall until the picture tiles send it flying.
class BigBirdInLevel10ObsControl : public vuq::Creatable<BigBirdInLevel10ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"birdImag/birdColImag">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"flyAnim">, lookneeds::Event<"endFlyAnim">>;

    static constexpr const char* kFlySound = "tuHuaBirdFlyLevel10";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;

    void passBirdJiGuanCall();

private:
    void flownAway();

    // Stays null when the layout lacks the picture; the bird then has an empty collision
    // rectangle.
    engine::Node* box = nullptr;
};

// A hollow tree with four picture tiles turned askew. Each tap turns a tile a quarter turn clockwise; with
// all four upright the bird flies off. The hollow's front fades while she walks through it.
class BigBirdJiGuanInLevel10ObsControl : public vuq::Creatable<BigBirdJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"daNiaoObsName", BigBirdInLevel10ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"touchNode/touchImag1">,
        lookneeds::Child<"touchNode/touchImag2">, lookneeds::Child<"touchNode/touchImag3">,
        lookneeds::Child<"touchNode/touchImag4">, lookneeds::Animation<"passAnim">, lookneeds::Event<"endPassAnim">>;

    static constexpr int kTiles = 4;
    // The four entries are the states of one tile, not one entry per tile. States count from 1, so
    // state 1 is upright at 0 degrees and state 4 is 270.
    static constexpr std::array<float, 4> kTileAngles{0, 90, 180, 270};
    // One start state per tile: 2, 3, 4, 2 puts them at 90, 180, 270 and 90 degrees. None may
    // start at state 1 if every tile is to need turning.
    static constexpr std::array<int, kTiles> kStartStates{2, 3, 4, 2};
    static constexpr float kHollowX = 270;
    // Added to the left picture's width to place the right one: with a left picture 100 wide, the
    // right one stands at x 270 + 100 + 480 = 850.
    static constexpr float kHollowGap = 480;
    static constexpr float kHollowY = 85;
    static constexpr float kTriggerY = 80;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kLeftHollow = "Map/map10/shudong_2_1.png";
    static constexpr const char* kRightHollow = "Map/map10/shudong_2.png";
    static constexpr const char* kTapSound = "tuHuaTouchLevel10";

    // Takes an index from 0, unlike tileState and getTile, which take a tile number from 1.
    static constexpr statedial::Rule tileRule(int tile)
    {
        return {kTileAngles, 0, kStartStates[static_cast<size_t>(tile)], 1, statedial::Turn::AtOnce,
            statedial::TouchWhileTurning::Off};
    }

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    void notCollisionWithRoleCall(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void judgeIsPassJiGuan();
    void passGameCall();
    void callDaNiaoEffect();

    // The number must lie between 1 and kTiles; it is not checked here.
    int tileState(int tile) const { return dials[static_cast<size_t>(tile - 1)].state(); }
    engine::Node* getTile(int tile) const { return tiles[static_cast<size_t>(tile - 1)]; }
    bool isFrontShown() const { return frontShown; }
    bool isSolved() const { return solved; }

private:
    bool complete() const;
    void fadeFront(bool in);

    std::string birdName;
    std::array<engine::Node*, kTiles> tiles{};
    std::array<StateDial, kTiles> dials{
        StateDial(tileRule(0)), StateDial(tileRule(1)), StateDial(tileRule(2)), StateDial(tileRule(3))};
    // Set from the start of a touch on a tile until that touch ends, and null otherwise.
    engine::Node* touchedTile = nullptr;
    engine::Node* leftHollow = nullptr;
    engine::Node* rightHollow = nullptr;
    // Records the direction of the latest fade, not whether it has finished. It starts true, so
    // the front is not faded in before she has first entered.
    bool frontShown = true;
    bool solved = false;
};
