// Every text that a shipped layout gives a box is read whole in it: its longest line is no wider than the box
// and its lines, wrapped there, are no taller. A box too small for its words shows them running over the
// board drawn behind them.

#include "GameDriver.h"

#include "AppDelegate/SceneManager.h"
#include "Io/FileUtils.h"
#include "Ui/LayoutLoader.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The search paths the game sets, so that a layout finds its pictures as in play.
const std::vector<std::string> kSearchPaths = {"res", "res/Play", "res/Select", "Config", "Sound"};
// Glyph edges are placed on whole pixels; this much is rounding, not running over.
constexpr float kRounding = 1;

void checkTexts(engine::Node* node, const std::string& file, const std::string& path)
{
    const std::string here = path.empty() ? node->getName() : path + "/" + node->getName();
    if (auto* text = dynamic_cast<engine::Text*>(node); text && !text->getString().empty()) {
        const engine::Label* label = text->getVirtualRenderer();
        const engine::Size box = label->getDimensions();
        if (box.width > 0) {
            EXPECT_LE(label->getTextWidth(), box.width + kRounding)
                << file << " " << here << ": \"" << text->getString() << "\" is wider than its box";
        }
        if (box.height > 0) {
            EXPECT_LE(label->getStringNumLines() * label->getLineHeight(), box.height + kRounding)
                << file << " " << here << ": \"" << text->getString() << "\" takes " << label->getStringNumLines()
                << " lines, taller than its box";
        }
    }
    for (engine::Node* child : node->getChildren())
        checkTexts(child, file, here);
}

TEST(LayoutTextsTest, EveryTextOfEveryLayoutIsReadWholeInItsBox)
{
    driver::GameDriver play{driver::GameDriver::Setup{QUILLMAR_TEST_RESOURCES}};
    auto& files = engine::FileUtils::instance();
    files.setSearchPaths(kSearchPaths);
    SceneManager::useResourceKey();

    const std::filesystem::path root(QUILLMAR_TEST_RESOURCES);
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".csb")
            continue;
        const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
        engine::RefPtr<engine::LayoutRoot> layout(engine::loadLayout(file));
        ASSERT_TRUE(layout) << file;
        checkTexts(layout.get(), file, "");
        ++layouts;
    }
    EXPECT_GT(layouts, 50) << "the layouts were found";
}

} // namespace
