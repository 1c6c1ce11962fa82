#pragma once

#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A stone door that bars the way. Switched on by its pressure plate it slides down 5 a frame into the
// ground, switched off it slides back up to where it stood; it grinds while it moves and may turn round
// halfway.
class StoneDoorSwitchInLevel3ObsControl : public vuq::Creatable<StoneDoorSwitchInLevel3ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Key<"effectedPosy">;

    static constexpr float kStep = 5;
    static constexpr const char* kSlideSound = "stoneDoorLevel3";

    void initWithValueArr(engine::ValueMap& values) override;
    void updateChange(float dt) override;

    void setIsEffected(bool on) { isEffected = on; }
    bool getIsEffected() const { return isEffected; }
    bool isSliding() const { return sliding.isOn(); }
    const engine::Vec2& getDoorOpenPos() const { return doorOpenPos; }

private:
    enum class Slide { Still, Opening, Closing };

    // One step toward the target height, the way the door goes to reach it.
    void slideToward(float targetY, Slide way);

    engine::Vec2 doorClosedPos;
    engine::Vec2 doorOpenPos;
    bool isEffected = false;
    Slide slide = Slide::Still;
    LoopWhileMoving sliding{this, SoundRoad::Stage, kSlideSound};
};
