#pragma once

#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Mechanisms/LoopWhileMoving.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "Ui/ImageView.h"

#include <array>
#include <string>

// A floating island that the statue shrine lowers: a solid that stands at its map place at 0 % and at
// "aidPosy" (a map-editor y of its top edge) at 100 %, carrying her as it sinks. It stays where it was put.
class PiaoFuIslandInLevel9ObsControl : public vuq::Creatable<PiaoFuIslandInLevel9ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"aidPosy">>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"colImag">>;

    void initWithValueArr(engine::ValueMap& values) override;
    // The share of its way down, 0 to 100.
    void moveByPercent(float percent);

    const engine::Vec2& getStartPos() const { return startPos; }
    float getLoweredY() const { return loweredY; }

private:
    engine::Vec2 startPos;
    float loweredY = 0;
};

// A statue shrine solved by touch, step by step: turn the leaf aside, put the loose ball under it into the
// statue's empty place, swap the six balls into the order the tablet shows, set the crystal that comes into
// view into its stand, and pull the lever down, which lowers the island ("xiaodaoName") by the share of the
// lever's stroke. Once solved it stays solved; neither deaths nor check points undo a step.
class ShenXiangJiGuanInLevel9ObsControl : public vuq::Creatable<ShenXiangJiGuanInLevel9ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"xiaodaoName", PiaoFuIslandInLevel9ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"shuyeNode/yeziNode/yeziImag">,
        lookneeds::Child<"shuyeNode/touchZhuZiImag">, lookneeds::Child<"shenxiangNode/zhuziimag1">,
        lookneeds::Child<"shenxiangNode/zhuziimag2">, lookneeds::Child<"shenxiangNode/zhuziimag3">,
        lookneeds::Child<"shenxiangNode/zhuziimag4">, lookneeds::Child<"shenxiangNode/zhuziimag5">,
        lookneeds::Child<"shenxiangNode/zhuziimag6">, lookneeds::Child<"shenxiangNode/shuijingImag">,
        lookneeds::Child<"shuijingtaiNode/shuijingImag">, lookneeds::Child<"shuijingtaiNode/caozhongganImag">>;

    static constexpr int kSlots = 6;
    // The ball kind shown in slots 1 to 6 at the start, and the kinds the slots must hold to win.
    static constexpr std::array<int, kSlots> kStartKinds{2, 4, 5, 1, 3, 6};
    static constexpr std::array<int, kSlots> kGoalKinds{4, 2, 1, 3, 5, 6};
    // The slot, from 1, whose ball lies loose under the leaf at the start.
    static constexpr int kMissingSlot = 6;
    static constexpr const char* kBallPicture = "Map/map9/shexiangqiu_%d.png";
    static constexpr float kMaxLeafAngle = 30;
    static constexpr float kLeafSnapReach = 0.5f;
    static constexpr float kLeafSnapSeconds = 0.1f;
    static constexpr float kBallSpeed = 1500;
    // A slot catches a dropped ball on its picture less this much each way.
    static constexpr float kCatchShrink = 20;
    static constexpr float kCrystalFadeSeconds = 0.5f;
    static constexpr float kCrystalReach = 60;
    static constexpr float kCrystalHomeSeconds = 0.2f;
    static constexpr float kLeverStroke = 70;
    static constexpr const char* kLeafSound = "yeziFullLevel9";
    static constexpr const char* kBallSound = "shenxiangqiuCorrectLevel9";
    static constexpr const char* kCrystalShowSound = "shenxiangBaoShiShowLevel9";
    static constexpr const char* kCrystalSetSound = "shenxiangBaoShiXiangQianLevel9";
    static constexpr const char* kIslandSound = "shenxiangIslandDownLevel9";

    // What the player does now.
    enum class Step { Leaf = 1, LooseBall, Swap, Crystal, Lever, Done };

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    // Shows ball kind 1 to 6 on the picture; another kind changes nothing.
    void setTheQiuState(engine::ImageView* image, int kind);
    bool judgeIsPassQiuGame() const;
    void setTheXiaoDaoPercent(float percent);

    Step getStep() const { return step; }
    engine::Node* getLeaf() const { return leafImage; }
    engine::Node* getLeafNode() const { return leafNode; }
    engine::Node* getLooseBall() const { return looseBall; }
    // The ball standing in slot 1 to 6 now.
    engine::ImageView* getSlotBall(int slot) const { return slots[slot - 1]; }
    engine::Node* getCrystal() const { return crystal; }
    engine::Node* getStandCrystal() const { return standCrystal; }
    engine::Node* getLever() const { return lever; }
    const engine::Vec2& getLeverStart() const { return leverStart; }

private:
    bool beginLeaf(engine::Touch* touch);
    void moveLeaf(engine::Touch* touch);
    void endLeaf();
    void endLooseBall();
    bool beginSwap(engine::Touch* touch);
    void endSwap();
    void endCrystal();
    bool beginLever(engine::Touch* touch);
    void moveLever(engine::Touch* touch);
    void showLeaf();
    void showLever();
    void stepDone(Step next);
    // The catch box of a slot's ball, in the space of the ball dropped on it.
    engine::Rect catchBoxIn(const engine::Node* ball, const engine::Node* dropped) const;

    Step step = Step::Leaf;
    // What the finger in hand turns or pulls: the leaf in its step, the lever in its own, or nothing once it
    // slid off, let go or reached the end.
    enum class Held { Nothing, Leaf, Lever };
    Held held = Held::Nothing;
    engine::Node* leafNode = nullptr;
    engine::Node* leafImage = nullptr;
    DialTurn leafTurn{this, SoundRoad::Straight, kLeafSound};
    engine::ImageView* looseBall = nullptr;
    engine::ImageView* hiddenBall = nullptr;
    std::array<engine::ImageView*, kSlots> slots{};
    engine::ImageView* draggedBall = nullptr;
    engine::Vec2 draggedStart;
    int draggedSlot = 0;
    engine::Node* crystal = nullptr;
    engine::Node* standCrystal = nullptr;
    engine::Vec2 crystalStart;
    engine::Node* lever = nullptr;
    engine::Vec2 leverStart;
    // Heard while the lever moves the island.
    LoopWhileMoving islandRumble{this, SoundRoad::Straight, kIslandSound};
    std::string islandName;
    engine::WeakPtr<PiaoFuIslandInLevel9ObsControl> island;
    engine::Vec2 leverLast;
    engine::Vec2 leverWanted;
};
