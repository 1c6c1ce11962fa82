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
    static const std::string root = driver::overlaySampleResources(
        "menu-dialogs", std::filesystem::path(QUILLMAR_SOURCE_DIR) / "Tests/GUI/Menu/Resources");
    return root;
}

// The answering platform with a version name of its own.
class VersionedSdk : public AnsweringSdk {
public:
    static constexpr const char* kVersion = "2.4.1";
    using AnsweringSdk::AnsweringSdk;
    std::string GetVersion() override { return kVersion; }
};

// The real game at home as a returning player with the versioned platform, on those resources.
class MenuDialogTest : public MenuTest {
protected:
    static driver::GameDriver::Setup dialogSetup() { return driver::GameDriver::Setup{.resources = dialogResources()}; }

    MenuDialogTest()
        : MenuTest(dialogSetup())
    { }

    void startAtHome(int platform = 0)
    {
        ASSERT_FALSE(dialogResources().empty()) << "the test resources build";
        MenuTest::startAtHome(std::make_unique<VersionedSdk>(sdk), platform);
    }

    // Adds a form as its caller adds it, to the home form, and lets it open.
    template <class F> F* open(F* dialog, int frames = kSecond)
    {
        if (dialog)
            form(WINDOW_ID_HOME)->addChild(dialog, 100);
        play.step(frames);
        return dialog;
    }
    bool blocked(const TimelineDialog* dialog) const { return dialog->getBlocker()->isVisible(); }
};

} // namespace menutest
