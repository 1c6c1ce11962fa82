#pragma once

#include "GUI/Puzzle/Mechanisms/Arrivals.h"
#include "GUI/Puzzle/Mechanisms/ControlsHold.h"
#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Mechanisms/DippingPlatform.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/MoveObsControl.h"

#include <string>
#include <variant>

class ZhongBiaoPuzzleInLevel7ObsControl;

// A piece of furniture that the wall clock raises along its path (move type 4), solid all round. Once it has
// arrived its picture dips under her feet; it tells the clock when its path ends.
class ZhongBiaoBaoXiangUpInLevel7ObsControl
    : public vuq::Creatable<ZhongBiaoBaoXiangUpInLevel7ObsControl, DippingPlatform<MoveObsControl, false>> {
public:
    using MapNeeds = mapneeds::Needs<MoveObsControl::MapNeeds,
        mapneeds::Trigger<"controlName", ZhongBiaoPuzzleInLevel7ObsControl>>;

    void initWithValueArr(engine::ValueMap& values) override;
    // Sets off along its path; one whose path cannot run in a single pass is logged and counts as arrived.
    void startMoveUp();

    bool hasArrived() const { return rise == Rise::Arrived; }
    // The clock it tells when it has arrived.
    const std::string& getClockName() const { return clockName; }

protected:
    bool canDip() const override { return hasArrived(); }

private:
    void moveEnded();

    enum class Rise { Waiting, Moving, Arrived };

    std::string clockName;
    Rise rise = Rise::Waiting;
};

// The wall clock's steps. A finger turns the cover or the minute hand only while it stays near it; once solved,
// the controls are held while the furniture rises.
namespace clocksteps {
struct Cover {
    bool turning = false;
};
struct LooseHand { };
struct MinuteHand {
    bool turning = false;
};
struct Solved {
    ControlsHold rising;
};
} // namespace clocksteps

// The wall clock that keeps the way shut. The player turns the cover plate aside (63 degrees either way),
// drops the loose hour hand found behind it onto the clock, and turns the minute hand (the hour hand follows
// at a twelfth) to the time the level asks for ("fenzhenAidRota", within 5 degrees at the release). The hand
// then creeps onto the exact time, the clock opens, and the furniture it names rises while the stage shakes
// and her input is off, until the last piece has arrived.
class ZhongBiaoPuzzleInLevel7ObsControl : public vuq::Creatable<ZhongBiaoPuzzleInLevel7ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"upJiaJuNames", ZhongBiaoBaoXiangUpInLevel7ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"zhongBiaoNode/zhizhenNode/shizhenImag">,
        lookneeds::Child<"zhongBiaoNode/zhizhenNode/fenzhenImag">,
        lookneeds::Child<"zhongBiaoNode/zhizhenNode/HideShizhenImag">,
        lookneeds::Child<"ShiRenHuaNode/huabanNode/zhuziImag">, lookneeds::Child<"baozhuImag">,
        lookneeds::Child<"coverShiZhenNode/coverShiZhenImag">, lookneeds::Animation<"normalAnim">,
        lookneeds::Animation<"openAnim">, lookneeds::Event<"zhuziEndOut">, lookneeds::Event<"endOpenAnim">>;

    enum class Step { Cover, LooseHand, MinuteHand, Solved };

    static constexpr float kCoverThreshold = 63;
    // The loose hand snaps on when dropped within this of the hour hand along each axis.
    static constexpr float kDropReach = 15;
    static constexpr float kPivotDeadZone = 10;
    static constexpr float kTargetSlack = 5;
    // Twelve turns of the minute hand are one of the hour hand.
    static constexpr float kFullDial = 4320;
    static constexpr float kHourRatio = 12;
    static constexpr float kDropSeconds = 0.1f;
    static constexpr float kTickQuietSeconds = 0.1f;
    static constexpr float kSnapStepSeconds = 0.02f;
    static constexpr const char* kCoverSound = "shizhenCoverZhuanLevel7";
    static constexpr const char* kHandRightSound = "hideShizhenCorrectLevel7";
    static constexpr const char* kHandWrongSound = "hideShizhenErrorLevel7";
    static constexpr const char* kTickSound = "shizhongbodongLevel7";
    static constexpr const char* kOrnamentSound = "shijiandongjieLevel7";

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Both hands from one minute-hand angle, kept within twelve turns.
    void setTheFenZhenRotation(float rotation);
    void judgeFenZhenIsToAidRota();
    void passTheZhongBiaoJieMiCall();
    // A piece of furniture has arrived at the end of its path.
    void oneJiaJuMoveUpCall(const BaseObsControl* furniture);

    Step getStep() const { return static_cast<Step>(step.index()); }
    engine::Node* getCover() const { return cover; }
    engine::Node* getLooseHand() const { return looseHand; }
    engine::Node* getHourHand() const { return hourHand; }
    engine::Node* getMinuteHand() const { return minuteHand; }
    engine::Node* getHands() const { return hands; }
    bool isHoldingTheStage() const;
    bool isCoverCreaking() const { return coverTurn.isCreaking(); }

private:
    bool beganOnCover(engine::Touch* touch);
    bool beganOnLooseHand(engine::Touch* touch);
    bool beganOnMinuteHand(engine::Touch* touch);
    void turnCover(engine::Touch* touch);
    void turnMinuteHand(engine::Touch* touch);
    void dropLooseHand();
    void endCoverDrag();
    void endMinuteDrag();
    // One degree of the minute hand's creep onto the time, downward or upward.
    void rotateToCorrecteRotaAct(bool down);
    // The hand is on the time: the clock opens.
    void rotateToTheCorrectRotateCall();
    void opened();
    void releaseTheStage();
    bool turnsMinuteHand() const;

    using Cover = clocksteps::Cover;
    using LooseHand = clocksteps::LooseHand;
    using MinuteHand = clocksteps::MinuteHand;
    using Solved = clocksteps::Solved;
    // In the order the player meets them, as `Step` names them.
    std::variant<Cover, LooseHand, MinuteHand, Solved> step;
    engine::Node* hands = nullptr;
    engine::Node* hourHand = nullptr;
    engine::Node* minuteHand = nullptr;
    engine::Node* firstOrnament = nullptr;
    engine::Node* secondOrnament = nullptr;
    engine::Node* looseHand = nullptr;
    engine::Node* coverNode = nullptr;
    engine::Node* cover = nullptr;
    float looseHandRotation = 0;
    engine::Vec2 looseHandStart;
    float minuteTarget = 0;
    PartnerArrivals furniture;
    DialTurn coverTurn{this, SoundRoad::Stage, kCoverSound};
};
