#include "GUI/Controls/TimeControl.h"

#include "Common/VuqString.h"
#include "Core/Notifications.h"
#include "Render/Label.h"
#include "Ui/ImageView.h"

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
    auto* board = engine::ImageView::create("ui_score_bg.png");
    if (!board)
        board = engine::ImageView::create();
    setContentSize(board->getContentSize());
    board->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(board);

    label = engine::Label::createWithCharMap("ui_shuzi.png", 34, 34, '.');
    label->setString(vuq::VuqString::int2String(secondsLeft));
    label->setPosition(board->getContentSize().width / 2, board->getContentSize().height / 2);
    board->addChild(label);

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
    removeFromParentAndCleanup(true);
}
