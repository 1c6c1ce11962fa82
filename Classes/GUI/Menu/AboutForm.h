#pragma once

#include "GUI/Form.h"

namespace engine {
class ImageView;
}

// A small sheet with the version of the game and a close button, opened from the home screen on the
// platforms that show an about button.
class AboutForm : public vuq::Creatable<AboutForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_ABOUT;

    AboutForm()
        : Creatable(kWindowId)
    { }

    bool init() override;
    void onCloseButtonClicked();

    // The version line: "v " and the version name.
    static std::string versionText(const std::string& versionName);

private:
    // A child of the layout.
    engine::ImageView* sheet = nullptr;
};
