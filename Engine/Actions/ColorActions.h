#pragma once

#include "Actions/ActionInterval.h"
#include "Core/Geometry.h"

#include <cstdint>

namespace engine {

// Fades the node's own opacity (not the one it shows after its ancestors) from where it is when the action
// starts to the given value, ending exactly on it.
class FadeTo : public ActionInterval {
public:
    FadeTo(float seconds, uint8_t opacity)
        : ActionInterval(seconds)
        , destination(opacity)
    { }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t destination = 255;

private:
    uint8_t start = 255;
};

// To full opacity, from whatever the node has.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(float seconds)
        : FadeTo(seconds, 255)
    { }
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// To transparent, from whatever the node has.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(float seconds)
        : FadeTo(seconds, 0)
    { }
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

// Tints the node's own colour to the given one.
class TintTo : public ActionInterval {
public:
    TintTo(float seconds, const Color3B& color)
        : ActionInterval(seconds)
        , destination(color)
    { }
    TintTo(float seconds, uint8_t red, uint8_t green, uint8_t blue)
        : TintTo(seconds, Color3B{red, green, blue})
    { }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B destination;
    Color3B start;
};

FadeTo* fadeTo(float seconds, uint8_t opacity);
FadeIn* fadeIn(float seconds);
FadeOut* fadeOut(float seconds);
TintTo* tintTo(float seconds, const Color3B& color);
TintTo* tintTo(float seconds, uint8_t red, uint8_t green, uint8_t blue);

} // namespace engine
