#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <array>
#include <string>
#include <vector>

// A totem pole that stands still, a solid she may stand on, until the statue puzzle sends it: the screen
// jolts and it moves along its path.
class TuTengZhuInLevel11ObsControl : public vuq::Creatable<TuTengZhuInLevel11ObsControl, MoveObsControl> {
public:
    void myStartMove();
};

// The statue puzzle, played by touch alone. The player drags the statue's eight scattered pieces onto their
// places; once it is whole, taps on its four limbs mirror and turn them, and each of three poses makes it open
// its mouth and give out a rune; the player drags each rune onto its own mark on the picture of the totem
// pole. The third rune sends the real totem pole on its way. She passes in front of it; her death changes
// nothing of it.
class ShenXiangJiGuanInLevel11ObsControl : public vuq::Creatable<ShenXiangJiGuanInLevel11ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"needControlName", TuTengZhuInLevel11ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"ShenTiNode/shenti1/Image_1_0">,
        lookneeds::Child<"ShenTiNode/shenti8">, lookneeds::Child<"ShenTiNode/shenti9">,
        lookneeds::Child<"ShenTiNode/shenti10">, lookneeds::Child<"ShenTiNode/yincangshenti8">,
        lookneeds::Child<"TuTengZhuNode/fuwen3">, lookneeds::Child<"TuTengZhuNode/mudidifuwen3">,
        lookneeds::Animation<"putongAnim">, lookneeds::Animation<"zhangzuiAnim">, lookneeds::Event<"endzhangzui">>;

    enum class Phase { Pieces = 1, Limbs = 2, AllPoses = 3, Passed = 4 };

    static constexpr int kPieces = 8;
    static constexpr int kLimbs = 4;
    static constexpr int kRunes = 3;
    static constexpr int kParts = 10;
    // The first piece that is also a limb.
    static constexpr int kFirstLimb = 7;
    // A node whose tag is this or more sits on its place; one placed has this added to its tag.
    static constexpr int kPickableBelow = 10;
    static constexpr int kPlacedMark = 100;
    // A piece or rune is taken when dropped within this of its place's middle along each axis.
    static constexpr float kDropReach = 40;
    // The places of the two upper limbs take them at this fraction of their height.
    static constexpr float kUpperLimbDropHeight = 0.8f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kPoleAfter = 0.5f;
    static constexpr int kRuneZStep = 10;

    using Pose = std::array<bool, kLimbs>;
    // The pose of the four limbs that gives out each rune.
    static constexpr std::array<Pose, kRunes> kRunePoses{
        {{true, true, false, true}, {true, false, false, false}, {false, true, true, false}}};

    bool init() override;
    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void poJieLogic();
    bool isPinHeWanChen();
    void PinHeWanChen();
    bool isPass();
    void TengZhuMoveDown();

    Phase getPhase() const { return phase; }
    int getPlacedCount() const { return placed; }
    const Pose& getLimbPose() const { return limbPose; }
    // "shenti" 1 to 10: the pieces, then the two limbs that are no pieces.
    engine::Node* getPart(int number) const { return parts[number - 1]; }
    engine::Node* getPlace(int number) const { return places[number - 1]; }
    engine::Node* getRune(int number) const { return runes[number - 1]; }
    engine::Node* getTarget(int number) const { return targets[number - 1]; }
    const std::vector<engine::Node*>& getShownRunes() const { return shownRunes; }

private:
    static bool isPickable(const engine::Node* node);
    void turnLimb(int limb);
    void endPieceDrag(engine::Node* piece);
    void endRuneDrag(engine::Node* rune);
    // Where the node's place takes it, in the place's own space.
    static engine::Vec2 dropPointOf(const engine::Node* place, int tag);

    // Nodes of the statue's own look; none of them is missing once the look holds what it needs.
    std::array<engine::Node*, kPieces> places{};
    std::array<engine::Node*, kParts> parts{};
    std::array<engine::Node*, kRunes> runes{};
    std::array<engine::Node*, kRunes> targets{};
    std::vector<engine::Node*> shownRunes;
    std::vector<engine::Node*> limbs;
    std::array<engine::Vec2, kPieces> homes{};
    engine::Vec2 runeHome;
    engine::Node* pole = nullptr;
    engine::Node* mouthPicture = nullptr;
    engine::Node* selected = nullptr;
    int placed = 0;
    Phase phase = Phase::Pieces;
    Pose limbPose{};
    std::array<bool, kRunes> poseFound{};
    int shownCount = 0;
    std::string poleName;
};
