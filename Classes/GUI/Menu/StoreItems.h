#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"
#include "GUI/Menu/RewardedVideo.h"

#include <string>

namespace engine {
class Button;
} // namespace engine

// One offer of the shop: a row of the shop table with its picture, name, quantity and price. Buying opens
// the purchase dialog, which takes the gold and gives the items.
class StorePropNode : public vuq::Creatable<StorePropNode, BaseControl> {
public:
    static constexpr const char* kLayoutFile = "Store/StorePropNode.csb";
    static constexpr int kPurchaseZOrder = 102;

    explicit StorePropNode(std::string key)
        : key(std::move(key))
    { }

    bool init() override;
    void onBuyClicked();
    const std::string& getKey() const { return key; }

private:
    std::string key;
    // A child of the offer.
    engine::Node* content = nullptr;
};

// The shop's rewarded video: gold for a video, a number of times a day shared with the home screen and the
// level selection. A paid video is announced with "Not_Video_Store_Reward".
class StoreVideoItemNode : public vuq::Creatable<StoreVideoItemNode, BaseControl> {
public:
    static constexpr const char* kLayoutFile = "res/Store/StoreVideoItemNode.csb";
    static constexpr const char* kRewardBroadcast = "Not_Video_Store_Reward";

    StoreVideoItemNode();

    bool init() override;
    void onPlayVideoBtnTouched() { video.request(); }
    int getGold() const { return video.getReward(); }

private:
    // A child of the offer.
    engine::Node* content = nullptr;
    menu::RewardedVideo video{PLAY_VIDEO_STORE};
};
