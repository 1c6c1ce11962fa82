#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/PuzzleObses8/RuneShellInLevel8.h"

#include <string>

// An octopus in a cage. A tap on it starts a short talk, with the player's controls off, and then opens the
// nine-grid board over the stage; solved, the cage rises and lets a gem drop, and the controls come back. The
// player drags the gem onto its mark in the rock, which opens the cage's rune door; dropped anywhere else the
// gem goes back, as often as it takes.
class ZhangYuJiGuanInLevel8ObsControl : public vuq::Creatable<ZhangYuJiGuanInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"jiguanName", FuWenJiGuanInLevel8ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"zhangyuNode/zhangyuImag">,
        lookneeds::Child<"zhangyuNode/zhangyuDuiHuaImag">, lookneeds::Child<"zhangyuNode/zhangyuBaoZhuImag">,
        lookneeds::Child<"corectBaoZhu">, lookneeds::Animation<"normalAnim">, lookneeds::Animation<"startDuiHuaAnim">,
        lookneeds::Animation<"endDuiHuaAnim">, lookneeds::Animation<"liuBaoZhuAnim">,
        lookneeds::Event<"endStartDuiHua">, lookneeds::Event<"endLiuBaoZhu">>;

    enum class State { Waiting, Talking, Playing, Rising, GemFree, GemSnapping, Done };

    static constexpr float kPanelDelay = 1;
    static constexpr float kPanelShowDelay = 0.5f;
    // The gem counts as on its mark within this of it on each axis.
    static constexpr float kMarkReach = 10;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr const char* kTapSound = "touchLongziLevel8";
    static constexpr const char* kTalkSound = "zhizhushuohuaLevel3";
    static constexpr const char* kRiseSound = "longziUpLevel8";
    static constexpr const char* kPlacedSound = "longziBaozhuCorecLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void jiuGongGameResultCall(bool solved);
    void passTheAllJiGuanCall();

    State getState() const { return state; }
    engine::Node* getOctopus() const { return octopus; }
    engine::Node* getGem() const { return gem; }
    const engine::Vec2& getGemHome() const { return gemHome; }
    const engine::Vec2& getGemTarget() const { return gemTarget; }

private:
    void talked();
    void openPanel();
    void gemDropped();
    // Back to a tap on the octopus, the controls handed back.
    void waitForTapAgain();
    bool inGemReach(engine::Touch* touch) const;

    std::string jiguanName;
    State state = State::Waiting;
    engine::Node* octopus = nullptr;
    engine::Node* talk = nullptr;
    engine::Node* gem = nullptr;
    engine::Node* mark = nullptr;
    engine::Vec2 gemHome;
    engine::Vec2 gemTarget;
    // Her walking and jumping and the up button, held from the tap through the talk, the board and the cage's
    // rise, until the gem is free or the octopus waits for a tap again.
    ControlsHold controls;
};
