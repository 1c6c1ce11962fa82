#pragma once

#include <functional>
#include <span>

class BaseObsControl;

namespace engine {
class Node;
}

// A picture that taps turn through a ring of states, 1 to N, each shown at its own angle: the picture tiles,
// the crystal lights and the beams of level 10. A tap counts one state on, N + 1 coming round to 1; the
// picture turns to the new state's angle, at once or in a tenth of a second, and then the state is judged
// against the target. Each dial names its angles, start, target, whether it turns at once and whether a tap
// takes its owner's touch away until the judgement.
namespace statedial {

enum class Turn { AtOnce, Animated };
enum class TouchWhileTurning { Off, StaysOn };

struct Rule {
    // The angle of state 1 first; the ring has as many states as angles.
    std::span<const float> angles;
    // The angle of any state outside the ring.
    float otherAngle = 0;
    int start = 1;
    int target = 1;
    // How a tap turns the picture.
    Turn turn = Turn::AtOnce;
    TouchWhileTurning touch = TouchWhileTurning::Off;
};

inline constexpr float kTurnSeconds = 0.1f;

} // namespace statedial

class StateDial {
public:
    explicit StateDial(const statedial::Rule& rule)
        : rule(rule)
        , current(rule.start)
        , wanted(rule.target)
    { }

    int state() const { return current; }
    int target() const { return wanted; }
    void setTarget(int state) { wanted = state; }
    bool atTarget() const { return current == wanted; }
    int count() const { return static_cast<int>(rule.angles.size()); }

    // One on from `state`, N + 1 coming round to 1.
    int nextState(int state) const;
    float angleOf(int state) const;

    // Stores the state and turns the picture to its angle, then calls `judged`: at once, or after a turn of
    // a tenth of a second. A dial without a picture only stores the state.
    void setState(
        int state, engine::Node* picture, std::function<void()> judged, statedial::Turn turn = statedial::Turn::AtOnce);
    // A counted tap: the owner's touch goes off when the rule says so, and the dial moves one state on,
    // turning as the rule says.
    void tap(BaseObsControl& owner, engine::Node* picture, std::function<void()> judged);
    // The usual judgement: at the target `solved` runs and the owner's touch stays off; elsewhere touch comes
    // back on.
    void judge(BaseObsControl& owner, const std::function<void()>& solved) const;

private:
    statedial::Rule rule;
    int current = 1;
    int wanted = 1;
};
