#pragma once

#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

// A torpedo. The map's object is a hidden template that never moves or kills; each launched torpedo is a copy
// of it that pulses along the template's path. At the heroine's touch it explodes and kills her; at its
// path's end it explodes harmlessly. Either blast is heard only near her.
class YuLeiInLevel8ObsControl : public vuq::Creatable<YuLeiInLevel8ObsControl, MoveObsControl> {
public:
    static constexpr const char* kBlastSound = "yuleiLevel8";
    // How far off, along x, she hears a blast at her touch and at a path's end.
    static constexpr float kHeardAtTouch = 300;
    static constexpr float kHeardAtPathEnd = 500;

    bool init() override;
    void initWithValueArr(engine::ValueMap& values) override;

    using MoveObsControl::cloneWithObs;
    // The template's copy, its picture anchored at its middle so that it swells about it.
    virtual void cloneWithObs(YuLeiInLevel8ObsControl* source);
    // A new copy of this template, not yet placed or moving; null when none can be made.
    YuLeiInLevel8ObsControl* cloneYuLei();
    void startNormalAnim();

private:
    void touched(int kind);
    void reachedPathEnd();
    void blast(float heardWithin);
};

// Where torpedoes are launched from: unseen, it sends a copy of its template ("yuleiObsName") after its first
// wait and then every "fasheDelayTime" seconds for as long as the part lives.
class YuLeiFaSheNodeLevel8ObsControl : public vuq::Creatable<YuLeiFaSheNodeLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"yuleiObsName", YuLeiInLevel8ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;
    // Launches one torpedo and waits for the next; an interval that is not above 0 is logged and the launcher
    // stops after this one.
    void startFaShe();

    int getLaunchCount() const { return launches; }

private:
    std::string torpedoName;
    float beforeStartDelayTime = 0;
    float interval = 0;
    int launches = 0;
};
