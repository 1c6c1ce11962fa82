#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <string>

// The rolling pillar's landing place: a block that lets the heroine through until something makes it
// solid ("shouldEffect" 0), or solid from the start and taken away when its pillar breaks.
class RollShiZhuTopInLevel4ObsControl : public vuq::Creatable<RollShiZhuTopInLevel4ObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;

private:
    int shouldEffect = 0;
};

// A pillar that rolls when the cracked pillar breaks. It never collides; when its roll ends the scene shakes
// and the block named as its top turns solid, a bridge where it came to rest.
class RollShiZhuInLevel4ObsControl : public vuq::Creatable<RollShiZhuInLevel4ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Optional<mapneeds::Solid<"ShiZhuTopName", BaseObsControl>>;
    static constexpr const char* kRestAnimation = "normalAnim";
    static constexpr const char* kRollAnimation = "rollAnim";
    static constexpr const char* kLandedEvent = "endRollAnim";
    static constexpr const char* kLandSound = "stone_down";

    enum class State { Resting, Rolling, Landed };

    void initWithValueArr(engine::ValueMap& values) override;
    void startFanGunAnim();

    State getState() const { return state; }

private:
    void land();

    State state = State::Resting;
    std::string topName;
};

// A cracked pillar in the heroine's way. It takes taps only once she has reached its trigger; a tap breaks
// it: it and its top block stop colliding and the rolling pillar sets off.
class PoSuiShiZhuInLevel4ObsControl : public vuq::Creatable<PoSuiShiZhuInLevel4ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Optional<mapneeds::Solid<"ShiZhuTopName", BaseObsControl>>,
        mapneeds::Solid<"RollShiZhuName", RollShiZhuInLevel4ObsControl>>;
    void initWithValueArr(engine::ValueMap& values) override;

    bool isBroken() const { return broken; }

private:
    void breakUp();

    bool broken = false;
    std::string rollerName;
    std::string topName;
};

// The zone before the cracked pillar: the heroine's first contact makes the pillar tappable, once.
class CanTouchPoSuiShiZhuJiGuanInLevel4ObsControl
    : public vuq::Creatable<CanTouchPoSuiShiZhuJiGuanInLevel4ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Solid<"poSuiShiZhuName", PoSuiShiZhuInLevel4ObsControl>;
    void initWithValueArr(engine::ValueMap& values) override;

private:
    std::string pillarName;
};
