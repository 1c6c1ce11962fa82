#pragma once

#include "GUI/Form.h"

namespace engine {
class ScrollView;
class Text;
} // namespace engine
class StoreVideoItemNode;

// The shop: revive, hint and save items for gold, laid out by the table's positions, and on the editions
// with videos a video that pays gold. The counters across the top follow every change by themselves.
class StoreForm : public vuq::Creatable<StoreForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_STORE;
    static constexpr int kCounterZ = 1;
    static constexpr float kItemsStartX = 100;
    static constexpr float kVideoStartX = 80;
    static constexpr float kItemGap = 20;
    // Item types above this are not sold here.
    static constexpr int kLastShownType = 2;
    static constexpr int kRewardPopupZOrder = 100;
    static constexpr const char* kUseOutBroadcast = "Not_Video_Store_Useout";

    StoreForm();
    ~StoreForm() override;

    bool init() override;
    void addTheStoreItems();
    void onReturnClicked();
    void playVideoTodayRewardCall();
    void playVideoTodayUseOutCall();

    engine::ScrollView* getItemList() const { return itemList; }
    engine::ScrollView* getVideoList() const { return videoList; }
    StoreVideoItemNode* getVideoItem() const { return videoItem; }

private:
    // Children of the layout.
    engine::ScrollView* videoList = nullptr;
    engine::ScrollView* itemList = nullptr;
    StoreVideoItemNode* videoItem = nullptr;
    engine::Text* adsLabel = nullptr;
};
