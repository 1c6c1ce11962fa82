/*
 * Builds the settings form from its layout and keeps its sound switch, language list, version
 * label and account button in step with the game's state. init looks up the widgets and connects
 * them to handlers; each handler changes the sound manager, the player or the platform login and
 * then redraws what depends on it. Widgets may be absent from the layout, so the stored pointers
 * are tested before use. Changing the account is the one slow path: it polls with delayed actions
 * until the platform has answered, then swaps the home form for the login form.
 */
#include "GUI/Menu/SetUpForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TipsControl.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/LanguagePicture.h"
#include "GUI/Menu/MenuButton.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/UIFactory.h"
#include "GUI/UIManager.h"
#include "Platform/SDKMgr.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Panel.h"
#include "Ui/Text.h"

#include <string>

namespace {
constexpr const char* kChipTip = "item33";
constexpr const char* kChipTipKey = "chipTip";
constexpr const char* kSoundText = "setUp1";
constexpr const char* kLanguageText = "setUp2";
constexpr const char* kAccountText = "setUp3";
// Platforms whose edition speaks one language only.
constexpr int kEnglishOnlyPlatform = 33;
constexpr int kKoreanOnlyPlatform = 36;

constexpr menu::LanguagePicture kTitle{
    "Home/setUpTitle.png", "english/Home/setUpTitle.png", "korean/Home/setUpTitle.png"};

Player* player()
{
    return EntityMgr::instance()->pPlayer();
}

std::string text(const std::string& id)
{
    return ConfigDataCenter::instance()->Text().text(id, "text");
}

// The language's number is part of the text id, and in flagOf of the file name: 2 gives Font2 and
// country_2.png. Renumbering the languages would break both.
std::string languageName(int language)
{
    return text("Font" + std::to_string(language));
}

std::string flagOf(int language)
{
    return "Home/country_" + std::to_string(language) + ".png";
}

// Ignores a null label, so a layout without one of the texts still works.
void setText(engine::Text* label, const std::string& words)
{
    if (label)
        label->setString(words);
}
} // namespace

bool FontNode::init()
{
    content = engine::loadLayout(kLayoutFile);
    if (!content)
        return false;
    addChild(content);
    auto* background = findWidget<engine::ImageView>(content, "Image_bg");
    if (background) {
        engine::Size size = background->getContentSize();
        // The row takes its size from the background picture, which gives the list a real height
        // to lay out, and the content is centred within it.
        setContentSize(size);
        content->setPosition(size.width / 2, size.height / 2);
        setText(findWidget<engine::Text>(background, "Text_font"), languageName(language));
        if (auto* flag = findWidget<engine::ImageView>(background, "Image_country"))
            flag->loadTexture(flagOf(language));
    }
    setTouchEnabled(true);
    return true;
}

SetUpForm::SetUpForm()
    : Creatable(kWindowId)
{ }

