#pragma once

#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ImageView;
class Node;
} // namespace engine

class DieHaiMaInLevel8ObsControl;

// One slot of the scale board: the piece it shows (null while empty), its board cell, the piece's kind
// (0 empty, 1 to 3) and where a piece in it stands on the fish.
struct LinPianImagStruct {
    engine::ImageView* picture = nullptr;
    int cell = 0;
    int kind = 0;
    engine::Vec2 position;
};

// The lamp post of the seahorse passage. Its three lamps lack their bulbs, which the three bulb mechanisms
// hand over. With all three in, the player turns each lamp until its light falls on a rune of the scenery;
// when all three runes glow, the heroine walks by herself to a fixed spot ("roleShouldPosx"), the lamps go
// out and a big fish comes down with a board of scale pieces. Tapping a piece next to the empty cell slides
// it there; when the pieces lie in their stripes the fish rises, the controls come back and the dying
// seahorse ("haimaObsName") is revived. Its progress survives deaths and check points.
class DengGuangJiGuanInLevel8ObsControl : public vuq::Creatable<DengGuangJiGuanInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Trigger<"haimaObsName", DieHaiMaInLevel8ObsControl>,
        mapneeds::Key<"roleShouldPosx">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"daYuNode/dengScroll/dengBingNode1/dengBingImag/mieDengImag">,
        lookneeds::Child<"daYuNode/dengScroll/dengBingNode1/dengBingImag/dengImag">,
        lookneeds::Child<"daYuNode/dengScroll/dengBingNode1/dengBingImag/dengGuangImag">,
        lookneeds::Child<"daYuNode/dengScroll/dengBingNode2/dengBingImag/mieDengImag">,
        lookneeds::Child<"daYuNode/dengScroll/dengBingNode2/dengBingImag/dengImag">,
        lookneeds::Child<"daYuNode/dengScroll/dengBingNode2/dengBingImag/dengGuangImag">,
        lookneeds::Child<"daYuNode/dengScroll/dengBingNode3/dengBingImag/mieDengImag">,
        lookneeds::Child<"daYuNode/dengScroll/dengBingNode3/dengBingImag/dengImag">,
        lookneeds::Child<"daYuNode/dengScroll/dengBingNode3/dengBingImag/dengGuangImag">,
        lookneeds::Child<"fuwenbgImag1/effectfuwenImag">, lookneeds::Child<"fuwenbgImag2/effectfuwenImag">,
        lookneeds::Child<"fuwenbgImag3/effectfuwenImag">, lookneeds::Child<"daYuNode/daYuImag">,
        lookneeds::Child<"daYuNode/daYuImag/linPianImag1">, lookneeds::Child<"daYuNode/daYuImag/linPianImag19">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"showDaYuAnim">, lookneeds::Animation<"hideDaYuAnim">,
        lookneeds::Event<"startMoveDown">, lookneeds::Event<"endShowDaYu">, lookneeds::Event<"startMoveUp">,
        lookneeds::Event<"endHideDaYu">>;

    enum class Step { WaitingForBulbs = 1, TurningLamps = 2, Walking, ScalePuzzle, Solved };

    static constexpr int kLampCount = 3;
    static constexpr int kCellCount = 25;
    static constexpr int kSlotCount = 19;
    static constexpr int kCentreCell = 12;
    // Lamp n lights rune kRuneOfLamp[n - 1] while its handle's rotation lies in its window.
    static constexpr std::array<int, kLampCount> kRuneOfLamp{2, 3, 1};
    static constexpr std::array<std::array<float, 2>, kLampCount> kLampWindow{{{-25, -17}, {-22, -14}, {31, 39}}};
    static constexpr float kLampStop = 50;
    // A turn of no more than this leaves the creak alone.
    static constexpr float kCreakThreshold = 0.1f;
    static constexpr float kCreakTail = 0.1f;
    // Cells whose nodes are this close are neighbours; neighbouring cells stand 100 apart.
    static constexpr float kNeighbourReach = 105;
    static constexpr float kCellStep = 100;
    static constexpr float kRowStep = 86.6f;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kJudgeDelay = 0.15f;
    // How many pieces of kind 1, 2 and 3 the board holds.
    static constexpr std::array<int, 3> kPiecesOfKind{4, 7, 7};
    // The board cells with the centre last: the empty cell is drawn from all but the last.
    static constexpr std::array<int, kSlotCount> kStartCells{
        1, 2, 3, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 21, 22, 23, 12};
    // The board cells in ascending order: slot b stands where the template picture b + 1 does.
    static constexpr std::array<int, kSlotCount> kPictureCells{
        1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23};
    // The stripes, by slot: kind 3 at the top and the third row, kind 2 in the second and the bottom row,
    // kind 1 in the middle row around the empty centre.
    static constexpr std::array<int, kSlotCount> kTargetKinds{3, 3, 3, 2, 2, 2, 2, 1, 1, 0, 1, 1, 3, 3, 3, 3, 2, 2, 2};

    static constexpr const char* kLampSound = "dengMoveLevel8";
    static constexpr const char* kRuneSound = "fuwenDianLiangLevel8";
    static constexpr const char* kFishDownSound = "linPianDaYuDownLevel8";
    static constexpr const char* kFishUpSound = "linPianDaYuUpLevel8";
    static constexpr const char* kSlideSound = "linPianMoveLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // For the bulbs, lamps numbered 1 to 3.
    bool isDengGet(int n) const;
    engine::Vec2 getDengCorectPos(int n) const;
    void getDengCall(int n);
    void judgeHaveGetAllDengPao();

    void AnimFrameCall(engine::Frame* frame);
    void judgeTheLightState();
    bool judgeDianLiangAllFuWen() const;
    void dianLiangAllFuWenCall();
    void touchLinPianCall(int slot);
    int getTheRondKongPos(int cell);
    int getKongLinPianImagTagBy() const;
    void changeTheLinPian(int i, int j);
    void judgePassLinPianGame();
    void passJiGuanCall();
    void roleRunToTheCorrectPos();

    Step getStep() const { return step; }
    int getSelectedLamp() const { return selectedLamp; }
    bool isDragging() const { return followedLamp > 0; }
    engine::Node* getHandle(int n) const { return lamp(n).handle; }
    engine::Node* getBulbPicture(int n) const { return lamp(n).bulb; }
    bool lightsItsRune(int n) const { return lamp(n).lightsRune; }
    engine::Node* getGlowingRune(int k) const { return glowingRunes.at(k - 1); }
    const std::vector<LinPianImagStruct>& getSlots() const { return slots; }
    const std::vector<engine::Node*>& getCellNodes() const { return cellNodes; }
    engine::Node* getFishPicture() const { return fishPicture; }
    float getHeroineTargetX() const { return heroineTargetX; }

