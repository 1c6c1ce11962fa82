#pragma once

#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/OneShotHazard.h"

#include <array>

// Ground spikes: still and deadly over the map box, off after a kill until the next check point. The
// picture stands at 0.6 of its size on the box's bottom centre; the box keeps its full size.
class DiCiInLevel10ObsControl : public vuq::Creatable<DiCiInLevel10ObsControl, OneShotHazard> {
public:
    static constexpr float kPictureScale = 0.6f;

    void initWithValueArr(engine::ValueMap& values) override;
};

// Spikes that fly out of the undergrowth once an unseen trigger fires them. Idle they are harmless; during
// their flight three boxes that the look carries kill at her touch; after it, or after a kill, they are spent
// for good.
class FeiXingDiCiInLevel10ObsControl : public vuq::Creatable<FeiXingDiCiInLevel10ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"contentNode/feixingciNode/feixingciNode1/feixingciColImag">,
        lookneeds::Child<"contentNode/feixingciNode/feixingciNode2/feixingciColImag">,
        lookneeds::Child<"contentNode/feixingciNode/feixingciNode3/feixingciColImag">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"fasheAnim">, lookneeds::Event<"endFaSheAnim">>;

    enum class State { Idle, Flying, Spent };

    static constexpr const char* kFlightSound = "ciGuoBombLevel10";

    void initWithValueArr(engine::ValueMap& values) override;
    // Tested against her present box, not the one she moves to.
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    void effectFeiXingCi();

    State getState() const { return state; }
    // A spike's box in the spikes' parent's space, 1 to 3.
    engine::Rect hitBoxOf(int spike) const;

private:
    State state = State::Idle;
    std::array<hitpicture::AnchoredBox, 3> hitPictures;
};

// The unseen area that fires its flying spikes ("feiXingCiName", a solid) at her first step into it, once
// for the part.
class FeiXingCiEffectNodeInLevel10ObsControl
    : public vuq::Creatable<FeiXingCiEffectNodeInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"feiXingCiName", FeiXingDiCiInLevel10ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;

private:
    std::string spikesName;
};
