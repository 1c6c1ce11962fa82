#pragma once

#include "GUI/MessageBox.h"
#include "MenuTestSupport.h"

#include "Data/ConfigDataCenter.h"
#include "GUI/Menu/HomeForm.h"
#include "GUI/Menu/MenuPlacement.h"
#include "Ui/Button.h"
#include "Ui/Text.h"

#include <string>
#include <vector>

namespace menutest {

// The platform of the screens opened from the home screen: besides the answers of AnsweringSdk it changes
// accounts (or refuses to), names a file for a capture and takes shares, writing every call down.
class DialogSdk : public AnsweringSdk {
public:
    struct Extra {
        bool accountChanges = true;
        std::string capturePath;
        std::vector<std::string> calls;
    };
    DialogSdk(std::shared_ptr<State> state, std::shared_ptr<Extra> extra)
        : AnsweringSdk(std::move(state))
        , extra(std::move(extra))
    { }

    void ChangeAccount() override
    {
        extra->calls.push_back("ChangeAccount");
        int answer = extra->accountChanges ? ESDKSate_Success : ESDKSate_Failed;
        engine::Director::instance().runOnEngineThread([answer] {
            if (SDKMgr::exists())
                SDKMgr::instance()->ChangeAccountCallback(answer);
        });
    }
    std::string GetVersion() override { return "2.4"; }
    std::string GatCaptureImgPath() override { return extra->capturePath; }
    void FlushCapturePicture(const char* path) override { extra->calls.push_back(std::string("Flush ") + path); }
    void Share(const char* path, int kind) override
    {
        extra->calls.push_back("Share " + std::to_string(kind) + " " + path);
    }
    void ReportScore(int score) override { extra->calls.push_back("ReportScore " + std::to_string(score)); }
    void ShowGameCenter() override { extra->calls.push_back("ShowGameCenter"); }

private:
    std::shared_ptr<Extra> extra;
};

// The home screen of a returning player with the platform above; the screens of its buttons open on it.
class HomeDialogTest : public MenuTest {
protected:
    void startHome(int platform = 0) { startAtHome(std::make_unique<DialogSdk>(sdk, extra), platform); }

    // The account platform's home screen, logged in as its login form does it: the platform names the
    // account, whose progress then lives in a table of its own.
    void startHomeLoggedIn()
    {
        startHome(0);
        SDKMgr::instance()->setPlatfrom(EPlatfrom_AccountLogin);
        SDKMgr::instance()->LoginCallback("player1", ESDKSate_Success);
        play.step(kSecond / 2);
    }

    // Taps a button of the home screen and waits until the form it opens has finished appearing.
    template <class F> F* openFromHome(const char* button, WINDOW_ID id)
    {
        Form* home = form(WINDOW_ID_HOME);
        if (!home)
            return nullptr;
        play.tap(findWidget<engine::Button>(home, button));
        play.step(kSecond / 2);
        return UIManager::instance()->findForm<F>(id);
    }

    // A widget of an open form by name, or by names each found below the one before ("a/b").
    template <class T> T* in(WINDOW_ID id, const std::string& names) const
    {
        engine::Node* node = form(id);
        size_t from = 0;
        for (size_t slash = names.find('/'); node && slash != std::string::npos; slash = names.find('/', from)) {
            node = findWidget<engine::Node>(node, names.substr(from, slash - from));
            from = slash + 1;
        }
        return node ? findWidget<T>(node, names.substr(from)) : nullptr;
    }
    std::string textOf(WINDOW_ID id, const std::string& name) const
    {
        auto* label = in<engine::LabelWidget>(id, name);
        return label ? label->getString() : "(no label)";
    }
    // A level's name in the player's language, as texts that name it show it.
    static std::string textOfLevel(int number)
    {
        return ConfigDataCenter::instance()->Text().text("Level" + std::to_string(number), "text");
    }
    bool calledExtra(const std::string& call) const
    {
        for (const auto& c : extra->calls)
            if (c == call)
                return true;
        return false;
    }
    int countExtra(const std::string& prefix) const
    {
        int n = 0;
        for (const auto& c : extra->calls)
            n += c.rfind(prefix, 0) == 0;
        return n;
    }

    // The player wins a stage holding its first prop, as a won run saves it.
    void winPropIn(ELevelID level, ELevelType type)
    {
        Player* p = player();
        p->setCurrLevel(level);
        p->setCurrLevelType(type);
        p->initCurrData();
        p->addCurrProp(0, 1);
        p->saveCurrLevelTypeProp();
    }

    // Ends this run of the game as the host does and starts it again on the same saves.
    void restart(int platform = 0)
    {
        engine::Director::instance().reset();
        app.reset();
        ASSERT_NO_FATAL_FAILURE(start(std::make_unique<DialogSdk>(sdk, extra), platform));
        reachHome();
    }

    std::shared_ptr<DialogSdk::Extra> extra = std::make_shared<DialogSdk::Extra>();
};

} // namespace menutest
