#pragma once

#include "GUI/Form.h"

#include <string>

namespace engine {
class Panel;
class Sprite;
class RenderTexture;
} // namespace engine

// The share card of a form that has a picture: the picture with the game's logo on it, shown as a preview
// with up to three share buttons. A press writes the card to the file the platform names, once a form,
// hands it to the platform and shares it with the button's target. Nothing is saved or granted.
class ShareForm : public vuq::Creatable<ShareForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_SHARE;
    static constexpr int kShareTargets = 3;
    // The first share target belongs to the first editions.
    static constexpr int kLastFirstTargetPlatform = 3;
    static constexpr float kMarkScale = 0.6f;
    static constexpr float kLogoX = 0.2f;
    static constexpr float kLogoY = 0.88f;
    static constexpr float kCodeX = 0.9f;
    static constexpr float kCodeY = 0.2f;
    // The platform is given the file this long after it is asked to be written.
    static constexpr float kFlushDelay = 1.0f;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kClosedScale = 0.2f;

    explicit ShareForm(Form* parent);

    bool init() override;

    void addPictureImg();
    void onShareButtonClicked(int target);
    void onCloseButtonClicked();
    void saveCapturePicture();
    void FlushCapturePicture();
    void CapturePictureComplete();
    void shareToEmailCallback(const char* path);

    engine::Sprite* getCard() const { return card; }
    const std::string& getPicturePath() const { return picturePath; }

private:
    // The form that opened this one; its child.
    Form* parentForm = nullptr;
    // Children of the layout and of the form.
    engine::Panel* photo = nullptr;
    engine::Sprite* card = nullptr;
    engine::RefPtr<engine::RenderTexture> cardTexture;
    std::string picturePath;
    bool sharePending = false;
    bool fileReady = false;
    int shareTarget = 0;
};
