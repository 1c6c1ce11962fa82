#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>

// A gate of the seahorse passage: deadly at a touch until a check point arms it again, and once opened it runs
// its own path, still tested wherever it is.
class HaiMaDoorInLevel8ObsControl : public vuq::Creatable<HaiMaDoorInLevel8ObsControl, MoveObsControl> {
public:
    void initWithValueArr(engine::ValueMap& values) override;
    void theDoorBeEffected();

    bool isOpened() const { return opened; }

private:
    bool opened = false;
};

// The seahorse that waits by the gates. Sent off, it turns to face the other way and, after a second, swims to
// its gate position and out of the scene.
class HaiMaInLevel8ObsControl : public vuq::Creatable<HaiMaInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"moveOutPosx">, mapneeds::Key<"moveOutPosy">,
        mapneeds::Key<"moveToDoorPosx">, mapneeds::Key<"moveToDoorPosy">, mapneeds::Key<"moveSpeed">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"normalAnim">>;
    static constexpr float kSetOffDelay = 1;

    void initWithValueArr(engine::ValueMap& values) override;
    void startMoveOut();

    const engine::Vec2& getOutPos() const { return outPos; }
    const engine::Vec2& getGatePos() const { return gatePos; }

private:
    engine::Vec2 outPos;
    engine::Vec2 gatePos;
    float speed = 0;
};

// The seahorse that lies dying on the sea floor. The solved lamp post revives it: it swims to the other
// seahorse and sends it off, swims to the gates, which it opens, and leaves the scene.
class DieHaiMaInLevel8ObsControl : public vuq::Creatable<DieHaiMaInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds
        = mapneeds::Needs<mapneeds::Key<"movetoYuPosx">, mapneeds::Key<"movetoYuPosy">, mapneeds::Key<"moveOutPosx">,
            mapneeds::Key<"moveOutPosy">, mapneeds::Key<"moveToDoorPosx">, mapneeds::Key<"moveToDoorPosy">,
            mapneeds::Key<"moveSpeed">, mapneeds::Trigger<"otherHaiMaName", HaiMaInLevel8ObsControl>,
            mapneeds::Trigger<"haimamenName1", HaiMaDoorInLevel8ObsControl>,
            mapneeds::Trigger<"haimamenName2", HaiMaDoorInLevel8ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Animation<"siwangAnim">, lookneeds::Animation<"fuhuoAnim">,
        lookneeds::Animation<"youdongAnim">, lookneeds::Event<"endFuHuoAnim">>;
    enum class State { Dying, Reviving, Swimming, Gone };
    static constexpr float kMeetingPause = 0.5f;

    void initWithValueArr(engine::ValueMap& values) override;
    void fuhuoCall();
    void animFrameCall(engine::Frame* frame);
    void moveToYuEndCall();
    void openTheHaiMaDoor();

    State getState() const { return state; }
    const engine::Vec2& getMeetingPos() const { return meetingPos; }
    const engine::Vec2& getOutPos() const { return outPos; }
    const engine::Vec2& getGatePos() const { return gatePos; }

private:
    void revived();

    State state = State::Dying;
    engine::Vec2 meetingPos;
    engine::Vec2 outPos;
    engine::Vec2 gatePos;
    float speed = 0;
    std::string otherName;
    std::string gateName1;
    std::string gateName2;
    FrameCall frameEvents;
};
