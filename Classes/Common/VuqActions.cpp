/*
 * Builds short sequences of move, scale, fade and delay steps and runs them on a node. Changes
 * made directly on the node show before the first step, while place and call take effect when the
 * sequence reaches them. Optional callbacks are appended by chain, and repeating animations go
 * through runEndlessOrOnce. Apart from the elastic pair and PulseNode with stopFirst, the methods
 * leave running actions alone, so two animations of the same property can work against each other.
 */
#include "Common/VuqActions.h"

#include "Actions/Actions.h"
#include "Scene/Node.h"

#include <vector>

using namespace engine;

namespace vuq {

namespace {
constexpr float kGlideSeconds = 0.5f;
constexpr float kPressSeconds = 0.1f;
constexpr float kBulgeSeconds = 0.3f;
constexpr float kBulgeBackSeconds = 0.4f;

// The pieces, with the caller's callback at the end when there is one.
FiniteTimeAction* chain(std::vector<FiniteTimeAction*> pieces, FiniteTimeAction* callback)
{
    if (callback)
        pieces.push_back(callback);
    return sequence(pieces);
}

// Shows the node at `startScale`, then bounces it after `delay` and calls `done`.
void runElastic(Node* node, float startScale, FiniteTimeAction* bounce, const std::function<void()>& done, float delay)
{
    // An earlier scale animation would go on changing the scale during the delay and the bounce.
    // This ends the node's moves and fades too.
    node->stopAllActions();
    node->setVisible(true);
    // Set at once and not as a step, so the node already stands at its first scale during the
    // delay; 0 keeps an appearing node unseen while it waits.
    node->setScale(startScale);
    std::vector<FiniteTimeAction*> pieces;
    if (delay > 0)
        pieces.push_back(delayTime(delay));
    pieces.push_back(bounce);
    node->runAction(chain(pieces, done ? call(done) : nullptr));
}

void runEndlessOrOnce(Node* node, FiniteTimeAction* body, bool forever)
{
    if (forever)
        node->runAction(repeatForever(body));
    else
        node->runAction(body);
}
} // namespace

void VuqActions::MoveTo(Node* node, const Vec2& position, float duration)
{
    if (node)
        node->runAction(easeBackIn(moveTo(duration, position)));
}

void VuqActions::MoveTo2(Node* node, const Vec2& position, float delay)
{
    if (node)
        node->runAction(sequence(delayTime(delay), easeBackOut(moveTo(kGlideSeconds, position))));
}

void VuqActions::NodeIn(Node* node, const Vec2& from, const Vec2& to, float delay)
{
    // With a delay of 1 the node stays where it is for a second, jumps to `from`, and reaches `to`
    // at 1.5 s.
    if (node)
        node->runAction(sequence(delayTime(delay), place(from), easeExponentialOut(moveTo(kGlideSeconds, to))));
}

void VuqActions::NodeOut(Node* node, const Vec2& to)
{
    if (node)
        node->runAction(easeExponentialIn(moveTo(kGlideSeconds, to)));
}

void VuqActions::PulseNode(Node* node, float a, float b, float duration, bool forever, bool stopFirst)
{
    if (!node)
        return;
    // An endless pulse does not end by itself; without this a second call would leave two of them
    // setting the scale.
    if (stopFirst)
        node->stopAllActions();
    auto* pulse = sequence(easeExponentialIn(scaleTo(duration, a)), easeExponentialOut(scaleTo(duration, b)));
    runEndlessOrOnce(node, pulse, forever);
}

void VuqActions::ButtonAction(Node* node)
{
    // Three steps of 0.1 s. The scales are absolute, so the node ends at 1 whatever scale it had
    // before.
    if (node)
        node->runAction(sequence(
            scaleTo(kPressSeconds, 1.2f, 0.8f), scaleTo(kPressSeconds, 0.8f, 1.2f), scaleTo(kPressSeconds, 1, 1)));
}

void VuqActions::FadeInNode(Node* node, float duration, bool fromTransparent, FiniteTimeAction* callback)
{
    if (!node)
        return;
    node->setVisible(true);
    if (fromTransparent)
        node->setOpacity(0);
    node->runAction(chain({fadeIn(duration)}, callback));
}

void VuqActions::FadeOutNode(Node* node, float duration, FiniteTimeAction* callback)
{
    if (node)
        node->runAction(chain({fadeOut(duration)}, callback));
}

void VuqActions::BulgeNode(Node* node, const Vec2& from, const Vec2& to, FiniteTimeAction* callback)
{
    if (!node)
        return;
    node->setScaleX(from.x);
    node->setScaleY(from.y);
    node->runAction(chain({easeBackOut(scaleTo(kBulgeSeconds, to.x, to.y))}, callback));
}

void VuqActions::BulgeNode(Node* node, float a, float b, FiniteTimeAction* callback)
{
    BulgeNode(node, Vec2{a, a}, Vec2{b, b}, callback);
}

void VuqActions::BulgeNodeReverse(Node* node, float a, float b, FiniteTimeAction* callback)
{
    if (!node)
        return;
    // Takes a and b in the order BulgeNode does: after BulgeNode(node, 0, 1) the same arguments
    // here start at 1 and end at 0.
    node->setScale(b);
    node->runAction(chain({easeBackIn(scaleTo(kBulgeBackSeconds, a))}, callback));
}

void VuqActions::JeteNode3(Node* node, float height, float duration, bool forever, float delay)
{
    if (!node)
        return;
    // The two moves cancel out, so each round ends at the height where it began and endless hops
    // do not drift.
    auto* hop = sequence(delayTime(delay), easeExponentialIn(moveBy(duration, {0, height})),
        easeBounceOut(moveBy(duration, {0, -height})));
    runEndlessOrOnce(node, hop, forever);
}

void VuqActions::JeteNode3Scale(Node* node, float a, float b, float duration, bool forever, float delay)
{
    if (!node)
        return;
    node->setScale(a);
    auto* swell
        = sequence(delayTime(delay), easeExponentialIn(scaleTo(duration, b)), easeBounceOut(scaleTo(duration, a)));
    runEndlessOrOnce(node, swell, forever);
}

void VuqActions::NodeElasticAppear(Node* node, const std::function<void()>& done, float delay)
{
    if (node)
        runElastic(node, 0, genBounceShowAction(), done, delay);
}

void VuqActions::NodeElasticDisAppear(Node* node, const std::function<void()>& done, float delay)
{
    if (node)
        runElastic(node, 1, genBounceDisappearAction(), done, delay);
}

FiniteTimeAction* VuqActions::genBounceShowAction()
{
    // Sets scale 0 itself, as the chain can also be run without NodeElasticAppear. The node
    // stretches tall, flattens to 1.1 by 0.6, then springs to 1.
    return sequence(call([](Node* node) { node->setScale(0); }), easeInOut(scaleTo(0.08f, 0.3f, 1.1f), 1.2f),
        easeIn(scaleTo(0.08f, 0.8f, 1.1f), 1.3f), easeInOut(scaleTo(0.14f, 1.1f, 0.6f), 1.3f),
        easeElasticOut(scaleTo(0.4f, 1)));
}

FiniteTimeAction* VuqActions::genBounceDisappearAction()
{
    return sequence(call([](Node* node) { node->setScale(1); }), scaleTo(0.1f, 1.1f, 0.65f), scaleTo(0.1f, 0.75f, 1.1f),
        scaleTo(0.1f, 0.3f, 1.1f), scaleTo(0.08f, 0));
}

} // namespace vuq
