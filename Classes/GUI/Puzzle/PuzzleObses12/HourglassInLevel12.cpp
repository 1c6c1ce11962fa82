/*
 * Keeps an hourglass's running flag and its looped sand animation in step, while the handler
 * passed in decides what else a tap does.
 */
#include "GUI/Puzzle/PuzzleObses12/HourglassInLevel12.h"

#include "GUI/Puzzle/Mechanisms/LookTimeline.h"

void HourglassObsControl::startTaking(const engine::Size& touchSize, std::function<void()> tapped)
{
    setTouchSize(touchSize);
    setTheTouchEnabled(true);
    running = true;
    setTouchCallListener(std::move(tapped));
    startBaiDongAnim();
}

// The first call after `startTaking` returns false, as the sand has just stopped.
bool HourglassObsControl::toggleSand()
{
    running = !running;
    if (running)
        resumeBaiDongAnim();
    else
        pauseBaiDongAnim();
    return running;
}

void HourglassObsControl::startBaiDongAnim()
{
    playLook(this, "shalouAnim", true);
}

void HourglassObsControl::pauseBaiDongAnim()
{
    pauseLook(this);
}

void HourglassObsControl::resumeBaiDongAnim()
{
    resumeLook(this);
}
