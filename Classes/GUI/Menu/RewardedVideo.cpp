/*
 * Pays gold for a watched video and keeps the day's count and its label in step. request() records
 * the asking screen in the player and starts the video; the broadcast then reaches each living
 * instance, and onPlayed() pays in the one whose screen matches the record.
 */
#include "GUI/Menu/RewardedVideo.h"

#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Form.h"
#include "GUI/MessageBox.h"
#include "GUI/UIFactory.h"
#include "Platform/SDKMgr.h"
#include "Ui/Text.h"

namespace {
constexpr const char* kPlayedBroadcast = "Not_Video_Play_Success";
constexpr int kRewardRow = 2001;
constexpr const char* kRewardColumn = "goldNum";
} // namespace

namespace menu {

RewardedVideo::RewardedVideo(EPlayVideoType who)
    : screen(who)
    , reward(ConfigDataCenter::instance()->Reward().integer(kRewardRow, kRewardColumn))
{
    engine::Notifications::instance().addObserver(this, kPlayedBroadcast, [this] { onPlayed(); });
}

// The callback holds this, so the observer must not outlive the object.
RewardedVideo::~RewardedVideo()
{
    engine::Notifications::instance().removeObserver(this, kPlayedBroadcast);
}

void RewardedVideo::setCountLabel(engine::LabelWidget* label)
{
    countLabel = label;
    showCount();
}

void RewardedVideo::showCount() const
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (countLabel && player)
        countLabel->setString(std::to_string(player->getNowVideoCount()));
}

void RewardedVideo::request()
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (!player)
        return;
    if (player->getNowVideoCount() <= 0) {
        showMessageBoxID(kNoneLeftMessage);
        return;
    }
    SDKMgr* sdk = SDKMgr::instance();
    if (!sdk->IsPlayVideo()) {
        showMessageBoxID(kNotReadyMessage);
        return;
    }
    // Recorded before the video starts, so that the report finds the screen whenever it comes.
    player->setPlayVideoType(screen);
    sdk->PlayVideo();
}

void RewardedVideo::popUpOn(engine::Node* parent)
{
    // The callback can run long after this call, so it holds the parent weakly; if the parent is
    // gone, the popup is skipped, but the gold has already been paid.
    engine::WeakPtr<engine::Node> where(parent);
    onPaid = [where](int gold) {
        engine::Node* on = where.get();
        if (!on)
            return;
        if (Form* popup = UIFactory::instance()->showGetRewardShowForm(kRewardPicture, gold))
            on->addChild(popup, kPopupZOrder);
    };
}

void RewardedVideo::onPlayed()
{
    Player* player = EntityMgr::instance()->pPlayer();
    if (!player || player->getPlayVideoType() != screen)
        return;
    player->setGameGold(reward);
    // The count stops at 0. With 1 video left this one pays and leaves 0, and the next request()
    // shows the box instead.
    if (player->getNowVideoCount() > 0) {
        player->setNowVideoCount(player->getNowVideoCount() - 1);
        showCount();
    }
    if (onPaid)
        onPaid(reward);
    player->setPlayVideoType(PLAY_VIDEO_NONE);
}

} // namespace menu
