#pragma once

#include "GUI/Controls/BaseControl.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

namespace engine {
class TimelineAction;
}

// A burst where a tower's shell exploded: it plays once and takes itself away.
class BombAnimInLevel9ObsControl : public vuq::Creatable<BombAnimInLevel9ObsControl, BaseControl> {
public:
    static constexpr const char* kLook = "Map/map9/zidandonghua";
    // How long the burst stays after its last frame, and how long one whose look has no end stays at all.
    static constexpr float kClearSeconds = 0.1f;
    static constexpr float kNoEndSeconds = 1;

    bool init() override;
    void playBombAnim();

private:
    engine::RefPtr<engine::TimelineAction> timeline;
};

// The tower's shell. The map's object is a template that never shows, moves or kills; each shot is a copy of
// it that flies the template's path (a one-pass path, move type 4) and kills at her touch. Either at her touch
// or at its path's end it bursts at its picture's middle and is gone.
class JianTaPaoDanInLevel9ObsControl : public vuq::Creatable<JianTaPaoDanInLevel9ObsControl, MoveObsControl> {
public:
    bool init() override;
    void initWithValueArr(engine::ValueMap& values) override;

    using MoveObsControl::cloneWithObs;
    virtual void cloneWithObs(JianTaPaoDanInLevel9ObsControl* source) { MoveObsControl::cloneWithObs(source); }
    // A new copy of this template, not yet placed or moving; null when none can be made.
    JianTaPaoDanInLevel9ObsControl* colonePaoDan();
    // A burst at the middle of the shell's picture, in the shell's parent.
    void playBombAnim();

private:
    void burst();
};

// An arrow tower: scenery that fires a copy of its shell ("paoDanName") one second after it is set up and then
// every "paoDanTime" seconds for as long as the part lives; deaths, revives and check points change nothing.
// Each shot swells the tower a little and is heard while she is within "soundDis" of it along x.
class JianTaInLevel9ObsControl : public vuq::Creatable<JianTaInLevel9ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"paoDanName", JianTaPaoDanInLevel9ObsControl>>;

    static constexpr const char* kShotSound = "kaipaoInLevel9";
    static constexpr float kFirstShotSeconds = 1;
    static constexpr float kPulseScale = 1.08f;
    static constexpr float kPulseSeconds = 0.2f;

    void initWithValueArr(engine::ValueMap& values) override;
    // Fires one shell and waits for the next.
    void startKaiPao();
    bool getCanPlaySound() const;

    int getShotCount() const { return shots; }

private:
    std::string shellName;
    float interval = 0;
    float soundDis = 0;
    int shots = 0;
};
