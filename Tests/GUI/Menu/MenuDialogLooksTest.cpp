#include "MenuDialogSupport.h"

#include "GUI/Menu/ScreenForm.h"
#include "Ui/Button.h"
#include "Ui/Text.h"

#include <filesystem>

using namespace menutest;

namespace {

// The opening pictures, the first-run notice, the login, about, reward, unlock, tip, purchase and closing
// picture screens in each language, on the reference window, a wide and a tall one: what is on them lies
// inside the window, no two buttons cover each other, and a screenshot of each is written for a person to
// look at (see MenuTestSupport.h for where).
struct Look {
    int language;
    int width;
    int height;
};

std::string nameOf(const Look& look)
{
    static const char* const languages[] = {"zh", "en", "ko"};
    return std::string(languages[look.language]) + "_" + std::to_string(look.width) + "x" + std::to_string(look.height);
}

class MenuDialogLooksTest : public ::testing::TestWithParam<Look> {
protected:
    static constexpr int kSecond = 60;

    static driver::GameDriver::Setup sized(const Look& look)
    {
        driver::GameDriver::Setup s;
        s.resources = dialogResources();
        s.width = look.width;
        s.height = look.height;
        return s;
    }

    void start(bool firstRun, int platform = 0)
    {
        auto& store = engine::UserDefault::instance();
        store.setBoolForKey("Screen", !firstRun);
        store.setBoolForKey("haveShowUninstallTip", true);
        store.setIntegerForKey("GameFontType", GetParam().language);
        store.flush();
        // A reset director keeps the design size of the run before; this run lays out for its own window.
        engine::Director::instance().setDesignResolutionSize(GetParam().width, GetParam().height);
        SDKMgr::installHostSdk(std::make_unique<VersionedSdk>(sdk));
        SDKMgr::instance()->setPlatfrom(platform);
        app.reset(static_cast<GameApplication*>(engine::createApplication()));
        ASSERT_TRUE(play.launch(*app));
    }
    void TearDown() override
    {
        engine::Director::instance().reset();
        app.reset();
    }

    Form* form(WINDOW_ID id) const { return UIManager::instance()->findForm(id); }

    struct Box {
        std::string name;
        engine::Rect rect;
        bool button;
    };
    static void collect(engine::Node* node, std::vector<Box>& boxes)
    {
        if (!node->isVisible() || node->getScaleX() == 0 || node->getDisplayedOpacity() < 160)
            return;
        bool button = dynamic_cast<engine::Button*>(node) != nullptr;
        if (button || dynamic_cast<engine::LabelWidget*>(node)) {
            engine::Size size = node->getContentSize();
            engine::Vec2 a = node->convertToWorldSpace({0, 0});
            engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
            boxes.push_back({node->getName(),
                {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}, button});
        }
        for (engine::Node* child : node->getChildren())
            collect(child, boxes);
    }

    void look(WINDOW_ID id, const std::string& screen)
    {
        Form* shown = form(id);
        ASSERT_TRUE(shown) << screen;
        engine::Size window = engine::Director::instance().getWinSize();
        std::vector<Box> boxes;
        collect(shown, boxes);
        for (const Box& box : boxes) {
            const engine::Rect& r = box.rect;
            EXPECT_TRUE(r.origin.x >= -1 && r.origin.y >= -1 && r.origin.x + r.size.width <= window.width + 1
                && r.origin.y + r.size.height <= window.height + 1)
                << screen << ": " << box.name << " reaches out of the window";
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (!boxes[i].button || !boxes[j].button)
                    continue;
                engine::Rect a = boxes[i].rect, b = boxes[j].rect;
                float x
                    = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width) - std::max(a.origin.x, b.origin.x);
                float y = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height)
                    - std::max(a.origin.y, b.origin.y);
                EXPECT_FALSE(x > 8 && y > 8) << screen << ": " << boxes[i].name << " covers " << boxes[j].name;
            }
        const char* dir = std::getenv("QUILLMAR_SCREENSHOTS");
        std::filesystem::path base = dir ? std::filesystem::path(dir) : play.saveDir();
        std::filesystem::create_directories(base);
        EXPECT_TRUE(play.screenshot((base / (screen + "_" + nameOf(GetParam()) + ".png")).string()));
    }

    // Opens a form on the home form as its callers do, and lets it settle.
    void openOnHome(Form* dialog)
    {
        ASSERT_TRUE(dialog);
        form(WINDOW_ID_HOME)->addChild(dialog, 100);
        play.step(2 * kSecond);
    }
    void closeForm(WINDOW_ID id)
    {
        if (Form* open = form(id))
            open->removeFromParent();
        play.step();
    }

    std::shared_ptr<AnsweringSdk::State> sdk = std::make_shared<AnsweringSdk::State>();
    driver::GameDriver play{sized(GetParam())};
    std::unique_ptr<GameApplication> app;
};

