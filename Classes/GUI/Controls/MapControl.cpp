#include "GUI/Controls/MapControl.h"

#include "Common/VuqString.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "Ui/ImageView.h"

#include <cmath>

namespace {
constexpr const char* kPause = "Not_Pause_Game";
constexpr const char* kResume = "Not_Resume_Game";

// The near layer stands on the control, the middle one is centred on it and the far one hangs from it.
struct Layer {
    const char* column;
    float speedFactor;
    engine::Vec2 anchor;
};
constexpr Layer kLayers[] = {
    {"near", 4.0f, {0, 0}},
    {"mid", 3.0f, {0, 0.5f}},
    {"far", 2.0f, {0, 1}},
};

const Layer& layerOf(EMapType type)
{
    if (type >= MAP_TYPE_NEAR && type <= MAP_TYPE_FAR)
        return kLayers[type];
    engine::logAssert(false, "MapControl: no such background layer");
    return kLayers[MAP_TYPE_NEAR];
}
} // namespace

MapControl::MapControl(EMapType type)
    : type(type)
    , anchor(layerOf(type).anchor)
    , columnKey(layerOf(type).column)
    , speedFactor(layerOf(type).speedFactor)
{
    engine::Notifications::instance().addObserver(this, kPause, [this] { pauseGame(); });
    engine::Notifications::instance().addObserver(this, kResume, [this] { resumeGame(); });
}

MapControl::~MapControl()
{
    engine::Notifications::instance().removeAllObservers(this);
}

bool MapControl::init()
{
    if (!BaseControl::init())
        return false;
    Player* player = EntityMgr::instance()->pPlayer();
    if (!engine::logAssert(player != nullptr, "MapControl needs the player"))
        return false;
    // The row of the current pass names the prefix of each layer's two pictures.
    const std::string row = vuq::VuqString::float2String(static_cast<float>(player->getCurrPass()));
    const std::string prefix = ConfigDataCenter::instance()->map().text(row, columnKey);

    first = makePicture(prefix + "1.png");
    first->setPosition(0, 0);
    second = makePicture(prefix + "2.png");
    second->setPosition(first->getContentSize().width, 0);
    scheduleUpdate();
    return true;
}

engine::ImageView* MapControl::makePicture(const std::string& name)
{
    engine::ImageView* picture = engine::ImageView::create(name);
    if (!picture)
        picture = engine::ImageView::create();
    picture->setAnchorPoint(anchor);
    addChild(picture);
    return picture;
}

void MapControl::update(float)
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (!player)
        return;
    const float step = player->getSpeedKey() * speedFactor;
    const float x1 = first->getPositionX() - step;
    const float x2 = second->getPositionX() - step;
    const float wrap = std::trunc(second->getContentSize().width);
    first->setPositionX(x1);
    second->setPositionX(x2);
    // A picture wraps only once it is more than its width left of the origin; it lands behind the other one.
    if (x1 < -wrap)
        first->setPositionX(wrap + x2);
    if (x2 < -wrap)
        second->setPositionX(wrap + x1);
}

void MapControl::pauseGame()
{
    unscheduleUpdate();
}

void MapControl::resumeGame()
{
    scheduleUpdate();
}
