#pragma once

#include "Core/Geometry.h"

#include <functional>

namespace engine {
class Node;
class FiniteTimeAction;
} // namespace engine

namespace vuq {

// Ready-made animations for the menus and controls. Each builds its chain of the engine's actions and
// runs it on the node; a null node gets nothing. Where a callback is taken it is an instant action that
// the caller made (such as `engine::call(...)`), run after the animation; null runs nothing. Times are in
// seconds.
class VuqActions {
public:
    // Back ease-in over the duration.
    static void MoveTo(engine::Node* node, const engine::Vec2& position, float duration);
    // After the delay, 0.5 s with back ease-out.
    static void MoveTo2(engine::Node* node, const engine::Vec2& position, float delay);
    // After the delay, jumps to `from` and glides to `to` in 0.5 s.
    static void NodeIn(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float delay);
    static void NodeOut(engine::Node* node, const engine::Vec2& to);
    // Scales to a, then back to b, each over the duration; endless when `forever`.
    static void PulseNode(engine::Node* node, float a, float b, float duration, bool forever, bool stopFirst);
    // The squash and stretch of a pressed button.
    static void ButtonAction(engine::Node* node);
    static void FadeInNode(
        engine::Node* node, float duration, bool fromTransparent, engine::FiniteTimeAction* callback = nullptr);
    // Leaves the node visible at whatever opacity the fade ends on.
    static void FadeOutNode(engine::Node* node, float duration, engine::FiniteTimeAction* callback = nullptr);
    // Pops from one scale to another in 0.3 s with an overshoot.
    static void BulgeNode(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to,
        engine::FiniteTimeAction* callback = nullptr);
    static void BulgeNode(engine::Node* node, float a, float b, engine::FiniteTimeAction* callback = nullptr);
    // From scale b back to a in 0.4 s, pulling in before it shrinks.
    static void BulgeNodeReverse(engine::Node* node, float a, float b, engine::FiniteTimeAction* callback = nullptr);
    // A hop of the height that lands with a bounce; the delay comes before every hop when `forever`.
    static void JeteNode3(engine::Node* node, float height, float duration, bool forever, float delay);
    // The same as a swell from scale a to b and back.
    static void JeteNode3Scale(engine::Node* node, float a, float b, float duration, bool forever, float delay);
    // A springy appearance from nothing, and the squashing disappearance into nothing (the node stays
    // visible at scale 0).
    static void NodeElasticAppear(engine::Node* node, const std::function<void()>& done = {}, float delay = 0);
    static void NodeElasticDisAppear(engine::Node* node, const std::function<void()>& done = {}, float delay = 0);

    // The chains of the two above, 0.7 s and 0.38 s long.
    static engine::FiniteTimeAction* genBounceShowAction();
    static engine::FiniteTimeAction* genBounceDisappearAction();
};

} // namespace vuq
