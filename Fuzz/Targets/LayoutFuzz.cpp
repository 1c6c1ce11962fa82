// Any bytes as layout files: its node tree, then its timeline played through a few steps and drawn. A line
// "----" starts another file, "res/fuzz/f1.csb" and so on, that the ones before may include.
#include "FuzzSupport.h"

#include "Core/Director.h"
#include "Scene/Scene.h"
#include "Ui/LayoutLoader.h"
#include "Ui/LayoutRoot.h"
#include "Ui/TimelineAction.h"

#include <filesystem>
#include <string_view>

namespace {

constexpr size_t kMostFiles = 4;

void putFiles(std::string_view text)
{
    std::filesystem::remove_all(fuzz::resourceRoot() + "res/fuzz");
    const std::string_view split = "\n----\n";
    for (size_t file = 0; file < kMostFiles; ++file) {
        size_t end = text.find(split);
        const std::string name = file == 0 ? "res/fuzz.csb" : "res/fuzz/f" + std::to_string(file) + ".csb";
        fuzz::putResource(name, text.substr(0, end));
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + split.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    putFiles(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::LayoutRoot* root = engine::loadLayout("res/fuzz.csb");
    engine::TimelineAction* timeline = engine::loadTimeline("res/fuzz.csb");
    if (root) {
        engine::Director::instance().getRunningScene()->addChild(root);
        if (timeline) {
            root->runAction(timeline);
            timeline->gotoFrameAndPlay(0, true);
        }
        for (int step = 0; step < 4; ++step)
            engine::Director::instance().step();
        engine::Director::instance().drawScene(false);
        root->removeFromParent();
    }
    fuzz::forgetLoaded();
    return 0;
}
