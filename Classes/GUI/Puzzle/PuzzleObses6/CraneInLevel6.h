#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <variant>

// A crane that starts with its gear out of the drive: the player drags the gear along its short track into
// its seat, then pulls the lever round to its stop, and the crane carries its hanging platform across the
// gap. She can stand on the platform, from above only, before and while it travels.
class HengMuJiQiInLevel6ObsControl : public vuq::Creatable<HengMuJiQiInLevel6ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"chilunImag3">, lookneeds::Child<"gangGanNode">,
        lookneeds::Child<"gangGanNode/gangGanImag">, lookneeds::Child<"diaoTaiScroll/diaoTaiImag">,
        lookneeds::Animation<"normalAnim">, lookneeds::Animation<"moveAnim">, lookneeds::Event<"startMove">,
        lookneeds::Event<"endMove">>;

    // The crane's steps by their numbers in the game: the gear loose, the gear seated with the lever free, the
    // lever pulled for good.
    enum State : int { GEAR_LOOSE = 1, GEAR_SEATED = 2, LEVER_PULLED = 3 };

    static constexpr engine::Vec2 kGearSeat{54.12f, 176.47f};
    static constexpr float kSeatReach = 20;
    static constexpr float kSeatSeconds = 0.1f;
    static constexpr float kLeverEnd = -30;
    static constexpr engine::Size kPlatformBox{190, 20};
    // The gear is gripped within 30 % of its size around it.
    static constexpr float kGearGripMargin = 0.3f;
    static constexpr const char* kSeatSound = "tadiaoChilunCorrectLevel6";
    static constexpr const char* kLeverSound = "tadiaoCaoZuoGanLevel6";
    static constexpr const char* kRunSound = "tadiaoRunLevel6";

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    engine::Vec2 getNowPos() override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }

    // The point of the segment from `start` to `end` nearest the candidate.
    static engine::Vec2 getOnLinePos(const engine::Vec2& candidate, const engine::Vec2& start, const engine::Vec2& end);
    void animFrameCall(engine::Frame* frame);

    int getState() const { return static_cast<int>(state.index()) + GEAR_LOOSE; }
    engine::Node* getGear() const { return gear; }
    engine::Node* getLever() const { return lever; }
    float getLeverStart() const { return leverStart; }
    bool isLeverSoundOn() const { return leverTurn.isCreaking(); }

private:
    // A finger grips the gear, and once it is seated the lever, until it slips off the gear or lets go.
    struct GearLoose {
        bool gripped = false;
    };
    struct GearSeated {
        bool gripped = false;
    };
    struct LeverPulled { };

    bool touchOnGear(engine::Touch* touch) const;
    void pullLever(GearSeated& seated, engine::Touch* touch);

    std::variant<GearLoose, GearSeated, LeverPulled> state = GearLoose{};
    engine::Node* gear = nullptr;
    engine::Node* leverPivot = nullptr;
    engine::Node* lever = nullptr;
    engine::Node* platform = nullptr;
    engine::Vec2 gearStart;
    float leverStart = 0;
    DialTurn leverTurn{this, SoundRoad::Stage, kLeverSound};
    FrameCall frameEvents;
};
