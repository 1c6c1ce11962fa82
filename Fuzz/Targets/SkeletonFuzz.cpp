// Any bytes as a skeleton file read against a shipped atlas, and as an atlas file under a shipped skeleton;
// whatever loads is posed, played and drawn for a few steps.
#include "FuzzSupport.h"

#include "Animation/SkeletonAnimation.h"
#include "Animation/SkeletonDataCache.h"
#include "Core/Director.h"
#include "Scene/Scene.h"

namespace {

// Names the shipped skeletons use.
const char* const kAnimations[] = {"animation", "run", "stand", "attack", "die"};

void show(const std::string& skeleton, const std::string& atlas)
{
    engine::SkeletonData* data = engine::SkeletonDataCache::instance().get(skeleton, atlas);
    if (!data)
        return;
    engine::SkeletonAnimation* node = engine::SkeletonAnimation::createWithData(data);
    if (!node)
        return;
    engine::Director::instance().getRunningScene()->addChild(node);
    int track = 0;
    for (const char* name : kAnimations)
        node->setAnimation(track++, name, true);
    for (int step = 0; step < 3; ++step)
        engine::Director::instance().step();
    engine::Director::instance().drawScene(false);
    node->removeFromParent();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    fuzz::putResource("res/SpineAni/fuzz.json", data, size);
    fuzz::putResource("res/SpineAni/fuzz.atlas", data, size);
    show("res/SpineAni/fuzz.json", "res/SpineAni/zhujue_nv.atlas");
    show("res/SpineAni/zhujue_nv.json", "res/SpineAni/fuzz.atlas");
    fuzz::forgetLoaded();
    return 0;
}
