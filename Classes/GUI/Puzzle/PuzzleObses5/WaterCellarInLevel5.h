#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

// A column of falling water in the cellar that stands like a wall in her way until its valve stops it for
// good. Its box is the column picture's, standing on the picture's position.
class TieMenInLevel5ObsControl : public vuq::Creatable<TieMenInLevel5ObsControl, MoveObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"shuiliuNode/shuizhuImag">, lookneeds::Animation<"normalAnim">>;
    // The water falls at this share of the look's speed.
    static constexpr float kFlowSpeed = 0.3f;

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;
    // The valve has turned: the water stops, once.
    void tieMenBeEffected();
    bool getOnShuiLiuState() const { return running; }

private:
    // Children of the look; without the column the gate keeps its own box.
    engine::Node* water = nullptr;
    engine::Node* column = nullptr;
    bool running = true;
};

// The valve wheel that stops a water column ("tieMenName") at a tap: it turns three quarters back in a
// second, and then the water stops.
class TieMenJiGaunInLevel5ObsControl : public vuq::Creatable<TieMenJiGaunInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"tieMenName", TieMenInLevel5ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"ControlNode/JiGaunImag">>;
    static constexpr float kTurnSeconds = 1;
    static constexpr float kTurnDegrees = -270;
    static constexpr const char* kSound = "shuifaLevel5";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    bool isTurned() const { return turned; }
    engine::Node* getWheel() const { return wheel; }

private:
    // On the wheel, by its box doubled about its middle.
    bool onWheel(const engine::Touch* touch) const;

    std::string gateName;
    engine::Node* wheel = nullptr;
    bool turned = false;
};

// Where a running water column is heard: its own numbered loop ("dilaoshuiliiuLevel5_<shuiliuTag>") plays
// while the heroine is inside and the column ("shuiLiuObsName") still runs.
class ShuiLiuSoundInLevel5ObsControl : public vuq::Creatable<ShuiLiuSoundInLevel5ObsControl,
                                           PartnerLoopSoundZone<TieMenInLevel5ObsControl, ObsList::Solid,
                                               "shuiLiuObsName", &TieMenInLevel5ObsControl::getOnShuiLiuState>> {
public:
    static constexpr const char* kSoundPrefix = "dilaoshuiliiuLevel5_";

    void initWithValueArr(engine::ValueMap& values) override;
    void playShuiLiuSound() { playLoop(); }
    void stopShuiLiuSound() { stopLoop(); }
};

// The cellar's poison water: it kills at a touch, once, and every check point arms it again.
class DuShuiInLevel5ObsControl : public vuq::Creatable<DuShuiInLevel5ObsControl, BaseObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
};
