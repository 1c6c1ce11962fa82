#pragma once

#include "Actions/ActionInterval.h"

namespace engine {

// Scales to the given factors from those the node has when the action starts, ending exactly on them.
class ScaleTo : public ActionInterval {
public:
    ScaleTo(float seconds, float scale)
        : ScaleTo(seconds, scale, scale)
    { }
    ScaleTo(float seconds, float scaleX, float scaleY)
        : ActionInterval(seconds)
        , endX(scaleX)
        , endY(scaleY)
    { }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float startX = 1;
    float startY = 1;
    float endX = 1;
    float endY = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    ScaleBy(float seconds, float factor)
        : ScaleBy(seconds, factor, factor)
    { }
    ScaleBy(float seconds, float factorX, float factorY)
        : ScaleTo(seconds, factorX, factorY)
        , factorX(factorX)
        , factorY(factorY)
    { }
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

private:
    float factorX = 1;
    float factorY = 1;
};

// Turns to an angle (degrees, clockwise) the short way, and ends exactly on the angle as given.
class RotateTo : public ActionInterval {
public:
    RotateTo(float seconds, float degrees)
        : ActionInterval(seconds)
        , destination(degrees)
    { }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float destination = 0;
    float start = 0;
    float turn = 0;
};

// Turns by the whole angle given, however many turns that is.
class RotateBy : public ActionInterval {
public:
    RotateBy(float seconds, float degrees)
        : ActionInterval(seconds)
        , turn(degrees)
    { }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float turn = 0;
    float start = 0;
};

ScaleTo* scaleTo(float seconds, float scale);
ScaleTo* scaleTo(float seconds, float scaleX, float scaleY);
ScaleBy* scaleBy(float seconds, float factor);
ScaleBy* scaleBy(float seconds, float factorX, float factorY);
RotateTo* rotateTo(float seconds, float degrees);
RotateBy* rotateBy(float seconds, float degrees);

} // namespace engine
