#pragma once

#include "GUI/Puzzle/Mechanisms/ClockFace.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/MapNeeds.h"
#include "GUI/Puzzle/PuzzleObses12/ClockPlatformInLevel12.h"
#include "GUI/Puzzle/PuzzleObses12/WitchGroupInLevel12.h"

#include <string>

// The closing sequence of the story. The hour hand of its clock, turned from nine to three, lights the gem
// the witch holds; tapped, the gem falls, and dragged onto its place it frees the scene for the last talks.
// Between them the hand turned back and forth puts out the clock's marks and shakes the tower; then the
// witch comes back, her cage bursts, the girl steps free and the witch flees, and the clock-face platform
// carries the heroine on.
class TheEndInLevel12ObsControl : public vuq::Creatable<TheEndInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needFindName", ZhongBiaoLuDiInLevel12ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"BaseNode/DiaoXiaNode">, lookneeds::Child<"BaseNode/MuDiDiImg">,
        lookneeds::Child<"BaseNode/ZhongBiaoNode">, lookneeds::Child<"BaseNode/ShiGuangNode">,
        lookneeds::Child<"BaseNode/NvWuNode">>;

    enum class Step { Dial, FirstTurn, Gem, Story };
    // How many of the hour hand's targets are reached: nine to three lights the gem, back to nine, to three
    // again, and then the hand turns freely.
    enum class SubStep { LightGem, BackToNine, ToThree, Free };

    static constexpr const char* kTimeLightLayout = "Map/map12/0.TheEndShiKongInLevel12Node.csb";
    using TimeLightLookNeeds = lookneeds::Needs<lookneeds::Animation<"putongAnim">>;
    static constexpr float kWitchAfter = 1.0f;
    static constexpr float kHourAtNine = -90;
    static constexpr float kHourAtThree = 90;
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr uint8_t kGemDim = 130;
    static constexpr uint8_t kWitchDim = 180;
    static constexpr float kMarkSeconds = 0.5f;
    static constexpr float kGemFallSeconds = 0.6f;
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kWitchWaits = 0.5f;
    static constexpr float kWitchWalkSeconds = 1.0f;
    static constexpr engine::Vec2 kWitchWalk{340.8f, 0};
    static constexpr float kShakeSeconds = 5.0f;
    static constexpr float kCageBurstAfter = 0.6f;
    static constexpr engine::Vec2 kGirlStepsOut{170.4f, 0};
    static constexpr float kGirlStepSeconds = 0.5f;
    static constexpr float kGirlTurnsAfter = 0.6f;
    static constexpr float kFleeAfter = 0.1f;
    static constexpr float kFleeFadeSeconds = 0.2f;
    static constexpr engine::Vec2 kGemTalkAt{227.2f, 128};
    static constexpr engine::Vec2 kClockTalkAt{193.12f, 128};
    static constexpr engine::Vec2 kWitchTalkAt{284, 192};
    static constexpr engine::Vec2 kFleeTalkAt{113.6f, 160};

    TheEndInLevel12ObsControl();

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void update(float dt) override;

    void startGameCall();
    void biaoZhiZhenChuXian();
    void setTheFenZhenRotation(float rotation);
    void baoshixialuoCall();
    void shentibianliangCall();
    void yinji12ChuXian();
    void yinji6ChuXian();
    void NvWuZaiCiChuXian();
    void longzizhakai();
    void NvWuTaoPao();
    void ChuangJianNvWu();
    // The time light's frame events change nothing.
    void shikongmenFrameCall(engine::Frame* frame);

    Step getStep() const { return step; }
    SubStep getSubStep() const { return subStep; }
    const ClockFace& getFace() const { return face; }
    WitchGroup& getWitchGroup() { return witchGroup; }
    engine::Node* getGemPlace() const { return gemPlace; }

private:
    void movedGem(engine::Touch* touch);
    void shakeWhileTalking(int id);
    ClockFace::Direction handDirection() const;

    Step step = Step::Dial;
    SubStep subStep = SubStep::LightGem;
    ClockFace face;
    WitchGroup witchGroup;
    LayoutWithTimeline clock;
    LayoutWithTimeline timeLight;
    // A node of the finale's own look.
    engine::Node* gemPlace = nullptr;
    engine::Vec2 gemDrop;
    std::string platformName;
};

// The unseen place where the finale starts, at her first step into it.
class TheEndStartNodeInLevel12ObsControl : public vuq::Creatable<TheEndStartNodeInLevel12ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"needFindName", TheEndInLevel12ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;
    void colRoleCall();

private:
    std::string finaleName;
};
