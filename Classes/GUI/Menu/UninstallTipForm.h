#pragma once

#include "GUI/Menu/TimelineDialog.h"

#include <functional>

namespace engine {
class Button;
}

// The notice of the very first run: a title, a few words and one button. The home screen shows it once
// for each installation and sends its first request to the game server only when the notice has gone.
class UninstallTipForm : public vuq::Creatable<UninstallTipForm, TimelineDialog> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_UNINSTALL_TIP;
    static constexpr const char* kLayoutFile = "res/UninstallTipLayer.csb";

    UninstallTipForm()
        : Creatable(kWindowId)
    { }

    bool init() override;

    // Runs once the notice has closed, just before it goes; replaces what was set before.
    void setTheExitCallLinstener(std::function<void()> callback) { onExit = std::move(callback); }
    void onEixtBtnTouchCall();

    engine::Button* getOkButton() const { return okButton; }

protected:
    void beforeRemoval() override;

private:
    // A child of the content.
    engine::Button* okButton = nullptr;
    std::function<void()> onExit;
};
