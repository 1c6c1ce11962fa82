#pragma once

#include "Entity/PlayerTypes.h"
#include "GUI/Menu/TimelineDialog.h"
#include "Ui/ListView.h"

namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

// One row of the language list: the language's name and its flag.
class FontNode : public vuq::Creatable<FontNode, engine::Widget> {
public:
    static constexpr const char* kLayoutFile = "Home/FontNode.csb";

    explicit FontNode(int language)
        : language(language)
    { }

    bool init();
    int getLanguage() const { return language; }

private:
    int language = FONT_TYPE_CHINESE;
    // A child of the row.
    engine::Node* content = nullptr;
};

// The settings over the home screen: the sound switch, the account change of the account platform and the
// version label, which hides a chip for five taps. The language list is built but its panel stays hidden:
// the language comes from the device.
class SetUpForm : public vuq::Creatable<SetUpForm, TimelineDialog> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_SETUP;
    static constexpr const char* kTimelineFile = "res/UISetUp.csb";
    static constexpr int kVersionTapsForChip = 5;
    static constexpr int kLoginZOrder = 100;
    // The platform answers the account change before the form looks; while it has not, the form looks again.
    static constexpr float kAccountLookDelay = 0.1f;
    static constexpr float kHomeRemovalDelay = 0.05f;
    static constexpr int kAccountLooks = 100;

    SetUpForm();

    bool init() override;

    void refreshFontData();
    void onSoundOnClicked();
    void onSoundOffClicked();
    void onAccountBtnClicked();
    void onSelectBtnClicked();
    void onVersionClicked();
    void selectedItemEvent(engine::ListView::EventType event);

    int getVersionTaps() const { return versionTaps; }
    engine::ListView* getLanguageList() const { return languageList; }

protected:
    void beforeRemoval() override;

private:
    void addLanguageRows();
    void showSoundSwitch();
    void lookAtAccount(int looksLeft);

    // Children of the layout.
    engine::ImageView* title = nullptr;
    engine::Text* soundLabel = nullptr;
    engine::Text* languageLabel = nullptr;
    engine::Button* soundOn = nullptr;
    engine::Button* soundOff = nullptr;
    engine::Button* accountButton = nullptr;
    engine::Text* selectLabel = nullptr;
    engine::ImageView* country = nullptr;
    engine::ListView* languageList = nullptr;
    int versionTaps = 0;
};
