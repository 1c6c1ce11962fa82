#pragma once

#include "Entity/PlayerTypes.h"
#include "GUI/Menu/TimelineDialog.h"
#include "GUI/MessageBox.h"

#include <functional>

// Offers to open a level of the selection early for gold: it shows the level's price and, when the player
// pays, raises the highest unlocked level and tells the selection, which refreshes its ring.
class UnlockLevelForm : public vuq::Creatable<UnlockLevelForm, TimelineDialog> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_UNLOCK_LEVEL;
    static constexpr const char* kLayoutFile = "res/UIUnlockLevelLayer.csb";
    static constexpr const char* kNotEnoughMessage = "Item2";
    // The shop opens above the selection's dialogs, which stand at 100.
    static constexpr int kStoreZOrder = 101;

    explicit UnlockLevelForm(ELevelID level)
        : Creatable(kWindowId)
        , level(level)
    { }

    bool init() override;

    // Runs after a successful unlock, before the dialog fades out; replaces what was set before.
    void setSuccessCallListener(std::function<void()> callback) { onUnlocked = std::move(callback); }

    void onConfirmBtnTouched();
    void onCancelBtnTouche();
    void onMessageCallBack(MBCLICK_TYPE click, void* data);

    ELevelID getLevel() const { return level; }

private:
    ELevelID level = LEVEL_ID_1;
    int price = 0;
    std::function<void()> onUnlocked;
};
