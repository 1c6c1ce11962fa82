#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Ui/TimelineAction.h"

#include <string>

// A crack in the rock that lets a drop of poison fall again and again. The drop kills while it falls and
// splashes where its fall ends; its splash is heard only inside the drip's sound zone. A drop that kills is
// gone at once, and the drip kills again only after a check point arms it; its cycle never stops.
class DuYeInLevel2ObsControl : public vuq::Creatable<DuYeInLevel2ObsControl, BaseObsControl> {
public:
    // The drop starts its fall this far below where it is shown.
    static constexpr float kFallStartDrop = 38;
    static constexpr int kFallTag = 100;
    static constexpr int kSourceZ = 1000;
    static inline const engine::Vec2 kSourcePos{15, 14};

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;

    void startFallDuYe();
    void setCanPlaySound(bool on) { canPlaySound = on; }

    bool isFalling() const { return falling; }
    bool getCanPlaySound() const { return canPlaySound; }
    engine::Node* getDrop() const { return getImageNode(); }
    engine::Node* getSource() const { return source; }

private:
    void duYeAnimFrameCall(engine::Frame* frame);
    void duYeSourceAnimFrameCall(engine::Frame* frame);
    void fall();
    void landed();
    void killedByDrop();

    std::string duYeSourcePath;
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
