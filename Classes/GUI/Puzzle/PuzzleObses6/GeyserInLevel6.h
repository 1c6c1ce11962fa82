#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A geyser that blows poison gas on a fixed cycle, for as long as the level runs: deadly from the gas's
// burst ("endBaoFa") to the next rise ("startMove"), its deadly box then following the gas picture. One
// eruption kills once; a revive arms it again. Deaths and revives never change its timing.
class SiWangPenQuanInLevel6ObsControl : public vuq::Creatable<SiWangPenQuanInLevel6ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"DuQiImag">, lookneeds::Animation<"penQuanAnim">,
        lookneeds::Event<"startMove">, lookneeds::Event<"endBaoFa">, lookneeds::Event<"endMove">>;
    static constexpr const char* kAnimation = "penQuanAnim";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;

    bool isDeadly() const { return deadly; }

private:
    void erupt();

    engine::Node* gas = nullptr;
    float startDelay = 0;
    float pauseBeforeEruption = 0;
    bool deadly = false;
};

// The solid block a geyser stands on.
class SiWangPenQuanKouInLevel6ObsControl : public vuq::Creatable<SiWangPenQuanKouInLevel6ObsControl, BaseObsControl> {
};

// An unseen zone that loops the hiss of the geysers of its tag ("duqiLevel6_<penquanTag>") while she is in it.
class SiWangPenQuanSoundInLevel6ObsControl
    : public vuq::Creatable<SiWangPenQuanSoundInLevel6ObsControl, LoopSoundZone> {
public:
    SiWangPenQuanSoundInLevel6ObsControl()
        : Creatable("penquanTag", "duqiLevel6_")
    { }
};
