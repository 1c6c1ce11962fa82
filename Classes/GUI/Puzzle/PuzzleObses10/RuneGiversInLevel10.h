#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleObses10/RainbowInLevel10.h"

#include <array>
#include <string>

// The two that hand the rainbow turtle its missing runes, and the hippo that wallows beside them. The turtle
// takes each rune where the giver's own rune picture stands in the world, as a piece to drag into its shell.

// Four frogs on their lily pads and a snail with rune 1 on its shell. A tapped frog croaks; croaks in the
// order 4, 1, 2, 3 please the snail, any other frog angers it and the count starts over (the wrong frog does
// not begin a new count, even frog 4). After the fourth right croak the snail crawls off, and where it stops
// its rune goes to the turtle.
class CaiHongWoNiuJiGuanInLevel10ObsControl
    : public vuq::Creatable<CaiHongWoNiuJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"caiHongJiGuanName", CaiHongJiGuanInLevel10ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"QingWaBaseNode/QingWaNode1">,
        lookneeds::Child<"QingWaBaseNode/QingWaNode2">, lookneeds::Child<"QingWaBaseNode/QingWaNode3">,
        lookneeds::Child<"QingWaBaseNode/QingWaNode4">, lookneeds::Child<"fuwenImag">, lookneeds::Animation<"xihuan">,
        lookneeds::Animation<"fennu">, lookneeds::Animation<"woNiuMoveAnim">, lookneeds::Event<"endWoNiuMoveAnim">>;

    static constexpr int kFrogs = 4;
    static constexpr std::array<int, kFrogs> kRightQingWaOrder{4, 1, 2, 3};
    // The frogs' own looks, "%d" their number.
    static constexpr const char* kFrogLook = "Map/map10/QingWaNode_%d";
    static constexpr int kRune = 1;

    enum class State { Waiting, Calling, Solved, HandedOver };

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Frog `frog`'s timeline reached the end of its croak.
    void qingwaAnimFrameCall(int frog);
    void judgeIsPassQingWaGame();
    void passQingWaGameCall();
    void passJiGuanCall();
    using BaseObsControl::playSound;
    void playSound(int frog);

    State getState() const { return state; }
    int getProgress() const { return qingWaProgress; }
    engine::Node* getFrog(int frog) const { return frogs[static_cast<size_t>(frog - 1)].root; }
    engine::Node* getFrogTouchImage(int frog) const { return touchImages[static_cast<size_t>(frog - 1)]; }
    engine::Node* getRune() const { return rune; }

private:
    static std::string callSound(int frog);
    bool complete() const;

    State state = State::Waiting;
    std::string caiHongJiGuanName;
    std::array<LayoutWithTimeline, kFrogs> frogs{};
    std::array<engine::Node*, kFrogs> touchImages{};
    engine::Node* rune = nullptr;
    int qingWaProgress = 0;
    engine::Node* touchQingWaImag = nullptr;
};

// A spider hanging in front of rune 2, caught in its web. One tap and it climbs its thread out of the way; the
// freed rune goes to the turtle. It answers that one tap only.
class CaiHongZhiZhuJiGuanInLevel10ObsControl
    : public vuq::Creatable<CaiHongZhiZhuJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"caiHongJiGuanName", CaiHongJiGuanInLevel10ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"fuwenImag">, lookneeds::Child<"zhiZhuImag/zhiZhuColImag">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"moveAnim">, lookneeds::Event<"endMoveAnim">>;

    static constexpr const char* kMoveSound = "caiHongZhiZhuMoveLevel10";
    static constexpr int kRune = 2;

    enum class State { Waiting, Moving, HandedOver };

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void afterShowFuWenCall();

    State getState() const { return state; }
    engine::Node* getRune() const { return rune; }
    engine::Node* getTapArea() const { return tapArea; }

private:
    State state = State::Waiting;
    std::string caiHongJiGuanName;
    engine::Node* rune = nullptr;
    engine::Node* tapArea = nullptr;
};

// A hippo in the pond that opens and shuts its mouth for the whole level; scenery she walks past.
class HemaInLevel10ObsControl : public vuq::Creatable<HemaInLevel10ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"zhangzui">>;

    void initWithValueArr(engine::ValueMap& values) override;
};
