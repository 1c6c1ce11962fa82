#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <optional>
#include <string>

// A windmill of two map objects of one type: a wheel the player turns with a circular drag, and a plank
// that tilts with it at a twentieth of its angle. The heroine stands on the plank, rises and sinks with its
// slope and rides its tilt; the wheel never touches her. Both turn about their centres and keep their angles
// through revives. Each level says how its wheel sounds, when it first takes touches, what its first grip
// ends, and whether the plank follows each turn of the finger or each frame the wheel is held.
class WindmillObsControl : public BaseObsControl {
public:
    // A finger this near the wheel's centre turns nothing.
    static constexpr float kDeadZone = 30;
    // A finger that moved less than this is not heard.
    static constexpr float kLeastMove = 1;
    // The plank turns this share of its wheel's angle.
    static constexpr float kPlankShare = 0.05f;
    // The wheel's angle wraps back by a whole turn beyond this.
    static constexpr float kWrapLimit = 900;

    // The map object's "fengLunType". Any other value collides as a plank and never turns.
    enum Part : int { PART_PLANK = 1, PART_WHEEL = 2 };
    using MapNeeds = mapneeds::Needs<mapneeds::Key<"fengLunType">,
        mapneeds::When<"fengLunType", PART_WHEEL, mapneeds::Key<"rotaRange">, mapneeds::Key<"touchWidth">,
            mapneeds::Key<"touchHeight">>,
        mapneeds::Optional<mapneeds::Solid<"relativePicName", WindmillObsControl>>>;

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    engine::Rect getCollisionRectByPosition(const engine::Vec2& position) override;
    ColStruct colWithRole(PuzzleRole* role, const engine::Vec2& next) override;
    engine::Vec2 getMoveInDis(PuzzleRole* role) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // The angle the wheel is turned to ("rotateNum"); the wheel's node takes it in the next update.
    void setRotateNum(float degrees) { turn.want(degrees); }
    float getRotateNum() const { return turn.wanted(); }
    bool isTurningSoundOn() const { return turn.isCreaking(); }
    // The y at x of the line through a and b, cut toward zero to hundredths; none when the line stands
    // upright (a and b share their x) or the value is not a number.
    static std::optional<float> getPosYByPosXInTwoPosLine(float x, const engine::Vec2& a, const engine::Vec2& b);

protected:
    // When the plank takes up the wheel's angle.
    enum class PlankFollows { EachTurn, EachFrame };

    virtual const char* turnSound() const = 0;
    virtual PlankFollows plankFollows() const = 0;
    // Whether a wheel takes touches once it is set up.
    virtual bool wheelTouchableAtStart() const = 0;
    // A grip of the wheel has begun.
    virtual void wheelGripped() { }

private:
    void letGo();
    void turnPlank();

    int fengLunType = 0;
    float rotaRange = 0;
    std::string relativePicName;
    // The heroine's landing, where the runner has her and in this object's own frame.
    engine::Vec2 roleLastPos;
    engine::Vec2 roleLocalPos;
    bool haveRoleOn = false;
    bool isTouching = false;
    engine::Vec2 lastTouchPos;
    // Its creak is set once the level's sound is known.
    DialTurn turn{this};
};