TEST_P(MenuDialogLooksTest, TheOpeningPicturesFitTheWindow)
{
    ASSERT_FALSE(dialogResources().empty());
    start(true);
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_SCREEN) != nullptr; }, 15 * kSecond, "the pictures"));
    auto* opening = UIManager::instance()->findForm<ScreenForm>(WINDOW_ID_SCREEN);
    // The logo sets a first run's language back to the default; the texts are read as they are shown.
    engine::UserDefault::instance().setIntegerForKey("GameFontType", GetParam().language);
    play.step(5 * kSecond);
    look(WINDOW_ID_SCREEN, "opening_0");
    for (int picture = 1; picture <= ScreenForm::kIllustrations; ++picture) {
        play.tap(opening->getNextButton());
        play.step(5 * kSecond);
        look(WINDOW_ID_SCREEN, "opening_" + std::to_string(picture));
    }
}

TEST_P(MenuDialogLooksTest, TheSmallDialogsFitTheWindow)
{
    ASSERT_FALSE(dialogResources().empty());
    start(false, 7);
    ASSERT_TRUE(play.waitUntil([&] { return form(WINDOW_ID_HOME) != nullptr; }, 15 * kSecond, "home"));
    play.waitUntil([&] { return form(WINDOW_ID_WAITING) == nullptr; }, 20 * kSecond, "the waiting form to go");
    UIFactory* factory = UIFactory::instance();

    openOnHome(factory->showUninstallTipForm({}));
    look(WINDOW_ID_UNINSTALL_TIP, "notice");
    closeForm(WINDOW_ID_UNINSTALL_TIP);
    openOnHome(factory->showAboutForm());
    look(WINDOW_ID_ABOUT, "about");
    closeForm(WINDOW_ID_ABOUT);
    openOnHome(factory->showGetRewardShowForm("res/Select/jinbi.png", 1000));
    look(WINDOW_ID_GET_REWARD_SHOW, "reward");
    closeForm(WINDOW_ID_GET_REWARD_SHOW);
    openOnHome(factory->showUnlockLevelForm(LEVEL_ID_6, {}));
    look(WINDOW_ID_UNLOCK_LEVEL, "unlock");
    closeForm(WINDOW_ID_UNLOCK_LEVEL);
    openOnHome(factory->showLockLevelTipForm(LEVEL_ID_3));
    look(WINDOW_ID_LOCK_LEVEL_TIP, "locked");
    closeForm(WINDOW_ID_LOCK_LEVEL_TIP);
    openOnHome(factory->showPurchaseForm("revive3"));
    look(WINDOW_ID_PURCHASE, "purchase");
    closeForm(WINDOW_ID_PURCHASE);
    EntityMgr::instance()->pPlayer()->setCurrLevel(LEVEL_ID_7);
    openOnHome(factory->showPassForm());
    play.step(2 * kSecond);
    look(WINDOW_ID_PASS, "pass");
    closeForm(WINDOW_ID_PASS);
    openOnHome(factory->showLoginForm());
    look(WINDOW_ID_LOGIN, "login");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, MenuDialogLooksTest,
    ::testing::Values(Look{0, 1136, 640}, Look{1, 1136, 640}, Look{2, 1136, 640}, Look{1, 2340, 1080},
        Look{2, 1280, 800}, Look{0, 1024, 768}),
    [](const ::testing::TestParamInfo<Look>& info) { return nameOf(info.param); });

} // namespace
