#pragma once

#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/PuzzleObses8/TurretInLevel8.h"

#include <string>

// A wooden box with a locked lid, which holds the mechanism of the sunken turret. A tap on the lock opens the
// combination-lock panel over the stage; closed unsolved, the box is as it was. Opened, the lid lifts and
// shows a loose gear, which the player drags within the box: dropped within 15 of its seat on each axis, the
// mechanism turns and the turret rises; dropped anywhere else, it slides back.
class ShowPaoTaiJiGuanInLevel8ObsControl : public vuq::Creatable<ShowPaoTaiJiGuanInLevel8ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Needs<mapneeds::Solid<"paoTaiName", PaoTaiInLevel8ObsControl>>;
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"coverImag/coverLockImag">, lookneeds::Child<"chilunImag1">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"openCoverAnim">, lookneeds::Event<"endOpenCover">,
        lookneeds::Animation<"zhuandongAnim">>;

    // LockPressed and GearHeld last while a finger is down on the lock or on the gear.
    enum class State { Locked, LockPressed, PanelOpen, LidOpening, GearLoose, GearHeld, GearReturning, Done };

    static constexpr engine::Vec2 kGearSeat{0, 90};
    static constexpr float kSeatReach = 15;
    static constexpr engine::Rect kGearBounds{-57, 48, 114, 94};
    static constexpr float kReturnSeconds = 0.1f;
    static constexpr const char* kLockSound = "touchMuXiangLockLevel8";
    static constexpr const char* kLidSound = "lamuxiangLevel8";
    static constexpr const char* kSeatedSound = "chilunCorrectLevel8";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void playLockBoxGameCall();
    // The panel's answer: true when the right code opened the lock.
    void lockBoxGameResultCall(bool opened);
    void judgeChiLunPos();
    void passTheJiGuanAndMoveUpPaoTai();

    State getState() const { return state; }
    engine::Node* getLock() const { return lock; }
    engine::Node* getGear() const { return gear; }
    const engine::Vec2& getGearStart() const { return gearStart; }

private:
    void lidOpened();

    State state = State::Locked;
    engine::Node* lock = nullptr;
    engine::Node* gear = nullptr;
    engine::Vec2 gearStart;
    std::string turretName;
};
