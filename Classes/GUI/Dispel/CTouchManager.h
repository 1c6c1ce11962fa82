#pragma once

#include "Core/Ref.h"
#include "Gesture/GeometricRecognizer.h"
#include "Scene/Scene.h"

#include <functional>
#include <memory>

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

// The drawing surface of a gesture battle: it takes every touch without swallowing it, trails sparks under the
// finger, and when the finger lifts turns the stroke into the sign id of the balloons it pops. A touch of 99 ms
// or less is a tap whatever its path; two taps close together repeat the last stroke's sign, and a lone tap,
// a press without a stroke or a stroke like no sign reports -1.
class CTouchManager : public engine::Layer {
public:
    using GestureCallback = std::function<void(int kind)>;

    static constexpr int kTapMillis = 99;
    static constexpr float kTapWait = 0.1f;
    static constexpr int kTrailZ = 10;
    static constexpr const char* kTrailFile = "Particle/shoushi.plist";

    static CTouchManager* create(GestureCallback callback);
    bool init(GestureCallback callback);

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    void EffectFollow(engine::Touch* touch);
    void FingerRecord(engine::Touch* touch);
    // The wall clock in milliseconds, wrapped into an int; only differences of two readings mean anything.
    static int MilliSecondNow();
    // How long passed from `earlier` to `later`, both MilliSecondNow readings, across a wrap of the int.
    static int elapsedMillis(int earlier, int later);
    void FingerJudge();
    void changeKind(const FingerRecognizer::RecognitionResult& result);
    void DoSomething();
    void Click(float delta);
    void DoubleClick();

    int getTemplateKind() const { return templateKind; }
    bool isTapPending() const { return tapPending; }
    const FingerRecognizer::Path2D& getStrokePoints() const { return points; }
    engine::Node* getTrail() const { return trail; }

private:
    // The template kind of the last judged stroke; 0 before any, after a stroke of no points, or after a lone tap.
    int templateKind = 0;
    int gestureKind = -1;
    int touchStart = 0;
    bool tapPending = false;
    std::unique_ptr<FingerRecognizer::GeometricRecognizer> recognizer;
    // A child of the layer.
    engine::Node* trail = nullptr;
    FingerRecognizer::Path2D points;
    GestureCallback callback;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};