private:
    struct Lamp {
        engine::Node* holder = nullptr;
        engine::Node* handle = nullptr;
        engine::Node* unlit = nullptr;
        engine::Node* bulb = nullptr;
        engine::Node* light = nullptr;
        bool received = false;
        bool lightsRune = false;
    };

    // Lamps are numbered 1 to 3; any other number is a fault of the caller.
    const Lamp& lamp(int n) const { return lamps.at(n - 1); }
    Lamp& lamp(int n) { return lamps.at(n - 1); }
    bool touchOnLamp(int n, engine::Touch* touch) const;
    bool touchOnSlot(int slot, engine::Touch* touch) const;
    void dealTheBoard();
    void walkEnded();
    void fishDown();
    void fishUp();

    Step step = Step::WaitingForBulbs;
    std::string seahorseName;
    float heroineTargetX = 0;
    std::array<Lamp, kLampCount> lamps{};
    std::array<engine::Node*, kLampCount> glowingRunes{};
    // The lamp the present touch took, and the same lamp while it still follows the finger (0: none); both end
    // with the touch.
    int selectedLamp = 0;
    int followedLamp = 0;
    engine::Node* fishPicture = nullptr;
    std::vector<engine::Node*> cellNodes;
    std::vector<LinPianImagStruct> slots;
    int touchedSlot = 0;
    FrameCall frameEvents;
    // Her controls and the up button, held from the walk to the spot until the fish has risen again.
    ControlsHold controls;
};
