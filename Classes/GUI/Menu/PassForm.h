#pragma once

#include "Entity/PlayerTypes.h"
#include "GUI/Form.h"
#include "GUI/MessageBox.h"

namespace engine {
class Button;
}

// The closing picture of a level, shown when its gesture battle is won for the first time. The picture
// fades in, a pulsing next button leads on to the result, and on some platforms a share button offers the
// picture and a one-time prompt rewards a store rating with gold.
class PassForm : public vuq::Creatable<PassForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_PASS;
    static constexpr const char* kRatedKey = "Apprais";
    static constexpr const char* kRatingMessage = "Item12";
    static constexpr int kRatingGold = 1000;
    // The rating is not confirmed by the platform; the gold follows after a while in the store.
    static constexpr float kRatingRewardDelay = 5.0f;
    static constexpr int kShareZOrder = 10;
    static constexpr int kRewardZOrder = 2000;

    PassForm()
        : Creatable(kWindowId)
    { }

    bool init() override;
    engine::RenderTexture* getPictureRender() override;

    void onNextClicked();
    void onShareButtonClicked();
    void onMessageCallBack(MBCLICK_TYPE click, void* data);

    engine::Button* getNextButton() const { return nextButton; }
    engine::Button* getShareButton() const { return shareButton; }

    // The closing picture of a level id in a text language.
    static std::string picture(int level, EGameFontType language);
    static bool showsShare(int platform);
    static bool asksForRating(int platform);

private:
    void payRating();

    // Children of the layout.
    engine::Button* nextButton = nullptr;
    engine::Button* shareButton = nullptr;
};
