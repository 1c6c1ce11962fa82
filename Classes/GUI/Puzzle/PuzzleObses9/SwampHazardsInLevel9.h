#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/SoundZone.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// A beehive whose body shakes loose from its branch, falls "moveDis" at "moveSpeedy", bursts and comes back,
// over and over. The body kills from the moment it shakes until it has burst, and before the first drop its
// hidden body in the hive already does. The burst is heard near the hive only while she plays.
class FengChaoInLevel9ObsControl : public vuq::Creatable<FengChaoInLevel9ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"moveDis">, mapneeds::Key<"moveSpeedy">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"FengMiNode/FengMiImag">, lookneeds::Animation<"dixiaAnim">,
        lookneeds::Event<"enddiXiaAnim">, lookneeds::Animation<"posuiAnim">, lookneeds::Event<"endPoSuiAnim">>;

    static constexpr const char* kBurstSound = "fengmiPoSuiLevel9";
    // The creak of the see-saw under the hive, silenced when the hive kills her.
    static constexpr const char* kCreakBelow = "xiangjiaoXieLevel9_2";

    enum class State { Waiting, Releasing, Falling, Bursting, Resting };

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;

    State getState() const { return state; }
    engine::Node* getBody() const { return body; }
    const engine::Vec2& getBodyStart() const { return bodyStart; }

private:
    // The shake's end lets the body fall, the burst's end brings it back.
    void animFrameCall(engine::Frame* frame);
    void startMoveDown();
    void fall();
    void burst();
    // The burst is heard near the hive, not near the falling body, and only while she plays.
    void playPoSuiSound();
    void rest();

    FrameCall frameEvents;
    State state = State::Waiting;
    engine::Vec2 bodyStart;
    float moveDis = 0;
    float moveSpeedy = 0;
    float soundDis = 0;
    float betweenDelayTime = 0;
    float startDelayTime = 0;
    engine::Node* body = nullptr;
    engine::Node* bodyPicture = nullptr;
};

// A poison swamp that puffs a cloud of gas again and again. The cloud kills wherever the puff has carried and
// swollen it; after a death the swamp is harmless until the next check point, while the puffs go on.
class DuzhaozeInLevel9ObsControl : public vuq::Creatable<DuzhaozeInLevel9ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"duqiImage1/duqiColImag">, lookneeds::Animation<"startShow">,
        lookneeds::Event<"endShow">>;

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;

    // The cloud's deadly box in the swamp's parent space.
    engine::Rect gasBox() const;

private:
    // Each puff's end waits for the next.
    void frameCallDuqi(engine::Frame* frame);
    void startMoveUp();

    FrameCall frameEvents;
    engine::Node* gas = nullptr;
    engine::Node* gasBoxPicture = nullptr;
    float startDelayTime = 0;
    float betweenDelayTime = 0;
};

// An unseen area where the swamp bubbles while she stands in it: "zhaoZeMaoPaoLevel9_<areaTag>".
class ZhaoZeSoundAreaInLevel9ObsControl : public vuq::Creatable<ZhaoZeSoundAreaInLevel9ObsControl, LoopSoundZone> {
public:
    using MapNeeds = mapneeds::Key<"areaTag">;

    ZhaoZeSoundAreaInLevel9ObsControl()
        : Creatable("areaTag", "zhaoZeMaoPaoLevel9_", AfterTheResult::Heard)
    { }
};
