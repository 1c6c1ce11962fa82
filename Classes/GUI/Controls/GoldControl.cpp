#include "GUI/Controls/GoldControl.h"

#include "Actions/Actions.h"
#include "Core/Director.h"
#include "Entity/Player.h"

namespace {
// The run's counter keeps the reference screen's top right; the total follows the screen's width.
constexpr engine::Vec2 kRunPlace{965.6f, 601.6f};
constexpr float kTotalPlaceX = 0.85f;
constexpr float kTotalPlaceY = 0.94f;

constexpr int kPulseTag = 0x601d;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseUpSeconds = 0.2f;
constexpr float kPulseDownSeconds = 0.1f;
} // namespace

GoldControl::GoldControl(EGoldCtrType type)
    : Creatable("res/Select/jinbi.png", "Not_Game_Gold")
    , type(type)
{ }

void GoldControl::setGold()
{
    Player* owner = player();
    if (type == GOLD_CTR_RUN) {
        if (owner)
            showCount(owner->getCurrGold());
        setPosition(kRunPlace);
        return;
    }
    if (owner)
        showCount(owner->getGameGold());
    const engine::Size window = engine::Director::instance().getWinSize();
    setPosition(window.width * kTotalPlaceX, window.height * kTotalPlaceY);
}

void GoldControl::onGameGold()
{
    if (!getLabel())
        return;
    setGold();
    // A new pulse replaces one under way, so quick pick-ups end at the normal size.
    stopActionByTag(kPulseTag);
    auto* pulse
        = engine::sequence(engine::scaleTo(kPulseUpSeconds, kPulseScale), engine::scaleTo(kPulseDownSeconds, 1));
    pulse->setTag(kPulseTag);
    runAction(pulse);
}
