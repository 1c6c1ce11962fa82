#pragma once

#include "../GameTestSupport.h"

#include "Common/SoundManage.h"
#include "Core/Director.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/MenuPlacement.h"
#include "GUI/Menu/SelectForm.h"
#include "GUI/UIFactory.h"
#include "Scene/Scene.h"
#include "Ui/ImageView.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace menutest {

// The platform as a phone's answers it, one step after each call: logins succeed, a video is ready when the
// test says so and is watched to the end. Calls are written down.
class AnsweringSdk : public SDKBase {
public:
    struct State {
        std::vector<std::string> calls;
        bool videoReady = true;
        int versionCode = 3;
    };
    explicit AnsweringSdk(std::shared_ptr<State> state)
        : state(std::move(state))
    { }

    void Login(const std::string& kind) override
    {
        state->calls.push_back("Login " + kind);
        later([](SDKMgr& bridge) { bridge.LoginCallback("player1", ESDKSate_Success); });
    }
    void PlayVideo() override
    {
        state->calls.push_back("PlayVideo");
        later([](SDKMgr& bridge) { bridge.PlayVideoCallback(ESDKSate_Success); });
    }
    bool IsPlayVideo() override { return state->videoReady; }
    void ShowScreenAds() override { state->calls.push_back("ShowScreenAds"); }
    int GetVersionCode() override { return state->versionCode; }
    std::string GetDeviceId() override { return "device-7"; }

private:
    static void later(std::function<void(SDKMgr&)> answer)
    {
        engine::Director::instance().runOnEngineThread([answer = std::move(answer)] {
            if (SDKMgr::exists())
                answer(*SDKMgr::instance());
        });
    }
    std::shared_ptr<State> state;
};

// The real game on the sample resources with the answering platform, past the logo and the opening
// pictures, which a returning player has seen.
class MenuTest : public guitest::GameTest {
protected:
    using GameTest::GameTest;

    static constexpr int kSecond = kFramesPerSecond;

    // The notice of the very first run is behind the player too; a test about it says otherwise.
    void startGame(int platform = 0) { startGame(std::make_unique<AnsweringSdk>(sdk), platform); }
    void startGame(std::unique_ptr<SDKBase> platformSdk, int platform)
    {
        store().setBoolForKey("Screen", true);
        store().setBoolForKey("haveShowUninstallTip", true);
        store().flush();
        start(std::move(platformSdk), platform);
    }

    void startAtHome(int platform = 0) { startAtHome(std::make_unique<AnsweringSdk>(sdk), platform); }
    void startAtHome(std::unique_ptr<SDKBase> platformSdk, int platform)
    {
        startGame(std::move(platformSdk), platform);
        reachHome();
    }

    // Waits for the home form, then for its requests.
    void reachHome()
    {
        ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_HOME) != nullptr; }, 15 * kSecond, "the home form"));
        settle();
    }

    // Lets the waiting form of the home screen's requests go.
    void settle()
    {
        play.waitUntil([&] { return form(WINDOW_ID_WAITING) == nullptr; }, 20 * kSecond, "the waiting form to go");
        play.step(kSecond / 2);
    }

    Player* player() const { return EntityMgr::instance()->pPlayer(); }
    bool called(const std::string& call) const
    {
        for (const auto& c : sdk->calls)
            if (c == call)
                return true;
        return false;
    }

    // From home by a player's taps: the start button, the current level's card, then its adventure, up to
    // the load form.
    void chooseCurrentAdventure()
    {
        play.tap("Button_start");
        ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_SELECT) != nullptr; }, kSecond, "the selection"));
        play.step(kSecond / 2);
        auto* select = UIManager::instance()->findForm<SelectForm>(WINDOW_ID_SELECT);
        play.tap(select->card(SelectForm::UI_LEVEL_CURRENT).widget);
        play.step(2 * kSecond);
        play.tap(findWidgetNode(select->card(SelectForm::UI_LEVEL_CURRENT).widget, "Image_type_0"));
        ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_LOAD) != nullptr; }, kSecond, "the load form"));
    }

    // Enters the play scene of a stage, as the level selection does, and steps to its load form.
    void enterStage(ELevelID level, ELevelType type)
    {
        player()->setCurrLevel(level);
        player()->setCurrLevelType(type);
        SceneManager::instance()->onStatusChanged(SCENE_PLAY);
        play.step();
    }

    // Opens a dialog of the play forms on the running play scene, as they open it.
    template <class F> F* openOnStage(F* dialog, int zOrder)
    {
        if (dialog)
            SceneManager::instance()->getCurrScene()->addChild(dialog, zOrder);
        play.step();
        return dialog;
    }

    std::shared_ptr<AnsweringSdk::State> sdk = std::make_shared<AnsweringSdk::State>();
};

} // namespace menutest
