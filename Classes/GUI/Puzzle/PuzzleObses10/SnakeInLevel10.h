#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/StateDial.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>

// A big snake in the way, deadly to touch. A tapped bud lets a crystal fall; dragged into the socket of the
// reflector it lights a beam, and taps on the set crystal turn the beam a sixth of a turn each. Pointed at
// the light source (the fifth state) the light shines, and the snake shrinks to a harmless little one.
class SheJiGuanInLevel10ObsControl : public vuq::Creatable<SheJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"sheNode/sheImag/sheColImag">,
        lookneeds::Child<"sheNode/xiaosheImag/xiaosheColImag">, lookneeds::Child<"zhijiaNode/correctShuiJingImag">,
        lookneeds::Child<"zhijiaNode/fansheGuangImag">, lookneeds::Child<"huabaoNode/huaBaoTouchImag">,
        lookneeds::Child<"huabaoNode/shuijingImag/shuiJingColImag">, lookneeds::Animation<"fallShuiJingAnim">,
        lookneeds::Event<"endFallShuiJingAnim">, lookneeds::Animation<"guangYuanAni">, lookneeds::Event<"endGuangYuan">,
        lookneeds::Animation<"changeSheAnim">, lookneeds::Event<"endChangeSheAnim">>;

    enum class Stage { Bud = 1, Crystal = 2, Beam = 3 };

    static constexpr std::array<float, 6> kBeamAngles{0, 60, 120, 180, 240, 300};
    // The beam stays touchable while it turns: each tap's judgement reads the state its own turn ends on.
    static constexpr statedial::Rule kBeam{
        kBeamAngles, 0, 1, 5, statedial::Turn::Animated, statedial::TouchWhileTurning::StaysOn};
    static constexpr float kSocketSide = 100;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kBeamShowSeconds = 0.5f;
    static constexpr float kBeamStartScale = 0.01f;
    static constexpr int kCrystalZ = 10;

    static constexpr const char* kBudSound = "sheJiGuanHuaBaoTouchLevel10";
    static constexpr const char* kDownSound = "sheJiGuanCrystalDownLevel10";
    static constexpr const char* kInsetSound = "sheJiGuanCrystalInsetLevel10";
    static constexpr const char* kTapSound = "sheJiGuanCrystalTouchLevel10";
    static constexpr const char* kShrinkSound = "sheJiGuanSheScaleLevel10";

    void initWithValueArr(engine::ValueMap& values) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void judgeIsCorrectTheRota();
    void closeGuangYuan();
    void changeSheToXiaoShe();

    Stage getStage() const { return touchStage; }
    int getRotaState() const { return beam.state(); }
    bool isXiaoShe() const { return xiaoShe; }
    engine::Node* getBud() const { return budArea; }
    engine::Node* getCrystal() const { return crystal; }
    engine::Node* getSetCrystal() const { return setCrystal; }
    engine::Node* getBeam() const { return beamImage; }
    const engine::Vec2& getSocket() const { return correctShuiJingPos; }

private:
    bool complete() const;
    engine::Node* stageTarget() const;
    void crystalFell();
    void correctShuiJingCall();

    engine::Node* snakeBox = nullptr;
    engine::Node* setCrystal = nullptr;
    engine::Node* beamImage = nullptr;
    engine::Node* budArea = nullptr;
    engine::Node* crystal = nullptr;
    engine::Node* crystalGrip = nullptr;
    engine::Node* flower = nullptr;
    bool xiaoShe = false;
    Stage touchStage = Stage::Bud;
    engine::Vec2 shuiJingStartPos;
    engine::Vec2 correctShuiJingPos;
    StateDial beam{kBeam};
};
