#pragma once

#include "GUI/Puzzle/Mechanisms/CrankRaised.h"
#include "GUI/Puzzle/Mechanisms/CrankRule.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"

#include <string>

// An ice platform that the snow-pile crank raises to its top height.
class XueDuiJiGuanIceTaiInLevel6ObsControl
    : public vuq::Creatable<XueDuiJiGuanIceTaiInLevel6ObsControl, CrankRaisedObsControl> {
public:
    bool xueDuiBingTaiMoveUp(float step) { return raiseBy(step); }
};

// A crank buried under a pile of snow: a tap clears the snow away, and then the crank, turned
// counter-clockwise about its hub, raises the named ice platform until it reaches its top.
class XueDuiJiGuanInLevel6ObsControl : public vuq::Creatable<XueDuiJiGuanInLevel6ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"bingTaiName", XueDuiJiGuanIceTaiInLevel6ObsControl>>;
    static constexpr const char* kHub = "jiguanNode";
    static constexpr const char* kHandle = "jiguanNode/jiGuanImag";
    static constexpr const char* kPile = "xueDuiImag";
    static constexpr const char* kClearAnimation = "xueDuiRemoveAnim";
    static constexpr const char* kClearedEvent = "endXueDuiAnim";
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"xueDuiImag">, lookneeds::Child<"jiguanNode">,
        lookneeds::Child<"jiguanNode/jiGuanImag">, lookneeds::Animation<"xueDuiRemoveAnim">,
        lookneeds::Event<"endXueDuiAnim">>;
    static constexpr const char* kGearSound = "chilunLevel6";

    enum class State { Buried, Clearing, Usable, Finished };

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void xueduiJiGuanAnimCall(engine::Frame* frame);

    State getState() const { return state; }
    const CrankRule& getCrank() const { return crank; }

private:
    void cleared();

    State state = State::Buried;
    std::string platformName;
    engine::Node* pile = nullptr;
    CrankRule crank{this, kGearSound, CrankRule::GripEdge::Inside, CrankRule::LetGo::AfterStep};
    FrameCall frameEvents;
};
