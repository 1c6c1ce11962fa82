#include "HomeDialogsSupport.h"

#include "Data/SaveManager.h"
#include "Entity/PlayerSaveKeys.h"
#include "GUI/Menu/BooksForm.h"
#include "GUI/Menu/ShareForm.h"
#include "GUI/Menu/StoryForm.h"
#include "Ui/PageView.h"
#include "Ui/ScrollView.h"

#include <cstdlib>
#include <filesystem>

using namespace menutest;

namespace {

// Every screen opened from the home screen, in each language, on the reference window and on a wide one:
// the buttons and texts on it lie inside the window and no two buttons cover each other. A screenshot of
// each is written for a person to look at (QUILLMAR_SCREENSHOTS names the folder).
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

class HomeDialogsScreensTest : public ::testing::TestWithParam<Look> {
protected:
    static driver::GameDriver::Setup sized(const Look& look)
    {
        driver::GameDriver::Setup s;
        s.resources = QUILLMAR_TEST_RESOURCES;
        s.width = look.width;
        s.height = look.height;
        return s;
    }

    void SetUp() override
    {
        auto& store = engine::UserDefault::instance();
        store.setBoolForKey("Screen", true);
        store.setBoolForKey("haveShowUninstallTip", true);
        store.setIntegerForKey("GameFontType", GetParam().language);
        store.flush();
        extra->capturePath = (play.saveDir() / "card.png").string();
        // A reset director keeps the design size of the run before; the layout starts from the window.
        engine::Director::instance().setDesignResolutionSize(
            static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
        SDKMgr::installHostSdk(std::make_unique<DialogSdk>(sdk, extra));
        SDKMgr::instance()->setPlatfrom(0);
        app.reset(static_cast<GameApplication*>(engine::createApplication()));
        ASSERT_TRUE(play.launch(*app));
        ASSERT_TRUE(play.waitUntil([] { return form(WINDOW_ID_HOME) != nullptr; }, 900, "the home form"));
        play.waitUntil([] { return form(WINDOW_ID_WAITING) == nullptr; }, 1200, "the waiting form");
        play.step(60);
    }
    void TearDown() override
    {
        engine::Director::instance().reset();
        app.reset();
    }

    static Form* form(WINDOW_ID id) { return UIManager::instance()->findForm(id); }
    static Player* player() { return EntityMgr::instance()->pPlayer(); }

    struct Box {
        std::string name;
        engine::Rect rect;
        bool button;
        const engine::Node* node;
    };
    static void collect(engine::Node* node, std::vector<Box>& boxes)
    {
        if (!node->isVisible() || node->getScaleX() == 0 || node->getOpacity() < 160)
            return;
        bool button = dynamic_cast<engine::Button*>(node) != nullptr;
        if (button || dynamic_cast<engine::LabelWidget*>(node)) {
            engine::Size size = node->getContentSize();
            engine::Vec2 a = node->convertToWorldSpace({0, 0});
            engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
            boxes.push_back({node->getName(),
                {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)}, button, node});
        }
        // What a page view or a list holds beyond its box is clipped away, off the screen or not.
        if (dynamic_cast<engine::ScrollView*>(node))
            return;
        for (engine::Node* child : node->getChildren())
            collect(child, boxes);
    }
    static bool within(const engine::Node* inner, const engine::Node* outer)
    {
        for (const engine::Node* n = inner; n; n = n->getParent())
            if (n == outer)
                return true;
        return false;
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
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                if (!a.button || !b.button || within(a.node, b.node) || within(b.node, a.node))
                    continue;
                engine::Rect ra = a.rect, rb = b.rect;
                float overlapX = std::min(ra.origin.x + ra.size.width, rb.origin.x + rb.size.width)
                    - std::max(ra.origin.x, rb.origin.x);
                float overlapY = std::min(ra.origin.y + ra.size.height, rb.origin.y + rb.size.height)
                    - std::max(ra.origin.y, rb.origin.y);
                EXPECT_FALSE(overlapX > 8 && overlapY > 8) << screen << ": " << a.name << " covers " << b.name;
            }
        const char* dir = std::getenv("QUILLMAR_SCREENSHOTS");
        std::filesystem::path base = dir ? std::filesystem::path(dir) : play.saveDir();
        std::filesystem::create_directories(base);
        EXPECT_TRUE(play.screenshot((base / (screen + "_" + nameOf(GetParam()) + ".png")).string()));
    }

