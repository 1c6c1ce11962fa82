#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

// The rope, pulley and gear puzzle, played by touch on one layout: the first rope's head is dragged over the
// pulley wheel, the second rope's head onto the stone, the gear is turned counter-clockwise until it has wound
// the stone up, and the stone is pulled aside and let go, so that it swings into the tree and knocks the
// bird's nest down. Once the blow's animation has ended the nest is a platform she lands on and rides.
//
// Every rope, the stone and the nest keep their state through her death and revival.
class ChiLunInLevel3ObsControl : public vuq::Creatable<ChiLunInLevel3ObsControl, BaseObsControl> {
public:
    // The stone's height under its pivot when the gear has wound it up, and where it hangs at first; the
    // stone rope's stretch goes from 1.6 at the bottom to 1.2 at the top.
    static constexpr float kStoneTopY = -240;
    static constexpr float kStoneBottomY = -301;
    static constexpr float kStoneRopeLongScale = 1.6f;
    static constexpr float kStoneRopeShortScale = 1.2f;
    // A degree of gear turn lifts the stone by 1/20.
    static constexpr float kTurnPerLift = 20;
    // The half side of the square about a rope head that picks it up.
    static constexpr float kHeadGrab = 40;
    // The gear is taken on a ring about its centre, and a finger that leaves the wider ring lets it go.
    static constexpr float kGearInner = 10;
    static constexpr float kGearOuter = 70;
    static constexpr float kGearLetGo = 200;
    static constexpr float kMostPull = 45;
    // A backswing that reaches this far hits the tree.
    static constexpr float kHitSwing = -30;
    static constexpr float kSwingLoss = 10;
    static constexpr float kSwingSeconds = 0.1f;
    static constexpr float kNestTopTrim = 5;
    static constexpr const char* kGearSound = "pushShiTouChiLunLevel3";
    static constexpr const char* kHitSound = "stone_down";

    // What the player is doing now.
    enum Stage : int {
        STAGE_FIRST_ROPE = 1,
        STAGE_SECOND_ROPE = 2,
        STAGE_GEAR = 3,
        STAGE_SWING = 4,
        STAGE_NEST = 5,
    };

    void update(float dt) override;
    void initWithValueArr(engine::ValueMap& values) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void hitNiaoShu();
    void theStoneStartYaoBai();

    int getStage() const { return chiLunStage; }
    // The puzzle's one holding flag means one thing in the rope stages and another in the gear and swing
    // stages; each meaning is read by its own name.
    // Rope stages: the current drag has hooked its head.
    bool headHooked() const { return isHolding; }
    // Gear and swing stages: the current touch holds the gear or the stone.
    bool fingerHolds() const { return isHolding; }
    bool getIsStoneAtTop() const { return isStoneAtTop; }
    bool getIsNestHit() const { return isNestHit; }
    bool isGearSoundOn() const { return gearTurn.isCreaking(); }
    engine::Node* part(const char* name) const;

private:
    bool hasParts() const;
    bool beginRope(engine::Touch* touch, engine::Node* head);
    void dragRope(engine::Touch* touch, engine::Node* rope, engine::Node* head);
    bool secondHeadOnStone() const;
    void endRope(engine::Node* rope, engine::Node* head, float rotation, const engine::Size& size,
        const engine::Vec2& headPos, int next);
    void turnGear(engine::Touch* touch);
    void endGear();
    void pullStone(engine::Touch* touch);
    bool touchOnStone(engine::Touch* touch) const;
    void swingStep(float from);
    // The head sits at the far end of its rope.
    static engine::Vec2 ropeEnd(engine::Node* rope, engine::Node* head);
    void setHeadHooked(bool hooked) { isHolding = hooked; }
    void setFingerHolds(bool holds) { isHolding = holds; }

    // Children of the puzzle's own layout.
    engine::Node* firstRope = nullptr;
    engine::Node* firstHead = nullptr;
    engine::Node* pulley = nullptr;
    engine::Node* pulleyRope = nullptr;
    engine::Node* secondRope = nullptr;
    engine::Node* secondHead = nullptr;
    engine::Node* nest = nullptr;
    engine::Node* pivot = nullptr;
    engine::Node* stoneRope = nullptr;
    engine::Node* stone = nullptr;
    engine::Node* gearCentre = nullptr;
    engine::Node* gear = nullptr;

    engine::Size nestSize;
    float firstRopeRotation = 0;
    engine::Size firstRopeSize;
    engine::Vec2 firstHeadPos;
    float secondRopeRotation = 0;
    engine::Size secondRopeSize;
    engine::Vec2 secondHeadPos;
    int chiLunStage = STAGE_FIRST_ROPE;
    bool isHolding = false;
    bool isStoneAtTop = false;
    bool isNestHit = false;
    DialTurn gearTurn{this, SoundRoad::Stage, kGearSound};
};
