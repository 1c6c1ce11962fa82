#include "GUI/Controls/CounterControl.h"

#include "Common/VuqString.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Render/Label.h"
#include "Ui/ImageView.h"

namespace {
// The number stands this far right of the icon's centre and a little below it.
constexpr float kLabelGap = 30;
constexpr float kLabelDrop = 5;
} // namespace

CounterControl::CounterControl(std::string iconPicture, std::string broadcast)
    : iconPicture(std::move(iconPicture))
    , broadcast(std::move(broadcast))
{
    engine::Notifications::instance().addObserver(this, this->broadcast, [this] { onBroadcast(); });
}

CounterControl::~CounterControl()
{
    engine::Notifications::instance().removeObserver(this, broadcast);
}

bool CounterControl::init()
{
    if (!BaseControl::init())
        return false;
    // A missing icon is logged by the picture; the number still shows.
    icon = engine::ImageView::create(iconPicture);
    if (!icon)
        icon = engine::ImageView::create();
    addChild(icon);

    label = engine::Label::createWithCharMap(kDigitStrip, kGlyphWidth, kGlyphHeight, '.');
    label->setString("0");
    label->setAnchorPoint({0, 0.5f});
    const engine::Size iconSize = icon->getContentSize();
    label->setPosition(kLabelGap + iconSize.width / 2, iconSize.height / 2 - kLabelDrop);
    icon->addChild(label);

    refresh();
    return true;
}

const std::string& CounterControl::getText() const
{
    static const std::string none;
    return label ? label->getString() : none;
}

void CounterControl::onBroadcast()
{
    if (label)
        refresh();
}

void CounterControl::showCount(int count)
{
    showText(vuq::VuqString::int2String(count < 0 ? 0 : count));
}

void CounterControl::showText(const std::string& text)
{
    if (label)
        label->setString(text);
}

Player* CounterControl::player()
{
    Player* found = EntityMgr::instance()->pPlayer();
    engine::logAssert(found != nullptr, "a counter needs the player");
    return found;
}
