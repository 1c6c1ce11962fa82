// Any bytes as a sprite sheet whose pictures are looked for among the shipped ones.
#include "FuzzSupport.h"

#include "Render/SpriteFrameCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    fuzz::putResource("res/Common/fuzz.sheet", data, size);
    auto& frames = engine::SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile("res/Common/fuzz.sheet");
    frames.removeSpriteFrames();
    fuzz::forgetLoaded();
    return 0;
}
