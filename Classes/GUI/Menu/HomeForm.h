#pragma once

#include "GUI/Form.h"
#include "GUI/Menu/RewardedVideo.h"
#include "GUI/Menu/SignInCycle.h"
#include "GUI/MessageBox.h"

#include <rapidjson/document.h>

#include <ctime>
#include <optional>

namespace engine {
class Button;
class ImageView;
} // namespace engine

// The hub of the home scene: the title and the ways to the level selection, the shop, the story, the
// settings, the achievements, the daily sign-in, the diary and a rewarded video for gold. Once in each life
// of the player it asks the game server for the minimum version, the server's time, which drives the
// sign-in cycle and the daily videos, and the chance of a revive video.
class HomeForm : public vuq::Creatable<HomeForm, Form> {
public:
    static constexpr WINDOW_ID kWindowId = WINDOW_ID_HOME;
    static constexpr const char* kMusic = "m_level_7";
    static constexpr int kTitleTapsForChip = 5;
    static constexpr int kNoticeZOrder = 10000;
    static constexpr int kDialogZOrder = 10;
    static constexpr float kTipDelay = 0.05f;
    static constexpr float kOutdatedBoxDelay = 0.1f;

    HomeForm();
    ~HomeForm() override;

    bool init() override;
    void onEnter() override;

    void refreshAchieve();
    void refreshChip();
    void refreshSignIn();
    void refreshNowVideoCount();
    // Fewer sign-in rewards collected than days reached.
    bool iSShowMySignInForm() const;

    void requestTheServerTime();
    void onLoginChange(bool success, const rapidjson::Document& reply, void* userData);
    void onYesCallBack(MBCLICK_TYPE click, void* data);
    void onLogoClicked();

    // What a login answer says, when it says all of it in range.
    struct LoginAnswer {
        int version = 0;
        std::time_t time = 0;
        int reviveVideoRate = 0;
    };
    static std::optional<LoginAnswer> readLoginAnswer(const rapidjson::Document& reply);

    int getTitleTaps() const { return titleTaps; }

private:
    void placeWidgets();
    void wireButtons();
    void platformStep();
    void MySignInDaysLogic();
    void showOutdated();
    // Opens a form of the factory on the home form; a form already open (null) adds nothing.
    void open(Form* form, int zOrder = 0);
    static void pulseMarker(engine::Node* button, bool on);

    // Children of the layout.
    engine::Button* startButton = nullptr;
    engine::Button* storeButton = nullptr;
    engine::Button* achieveButton = nullptr;
    engine::Button* signInButton = nullptr;
    engine::Button* bookButton = nullptr;
    engine::Button* videoButton = nullptr;
    engine::ImageView* title = nullptr;
    std::time_t loginServerTime = 0;
    int titleTaps = 0;
    menu::RewardedVideo video{PLAY_VIDEO_HOME};
};