    // Opens a screen by its home button, looks at it, and takes it away again.
    void lookFromHome(const char* button, WINDOW_ID id, const std::string& screen)
    {
        play.tap(findWidget<engine::Button>(form(WINDOW_ID_HOME), button));
        play.step(60);
        look(id, screen);
        if (Form* f = form(id))
            f->removeFromParent();
        play.step();
    }

    std::shared_ptr<AnsweringSdk::State> sdk = std::make_shared<AnsweringSdk::State>();
    std::shared_ptr<DialogSdk::Extra> extra = std::make_shared<DialogSdk::Extra>();
    driver::GameDriver play{sized(GetParam())};
    std::unique_ptr<GameApplication> app;
};

TEST_P(HomeDialogsScreensTest, EveryScreenOfTheHomeButtonsFitsTheWindow)
{
    Player* p = player();
    p->setSignInDays(4);
    p->setReceivedDays(2);
    lookFromHome("Button_signin", WINDOW_ID_SIGN_IN, "signin");
    lookFromHome("Button_setup", WINDOW_ID_SETUP, "setup");

    p->addTotalGameGold(2400);
    p->setNowVideoCount(9);
    lookFromHome("Button_Store", WINDOW_ID_STORE, "store");
    lookFromHome("Button_chengjiu", WINDOW_ID_ACHIEVE, "achieve");

    // The third chapter is open, the others locked.
    p->setCurrLevel(LEVEL_ID_3);
    p->setCurrLevelType(LEVEL_TYPE_DISPEL);
    p->initCurrData();
    p->addCurrProp(0, 1);
    p->saveCurrLevelTypeProp();
    play.tap(findWidget<engine::Button>(form(WINDOW_ID_HOME), "Button_Story"));
    play.step(60);
    look(WINDOW_ID_STORY, "story_locked");
    auto* story = UIManager::instance()->findForm<StoryForm>(WINDOW_ID_STORY);
    for (int turn = 0; turn < 2; ++turn) {
        play.tap(findWidget<engine::Button>(story, "Button_right"));
        play.step(40);
    }
    look(WINDOW_ID_STORY, "story_open");
    play.tap(findWidget<engine::Button>(story, "Button_share"));
    play.step(60);
    look(WINDOW_ID_SHARE, "share");
    story->removeFromParent();
    play.step();

    SaveManager::instance()->SaveDataIntegerForKey(PlayerSaveKeys::typeChips(LEVEL_TYPE_PUZZLE), 0b111);
    play.tap(findWidget<engine::Button>(form(WINDOW_ID_HOME), "Button_book"));
    play.step(60);
    look(WINDOW_ID_BOOKS, "diary_page");
    auto* diary = UIManager::instance()->findForm<BooksForm>(WINDOW_ID_BOOKS);
    diary->getPageView()->setCurrentPageIndex(5);
    play.step(2);
    look(WINDOW_ID_BOOKS, "diary_locked");
    diary->getPageView()->setCurrentPageIndex(23);
    play.step(2);
    look(WINDOW_ID_BOOKS, "diary_back");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, HomeDialogsScreensTest,
    ::testing::Values(Look{0, 1136, 640}, Look{1, 1136, 640}, Look{2, 1136, 640}, Look{0, 2340, 1080},
        Look{1, 2340, 1080}, Look{2, 2340, 1080}),
    [](const ::testing::TestParamInfo<Look>& info) { return nameOf(info.param); });

} // namespace