bool SetUpForm::init()
{
    if (!Form::init())
        return false;
    // A form without a layout still counts as made; its widget pointers are then unset, which is
    // why later methods test them.
    if (!rootNode)
        return true;
    if (!openWith(rootNode, kTimelineFile, Opening::Blocked))
        return false;
    menu::placeAtOwn(widget<engine::Panel>("Panel_bg"), VUQ_SCALE_BOTH);
    engine::Node* content = widget<engine::Node>("contentNode");
    menu::placeAtOwn(content);
    engine::Node* holder = content ? findWidget<engine::Node>(content, "ImagNode") : nullptr;
    if (!holder)
        return true;

    title = findWidget<engine::ImageView>(holder, "titleImag");
    menu::onRelease(findWidget<engine::Button>(holder, "Button_exit"), [this] { close(); });
    accountButton = findWidget<engine::Button>(holder, "Button_Account");
    // The button acts once per account change; lookAtAccount gives its touch back when the change
    // does not go through.
    menu::onRelease(
        accountButton, [this] { onAccountBtnClicked(); }, menu::Acting::Once);
    if (accountButton)
        accountButton->setVisible(SDKMgr::instance()->getPlatfrom() == EPlatfrom_AccountLogin);
    if (auto* version = findWidget<engine::Text>(holder, "Text_version")) {
        version->setString("v " + SDKMgr::instance()->GetVersion());
        // Reacts to every release because onVersionClicked counts them, and makes no sound.
        menu::onRelease(
            version, [this] { onVersionClicked(); }, menu::Acting::EveryRelease, menu::PressSound::Silent);
    }

    if (auto* soundPanel = findWidget<engine::Node>(holder, "Image_sound_bk")) {
        soundLabel = findWidget<engine::Text>(soundPanel, "Text_sound");
        soundOn = findWidget<engine::Button>(soundPanel, "Button_sound_on");
        soundOff = findWidget<engine::Button>(soundPanel, "Button_sound_off");
        // Each button is named for the state it shows, so pressing the visible "on" button turns
        // the sound off.
        menu::onRelease(soundOn, [this] { onSoundOnClicked(); });
        menu::onRelease(soundOff, [this] { onSoundOffClicked(); });
        showSoundSwitch();
    }

    if (auto* languagePanel = findWidget<engine::Node>(holder, "Image_language_bk")) {
        languageLabel = findWidget<engine::Text>(languagePanel, "Text_language");
        auto* field = findWidget<engine::ImageView>(languagePanel, "Image_select_bk");
        if (field) {
            selectLabel = findWidget<engine::Text>(field, "Text_select");
            country = findWidget<engine::ImageView>(field, "Image_country");
        }
        menu::onRelease(field, [this] { onSelectBtnClicked(); });
        languagePanel->setVisible(false);
        languageList = findWidget<engine::ListView>(languagePanel, "ListView_1");
        if (languageList) {
            languageList->setVisible(false);
            languageList->addEventListener(
                [this](engine::Widget*, engine::ListView::EventType event) { selectedItemEvent(event); });
            languageList->setScrollBarEnabled(false);
            languageList->setBright(true);
            addLanguageRows();
        }
    }
    // Comes last because it fills the labels and pictures found above.
    refreshFontData();
    return true;
}

// Called only once languageList is known to exist. An edition tied to one language gets a single
// row, the others get three.
void SetUpForm::addLanguageRows()
{
    std::vector<int> languages;
    switch (static_cast<int>(SDKMgr::instance()->getPlatfrom())) {
    case kEnglishOnlyPlatform:
        languages = {FONT_TYPE_ENGLISH};
        break;
    case kKoreanOnlyPlatform:
        languages = {FONT_TYPE_KOREAN};
        break;
    default:
        languages = {FONT_TYPE_CHINESE, FONT_TYPE_ENGLISH, FONT_TYPE_KOREAN};
        break;
    }
    for (int language : languages) {
        FontNode* row = FontNode::createInst(language);
        if (!row)
            continue;
        languageList->pushBackCustomItem(row);
        // Only the first row that could be made becomes the list's model.
        if (!languageList->getItemModel())
            languageList->setItemModel(row);
    }
}

// Exactly one of the two buttons is visible after this, so they look like a single switch.
void SetUpForm::showSoundSwitch()
{
    bool on = SoundManage::instance()->isSoundOn();
    if (soundOn)
        soundOn->setVisible(on);
    if (soundOff)
        soundOff->setVisible(!on);
}

void SetUpForm::refreshFontData()
{
    int language = menu::currentLanguage();
    setText(selectLabel, languageName(language));
    if (accountButton)
        accountButton->setTitleText(text(kAccountText));
    setText(soundLabel, text(kSoundText));
    setText(languageLabel, text(kLanguageText));
    // For a language without its own title picture the words have already changed, but the title
    // and the flag stay as they were.
    if (!menu::pictureFor(kTitle, static_cast<EGameFontType>(language)))
        return;
    menu::loadForLanguage(title, kTitle);
    if (country)
        country->loadTexture(flagOf(language));
}

void SetUpForm::onSoundOnClicked()
{
    SoundManage::instance()->setSoundOn(false);
    showSoundSwitch();
}

