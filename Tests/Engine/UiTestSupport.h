#pragma once

// Shared by the widget, layout and timeline tests: the drawing fixture (headless window, a throw-away
// resource folder, the log) plus touches at design-space points and layouts written on the spot.

#include "Input/EventDispatcher.h"
#include "Render/TrueTypeFont.h"
#include "RenderTestSupport.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Widget.h"

#include <string>
#include <vector>

namespace uitest {

using namespace engine;
using rendertest::installedFont;
using rendertest::RenderTest;

class UiTest : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // Texts use the game's font; the installed copy stands in for the built one.
        std::string installed = installedFont();
        if (!installed.empty()) {
            std::filesystem::create_directories(folder / "fonts");
            std::filesystem::create_symlink(installed, folder / "fonts/wqy-microhei.ttc");
        }
    }
    void TearDown() override
    {
        purgeLayoutCache();
        RenderTest::TearDown();
        TrueTypeFont::removeUnused();
    }

    static void steps(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            Director::instance().step();
    }
    // Each call is one step of input, as a finger gives it.
    static void press(Vec2 at, int id = 0)
    {
        Director::instance().getEventDispatcher().queueTouchBegan(id, at);
        steps();
    }
    static void move(Vec2 at, int id = 0)
    {
        Director::instance().getEventDispatcher().queueTouchMoved(id, at);
        steps();
    }
    static void release(Vec2 at, int id = 0)
    {
        Director::instance().getEventDispatcher().queueTouchEnded(id, at);
        steps();
    }
    static void tap(Vec2 at)
    {
        press(at);
        release(at);
    }
    // Where a node's point (its own space) is on the screen.
    static Vec2 onScreen(const Node* node, Vec2 local) { return node->convertToWorldSpace(local); }
    static Vec2 middleOf(const Node* node)
    {
        const Size& s = node->getContentSize();
        return onScreen(node, {s.width / 2, s.height / 2});
    }

    // Records the events a widget reports, as their numbers.
    static void journal(Widget* widget, std::vector<int>& into)
    {
        widget->addTouchEventListener(
            [&into](Widget*, Widget::TouchEventType event) { into.push_back(static_cast<int>(event)); });
    }

    LayoutRoot* layout(const std::string& name, const std::string& text)
    {
        writeFile(name, text);
        return loadLayout(name);
    }
    // A 20 x 20 picture of one colour.
    void picture(const std::string& name, Color4B colour = rendertest::kRed)
    {
        writePicture(name, rendertest::makeSurface(20, 20, 1, 1, {colour}));
    }
};

} // namespace uitest
