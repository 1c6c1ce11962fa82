#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SlidingGate.h"

#include <string>

// A rune door: a solid block that slides away along its path, grinding, once a puzzle opens it, and stays
// open for the rest of the part.
class FuWenJiGuanInLevel8ObsControl : public vuq::Creatable<FuWenJiGuanInLevel8ObsControl, SlidingGateObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"bgImag">>;
    static constexpr const char* kDoorSound = "doorOpenLevel8";

    FuWenJiGuanInLevel8ObsControl()
        : Creatable(kDoorSound)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    void openTheJiGuan() { open(); }
};

// A shut shell on the sea floor. A tap opens it on a pearl, which the player drags into the slot carved in
// the rock beside it; there the pearl snaps in and the shell's rune door opens. Dropped anywhere else, or
// dragged off the finger, the pearl slides back into the shell, as often as it takes.
class FuWenBeiKeInLevel8ObsControl : public vuq::Creatable<FuWenBeiKeInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"jiguanName", FuWenJiGuanInLevel8ObsControl>>;
    using LookNeeds
        = lookneeds::Needs<lookneeds::Child<"beikeNode/beikeImag3">, lookneeds::Child<"beikeNode/zhenzhuImag">,
            lookneeds::Animation<"normalAnim">, lookneeds::Animation<"openAnim">, lookneeds::Event<"endOpenAnim">>;

    // Dragged: a finger holds the pearl, and `lastTouch` is where it was last seen.
    enum class State { Shut, Opening, PearlFree, Dragged, Snapping, Placed };

    // The slot, in the space of the shell's node "beikeNode".
    static constexpr engine::Vec2 kSlot{-435, 392};
    // The pearl counts as in the slot within this of it on each axis.
    static constexpr float kSlotReach = 20;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr int kPearlZ = 10;
    static constexpr const char* kOpenSound = "beikeopenLevel8";
    static constexpr const char* kPlacedSound = "baozhuCorrectLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    void judgeTheZhenZhupos();
    void passCall();

    State getState() const { return state; }
    engine::Node* getShell() const { return shell; }
    engine::Node* getPearl() const { return pearl; }
    const engine::Vec2& getPearlHome() const { return pearlHome; }

private:
    engine::Node* shell = nullptr;
    engine::Node* pearl = nullptr;
    engine::Vec2 pearlHome;
    engine::Vec2 lastTouch;
    State state = State::Shut;
    std::string jiguanName;
};
