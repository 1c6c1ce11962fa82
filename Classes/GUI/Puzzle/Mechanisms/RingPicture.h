#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>

// A round picture cut into a centre disc and two rings about it. The player turns the middle and the outer
// ring with a finger; when the disc and both rings stand within 5 degrees of upright at a finger's release,
// the rings snap upright, the picture takes no more touches and, a tenth of a second later, it starts what
// it was set to start. It never touches the heroine, and revives leave it as it is, solved or not.
//
// The look is a layout whose root holds a centre node at the rings' middle, which holds the three ring
// pictures; each level names them and its sounds, and says what the solution starts.
class RingPicturePuzzle : public BaseObsControl {
public:
    // The names a level's layout gives its parts.
    // How far from the centre a finger may wander while it turns a ring: a drag that leaves the band turns
    // nothing more until it lifts.
    struct Band {
        float min = 0;
        float max = 0;
    };
    struct Look {
        const char* centre = "";
        std::array<const char*, 3> rings{};
        const char* turnSound = "";
        Band middleBand{20, 270};
        Band outerBand{50, 400};
    };

    // Where the rings begin and end, from the centre.
    static constexpr float kDiscRadius = 70;
    static constexpr float kMiddleRingRadius = 135;
    static constexpr float kOuterRingRadius = 208;
    // Upright within this many degrees, bounds excluded.
    static constexpr float kUprightSlack = 5;
    static constexpr float kSnapSeconds = 0.1f;

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Rings 1 (the disc) to 3 (the outer ring); null when the layout lacks one.
    engine::Node* getRing(int number) const;
    engine::Node* getRingCentre() const { return ringCentre; }
    // The ring the finger turns, or null.
    engine::Node* getDragRing() const { return dragRing; }
    bool isTurning() const { return state == State::Turning; }
    bool isSolved() const { return state == State::Solved; }
    bool isTurnSoundOn() const { return turn.isCreaking(); }
    // Whether all three stand upright enough to count as solved.
    bool ringsUpright() const;

protected:
    virtual const Look& look() const = 0;
    // The partner keys of the level, read after the base's.
    virtual void readPartners(engine::ValueMap& values) = 0;
    // What the solved picture starts.
    virtual void solved() = 0;

private:
    enum class State {
        Ready,
        // A finger turns `dragRing`.
        Turning,
        // The finger left the ring's band: it turns nothing until it lifts.
        Slipped,
        Solved,
    };

    void letGo();

    State state = State::Ready;
    // The look's own nodes, which this obstacle owns.
    engine::Node* ringCentre = nullptr;
    std::array<engine::Node*, 3> rings{};
    engine::Node* dragRing = nullptr;
    float dragMinRadius = 0;
    float dragMaxRadius = 0;
    // Its creak is set in `initWithValueArr`, when the level's sound is known.
    DialTurn turn{this};
};
