/*
 * Plays the start pictures one after another in a single image widget and then switches to the
 * home scene. The platform code picks one of four openings; each is a chain of timed actions whose
 * last step calls either shareLogo or goHome. The chain is driven by time alone, so nothing in it
 * waits for a login to answer.
 */
#include "GUI/Menu/LogoForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/VuqLayout.h"
#include "Io/UserDefault.h"
#include "Platform/LaunchSettings.h"
#include "Platform/SDKMgr.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"

namespace {
constexpr const char* kOpeningSeenKey = "Screen";
constexpr const char* kLanguageKey = "GameFontType";
constexpr int kDefaultLanguage = 0;

constexpr const char* kSplash = "Logo/shanping.png";
constexpr const char* kGameLogo = "Logo/logo.png";

constexpr float kFadeInSeconds = 1.5f;
constexpr float kHoldSeconds = 1.5f;
constexpr float kFadeOutSeconds = 1.0f;
constexpr float kLogoFadeOutSeconds = 1.5f;
constexpr float kGapSeconds = 1.0f;
// The logo stays faintly on the paper while the home scene comes in.
constexpr uint8_t kLingeringOpacity = 50;

constexpr int kLoginPlatform = 3;

struct ChannelLogo {
    int platformCode;
    const char* picture;
};
constexpr ChannelLogo kChannelLogos[] = {
    {9, "Logo/channel_09.png"},
    {10, "Logo/channel_10.png"},
    {11, "Logo/channel_11.png"},
    {23, "Logo/channel_23.png"},
    {28, "Logo/channel_28.png"},
    {32, "Logo/channel_32.png"},
};
} // namespace

const char* LogoForm::channelLogo(int platformCode)
{
    for (const auto& logo : kChannelLogos)
        if (logo.platformCode == platformCode)
            return logo.picture;
    return "";
}

// The channel table is asked first, so a code listed there gets its own logo whatever the switch
// says. Code 9 gives ChannelLogoFirst, 35 gives Short, and an unlisted code such as 7 gives
// Shared.
LogoForm::Opening LogoForm::openingFor(int platformCode)
{
    if (*channelLogo(platformCode))
        return Opening::ChannelLogoFirst;
    switch (platformCode) {
    case kLoginPlatform:
        return Opening::LoginThenShort;
    case 4:
    case 35:
    case 36:
        return Opening::Short;
    default:
        return Opening::Shared;
    }
}

bool LogoForm::init()
{
    if (!Form::init())
        return false;
    if (auto* ground = widget<engine::Panel>("Panel_bg"))
        VuqLayout::setRelativePos(ground, 0, 0, VUQ_ALIGN_BOTTOM_LEFT, VUQ_SCALE_BOTH);
    logoImage = widget<engine::ImageView>("Image_logo");
    // The actions that lead to the home scene run on this image, so without it the form cannot do
    // its work and init fails.
    if (!logoImage)
        return false;
    VuqLayout::setRelativePos(logoImage, 0, 0, VUQ_ALIGN_CENTER, VUQ_SCALE_BOTH);
    logoImage->setOpacity(0);

    auto& store = engine::UserDefault::instance();
    // While the flag is unset, the language from the launch settings is stored, with a negative
    // one replaced by 0. This form only reads the flag.
    if (!store.getBoolForKey(kOpeningSeenKey, false)) {
        const int chosen = LaunchSettings::current().language;
        store.setIntegerForKey(kLanguageKey, chosen >= 0 ? chosen : kDefaultLanguage);
        store.flush();
    }

    SDKMgr* sdk = SDKMgr::instance();
    int platform = sdk->getPlatfrom();
    switch (openingFor(platform)) {
    case Opening::ChannelLogoFirst:
        logoImage->loadTexture(channelLogo(platform));
        // Fading to 0 lets shareLogo swap the picture unseen and fade in again from nothing.
        logoImage->runAction(showFor(kFadeOutSeconds, 0, engine::call([this] { shareLogo(); })));
        break;
    case Opening::LoginThenShort:
        sdk->Login(sdk->GetDeviceId());
        logoImage->runAction(showFor(kFadeOutSeconds, kLingeringOpacity, engine::call([this] { goHome(); })));
        break;
    case Opening::Short:
        logoImage->runAction(showFor(kFadeOutSeconds, kLingeringOpacity, engine::call([this] { goHome(); })));
        break;
    case Opening::Shared:
        shareLogo();
        break;
    }
    return true;
}

// With a fade-out of 1 second the picture takes 1.5 + 1.5 + 1 = 4 seconds before the next action
// starts.
engine::FiniteTimeAction* LogoForm::showFor(float fadeOut, uint8_t endOpacity, engine::FiniteTimeAction* then) const
{
    return engine::sequence(
        engine::fadeIn(kFadeInSeconds), engine::delayTime(kHoldSeconds), engine::fadeTo(fadeOut, endOpacity), then);
}

void LogoForm::shareLogo()
{
    logoImage->loadTexture(kSplash);
    // The logo's file is loaded when this step runs, not when it is built, because the splash
    // still occupies the same widget. The splash takes 4 seconds plus a gap of 1, the logo 4.5, so
    // the home scene follows after 9.5 seconds.
    auto* logo = engine::call([this] {
        logoImage->loadTexture(kGameLogo);
        logoImage->runAction(showFor(kLogoFadeOutSeconds, kLingeringOpacity, engine::call([this] { goHome(); })));
    });
    logoImage->runAction(engine::sequence(showFor(kFadeOutSeconds, 0, engine::delayTime(kGapSeconds)), logo));
}

void LogoForm::goHome()
{
    SceneManager::instance()->onStatusChanged(SCENE_HOME);
}
