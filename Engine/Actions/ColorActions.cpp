/*
 * Moves a node's opacity or colour from the value it has at the start to a fixed destination.
 * `startWithTarget` reads the start value, and `update` blends from it through `channelAt`, which
 * does the rounding and range checks for opacity and for each colour channel alike.
 */
#include "Actions/ColorActions.h"

#include "Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A channel part of the way from one value to another; eased time may overshoot, so the result is held in range.
uint8_t channelAt(int from, int to, float t)
{
    // Returns the destination itself, with no float arithmetic that could round it.
    if (t == 1)
        return static_cast<uint8_t>(std::clamp(to, 0, 255));
    float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    // A NaN or infinite `t` gives the start value, as rounding such a number to an integer has no
    // defined result.
    if (!std::isfinite(value))
        return static_cast<uint8_t>(std::clamp(from, 0, 255));
    // From 200 to 250 at t = 1.2 the value is 260, held at 255; the cast alone would wrap it to 4.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
} // namespace

void FadeTo::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    if (t)
        start = t->getOpacity();
}

void FadeTo::update(float t)
{
    if (target)
        target->setOpacity(channelAt(start, destination, t));
}

FadeTo* FadeTo::clone() const
{
    // The start value is not copied, since the copy reads its own when it starts.
    return make<FadeTo>(duration, destination);
}

FadeIn* FadeIn::clone() const
{
    return make<FadeIn>(duration);
}

FadeTo* FadeIn::reverse() const
{
    // The reverse fades to 0, not back to the opacity the node had before the fade in.
    return make<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const
{
    return make<FadeOut>(duration);
}

FadeTo* FadeOut::reverse() const
{
    return make<FadeIn>(duration);
}

void TintTo::startWithTarget(Node* t)
{
    ActionInterval::startWithTarget(t);
    if (t)
        start = t->getColor();
}

void TintTo::update(float t)
{
    if (target)
        target->setColor({channelAt(start.r, destination.r, t), channelAt(start.g, destination.g, t),
            channelAt(start.b, destination.b, t)});
}

TintTo* TintTo::clone() const
{
    return make<TintTo>(duration, destination);
}

FadeTo* fadeTo(float seconds, uint8_t opacity)
{
    return make<FadeTo>(seconds, opacity);
}

FadeIn* fadeIn(float seconds)
{
    return make<FadeIn>(seconds);
}

FadeOut* fadeOut(float seconds)
{
    return make<FadeOut>(seconds);
}

TintTo* tintTo(float seconds, const Color3B& color)
{
    return make<TintTo>(seconds, color);
}

TintTo* tintTo(float seconds, uint8_t red, uint8_t green, uint8_t blue)
{
    return make<TintTo>(seconds, red, green, blue);
}

} // namespace engine
