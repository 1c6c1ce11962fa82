#include "MenuTestSupport.h"

#include "GUI/Menu/ReviveForm.h"
#include "GUI/Menu/SelectForm.h"
#include "GUI/Play/PauseForm.h"
#include "GUI/Play/ResultForm.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"

#include <sstream>

using namespace menutest;

namespace {

// Every screen of the main road in each language, on the reference window and on a wide and a tall one:
// the buttons and texts on it lie inside the window and no two buttons cover each other. A screenshot of
// each is written for a person to look at (see MenuTestSupport.h for where).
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

class MenuScreensTest : public ::testing::TestWithParam<Look> {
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
        store.setIntegerForKey("GameProp", 3);
        store.flush();
        // A reset director keeps the design size of the run before; this run lays out for its own window.
        engine::Director::instance().setDesignResolutionSize(GetParam().width, GetParam().height);
        SDKMgr::installHostSdk(std::make_unique<AnsweringSdk>(sdk));
        SDKMgr::instance()->setPlatfrom(0);
        app.reset(static_cast<GameApplication*>(engine::createApplication()));
        ASSERT_TRUE(play.launch(*app));
        ASSERT_TRUE(play.waitUntil(
            [] { return UIManager::instance()->findForm(WINDOW_ID_HOME) != nullptr; }, 900, "the home form"));
        play.waitUntil(
            [] { return UIManager::instance()->findForm(WINDOW_ID_WAITING) == nullptr; }, 1200, "the waiting form");
        play.step(60);
    }
    void TearDown() override
    {
        engine::Director::instance().reset();
        app.reset();
    }

    Player* player() const { return EntityMgr::instance()->pPlayer(); }

    // The boxes of the visible buttons and texts of a form, in screen space. Nodes fading away (the side
    // cards of a chosen level leave the ring at half opacity) are not read.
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

    // Checks the screen of a form and writes its screenshot.
    void look(WINDOW_ID id, const std::string& screen)
    {
        Form* shown = UIManager::instance()->findForm(id);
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
                // Buttons a few units apart, or touching at their transparent corners, do not cover each other.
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

    void openOnStage(Form* dialog, int zOrder)
    {
        ASSERT_TRUE(dialog);
        SceneManager::instance()->getCurrScene()->addChild(dialog, zOrder);
        play.step(90);
    }

    std::shared_ptr<AnsweringSdk::State> sdk = std::make_shared<AnsweringSdk::State>();
    driver::GameDriver play{sized(GetParam())};
    std::unique_ptr<GameApplication> app;
};

TEST_P(MenuScreensTest, EveryScreenOfTheMainRoadFitsTheWindow)
{
    player()->setNowVideoCount(12);
    if (Form* home = UIManager::instance()->findForm(WINDOW_ID_HOME))
        if (auto* count = findWidget<engine::Text>(home, "Text_count"))
            count->setString("12");
    look(WINDOW_ID_HOME, "home");

    play.tap("Button_start");
    play.step(60);
    look(WINDOW_ID_SELECT, "select");
    auto* select = UIManager::instance()->findForm<SelectForm>(WINDOW_ID_SELECT);
    // The next level needs props: its card shows the lock and the count of props it asks for.
    play.dragFrom({engine::Director::instance().getWinSize().width / 2, 40}, {-300, 0}, 12);
    play.step(60);
    look(WINDOW_ID_SELECT, "select_next");
    play.dragFrom({engine::Director::instance().getWinSize().width / 2, 40}, {300, 0}, 12);
    play.step(60);
    play.tap(select->card(SelectForm::UI_LEVEL_CURRENT).widget);
    play.step(150);
    look(WINDOW_ID_SELECT, "select_types");

    player()->setCurrLevelType(LEVEL_TYPE_PUZZLE);
    SceneManager::instance()->onStatusChanged(SCENE_PLAY);
    play.step(40);
    look(WINDOW_ID_LOAD, "load");
    UIManager::instance()->findForm(WINDOW_ID_LOAD)->removeFromParent();
    play.step();

    openOnStage(UIFactory::instance()->showPauseForm(), 1000);
    look(WINDOW_ID_PAUSE, "pause");
    UIManager::instance()->findForm(WINDOW_ID_PAUSE)->removeFromParent();

    player()->setGameRevive(3);
    openOnStage(UIFactory::instance()->showReviveForm(), 100);
    look(WINDOW_ID_REVIVE, "revive");
    UIManager::instance()->findForm(WINDOW_ID_REVIVE)->removeFromParent();
    player()->setIsFirst(true);
    openOnStage(UIFactory::instance()->showReviveForm(), 100);
    look(WINDOW_ID_REVIVE, "revive_video");
    UIManager::instance()->findForm(WINDOW_ID_REVIVE)->removeFromParent();

    player()->addCurrGold(1250);
    player()->addCurrProp(0, 1);
    player()->setbGameWin(true);
    openOnStage(UIFactory::instance()->showResultForm(), 1000);
    play.step(120);
    look(WINDOW_ID_RESULT, "result");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndWindows, MenuScreensTest,
    ::testing::Values(
        Look{0, 1136, 640}, Look{1, 1136, 640}, Look{2, 1136, 640}, Look{1, 1600, 720}, Look{2, 1024, 768}),
    [](const ::testing::TestParamInfo<Look>& info) { return nameOf(info.param); });

} // namespace
