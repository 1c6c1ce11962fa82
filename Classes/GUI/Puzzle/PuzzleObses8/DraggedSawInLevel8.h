#pragma once

#include "GUI/Puzzle/Mechanisms/HandleTrack.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <vector>

// A spinning saw blade that the player drags along its short track ("juchiType": a level run, a drop, or a
// run that bends up to the left) to clear her way or time her passage. The blade follows the finger from frame
// to frame but never leaves the track, and turns from one stretch onto the next only at the point between
// them. The blade and the slot behind it kill at a touch of her feet or head; every check point arms it again.
class XuanZhuanJuChiInLevel8ObsControl : public vuq::Creatable<XuanZhuanJuChiInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"juchiType">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"bgImag">, lookneeds::Child<"xuanzhuanNode/xuanzhuanImag">,
        lookneeds::Child<"xuanzhuanNode/lianjieImag">>;

    enum class Drag { Idle, Dragging, Lost };

    static constexpr float kSpinDegreesPerSecond = 300;
    // The grab area reaches this many times the blade's short side across it.
    static constexpr float kGrabWidening = 2.4f;

    // The track of a type, in the look's space; empty for a type that has none.
    static std::vector<engine::Vec2> trackOf(int type);

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void update(float dt) override;

    // Puts the blade at the point of the track nearest to where it is wanted, turning onto a stretch only at
    // a track point.
    void setShouldPos(const engine::Vec2& want);

    engine::Node* getSpinner() const { return spinner; }
    const std::vector<engine::Vec2>& getTrack() const { return track.getVertices(); }
    bool isOnVertex() const { return track.isOnVertex(); }
    int getLineTag() const { return track.getLineTag(); }
    Drag getDrag() const { return drag; }

private:
    bool inGrip(engine::Touch* touch) const;
    bool touches(PuzzleRole* role, engine::Node* picture) const;

    engine::Node* background = nullptr;
    engine::Node* spinner = nullptr;
    engine::Node* blade = nullptr;
    int juchiType = 0;
    Drag drag = Drag::Idle;
    HandleTrack track;
    engine::Vec2 want;
};
