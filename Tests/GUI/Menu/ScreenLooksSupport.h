#pragma once

#include "MenuTestSupport.h"
#include "Shots.h"

#include "Ui/Button.h"
#include "Ui/ScrollView.h"
#include "Ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace menutest {

// One way of showing the game: a language (0 Chinese, 1 English, 2 Korean) on a window of that size.
struct Look {
    int language;
    int width;
    int height;
};

// "en_1136x640": the name of a look in test names and screenshot files.
inline std::string nameOf(const Look& look)
{
    static const char* const languages[] = {"zh", "en", "ko"};
    return std::string(languages[look.language]) + "_" + std::to_string(look.width) + "x" + std::to_string(look.height);
}

// How a look reads in a test's messages.
inline void PrintTo(const Look& look, std::ostream* out)
{
    *out << nameOf(look);
}

// The look of a parameterised test as its name.
inline std::string lookName(const ::testing::TestParamInfo<Look>& info)
{
    return nameOf(info.param);
}

// Where screenshots go: the folder QUILLMAR_SHOTS names, else the run's save folder.
inline std::string screenshotPath(const driver::GameDriver& play, const std::string& name)
{
    const std::string named = shots::folder();
    std::filesystem::path base = named.empty() ? play.saveDir() : std::filesystem::path(named);
    std::filesystem::create_directories(base);
    return (base / (name + ".png")).string();
}

// The game in each look, for tests that open screens and check what is on them: their buttons and texts lie
// inside the window and no two buttons cover each other. A screenshot of each screen is written for a person
// to look at. Which nodes a screen shows is the test's own rule, told to the constructor.
class ScreenLooksTest : public ::testing::TestWithParam<Look> {
protected:
    // Whether a button inside another button may overlap it (a card holding its own buttons).
    enum class NestedButtons { MayOverlap, MustNotOverlap };
    // A node shown faintly is not read: by its own opacity, or by its opacity faded with its parents'.
    enum class Opacity { Own, Displayed };
    // Whether what a page view or a list holds is read, or left out as clipped away, off the screen or not.
    enum class ScrollContent { Read, Clipped };

    struct Box {
        std::string name;
        engine::Rect rect;
        bool button = false;
        const engine::Node* node = nullptr;
    };

    ScreenLooksTest(const std::string& resources, NestedButtons nested, Opacity opacity = Opacity::Own,
        ScrollContent scrollContent = ScrollContent::Read)
        : play(sized(GetParam(), resources))
        , nested(nested)
        , opacity(opacity)
        , scrollContent(scrollContent)
    { }

    // Starts the game in this look with that platform, as a returning player (unless `firstRun`) who has
    // seen the notice of the first run; values the test stored before are in the key-value store.
    void launch(std::unique_ptr<SDKBase> platformSdk, int platform = 0, bool firstRun = false)
    {
        auto& store = engine::UserDefault::instance();
        store.setBoolForKey("Screen", !firstRun);
        store.setBoolForKey("haveShowUninstallTip", true);
        store.setIntegerForKey("GameFontType", GetParam().language);
        store.flush();
        // A reset director keeps the design size of the run before; this run lays out for its own window.
        engine::Director::instance().setDesignResolutionSize(
            static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
        ASSERT_TRUE(stages::start(play, app, std::move(platformSdk), platform));
    }
    // Waits for the home form and for the waiting form of its requests to go.
    void reachHome()
    {
        ASSERT_TRUE(play.waitUntil([] { return form(WINDOW_ID_HOME) != nullptr; }, 900, "the home form"));
        play.waitUntil([] { return form(WINDOW_ID_WAITING) == nullptr; }, 1200, "the waiting form");
    }
    void TearDown() override
    {
        engine::Director::instance().reset();
        app.reset();
    }

    static Form* form(WINDOW_ID id) { return UIManager::instance()->findForm(id); }
    static Player* player() { return EntityMgr::instance()->pPlayer(); }

    // The box of a node's content on the screen.
    static engine::Rect onScreen(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 a = node->convertToWorldSpace({0, 0});
        const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // The boxes of the buttons and texts a form shows, in screen space.
    void collect(engine::Node* node, std::vector<Box>& boxes) const
    {
        const int shownOpacity = opacity == Opacity::Own ? node->getOpacity() : node->getDisplayedOpacity();
        if (!node->isVisible() || node->getScaleX() == 0 || shownOpacity < kLeastOpacity)
            return;
        bool button = dynamic_cast<engine::Button*>(node) != nullptr;
        if (button || dynamic_cast<engine::LabelWidget*>(node))
            boxes.push_back({node->getName(), onScreen(node), button, node});
        if (scrollContent == ScrollContent::Clipped && dynamic_cast<engine::ScrollView*>(node))
            return;
        for (engine::Node* child : node->getChildren())
            collect(child, boxes);
    }

    // Checks the screen of a form and writes its screenshot.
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
                if (!a.button || !b.button)
                    continue;
                if (nested == NestedButtons::MayOverlap && (within(a.node, b.node) || within(b.node, a.node)))
                    continue;
                // Buttons a few units apart, or touching at their transparent corners, do not cover each other.
                engine::Rect ra = a.rect, rb = b.rect;
                float overlapX = std::min(ra.origin.x + ra.size.width, rb.origin.x + rb.size.width)
                    - std::max(ra.origin.x, rb.origin.x);
                float overlapY = std::min(ra.origin.y + ra.size.height, rb.origin.y + rb.size.height)
                    - std::max(ra.origin.y, rb.origin.y);
                EXPECT_FALSE(overlapX > 8 && overlapY > 8) << screen << ": " << a.name << " covers " << b.name;
            }
        EXPECT_TRUE(play.screenshot(screenshotPath(play, screen + "_" + nameOf(GetParam()))));
    }

    std::shared_ptr<AnsweringSdk::State> sdk = std::make_shared<AnsweringSdk::State>();
    driver::GameDriver play;
    std::unique_ptr<GameApplication> app;

private:
    // Fainter than this, a node is fading in or away and is not read.
    static constexpr int kLeastOpacity = 160;

    static driver::GameDriver::Setup sized(const Look& look, const std::string& resources)
    {
        return driver::GameDriver::Setup{.resources = resources, .width = look.width, .height = look.height};
    }
    static bool within(const engine::Node* inner, const engine::Node* outer)
    {
        for (const engine::Node* n = inner; n; n = n->getParent())
            if (n == outer)
                return true;
        return false;
    }

    NestedButtons nested = NestedButtons::MayOverlap;
    Opacity opacity = Opacity::Own;
    ScrollContent scrollContent = ScrollContent::Read;
};

} // namespace menutest
