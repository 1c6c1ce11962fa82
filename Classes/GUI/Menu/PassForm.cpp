/*
 * Shows the picture of the level just passed, fades in the share and next buttons, and on some
 * platforms asks for a rating that pays gold once. Init starts the timed fades and the prompt; the
 * buttons and the message box then call back into the form. The next button broadcasts the result
 * and removes the form, while a yes to the prompt leads through a delay to payRating.
 */
#include "GUI/Menu/PassForm.h"

#include "Actions/Actions.h"
#include "Common/VuqActions.h"
#include "Core/Director.h"
#include "Core/Notifications.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/Editions.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/SharePicture.h"
#include "GUI/UIFactory.h"
#include "Platform/SDKMgr.h"
#include "Scene/Scene.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Panel.h"

namespace {
constexpr const char* kResultBroadcast = "Not_Game_Result";
constexpr const char* kRewardPicture = "res/Select/jinbi.png";

constexpr float kPictureDelay = 1.0f;
constexpr float kPictureFadeIn = 1.0f;
constexpr float kNextDelay = 2.0f;
constexpr float kNextFadeIn = 1.0f;
constexpr float kPulseLow = 0.9f;
constexpr float kPulseHigh = 1.1f;
constexpr float kPulseSeconds = 1.0f;

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}
} // namespace

// Levels count from 0 but files from 1: level 4 in Korean gives "korean/Story/Pass_5.png".
// Chinese, like a value outside the three languages, takes the file without a folder prefix.
std::string PassForm::picture(int level, EGameFontType language)
{
    std::string file = "Story/Pass_" + std::to_string(level + 1) + ".png";
    switch (language) {
    case FONT_TYPE_ENGLISH:
        return "english/" + file;
    case FONT_TYPE_KOREAN:
        return "korean/" + file;
    default:
        return file;
    }
}

bool PassForm::showsShare(int platform)
{
    return menu::sharesPictures(platform);
}

// Codes 0 to 3 and 38 ask; a negative code does not.
bool PassForm::asksForRating(int platform)
{
    return (platform >= 0 && platform <= 3) || platform == 38;
}

bool PassForm::init()
{
    if (!Form::init())
        return false;
    if (!rootNode)
        return true;
    Player* p = player();
    // Without a player the form falls back to the first level's picture.
    int level = p ? p->getCurrLevel() : 0;
    int platform = SDKMgr::instance()->getPlatfrom();

    menu::stretchToScreen(widget<engine::Panel>("Panel_bg"), VUQ_ALIGN_BOTTOM_LEFT);
    auto* image = widget<engine::ImageView>("Image_bg");
    if (image) {
        image->loadTexture(picture(level, menu::currentLanguage()));
        menu::stretchToScreen(image, VUQ_ALIGN_CENTER);
    }

    shareButton = widget<engine::Button>("Button_share");
    menu::onRelease(shareButton, [this] { onShareButtonClicked(); });
    menu::placeAtOwn(shareButton);
    if (shareButton) {
        // Opacity and visibility do different jobs here: the opacity hides the button until the
        // picture has faded in, and the visibility keeps it off platforms without sharing.
        shareButton->setOpacity(0);
        shareButton->setVisible(showsShare(platform));
    }

    nextButton = widget<engine::Button>("Button_next");
    menu::placeAtOwn(nextButton);
    menu::onRelease(
        nextButton, [this] { onNextClicked(); }, menu::Acting::Once);
    if (nextButton) {
        nextButton->setOpacity(0);
        engine::Button* next = nextButton;
        // The button is fully shown after 2 + 1 = 3 seconds, one second after the picture, and
        // only then starts to pulse, so the pulse does not overlap the fade.
        nextButton->runAction(
            engine::sequence(engine::delayTime(kNextDelay), engine::fadeIn(kNextFadeIn), engine::call([next] {
                vuq::VuqActions::PulseNode(next, kPulseLow, kPulseHigh, kPulseSeconds, true, false);
            })));
    }

    if (image) {
        image->setOpacity(0);
        engine::Button* share = shareButton;
        image->runAction(
            engine::sequence(engine::delayTime(kPictureDelay), engine::fadeIn(kPictureFadeIn), engine::call([share] {
                // The share button appears at once, without a fade, when the picture is complete
                // after 1 + 1 = 2 seconds.
                if (share)
                    share->setOpacity(255);
            })));
    }

    // The saved mark is set only when the reward is paid, so a player who declines is asked again
    // the next time this form opens.
    if (asksForRating(platform) && !SaveManager::instance()->GetDataBoolForKey(kRatedKey, false))
        showMessageBoxID(kRatingMessage, AlertHandler(this, &PassForm::onMessageCallBack), MT_YES_NO);
    return true;
}

void PassForm::onNextClicked()
{
    engine::Notifications::instance().post(kResultBroadcast);
    // Removal comes last, as it may free the form.
    removeFromParent();
}

void PassForm::onShareButtonClicked()
{
    if (Form* share = UIFactory::instance()->showShareForm(this))
        addChild(share, kShareZOrder);
}

void PassForm::onMessageCallBack(MBCLICK_TYPE click, void*)
{
    if (click != MBCLICK_YES)
        return;
    SDKMgr::instance()->GoAppraise();
    // The reward follows the delay alone; no answer from the rating page is read.
    runAction(engine::sequence(engine::delayTime(kRatingRewardDelay), engine::call([this] { payRating(); })));
}

void PassForm::payRating()
{
    Player* p = player();
    // With no player, neither the gold nor the mark is set, so the prompt stays open for a later
    // time.
    if (!p)
        return;
    // The gold and the mark that it was paid go together, so that the prompt never pays twice and never
    // pays without remembering it.
    p->setGameGold(kRatingGold);
    SaveManager::instance()->SaveDataBoolForKey(kRatedKey, true);
    Form* popup = UIFactory::instance()->showGetRewardShowForm(kRewardPicture, kRatingGold);
    // The popup goes on the running scene, not on this form, so it can outlive the form when the
    // player moves on.
    if (engine::Scene* scene = engine::Director::instance().getRunningScene(); popup && scene)
        scene->addChild(popup, kRewardZOrder);
}

// The file is worked out by the same rule as in init, including the fallback to level 0, so the
// shared image matches the one on screen.
engine::RenderTexture* PassForm::getPictureRender()
{
    Player* p = player();
    return menu::renderSharePicture(
        this, picture(p ? p->getCurrLevel() : 0, menu::currentLanguage()), menu::PictureFit::StretchToWindow);
}
