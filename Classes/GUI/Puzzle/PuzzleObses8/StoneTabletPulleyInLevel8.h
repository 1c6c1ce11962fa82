#pragma once

#include <optional>

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

namespace engine {
class Node;
}

// A heavy stone tablet in the way and the pulley that lifts it. The player drags a loose gear onto its
// axle, drags the first rope's end to the hook and the second rope's end to the tablet, then turns the gear
// counter-clockwise: the tablet slides left, tilts up to 15 degrees and rises, and at the top the puzzle
// takes no more touches. The tablet is a solid block wherever it is, and nothing puts the puzzle back.
class ShiTouJiGuanLunHuaInLevel8ObsControl
    : public vuq::Creatable<ShiTouJiGuanLunHuaInLevel8ObsControl, BaseObsControl> {
public:
    using LookNeeds = lookneeds::Needs<lookneeds::Child<"startLineImag">, lookneeds::Child<"staticLineImag1">,
        lookneeds::Child<"staticLineImag2">, lookneeds::Child<"shibeiImag">,
        lookneeds::Child<"shibeiImag/shibeiTieNode">, lookneeds::Child<"touchLine1">, lookneeds::Child<"linHeadNode1">,
        lookneeds::Child<"touchLine2">, lookneeds::Child<"lineHeadNode2">, lookneeds::Child<"guagouImag">,
        lookneeds::Child<"guagouImag/guaGouTieNode">, lookneeds::Child<"chilunNode">,
        lookneeds::Child<"chilunNode/chilunImag">>;

    enum class Step { Gear = 1, FirstRope = 2, SecondRope = 3, Turning = 4, Lifted = 5 };
    enum class TabletPhase { Slide = 1, Tilt = 2, Lift = 3 };

    static constexpr const char* kGearPlacedSound = "chilunCorrectLevel8";
    static constexpr const char* kGearSound = "chilunLevel8";
    // A finger keeps the gear while it stays this close to the gear's centre.
    static constexpr float kGearReach = 76;
    // The gear snaps onto its axle from this far on either axis.
    static constexpr float kAxleReach = 20;
    // A rope's end is held within this much of its grab point, and hooks within this distance.
    static constexpr float kRopeHeadReach = 40;
    static constexpr float kHookReach = 30;
    // A finger farther than this from the gear's centre lets go of the turning gear.
    static constexpr float kTurnReach = 200;
    static inline const engine::Vec2 kAxle{152, 90};
    static inline const engine::Vec2 kSlideEnd{548, 126};
    static inline const engine::Vec2 kLiftEnd{525, 220};
    static constexpr float kTiltEnd = 15;
    // Degrees the gear turns for one unit of slide or lift, and for one degree of tilt.
    static constexpr float kTurnPerUnit = 20;
    static constexpr float kTurnPerTilt = 10;
    // While it tilts the tablet moves along the line from the slide end to (525, 136).
    static constexpr float kTiltShiftX = 1.5333333f;
    static constexpr float kTiltShiftY = 0.6666667f;

    void initWithValueArr(engine::ValueMap& values) override;
    engine::Vec2 getNowPos() override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override { onTouchEnded(touch); }
    void update(float dt) override;

    Step getStep() const { return step; }
    TabletPhase getTabletPhase() const { return phase; }
    engine::Node* getGear() const { return gear; }
    engine::Node* getGearPicture() const { return gearPicture; }
    engine::Node* getTablet() const { return tablet; }
    engine::Node* getRopeHead(int rope) const { return (rope == 1 ? first : second).head; }
    engine::Node* getRope(int rope) const { return (rope == 1 ? first : second).line; }
    engine::Node* getHookedRope(int rope) const { return rope == 1 ? hookedRope1 : hookedRope2; }
    engine::Node* getHookPoint() const { return hookPoint; }
    engine::Node* getTabletHookPoint() const { return tabletHookPoint; }
    const engine::Vec2& getGearStart() const { return gearStart; }

private:
    // A rope the player stretches from its fixed end to its head, and where it rests.
    struct Rope {
        engine::Node* line = nullptr;
        engine::Node* head = nullptr;
        engine::Size restSize;
        float restRotation = 0;
        engine::Vec2 headRest;
    };

    void touchmoveCallStep1(engine::Touch* touch);
    void touchmoveCallStep2(engine::Touch* touch);
    void touchmoveCallStep3(engine::Touch* touch);
    void touchmoveCallStep4(engine::Touch* touch);
    void judgeTheChilunNodePos1();
    void judgeTheLineHeadPos2();
    void lineBackToInitState2();
    void judgeTheLineHeadPos3();
    void lineBackToInitState3();
    void judgeTheShiBeiPosAndRota(float diff);

    bool lookComplete() const;
    bool held() const { return heldIn == step; }
    void grip(bool taken) { heldIn = taken ? std::optional<Step>(step) : std::nullopt; }
    bool nearGear(engine::Touch* touch, float reach) const;
    bool onRopeHead(const Rope& rope, engine::Touch* touch) const;
    // Follows the finger with the rope's head; false when the finger has slipped off it.
    bool dragRope(Rope& rope, engine::Touch* touch);
    // Whether the rope's head has reached `target`; the dragged rope then goes back to rest.
    bool hooked(Rope& rope, engine::Node* target);
    void showRope(Rope& rope, bool shown);
    void rest(Rope& rope);

    Step step = Step::Gear;
    TabletPhase phase = TabletPhase::Slide;
    // The step in which the finger took hold of the gear or a rope's head: the hold counts only in that step,
    // so moving on to the next step lets go.
    std::optional<Step> heldIn;
    engine::Node* firstRopePiece = nullptr;
    engine::Node* hookedRope1 = nullptr;
    engine::Node* hookedRope2 = nullptr;
    engine::Node* tablet = nullptr;
    engine::Node* tabletHookPoint = nullptr;
    engine::Node* hookPoint = nullptr;
    engine::Node* gear = nullptr;
    engine::Node* gearPicture = nullptr;
    Rope first;
    Rope second;
    engine::Vec2 gearStart;
    DialTurn gearTurn{this, SoundRoad::Stage, kGearSound};
};
