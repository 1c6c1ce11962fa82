#pragma once

#include "Entity/PlayerTypes.h"

#include <functional>

namespace engine {
class LabelWidget;
class Node;
} // namespace engine

namespace menu {

// The rewarded video of a menu screen that pays gold. The home screen, the level selection and the shop
// share the day's count of such videos; the player records which screen asked for the video now playing,
// so that only that screen pays when the platform reports it watched.
class RewardedVideo {
public:
    static constexpr const char* kRewardPicture = "res/Select/jinbi.png";
    static constexpr int kPopupZOrder = 100;

    // The gold of one video comes from the reward table.
    explicit RewardedVideo(EPlayVideoType screen);
    ~RewardedVideo();
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    // The label of the videos left today, shown at once and after every paid video.
    void setCountLabel(engine::LabelWidget* label);
    void showCount() const;
    int getReward() const { return reward; }

    // The video button's release: a box when no video is left today or none is ready, else the video.
    void request();
    // What the screen does once the gold is paid; popUpOn() shows the gold in the reward popup.
    void setOnPaid(std::function<void(int gold)> paid) { onPaid = std::move(paid); }
    void popUpOn(engine::Node* parent);

    static constexpr const char* kNoneLeftMessage = "Item11";
    static constexpr const char* kNotReadyMessage = "Item10";

private:
    void onPlayed();

    EPlayVideoType screen = PLAY_VIDEO_NONE;
    int reward = 0;
    // A child of the screen that owns this.
    engine::LabelWidget* countLabel = nullptr;
    std::function<void(int)> onPaid;
};

} // namespace menu
