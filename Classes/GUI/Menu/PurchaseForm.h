#pragma once

#include "GUI/Form.h"
#include "GUI/MessageBox.h"

#include <string>

// The shop's confirmation of one item: its picture, name, description and price in gold, bought for gold
// with one press.
class PurchaseForm : public vuq::Creatable<PurchaseForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_PURCHASE;
    static constexpr const char* kNotEnoughMessage = "Item4";
    // The reward popup stands above the shop's dialogs.
    static constexpr int kRewardZOrder = 200;

    // What a row of the store table gives.
    enum ItemType : int { ITEM_REVIVES = 0, ITEM_TIPS = 1, ITEM_SAVES = 2 };

    explicit PurchaseForm(std::string key)
        : Creatable(kWindowId)
        , key(std::move(key))
    { }

    bool init() override;
    void onCloseClicked();
    void onGoldClicked();
    void onYesCallBack(MBCLICK_TYPE click, void* data);

    const std::string& getKey() const { return key; }

private:
    std::string key;
};