void SetUpForm::onSoundOffClicked()
{
    SoundManage::instance()->setSoundOn(true);
    showSoundSwitch();
}

void SetUpForm::onSelectBtnClicked()
{
    // The same press opens and closes the list.
    if (languageList)
        languageList->setVisible(!languageList->isVisible());
}

void SetUpForm::selectedItemEvent(engine::ListView::EventType event)
{
    // A selection is reported at its start and at its end; only the end counts, so one tap changes
    // the language once.
    if (event != engine::ListView::EventType::OnSelectedItemEnd || !languageList)
        return;
    // The language comes from the row itself and not from its index, since the single-language
    // editions have other rows at the same index.
    auto* row
        = dynamic_cast<FontNode*>(languageList->getItem(static_cast<size_t>(languageList->getCurSelectedIndex())));
    if (!row)
        return;
    // Set before refreshFontData, which reads the current language to choose the words.
    if (Player* p = player())
        p->setGameFontType(static_cast<EGameFontType>(row->getLanguage()));
    languageList->setVisible(false);
    refreshFontData();
}

void SetUpForm::onVersionClicked()
{
    Player* p = player();
    // The chip is given once; after that, taps are not even counted.
    if (!p || p->getVersionChip())
        return;
    // The tap is counted before the test, so with a threshold of 5 the first four return here and
    // the fifth gives the chip.
    if (++versionTaps < kVersionTapsForChip)
        return;
    versionTaps = 0;
    p->setVersionChip(true);
    TipsControl::createInst(kChipTip);
    SaveManager::instance()->SaveDataBoolForKey(kChipTipKey, true);
}

// The player stays until the platform says the account has changed: a refused change leaves the home
// screen as it was. Once the account platform has dropped its login, the login form takes the place of
// the home form, which goes with this form only when a login form is there to replace it.
void SetUpForm::onAccountBtnClicked()
{
    SDKMgr::instance()->ChangeAccount();
    lookAtAccount(kAccountLooks);
}

// Looks at the login state after a delay and, while the waiting form is up, plans another look
// with one fewer left. Starting from 3 there are at most three looks; the last one goes on even if
// the waiting form still stands, so the polling always ends.
void SetUpForm::lookAtAccount(int looksLeft)
{
    runAction(engine::sequence(engine::delayTime(kAccountLookDelay), engine::call([this, looksLeft] {
        // The waiting form stands until the platform has answered.
        if (UIManager::instance()->findForm(WINDOW_ID_WAITING) && looksLeft > 1) {
            lookAtAccount(looksLeft - 1);
            return;
        }
        SDKMgr* sdk = SDKMgr::instance();
        // Still being logged in means the account did not change, so the button becomes usable
        // again and nothing else happens.
        if (sdk->getPlatfrom() != EPlatfrom_AccountLogin || sdk->getIsLogin()) {
            if (accountButton)
                accountButton->setTouchEnabled(true);
            return;
        }
        // The login form is added to the scene and not to this form, because this form is about to
        // go together with the home form.
        if (Form* login = UIFactory::instance()->showLoginForm())
            if (engine::Node* scene = SceneManager::instance()->getCurrScene())
                scene->addChild(login, kLoginZOrder);
        // A second delay passes before the check, and the home form goes only if a login form is
        // then registered. Otherwise the player would be left with neither form.
        runAction(engine::sequence(engine::delayTime(kHomeRemovalDelay), engine::call([this] {
            if (!UIManager::instance()->findForm(WINDOW_ID_LOGIN)) {
                if (accountButton)
                    accountButton->setTouchEnabled(true);
                return;
            }
            // This must stay the last step: removing the home form takes this form with it, so no
            // member may be touched afterwards.
            if (Form* home = UIManager::instance()->findForm(WINDOW_ID_HOME))
                home->removeFromParent();
        })));
    })));
}

void SetUpForm::beforeRemoval()
{
    // The home form may already be gone, in which case there is nothing to refresh.
    if (auto* home = UIManager::instance()->findForm<HomeForm>(WINDOW_ID_HOME))
        home->refreshAchieve();
}
