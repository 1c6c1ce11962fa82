/*
 * Counts down on a repeating one-second timer that init sets up and that ends by posting a
 * notification and removing the control.
 */
#include "GUI/Controls/TimeControl.h"

#include "Common/VuqString.h"
#include "Core/Notifications.h"
#include "GUI/Controls/ScoreBoard.h"
#include "Render/Label.h"

#include <algorithm>

namespace {
constexpr const char* kCountdownTimer = "TimeControl.countdown";
constexpr float kSecond = 1.0f;
} // namespace

TimeControl::TimeControl(int seconds)
    : secondsLeft(seconds)
{ }

bool TimeControl::init()
{
    if (!BaseControl::init())
        return false;
    label = addScoreBoard(*this, vuq::VuqString::int2String(secondsLeft));

    // The timer runs from init on and its ticks are ignored until the start, so the first counted
    // second can be shorter than a full one.
    schedule([this](float dt) { update(dt); }, kCountdownTimer, kSecond);
    return true;
}

void TimeControl::update(float)
{
    if (!running)
        return;
    --secondsLeft;
    label->setString(vuq::VuqString::int2String(std::max(secondsLeft, 0)));
    if (secondsLeft > 0)
        return;
    running = false;
    engine::Notifications::instance().post("Not_Game_Timer");
    // Removal comes last because it may destroy the control; no member may be touched after it.
    removeFromParentAndCleanup(true);
}
