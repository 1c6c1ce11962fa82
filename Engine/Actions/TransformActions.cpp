/*
 * Scales or turns a node over time, to a given value or by a given amount. Each action reads the
 * node's scale or angle when it starts and computes each update from that start and the fraction
 * t, so rounding does not build up from step to step. The result is set outright and not added, so
 * of two actions running on the same property the one updated last wins.
 */
#include "Actions/TransformActions.h"

#include "Scene/Node.h"

#include <cmath>

namespace engine {

namespace {
// The end is returned as it is, because from + (to - from) can miss it by a rounding error.
float lerp(float from, float to, float t)
{
    return t == 1 ? to : from + (to - from) * t;
}
} // namespace

void ScaleTo::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    if (t) {
        startX = t->getScaleX();
        startY = t->getScaleY();
    }
}

void ScaleTo::update(float t)
{
    if (!target)
        return;
    target->setScaleX(lerp(startX, endX, t));
    target->setScaleY(lerp(startY, endY, t));
}

ScaleTo* ScaleTo::clone() const
{
    return make<ScaleTo>(duration, endX, endY);
}

void ScaleBy::startWithTarget(Node* t)
{
    ScaleTo::startWithTarget(t);
    // Until now the end values held the bare factors. The base must have read the start first: a
    // scale of 2 with factor 1.5 ends at 3.
    endX = startX * factorX;
    endY = startY * factorY;
}

ScaleBy* ScaleBy::clone() const
{
    return make<ScaleBy>(duration, factorX, factorY);
}

ScaleBy* ScaleBy::reverse() const
{
    return make<ScaleBy>(duration, 1 / factorX, 1 / factorY);
}

// From 350 to 10 the difference is -340, which becomes a turn of 20, on through 360.
void RotateTo::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    start = t ? t->getRotation() : 0;
    // The short way: the difference brought into [-180, 180].
    turn = std::remainder(destination - start, 360.f);
    if (!std::isfinite(turn))
        turn = 0;
}

void RotateTo::update(float t)
{
    // In that example start + turn would end at 370; writing the destination leaves the node at
    // 10.
    if (target)
        target->setRotation(t == 1 ? destination : start + turn * t);
}

RotateTo* RotateTo::clone() const
{
    return make<RotateTo>(duration, destination);
}

void RotateBy::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    start = t ? t->getRotation() : 0;
}

void RotateBy::update(float t)
{
    if (target)
        target->setRotation(start + turn * t);
}

RotateBy* RotateBy::clone() const
{
    return make<RotateBy>(duration, turn);
}

RotateBy* RotateBy::reverse() const
{
    return make<RotateBy>(duration, -turn);
}

ScaleTo* scaleTo(float seconds, float scale)
{
    return make<ScaleTo>(seconds, scale);
}

ScaleTo* scaleTo(float seconds, float scaleX, float scaleY)
{
    return make<ScaleTo>(seconds, scaleX, scaleY);
}

ScaleBy* scaleBy(float seconds, float factor)
{
    return make<ScaleBy>(seconds, factor);
}

ScaleBy* scaleBy(float seconds, float factorX, float factorY)
{
    return make<ScaleBy>(seconds, factorX, factorY);
}

RotateTo* rotateTo(float seconds, float degrees)
{
    return make<RotateTo>(seconds, degrees);
}

RotateBy* rotateBy(float seconds, float degrees)
{
    return make<RotateBy>(seconds, degrees);
}

} // namespace engine
