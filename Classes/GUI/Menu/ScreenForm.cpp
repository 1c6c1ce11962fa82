/*
 * Plays the opening as a chain of timed fades, driven by the next button and the step counter.
 * init() hides everything and starts the first text; each press then turns to the next
 * illustration and text, and the press after the last illustration stores that the opening was
 * seen and goes on to the login or the home screen. The button is hidden at each press and comes
 * back at the end of the fades, so that a press does not cut into a running change.
 */
#include "GUI/Menu/ScreenForm.h"

#include "Actions/Actions.h"
#include "Common/SoundManage.h"
#include "Core/Director.h"
#include "Entity/EntityMgr.h"
#include "GUI/Menu/Editions.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/MenuText.h"
#include "GUI/UIFactory.h"
#include "Io/UserDefault.h"
#include "Platform/SDKMgr.h"
#include "Scene/Scene.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

#include <cstdio>

namespace {
constexpr float kBackgroundFadeIn = 2.0f;
constexpr float kFirstTextDelay = 3.0f;
constexpr float kTextFade = 1.5f;
// The first illustration waits for the first text to go.
constexpr float kFirstPictureDelay = 1.0f;
constexpr float kFirstPictureFadeIn = 2.0f;
constexpr float kPictureFadeOut = 1.0f;
constexpr float kPictureFadeIn = 3.5f;
constexpr float kLeavingFade = 2.0f;
} // namespace

ScreenForm::ScreenForm()
    : Creatable(kWindowId)
{
    // Stopped first, since the other order would silence the music just started.
    SoundManage::instance()->stopAllSound();
    SoundManage::instance()->playSound(kMusic);
}

std::string ScreenForm::illustration(int number)
{
    // Large enough for any int: 8 characters before the number, at most 11 for it, 4 after it and
    // the closing zero make 24.
    char name[32];
    std::snprintf(name, sizeof name, "Home/tu_%d.png", number);
    return name;
}

std::string ScreenForm::textId(int number)
{
    return "item" + std::to_string(number);
}

bool ScreenForm::init()
{
    if (!Form::init())
        return false;
    if (!rootNode)
        return true;
    if (auto* background = widget<engine::ImageView>("Image_bg")) {
        menu::stretchToScreen(background, VUQ_ALIGN_CENTER);
        background->setOpacity(0);
        background->runAction(engine::fadeIn(kBackgroundFadeIn));
    }
    frame = widget<engine::ImageView>("Image_yun");
    menu::placeAtOwn(frame);
    if (frame) {
        frame->setOpacity(0);
        picture = findWidget<engine::ImageView>(frame, "Image_chahua");
    }
    nextButton = widget<engine::Button>("Button_next");
    menu::onRelease(nextButton, [this] { onNextButtonClicked(); });
    menu::placeAtOwn(nextButton);
    // Hidden until the first text has faded in, 3 seconds of delay and 1.5 of fading after the
    // start.
    if (nextButton)
        nextButton->setVisible(false);
    storyText = widget<engine::Text>("Text_text");
    firstText = widget<engine::Text>("Text_text1");
    for (engine::Text* text : {storyText, firstText}) {
        menu::placeAtOwn(text);
        if (text)
            text->setOpacity(0);
    }
    runAction(engine::sequence(engine::delayTime(kFirstTextDelay), engine::call([this] { showFirstText(); })));
    if (auto* market = widget<engine::ImageView>("Image_maket"))
        market->setVisible(!menu::hidesMarketPicture(SDKMgr::instance()->getPlatfrom()));
    SDKMgr::instance()->Register();
    return true;
}

void ScreenForm::showFirstText()
{
    if (!firstText)
        return;
    menu::showTableText(firstText, textId(1));
    engine::Button* next = nextButton;
    firstText->runAction(engine::sequence(engine::fadeIn(kTextFade), engine::call([next] {
        if (next)
            next->setVisible(true);
    })));
}

// With step at 0, the first press shows illustration 1 and the fourth shows illustration 4. The
// fifth finds step equal to kIllustrations, raises it to 5 and hands over; further presses match
// neither branch, so the hand-over happens once.
void ScreenForm::onNextButtonClicked()
{
    if (nextButton)
        nextButton->setVisible(false);
    if (step < kIllustrations) {
        ++step;
        turnTo(step);
    } else if (step == kIllustrations) {
        ++step;
        handOver();
    }
}

void ScreenForm::turnTo(int number)
{
    engine::Button* next = nextButton;
    auto showNext = engine::call([next] {
        if (next)
            next->setVisible(true);
    });
    if (frame) {
        engine::ImageView* inside = picture;
        std::string file = illustration(number);
        auto loadPicture = engine::call([inside, file] {
            if (inside)
                inside->loadTexture(file);
        });
        // Ends a fade that may still run, as two fades would both set the frame's opacity.
        frame->stopAllActions();
        // The frame is still invisible at the first illustration, so it needs no fade out and the
        // button is back after 1 + 2 = 3 seconds. Later ones fade out first and change the texture
        // while nothing is seen, which takes 1 + 3.5 = 4.5 seconds.
        if (number == 1)
            frame->runAction(engine::sequence(
                loadPicture, engine::delayTime(kFirstPictureDelay), engine::fadeIn(kFirstPictureFadeIn), showNext));
        else
            frame->runAction(engine::sequence(
                engine::fadeOut(kPictureFadeOut), loadPicture, engine::fadeIn(kPictureFadeIn), showNext));
    }
    if (number == 1) {
        if (firstText)
            firstText->runAction(engine::fadeOut(kTextFade));
    }
    // Text 1 has its own widget and stands before any picture, so the texts run one ahead:
    // illustration 1 comes with text 2, illustration 4 with text 5.
    changeStoryText(number + 1);
}

void ScreenForm::changeStoryText(int number)
{
    if (!storyText)
        return;
    engine::Text* text = storyText;
    std::string id = textId(number);
    // The text is changed between the two fades, while it is invisible; a change still running
    // from before is dropped.
    storyText->stopAllActions();
    storyText->runAction(engine::sequence(engine::fadeOut(kTextFade),
        engine::call([text, id] { menu::showTableText(text, id); }), engine::fadeIn(kTextFade)));
}

void ScreenForm::handOver()
{
    // Stored before the fade, so that a player who leaves during it is not shown the pictures again.
    auto& store = engine::UserDefault::instance();
    store.setBoolForKey(kSeenKey, true);
    store.flush();
    // Captures nothing of this form and looks up the running scene only when the fade is over.
    auto next = engine::call([] {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene)
            return;
        SDKMgr* sdk = SDKMgr::instance();
        // On the platform with account login, a player who is not logged in gets the login form,
        // and this path returns before the player is created.
        if (sdk->getPlatfrom() == EPlatfrom_AccountLogin && !sdk->getIsLogin()) {
            if (Form* login = UIFactory::instance()->showLoginForm())
                scene->addChild(login, kLoginZOrder);
            return;
        }
        EntityMgr::instance()->createPlayer();
        if (Form* home = UIFactory::instance()->showHomeForm())
            scene->addChild(home);
    });
    if (rootNode)
        rootNode->runAction(engine::sequence(engine::fadeOut(kLeavingFade), next));
    else
        runAction(next);
}
