#pragma once

#include "GUI/Form.h"

namespace engine {
class ImageView;
class FiniteTimeAction;
} // namespace engine

// The first form of every start: the splash and the game's logo fade in and out in one picture (after the
// distribution channel's own logo on some platform codes), and then the home scene takes over. On the
// first run it also sets the text language back to the default.
class LogoForm : public vuq::Creatable<LogoForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_LOGO;

    LogoForm()
        : Creatable(kWindowId)
    { }

    bool init() override;
    // The splash, then the logo, then the home scene.
    void shareLogo();

    // The picture of a channel's own start logo, or empty for a code that has none.
    static const char* channelLogo(int platformCode);

private:
    enum class Opening { ChannelLogoFirst, LoginThenShort, Short, Shared };
    static Opening openingFor(int platformCode);

    // Fade in, hold, and fade to the opacity, then what follows.
    engine::FiniteTimeAction* showFor(float fadeOut, uint8_t endOpacity, engine::FiniteTimeAction* then) const;
    void goHome();

    // A child of the layout.
    engine::ImageView* logoImage = nullptr;
};
