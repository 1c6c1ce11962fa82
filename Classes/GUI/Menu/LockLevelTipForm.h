#pragma once

#include "Entity/PlayerTypes.h"
#include "GUI/Menu/TimelineDialog.h"

// Tells how many props a level of the selection asks for before it opens, and closes on its button.
class LockLevelTipForm : public vuq::Creatable<LockLevelTipForm, TimelineDialog> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_LOCK_LEVEL_TIP;
    static constexpr const char* kLayoutFile = "res/UILockLevelTip.csb";

    explicit LockLevelTipForm(ELevelID level)
        : Creatable(kWindowId)
        , level(level)
    { }

    bool init() override;
    void onConfirmBtnTouched();

    ELevelID getLevel() const { return level; }

private:
    ELevelID level = LEVEL_ID_1;
};
