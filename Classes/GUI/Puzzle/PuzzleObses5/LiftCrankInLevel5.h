#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/CrankRaised.h"
#include "GUI/Puzzle/Mechanisms/CrankRule.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"

#include <optional>
#include <string>

// The lift of the second part: the crank lowers it a tenth of a point a degree down to its lowest height
// ("downPosy"). She stands on it from above and passes through its sides, and as soon as she is in the space
// just above it the stage goes on to the third part, wherever the lift stands.
class LiftInStep2InLevel5ObsControl : public vuq::Creatable<LiftInStep2InLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"downPosy">>;
    static constexpr float kDegreesPerPoint = 10;
    // The space above the lift's top that takes her on: this wide, centred, and this high.
    static constexpr float kBoardingWidth = 80;
    static constexpr float kBoardingHeight = 300;
    static constexpr int kNextPart = 3;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    void otherRelationWithRoleInUpdate(float dt) override;
    // Sinks by a tenth of a crank step of 0 or below; true once at its lowest height, where it stops exactly.
    bool LiftMoveDown(float step);

    float getLowestPosY() const { return lowestPosY; }

private:
    float lowestPosY = 0;
    // The controls, taken as she boards and kept while the stage goes on, so it goes on once.
    std::optional<ControlsHold> boarded;
};

// The iron door that the flower-pot puzzle's crank raises.
class ColorGameTieMenInLevel5ObsControl
    : public vuq::Creatable<ColorGameTieMenInLevel5ObsControl, CrankRaisedObsControl> {
public:
    bool TieMenMoveUp(float step) { return raiseBy(step); }
};

// The crank that lowers the lift, hidden until the three picture frames are straight: then it shows itself
// with a wooden knock and is turned counter-clockwise about its hub, the gear grinding while it turns, until
// the lift is down.
class LiftControlInStep2InLevel5ObsControl
    : public vuq::Creatable<LiftControlInStep2InLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"liftName", LiftInStep2InLevel5ObsControl>>;
    static constexpr const char* kHub = "ControlNode";
    static constexpr const char* kHandle = "ControlNode/controlImag";
    static constexpr const char* kShowAnimation = "showJiGuanAnim";
    static constexpr const char* kShownEvent = "endShowAnim";
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"ControlNode">, lookneeds::Child<"ControlNode/controlImag">,
        lookneeds::Animation<"showJiGuanAnim">, lookneeds::Event<"endShowAnim">>;
    static constexpr const char* kShowSound = "muxiangLevel5";
    static constexpr const char* kGearSound = "chilunLevel5";

    enum class State { Waiting, Showing, Usable, Finished };

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Shows the crank; a crank already shown or showing ignores it.
    void showControl();

    State getState() const { return state; }
    const CrankRule& getCrank() const { return crank; }

private:
    void shown();

    State state = State::Waiting;
    std::string liftName;
    CrankRule crank{this, kGearSound, CrankRule::GripEdge::Outside, CrankRule::LetGo::BeforeStep};
};
