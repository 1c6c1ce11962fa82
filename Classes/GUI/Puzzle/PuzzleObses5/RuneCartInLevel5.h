#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/PuzzleObses5/DrawbridgeInLevel5.h"

#include <array>
#include <string>

namespace engine {
class ImageView;
class TimelineAction;
} // namespace engine

// The rune cart, a puzzle in three stages that lowers the drawbridge ("diaoQiaoName"): four rune tiles, each
// turned through four symbols by a tap, set to 1, 2, 3, 4; then the wrench the cart launches, dragged into
// the gear's socket; then the gear, turned clockwise by the wrench to 85 degrees. At any time a tap lights the
// cart's lantern, whose light shows the sign with the runes' order. The heroine never meets the cart.
class FuWenCheInLevel5ObsControl : public vuq::Creatable<FuWenCheInLevel5ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"diaoQiaoName", DiaoQiaoInLevel5ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"fuwencheNode/dengImag/dengGuangImag">,
        lookneeds::Child<"fuwencheNode/dengImag/dengTouchImag">, lookneeds::Child<"fuwencheNode/fuwenImag1">,
        lookneeds::Child<"fuwencheNode/fuwenImag2">, lookneeds::Child<"fuwencheNode/fuwenImag3">,
        lookneeds::Child<"fuwencheNode/fuwenImag4">, lookneeds::Child<"fuwencheNode/caidengNode">,
        lookneeds::Child<"fuwencheNode/zitiImag1">, lookneeds::Child<"fuwencheNode/zitiImag2">,
        lookneeds::Child<"zhishipaiImag1">, lookneeds::Child<"zhishipaiImag2">,
        lookneeds::Child<"chilunbanshouNode/chilunNode/chilunbanshouImag">, lookneeds::Child<"touchMovebanshouImag">,
        lookneeds::Animation<"fashebanshouAnim">, lookneeds::Event<"endFaShe">>;
    static constexpr int kRunes = 4;
    static constexpr std::array<int, kRunes> kAnswer{1, 2, 3, 4};
    static constexpr const char* kBulbsFile = "Map/map5/FuWenCheCaiDengLevel5Node.csb";
    static constexpr float kTargetDegrees = 85;
    // The gear snaps to its target from this close.
    static constexpr float kSnapDegrees = 0.5f;
    // A wrench dropped within this of the socket on both axes is fitted.
    static constexpr float kSocketReach = 15;
    static constexpr const char* kTurnSound = "fuwencheBanShouRotaLevel5";

    enum class Stage { Runes = 1, Wrench, Turning, Done };

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Shows symbol 1 to 4 on rune 1 to 4; other values change nothing.
    void setTheTuBiaoTexture(int rune, int symbol);
    bool haveCorectAllFuWen() const { return runes == kAnswer; }

    Stage getStage() const { return stage; }
    int getRune(int rune) const { return rune >= 1 && rune <= kRunes ? runes[rune - 1] : 0; }
    bool isLampLit() const { return lampLit; }
    bool isTurning() const { return turning; }
    engine::Node* getGear() const { return gear; }
    engine::Node* getLooseWrench() const { return looseWrench; }
    const engine::Vec2& getSocket() const { return socket; }

private:
    void corectAllFuWenCall();
    void launched();
    void dropWrench();
    void stopTurning();
    void passAllFuWenCheJiGuanCall();
    bool onLamp(const engine::Touch* touch) const;
    // On a rune, by the tile grown 40 % on every side.
    static bool onRune(const engine::ImageView* rune, const engine::Touch* touch);
    // The rune under the touch; where grown tiles overlap, the last such rune wins.
    engine::ImageView* runeUnder(const engine::Touch* touch) const;
    // On a wrench, by the band half its width to its left and a width to its right.
    static bool onWrench(const engine::Node* wrench, const engine::Touch* touch);

    std::string bridgeName;
    Stage stage = Stage::Runes;
    // Children of the cart's look; any may be missing, and what needs it does nothing.
    engine::Node* lampGlow = nullptr;
    engine::Node* lampTouch = nullptr;
    engine::Node* sign1 = nullptr;
    engine::Node* sign2 = nullptr;
    std::array<engine::ImageView*, kRunes> runeImages{};
    engine::Node* plate1 = nullptr;
    engine::Node* plate2 = nullptr;
    engine::Node* gearHolder = nullptr;
    engine::Node* gear = nullptr;
    engine::Node* fittedWrench = nullptr;
    engine::Node* looseWrench = nullptr;
    engine::RefPtr<engine::TimelineAction> bulbs;
    bool lampLit = false;
    bool lampPressed = false;
    std::array<int, kRunes> runes{1, 1, 1, 1};
    engine::ImageView* pressedRune = nullptr;
    bool turning = false;
    float shownDegrees = 0;
    float wantedDegrees = 0;
    engine::Vec2 wrenchHome;
    float wrenchHomeRotation = 0;
    engine::Vec2 socket;
    LoopWhileMoving turnSound{this, SoundRoad::Stage, kTurnSound};
};
