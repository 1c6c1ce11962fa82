#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"

#include <functional>
#include <string>

class BaseObsControl;

namespace engine {
class Node;
class Touch;
} // namespace engine

// The crank rule: a handle on a hub that a finger turns by going round the hub counter-clockwise (the other
// way turns nothing); every degree moves a partner a tenth of a point until the partner reports its end, and
// then the crank takes no more touches. A gear sound runs exactly while the handle turns. The owner holds one
// as a member and hands it its touches and updates; each crank keeps its own grip and order of the let-go:
//
//     bool onTouchBegan(engine::Touch* t) override { return state == State::Usable && crank.grab(t); }
//     void onTouchMoved(engine::Touch* t) override { crank.turn(t, [&](float step) { return lift->LiftMoveDown(step);
//     }); } void update(float) override { crank.show(); } void onTouchEnded(engine::Touch*) override { crank.release();
//     }
class CrankRule {
public:
    // A touch nearer the hub than this is never taken, and a drag that comes nearer lets go.
    static constexpr float kHubRadius = 10;
    // The handle is gripped out to this from the hub.
    static constexpr float kGripRadius = 80;
    // A drag that wanders farther than this lets go.
    static constexpr float kLetGoRadius = 200;

    // Whether a touch exactly at the grip radius grips.
    enum class GripEdge { Outside, Inside };
    // Whether the let-go distance is tested before the partner moves (and then nothing moves) or after it.
    enum class LetGo { BeforeStep, AfterStep };

    CrankRule(BaseObsControl* owner, std::string gearSound, GripEdge edge, LetGo letGo);

    // The hub node (whose space the finger is measured in) and the handle picture inside it; a crank without
    // them takes no touch.
    void setParts(engine::Node* hub, engine::Node* handle);
    // Grips the handle for a touch on its ring and starts the owner's update; false leaves the touch alone.
    bool grab(const engine::Touch* touch);
    // Turns the handle with the finger, counter-clockwise only, and moves the partner by the change of
    // rotation (0 or below). `partner` answers whether it has reached its end; then the crank lets go for
    // good and its owner's touch goes off. True at that end.
    bool turn(const engine::Touch* touch, const std::function<bool(float step)>& partner);
    // The owner's update: the wanted rotation onto the handle, the gear sound while it changes.
    void show();
    // The finger is lifted: the update ends and the gear sound stops.
    void release();

    bool isDragging() const { return dragging; }
    bool isGearSoundOn() const { return dial.isCreaking(); }
    engine::Node* getHub() const { return hub; }
    engine::Node* getHandle() const { return handle; }

private:
    bool outOfReach(float distance) const { return distance < kHubRadius || distance > kLetGoRadius; }

    BaseObsControl* owner = nullptr;
    GripEdge edge = GripEdge::Outside;
    LetGo letGo = LetGo::BeforeStep;
    // The owner's own descendants.
    engine::Node* hub = nullptr;
    engine::Node* handle = nullptr;
    bool dragging = false;
    DialTurn dial;
};
