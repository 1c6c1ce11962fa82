#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

// A cannon shell. The map's object is a template that is never seen and never kills; each shot is a copy of
// it, with its look, path and speed, which flies its path once and kills at the heroine's touch. A copy
// vanishes at her touch or at its path's end, and the runner then removes it (`launcher`). A level's shell
// names the copy it makes:
//
//     PaoDanInLevel5ObsControl* newShell() const override { return createInst(); }
class CannonShellObsControl : public MoveObsControl {
public:
    bool init() override;
    // The template: hidden, out of the collision tests.
    void initWithValueArr(engine::ValueMap& values) override;
    // A new copy of this template, not yet placed or moving; null when none can be made.
    CannonShellObsControl* colonePaoDan();

protected:
    virtual CannonShellObsControl* newShell() const = 0;
};

// A cannon that, once started, fires a copy of its shell template ("paoDanName", trigger list) at once and
// then every "paoDanTime" seconds for as long as the part lives: neither a death nor a revive stops it. Its
// shot is heard only while its sound zone lets it. Copies are named "<template>_<shot>" and join the runner's
// triggers.
class CannonObsControl : public BaseObsControl {
public:
    explicit CannonObsControl(std::string shotSound)
        : shotSound(std::move(shotSound))
    { }

    void initWithValueArr(engine::ValueMap& values) override;
    // Starts the firing; a cannon already firing ignores it. A period that is not above 0 is logged and the
    // cannon fires once.
    void startKaiPao();
    void setCanPlaySound(bool on) { canPlaySound = on; }

    bool isFiring() const { return firing; }
    int getShotCount() const { return shots; }
    bool getCanPlaySound() const { return canPlaySound; }
    float getPeriod() const { return period; }

private:
    void fire();

    std::string shotSound;
    std::string shellName;
    float period = 0;
    int shots = 0;
    bool canPlaySound = false;
    bool firing = false;
};
