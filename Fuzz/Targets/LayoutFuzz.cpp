// Any bytes as a layout file: its node tree, then its timeline played through every frame it keys.
#include "FuzzSupport.h"

#include "Core/Director.h"
#include "Scene/Scene.h"
#include "Ui/LayoutLoader.h"
#include "Ui/LayoutRoot.h"
#include "Ui/TimelineAction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    fuzz::putResource("res/fuzz.csb", data, size);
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
