#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/StateDial.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <variant>

// The turtle of the rainbow: three rune pieces belong in the three slots of its shell, slot 1 rune 2, slot 2
// rune 1, slot 3 rune 3, and a tapped crystal turns its beam through six directions to the third. Rune 3
// lies ready; the frog order game and the rune spider hand over runes 1 and 2. With both right the turtle
// stands up and walks, and the heroine rides its shell.
class CaiHongJiGuanInLevel10ObsControl : public vuq::Creatable<CaiHongJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"wuGuiNode/beiKeBGImag/beiKeColImag">,
        lookneeds::Child<"LightNode/lightImag">, lookneeds::Child<"LightNode/shuijingImag">,
        lookneeds::Child<"wuGuiNode/fuwen/xiangQianFuWen_1">, lookneeds::Child<"wuGuiNode/fuwen/xiangQianFuWen_2">,
        lookneeds::Child<"wuGuiNode/fuwen/xiangQianFuWen_3">, lookneeds::Child<"wuGuiNode/beiKeBGImag/FuWenImag1">,
        lookneeds::Child<"wuGuiNode/beiKeBGImag/FuWenImag2">, lookneeds::Child<"wuGuiNode/beiKeBGImag/FuWenImag3">,
        lookneeds::Child<"wuGuiNode/beiKeBGImag/FuWenImag1/LiangImag">, lookneeds::Animation<"MoveAnim">,
        lookneeds::Event<"endMoveAnim">, lookneeds::Animation<"StandAnim">, lookneeds::Event<"endStandAnim">,
        lookneeds::Animation<"ZouAnim">>;

    static constexpr int kPieces = 3;
    static constexpr std::array<int, kPieces> kRightTags{2, 1, 3};
    static constexpr std::array<float, 6> kBeamAngles{270, 341, 8, 90, 163, 200};
    static constexpr statedial::Rule kBeam{
        kBeamAngles, 0, 5, 3, statedial::Turn::Animated, statedial::TouchWhileTurning::Off};
    // A piece lands in a slot within half of this of the slot's place on each axis.
    static constexpr float kSlotSide = 100;
    static constexpr float kPlaceSeconds = 0.1f;
    static constexpr int kHeldZ = 10;
    static constexpr int kRestingZ = 1;

    static constexpr const char* kInsetSound = "caihongFuWenInsetLevel10";
    static constexpr const char* kCrystalSound = "caihongCrystalTouchLevel10";
    static constexpr const char* kGrowSound = "caihongHeMiaoGrowLevel10";
    static constexpr const char* kUpSound = "caiHongWuGuiUpLevel10";
    static constexpr const char* kMoveSound = "caihongWuGuiMoveLevel10";
    static constexpr const char* kDownSound = "caihongWuGuiDownLevel10";

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;
    void roleDiedCall() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // A giver hands over rune `rune` (1 or 2) where its own rune picture stands in the world.
    void passWoNiuJiGuanCall(const engine::Vec2& world, int rune);
    void changeTouchFuwenToXiangQian(int slotTag);
    void judgeTheLightIsCorrect();
    void judgePassTheFuWenGame();
    void judgeIsPassTheGame();
    void passTheJiGuanCall();

    int getLightState() const { return beam.state(); }
    int slotHolding(int slot) const { return slotFuWenTags[static_cast<size_t>(slot - 1)]; }
    bool isSolved() const { return std::holds_alternative<Solved>(state); }
    engine::Node* getPiece(int rune) const { return pieces[static_cast<size_t>(rune - 1)]; }
    engine::Node* getSlot(int slot) const { return slots[static_cast<size_t>(slot - 1)]; }
    engine::Node* getCrystal() const { return crystal; }
    engine::Node* getHeldPiece() const;

private:
    bool complete() const;
    engine::Node* glowOf(engine::Node* piece) const;
    engine::Vec2 slotPlace(int slot, const engine::Node* piece) const;
    void pieceArrived(engine::Node* piece, int slot);
    void placeDisplaced(int tag);

    engine::Node* shellBox = nullptr;
    engine::Node* beamImage = nullptr;
    engine::Node* crystal = nullptr;
    std::array<engine::Node*, kPieces> slots{};
    std::array<engine::Node*, kPieces> pieces{};
    std::array<int, kPieces> slotFuWenTags{};
    std::array<bool, kPieces> fuWenCanTouch{false, false, true};
    StateDial beam{kBeam};
    // The two halves of the puzzle, each judged as its last move ends, until both are right.
    struct Solving {
        bool lightRight = false;
        bool runesRight = false;
    };
    struct Solved { };
    std::variant<Solving, Solved> state = Solving{};
    // What the touch in hand began on: nothing of the turtle, the crystal, or a rune taken from where it lay.
    struct NoGrip { };
    struct OnCrystal { };
    struct HoldingRune {
        engine::Node* piece = nullptr;
        engine::Vec2 takenFrom;
    };
    std::variant<NoGrip, OnCrystal, HoldingRune> grip = NoGrip{};
};
