#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/PuzzleObses5/LiftCrankInLevel5.h"

#include <array>
#include <string>

// Three picture frames hanging askew, each turned either way by a finger going round its pin. When a finger
// lifts with all three within 10 degrees of upright, they snap upright and the lift crank
// ("liftControlName") shows itself.
class XuanZhuanHuaKuangGameInLevel5ObsControl
    : public vuq::Creatable<XuanZhuanHuaKuangGameInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"liftControlName", LiftControlInStep2InLevel5ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"huaNode1/huaImag">, lookneeds::Child<"huaNode2/huaImag">,
        lookneeds::Child<"huaNode3/huaImag">>;
    static constexpr int kFrames = 3;
    // A finger this near the pin turns nothing.
    static constexpr float kPinRadius = 10;
    // Upright within this many degrees, bounds included.
    static constexpr float kUprightSlack = 10;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr const char* kTurnSound = "huakuangLevel5";

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    engine::Node* getPicture(int frame) const { return frame >= 1 && frame <= kFrames ? pictures[frame - 1] : nullptr; }
    engine::Node* getChosen() const { return chosenPicture; }
    bool isDragging() const { return dragging; }
    bool isSolved() const { return solved; }
    bool isTurnSoundOn() const { return turn.isCreaking(); }

private:
    bool allUpright() const;

    std::string crankName;
    // Children of the look; a frame the look lacks takes no touch and keeps the puzzle unsolved.
    std::array<engine::Node*, kFrames> frames{};
    std::array<engine::Node*, kFrames> pictures{};
    engine::Node* chosenFrame = nullptr;
    engine::Node* chosenPicture = nullptr;
    bool dragging = false;
    bool solved = false;
    DialTurn turn{this, SoundRoad::Stage, kTurnSound};
};
