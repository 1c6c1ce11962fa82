#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Ui/TimelineAction.h"

#include <string>

// A crack in the rock that lets a drop fall again and again. The drop kills while it falls and splashes where
// its fall ends. A drop that kills is gone at once, and the drip kills again only after a check point arms it;
// its cycle never stops. A level names the key of the crack's layout and the sound of a landing, which is heard
// only while its sound zone lets it (none: every landing is silent).
//
// A drip cannot drip again without its period, nor drop without a speed, nor show its crack without the
// layout, so the level's class declares the crack's key after the base's:
//
//     class PoisonDrip : public vuq::Creatable<PoisonDrip, DripObsControl> {
//     public:
//         using MapNeeds = mapneeds::Needs<DripObsControl::MapNeeds, mapneeds::Key<"duYeSourcePath">>;
//         PoisonDrip() : Creatable("duYeSourcePath", "duyeShuiDiLevel2") { }
//     };
class DripObsControl : public BaseObsControl {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"moveSpeed">, mapneeds::Key<"delayBeforeNextDown">>;

    // The drop starts its fall this far below where it is shown.
    static constexpr float kFallStartDrop = 38;
    static constexpr int kFallTag = 100;
    static constexpr int kSourceZ = 1000;
    static inline const engine::Vec2 kSourcePos{15, 14};

    DripObsControl(const char* sourceKey, const char* landingSound)
        : sourceKey(sourceKey)
        , landingSound(landingSound)
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;

    void startFallDuYe();
    void setCanPlaySound(bool on) { canPlaySound = on; }

    bool isFalling() const { return falling; }
    bool getCanPlaySound() const { return canPlaySound; }
    engine::Node* getDrop() const { return getImageNode(); }
    engine::Node* getSource() const { return source; }

private:
    void fall();
    void landed();
    void killedByDrop();

    const char* sourceKey = "";
    const char* landingSound = nullptr;
    // A child of the drip, the crack the drops come from.
    engine::Node* source = nullptr;
    engine::RefPtr<engine::TimelineAction> sourceTimeline;
    engine::Vec2 dropStart;
    float moveByDis = 0;
    float moveSpeed = 0;
    float delayBeforeNextDown = 0;
    bool falling = false;
    float delayTimeBeforeStart = 0;
    bool canPlaySound = false;
};
