#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookNeeds.h"

#include <initializer_list>
#include <optional>

namespace engine {
class Node;
class Touch;
class TimelineAction;
} // namespace engine

// The face of a clock of the tower, as every clock there is built and turned: a dial that a finger turns
// back a little to uncover the frame and the hands, then a hand dragged round its pivot. The face holds the
// nodes, the touching flag, the dial's target and the arithmetic; each clock keeps its own phases, which hand
// it drags, which way it may turn, its thresholds and what the end of a touch does.
class ClockFace {
public:
    // Which way a hand may turn; a step the other way counts as none.
    enum class Direction { CounterClockwise, Clockwise, Both };
    // How the marks at 12 and at 6 are hidden when the clock is built.
    enum class MarkHiding { Invisible, Transparent };

    // The dial opens its clock once it has turned back this far, and stays there.
    static constexpr float kDialOpen = -30;
    // A finger nearer than this to a hand's pivot turns nothing.
    static constexpr float kPivotDeadZone = 10;
    static constexpr float kRevealSeconds = 0.5f;
    static constexpr const char* kSharedLayout = "Map/map12/0.JingYuShiZhongInLevel12Node.csb";
    static constexpr const char* kIdleAnimation = "putongAnim";

    // What a clock whose face stands in its obstacle's own look needs of that look; the shared clock layout
    // holds the same.
    using OwnLookNeeds = lookneeds::Needs<lookneeds::Child<"BaseNode/ZhongBiaoNode/BiaoPanNode/BiaoPanImg/Image_12">,
        lookneeds::Child<"BaseNode/ZhongBiaoNode/BiaoPanNode/BiaoPanImg/Image_6">,
        lookneeds::Child<"BaseNode/ZhongBiaoNode/BiaoKuangImg">,
        lookneeds::Child<"BaseNode/ZhongBiaoNode/ZhiZhenNode/ShiZhenImg">,
        lookneeds::Child<"BaseNode/ZhongBiaoNode/ZhiZhenNode/FenZhenImg">,
        lookneeds::Child<"BaseNode/ZhongBiaoNode/ZhiZhenNode/BiaoZhongXinImg">, lookneeds::Animation<"putongAnim">>;

    // Takes the face below `clock` (the node named ZhongBiaoNode), with the timeline that plays its idle
    // animation. A missing node is logged once as the layout fault it is; the face then turns nothing.
    bool bind(engine::Node* clock, engine::TimelineAction* timeline);
    // Builds the shared clock layout into `parent` and takes the face below its BaseNode/ZhongBiaoNode, with
    // the layout's own timeline. The layout is returned so its owner keeps it.
    LayoutWithTimeline addSharedClock(engine::Node* parent);
    // The face of a clock whose own look holds it under BaseNode/ZhongBiaoNode, with that look's timeline,
    // built with the marks transparent.
    bool bindOwnLook(engine::Node* look, engine::TimelineAction* lookTimeline);
    // The frame, the hands and the centre cap fully transparent, the marks hidden as the clock's rules say.
    void hideAtBuild(MarkHiding marks);

    bool isTouching() const { return touching; }
    void setTouching(bool on) { touching = on; }

    // A touch on the dial picture: touching, with the target where the dial stands. Elsewhere nothing.
    bool beginDial(const engine::Touch* touch);
    // A move of a finger on the dial: only a counter-clockwise turn counts. True when this move opens the
    // clock: the dial then rests at `kDialOpen` and touching ends.
    bool turnDial(const engine::Touch* touch);
    // The same, switching on the per-frame update of `owner`, which shows the dial.
    bool grabDial(engine::Node* owner, const engine::Touch* touch);
    // The per-frame part of the dial: the picture turned to the target.
    void showDial();
    float dialTarget() const { return target; }

    // Whether a touch lies on the picture of a hand, or of a lever, pivoted at the middle of its bottom edge,
    // and far enough from that pivot to turn it.
    static bool touchOnHand(const engine::Node* hand, const engine::Touch* touch);
    // A touch that takes hold of a hand: touching, when it lies on the hand away from its pivot.
    bool grabHand(const engine::Node* hand, const engine::Touch* touch);
    // How far a finger turned a hand about `space`'s origin (clockwise positive, within -180 exclusive to 180),
    // with the steps `direction` forbids taken as none.
    static float handStep(const engine::Touch* touch, const engine::Node* space, Direction direction);
    // A move of the finger that drags `hand` about the hands' pivot: the step, or nothing when the finger has
    // left the hand or come too near its pivot, which ends touching.
    std::optional<float> dragHand(const engine::Node* hand, const engine::Touch* touch, Direction direction);
    // The rotation a hand dragged about the hands' pivot is to take: its own plus the step, or nothing.
    std::optional<float> handTurnedBy(const engine::Node* hand, const engine::Touch* touch, Direction direction);
    // The minute hand at `minute` and the hour hand at a twelfth of `hourOf`.
    void setHands(float minute, float hourOf) const;
    // What a minute hand turned back a whole circle shows, at its rotation: over the first half turn back
    // `dimming` goes from nearly full (254) to half (127); past it `dimming` is out and `brightening` rises
    // from half to nearly full. At 0, at a half and at a whole turn back, and beyond, nothing changes.
    static void handOverWhileTurnedBack(float rotation, engine::Node* dimming, engine::Node* brightening);

    // The frame, the given hands and the cap fade in, and the clock's idle animation loops.
    void reveal(std::initializer_list<engine::Node*> hands) const;

    engine::Node* dialPivot() const { return dialNode; }
    engine::Node* dialPicture() const { return dial; }
    engine::Node* frame() const { return frameImg; }
    engine::Node* handPivot() const { return handNode; }
    engine::Node* hourHand() const { return hour; }
    engine::Node* minuteHand() const { return minute; }
    engine::Node* cap() const { return capImg; }
    engine::Node* mark12() const { return twelve; }
    engine::Node* mark6() const { return six; }

private:
    // All are nodes of the owner's look, which outlives the face it holds.
    engine::Node* dialNode = nullptr;
    engine::Node* dial = nullptr;
    engine::Node* twelve = nullptr;
    engine::Node* six = nullptr;
    engine::Node* frameImg = nullptr;
    engine::Node* handNode = nullptr;
    engine::Node* hour = nullptr;
    engine::Node* minute = nullptr;
    engine::Node* capImg = nullptr;
    engine::RefPtr<engine::TimelineAction> timeline;
    bool touching = false;
    float target = 0;
};
