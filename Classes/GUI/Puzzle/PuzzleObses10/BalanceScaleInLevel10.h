#pragma once

#include "GUI/Puzzle/Mechanisms/HitPictures.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>

namespace engine {
class ImageView;
}

// The big bird beside the scale, in her way: a solid whose box follows its animated body. Struck off by its
// trigger it pecks the ground and knocks her back; once the scale is level it flies away and stops blocking.
class TianPingDaNiaoInLevel10ObsControl : public vuq::Creatable<TianPingDaNiaoInLevel10ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"DaNiaoImag/daNiaoColImag">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"hitAnim">, lookneeds::Animation<"yaohuangAnim">, lookneeds::Animation<"flyAwayAnim">,
        lookneeds::Event<"onHitDiMian">, lookneeds::Event<"endHitAnim">, lookneeds::Event<"endFlyAnim">>;

    enum class State { Idle, Striking, Swaying, FlyingAway, Gone };

    static constexpr const char* kHitSound = "tianpingBigBirdHitLevel10";
    static constexpr const char* kFlySound = "tianPingBigBirdFlyLevel10";
    static constexpr float kKnockBackSeconds = 0.5f;

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override { return body.nowPos(this); }
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override { return body.rectAt(position); }

    void startMoveDownAnim(bool flownAway);
    void hitRole();
    void passGameCall();

    bool hasFlownAway() const { return flownAway; }
    State getState() const { return state; }

private:
    State state = State::Idle;
    bool flownAway = false;
    hitpicture::AnchoredBox body;
    float knockBack = 0;
};

// The area in front of the big bird ("TianPingMonkyName") that makes it strike at her first step, once for
// the part; a bird that has flown away ignores it.
class TianPingBirdEffectNodeInLevel10ObsControl
    : public vuq::Creatable<TianPingBirdEffectNodeInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"TianPingMonkyName", TianPingDaNiaoInLevel10ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;

private:
    std::string birdName;
};

// The balance scale and the tree of marks beside it. A tapped sun, moon or star (3, 2 and 1) flies onto the
// left pan's next slot; a tap on the pan takes its last mark back to the tree. The right pan holds 11 for
// good. The beam turns 0.2 degrees a frame towards twice the difference within 3, the difference itself
// beyond; once it rests level the big bird ("daNiaoName") flies away. The small bird on the beam shows a hint
// when tapped.
class TiPingJiGuanInLevel10ObsControl : public vuq::Creatable<TiPingJiGuanInLevel10ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"daNiaoName", TianPingDaNiaoInLevel10ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"DaShuNode/sunImag1">, lookneeds::Child<"DaShuNode/sunImag2">,
        lookneeds::Child<"DaShuNode/yueLiangImag1">, lookneeds::Child<"DaShuNode/yueLiangImag2">,
        lookneeds::Child<"DaShuNode/yueLiangImag3">, lookneeds::Child<"DaShuNode/xingxingImag1">,
        lookneeds::Child<"DaShuNode/xingxingImag2">, lookneeds::Child<"TianPingNode/pingHengGanNode/kuangNode_Left">,
        lookneeds::Child<"TianPingNode/pingHengGanNode/kuangNode_Left/famaImag7">,
        lookneeds::Child<"TianPingNode/pingHengGanNode/kuangNode_Left/kuangColImag">,
        lookneeds::Child<"TianPingNode/pingHengGanNode/kuangNode_Right">,
        lookneeds::Child<"TianPingNode/pingHengGanNode/birdNode">>;

    enum MarkType : int { NO_MARK = 0, STAR = 1, MOON = 2, SUN = 3 };

    static constexpr int kMarks = 7;
    static constexpr int kRightWeight = 11;
    static constexpr float kBeamStep = 0.2f;
    static constexpr float kMarkSeconds = 0.1f;
    static constexpr int kFlyingZ = 10;
    static constexpr int kRestingZ = 1;
    static constexpr const char* kBirdLayout = "Map/map10/TianPingXiaoNiaoNode.csb";
    static constexpr const char* kHintSound = "tianPingTipLevel10";
    static constexpr const char* kMarkSound = "tianPingFaMaTouchLevel10";

    static int getWeightByType(int type);
    // The beam's wanted angle for the two totals.
    static float beamAngleFor(int left, int right);

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    int addTheLeftWeight(int delta);
    float setThePingHengGanRota();
    void touchFaMaCall(engine::Node* mark);
    void touchTheKuangCall();
    void passJiGuanCall();

    int getLeftTotal() const { return leftTotal; }
    float getTargetAngle() const { return targetAngle; }
    bool isSolved() const { return solved; }
    bool isHintPlaying() const { return hintPlaying; }
    engine::Node* getBeam() const { return beam; }
    engine::Node* getMark(int tag) const { return marks.at(static_cast<size_t>(tag - 1)); }
    engine::ImageView* getSlot(int index) const { return slots.at(static_cast<size_t>(index)); }
    int getSlotContent(int index) const { return slotContents.at(static_cast<size_t>(index)); }
    engine::Node* getPanHit() const { return panHit; }
    engine::Node* getSmallBirdHit() const { return smallBirdHit; }

private:
    enum class Touched { Nothing, SmallBird, Mark, Pan };

    void readMarks();
    void readPan();
    void readSmallBird();
    bool onFilledSlotOrPan(engine::Touch* touch) const;
    void setTheOnKuangFamaTextureByType(engine::ImageView* slot, int type) const;

    std::string birdName;
    engine::WeakPtr<TianPingDaNiaoInLevel10ObsControl> bird;
    // Nodes of the scale's own looks, which live as long as it does.
    std::array<engine::Node*, kMarks> marks{};
    std::array<int, kMarks> markTypes{};
    std::array<int, kMarks> markPlaced{};
    std::array<engine::Vec2, kMarks> markHomes{};
    engine::Node* beam = nullptr;
    engine::Node* leftPan = nullptr;
    engine::Node* rightPan = nullptr;
    std::array<engine::ImageView*, kMarks> slots{};
    std::array<int, kMarks> slotContents{};
    engine::Node* panHit = nullptr;
    LayoutWithTimeline smallBird;
    engine::Node* smallBirdHit = nullptr;
    int leftTotal = 0;
    int rightTotal = kRightWeight;
    float targetAngle = 0;
    bool hintPlaying = false;
    Touched touched = Touched::Nothing;
    engine::Node* selectedMark = nullptr;
    bool solved = false;
};
