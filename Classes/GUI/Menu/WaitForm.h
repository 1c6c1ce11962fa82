#pragma once

#include "GUI/Form.h"

// Covers the screen with a looping animation while the game waits for the game server or the platform SDK,
// and keeps touches from what lies below. Only the form factory shows and hides it; it has no time-out of
// its own.
class WaitForm : public vuq::Creatable<WaitForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_WAITING;

    WaitForm()
        : Creatable(kWindowId)
    { }

    bool init() override;
};
