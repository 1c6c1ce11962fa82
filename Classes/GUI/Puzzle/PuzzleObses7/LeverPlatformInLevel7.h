#pragma once

#include "GUI/Puzzle/Mechanisms/DippingPlatform.h"
#include "GUI/Puzzle/Mechanisms/HandleTrack.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

// A platform that carries a lever in its picture. The player pulls the lever's handle along its L-shaped slot,
// up and then right; at the slot's end it clicks home and the platform sets off along its path, rumbling
// until the path ends. She stands on it from above only, and its picture dips under her.
class JiGuanDownPingTaiInLevel7ObsControl
    : public vuq::Creatable<JiGuanDownPingTaiInLevel7ObsControl, DippingPlatform<MoveObsControl, true>> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"jiguanImag">>;

    static constexpr engine::Vec2 kTrackEnd{130, 84};
    static constexpr float kHomeReach = 20;
    static constexpr float kClickSeconds = 0.1f;
    static constexpr const char* kRunSound = "xiaodaoDownLevel7";

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

    // Puts the handle at the slot's point nearest the wanted one.
    void setShouldPos(const engine::Vec2& wanted);
    void isBeEffectedCall();

    engine::Node* getHandle() const { return handle; }
    bool isHome() const { return home; }
    const HandleTrack& getTrack() const { return track; }

private:
    engine::Node* handle = nullptr;
    bool home = false;
    HandleTrack track{{{-105, 1}, {-105, 84}, kTrackEnd}};
    engine::Vec2 dragTarget;
};
