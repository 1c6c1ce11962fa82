/*
 * Follows one finger at a time and reports what it drew through the callback. The start of a touch
 * takes the time, moves collect points and pull the sparks along, and the end chooses by duration
 * between a judged stroke, a second tap and a first tap that waits. Each outcome that is reported
 * goes through DoSomething, which also empties the points for the next stroke. The last sign stays
 * in gestureKind between touches, and a templateKind of 0 keeps it from being sent.
 */
#include "GUI/Dispel/CTouchManager.h"

#include "Core/Clock.h"
#include "Core/Director.h"
#include "Gesture/GestureKind.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListener.h"
#include "Input/Touch.h"
#include "Render/ParticleSystem.h"

#include <cstdint>

namespace {
constexpr const char* kClickKey = "CTouchManager::Click";
} // namespace

CTouchManager* CTouchManager::create(GestureCallback callback)
{
    auto* layer = new CTouchManager();
    if (!layer->init(std::move(callback))) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CTouchManager::init(GestureCallback onGesture)
{
    callback = std::move(onGesture);
    recognizer = std::make_unique<FingerRecognizer::GeometricRecognizer>();
    recognizer->loadTemplates();
    tapPending = false;
    trail = engine::Node::create();
    addChild(trail, kTrailZ);
    listener = engine::EventListenerTouchOneByOne::create();
    // Touches go on to the listeners behind this one, so drawing does not block other controls.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), this);
    return true;
}

bool CTouchManager::onTouchBegan(engine::Touch* touch)
{
    // Without the particle file the touch is still taken, only with no sparks. They sit at the
    // origin of the trail node, so moving that node moves them.
    if (engine::ParticleSystem* sparks = engine::ParticleSystem::create(kTrailFile)) {
        trail->addChild(sparks);
        sparks->setPosition({0, 0});
    }
    // The starting spot is shown but not recorded: points begin with the first move, so a long
    // press without one is judged as an empty stroke.
    EffectFollow(touch);
    touchStart = MilliSecondNow();
    return true;
}

void CTouchManager::onTouchMoved(engine::Touch* touch)
{
    FingerRecord(touch);
    EffectFollow(touch);
}

void CTouchManager::onTouchEnded(engine::Touch*)
{
    trail->removeAllChildrenWithCleanup(true);
    const int elapsed = elapsedMillis(touchStart, MilliSecondNow());
    // With a start at 1000, an end at 1099 gives 99 and is a tap, while 1100 gives 100 and is
    // judged as a stroke.
    if (elapsed > kTapMillis) {
        FingerJudge();
        DoSomething();
    } else if (tapPending) {
        DoubleClick();
        DoSomething();
    } else {
        // A first tap cannot be reported yet, since a second one may follow; Click reports it if
        // none has come when the wait is over.
        scheduleOnce([this](float delta) { Click(delta); }, kTapWait, kClickKey);
        tapPending = true;
    }
}

void CTouchManager::onTouchCancelled(engine::Touch*)
{
    // Nothing is reported for a cancelled touch. A tap still waiting is dropped too, because Click
    // will find the flag down.
    tapPending = false;
    points.clear();
}

void CTouchManager::EffectFollow(engine::Touch* touch)
{
    engine::Vec2 at = touch->getLocation();
    // The touch comes in screen coordinates, so the parent's offset is taken off: (300, 200) under
    // a parent at (0, 50) becomes (300, 150). This fits as long as neither the parent nor this
    // layer is scaled and the layer itself stays at the parent's origin.
    if (getParent())
        at = at - getParent()->getPosition();
    trail->setPosition(at);
}

void CTouchManager::FingerRecord(engine::Touch* touch)
{
    // The recogniser reads strokes as the screen's pixels run: y downward.
    const engine::Vec2 view = engine::Director::instance().convertToUI(touch->getLocation());
    points.push_back({static_cast<double>(view.x), static_cast<double>(view.y)});
}

int CTouchManager::MilliSecondNow()
{
    int64_t seconds = 0;
    int64_t micros = 0;
    engine::Clock::instance().wallClock(seconds, micros);
    // Wraps like the phone's 32-bit reading; elapsedMillis undoes the wrap.
    return static_cast<int>(static_cast<uint32_t>(seconds * 1000 + micros / 1000));
}

int CTouchManager::elapsedMillis(int earlier, int later)
{
    // Unsigned subtraction is defined across the wrap: from 2147483647 to -2147483648 it gives 1,
    // where subtracting the ints would overflow.
    return static_cast<int>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

void CTouchManager::FingerJudge()
{
    if (points.empty()) {
        templateKind = 0;
        return;
    }
    const FingerRecognizer::RecognitionResult result = recognizer->recognize(points);
    templateKind = result.kind;
    changeKind(result);
}

void CTouchManager::changeKind(const FingerRecognizer::RecognitionResult& result)
{
    gestureKind = FingerRecognizer::gestureKindFor(result);
}

void CTouchManager::DoSomething()
{
    // gestureKind may still hold the sign of an earlier stroke, so a templateKind of 0 overrules
    // it.
    const int kind = templateKind == 0 ? FingerRecognizer::kNoGesture : gestureKind;
    points.clear();
    // The receiver may take this layer away: nothing of it is touched after the call.
    if (callback)
        callback(kind);
}

void CTouchManager::Click(float)
{
    // A second tap does not unschedule this call but only lowers the flag, so the late call has to
    // stop here or it would report the tap again.
    if (!tapPending)
        return;
    templateKind = 0;
    tapPending = false;
    DoSomething();
}

void CTouchManager::DoubleClick()
{
    // Both kinds are left as they were, so the DoSomething that follows sends the last sign again.
    // After a lone tap templateKind is 0, and a double tap then reports no gesture.
    tapPending = false;
}
