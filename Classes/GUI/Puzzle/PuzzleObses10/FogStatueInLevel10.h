#pragma once

#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/StateDial.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>
#include <variant>

// A wall of fog that blocks her way until the fog statue's light dissolves it.
class MiWuInLevel10ObsControl : public vuq::Creatable<MiWuInLevel10ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"miWuColImag">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"xiaoSanAnim">, lookneeds::Event<"endXiaoSanAnim">>;

    static constexpr const char* kDissolveSound = "miWuXiaoShiLevel10";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;

    void passJiGuanCall();

private:
    engine::Node* box = nullptr;
};

// The fog statue with closed eyes. A tap on its right hand turns the hand over; the statue opens its eyes
// and lets a crystal fall, which the player drags into the pedestal's socket. In any order with that, the
// cover over the light source is turned clockwise by a finger until it stands open. With both, the statue
// sends out its light; taps on the set crystal then turn the fog light through six directions, and at the
// first the fog dissolves.
class MiWuJiGuanInLevel10ObsControl : public vuq::Creatable<MiWuJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"miwuName", MiWuInLevel10ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"JiZuoNode/correctShuiJingImag">,
        lookneeds::Child<"JiZuoNode/miwuGuangImag">, lookneeds::Child<"LightSourceNode">,
        lookneeds::Child<"DiaoXiangBaseNode/RightBGImag/RightHandImag/RightHandColImag">,
        lookneeds::Child<"DiaoXiangBaseNode/ShuiJingImag">, lookneeds::Child<"DiaoXiangBaseNode/LeftBGImag/biYanImag">,
        lookneeds::Child<"DiaoXiangBaseNode/LeftBGImag/zhengYanImag">,
        lookneeds::Child<"DiaoXiangBaseNode/RightBGImag/biYanImag">,
        lookneeds::Child<"DiaoXiangBaseNode/RightBGImag/zhengYanImag">, lookneeds::Animation<"fallShuiJingAnim">,
        lookneeds::Event<"endFallShuiJingAnim">, lookneeds::Animation<"fasheXiaoLightAnim">,
        lookneeds::Event<"endFaSheAnim">>;

    enum class Stage { Hand = 1, Crystal = 2, FogLight = 3 };

    static constexpr std::array<float, 6> kFogLightAngles{270, 348, 13, 90, 162, 192};
    static constexpr statedial::Rule kFogLight{
        kFogLightAngles, 0, 3, 1, statedial::Turn::Animated, statedial::TouchWhileTurning::Off};
    static constexpr float kCoverOpenAngle = 10;
    static constexpr float kCoverOpenSlack = 0.5f;
    static constexpr float kTurnedOverHand = 180;
    static constexpr float kSocketSide = 100;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr const char* kLightSourceLayout = "res/Map/map10/MiWuGuangYuanNode.csb";

    static constexpr const char* kRustleSound = "miwuShuYeFullLevel10";
    static constexpr const char* kHandSound = "miWuJiGuanShouMoveLevel10";
    static constexpr const char* kDownSound = "miWuCrystalDownLevel10";
    static constexpr const char* kInsetSound = "miwuCrystalInsetLevel10";
    static constexpr const char* kTapSound = "miwuCrystalTouchLevel10";

    void update(float dt) override;
    void initWithValueArr(engine::ValueMap& values) override;
    void roleDiedCall() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void judgeOpenTheCover();
    void judgeShouldFaSheXiaoWuLight();
    void touchTheRightHandCall();
    void judgePassAllLiuCheng();
    void passJiGuanCall();

    Stage getStage() const { return stage; }
    bool isLightShown() const { return lightShown; }
    bool isCrystalInset() const { return crystalInset; }
    engine::Node* getCover() const { return cover; }
    engine::Node* getHand() const { return hand; }
    engine::Node* getHandBox() const { return handBox; }
    engine::Node* getCrystal() const { return crystal; }
    engine::Node* getSetCrystal() const { return setCrystal; }
    engine::Node* getFogLight() const { return fogLightImage; }
    const engine::Vec2& getCrystalTarget() const { return crystalTarget; }

private:
    bool complete() const;
    void coverShown();
    void crystalFell();

    std::string miwuName;
    engine::Node* setCrystal = nullptr;
    engine::Node* fogLightImage = nullptr;
    LayoutWithTimeline lightSource;
    engine::Node* coverHub = nullptr;
    engine::Node* cover = nullptr;
    engine::Node* hand = nullptr;
    engine::Node* handBox = nullptr;
    engine::Node* crystal = nullptr;
    engine::Vec2 crystalStart;
    engine::Vec2 crystalTarget;
    bool lightShown = false;
    // What the touch in hand holds: the stage's own part, the cover turning under the finger, or the cover
    // the finger slid off (judged already; the rest of that touch does nothing).
    struct OnStage { };
    struct TurningCover {
        float lastRotation = 0;
        float targetRotation = 0;
    };
    struct CoverSlidOff { };
    std::variant<OnStage, TurningCover, CoverSlidOff> grip = OnStage{};
    Stage stage = Stage::Hand;
    bool crystalInset = false;
    StateDial fogLight{kFogLight};
    std::array<engine::Node*, 2> closedEyes{};
    std::array<engine::Node*, 2> openEyes{};
};
