#pragma once

#include "MenuTestSupport.h"
#include "ResourceOverlay.h"

#include "GUI/Menu/TimelineDialog.h"
#include "Ui/Widget.h"

namespace menutest {

// The sample resources with a small store table of the tests laid over them, so that the dialogs of the
// menus are pinned on rows of known prices.
inline const std::string& dialogResources()
{
    static const std::string root
        = driver::overlaySampleResources("menu-dialogs", std::filesystem::path(__FILE__).parent_path() / "Resources");
    return root;
}

// The answering platform with a version name of its own.
class VersionedSdk : public AnsweringSdk {
public:
    static constexpr const char* kVersion = "2.4.1";
    using AnsweringSdk::AnsweringSdk;
    std::string GetVersion() override { return kVersion; }
};

// The real game at home as a returning player, on those resources.
class MenuDialogTest : public ::testing::Test {
protected:
    static constexpr int kSecond = 60;

    static driver::GameDriver::Setup dialogSetup()
    {
        driver::GameDriver::Setup s;
        s.resources = dialogResources();
        return s;
    }

    void startAtHome(int platform = 0)
    {
        ASSERT_FALSE(dialogResources().empty()) << "the test resources build";
        auto& store = engine::UserDefault::instance();
        store.setBoolForKey("Screen", true);
        store.setBoolForKey("haveShowUninstallTip", true);
        store.flush();
        SDKMgr::installHostSdk(std::make_unique<VersionedSdk>(sdk));
        SDKMgr::instance()->setPlatfrom(platform);
        app.reset(static_cast<GameApplication*>(engine::createApplication()));
        ASSERT_TRUE(play.launch(*app));
        ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_HOME) != nullptr; }, 15 * kSecond, "the home form"));
        play.waitUntil([&] { return form(WINDOW_ID_WAITING) == nullptr; }, 20 * kSecond, "the waiting form to go");
        play.step(kSecond / 2);
    }

    void TearDown() override
    {
        engine::Director::instance().reset();
        app.reset();
    }

    Form* form(WINDOW_ID id) const { return UIManager::instance()->findForm(id); }
    Player* player() const { return EntityMgr::instance()->pPlayer(); }

    // Adds a form as its caller adds it, to the home form, and lets it open.
    template <class F> F* open(F* dialog, int frames = kSecond)
    {
        if (dialog)
            form(WINDOW_ID_HOME)->addChild(dialog, 100);
        play.step(frames);
        return dialog;
    }
    bool blocked(const TimelineDialog* dialog) const { return dialog->getBlocker()->isVisible(); }

    std::shared_ptr<AnsweringSdk::State> sdk = std::make_shared<AnsweringSdk::State>();
    driver::GameDriver play{dialogSetup()};
    std::unique_ptr<GameApplication> app;
};

} // namespace menutest
