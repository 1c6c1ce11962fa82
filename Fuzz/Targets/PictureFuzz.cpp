// Any bytes as a picture, loaded through the texture cache as every sprite, widget and tile layer loads one.
#include "FuzzSupport.h"

#include "Render/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    fuzz::putResource("res/Common/fuzz.png", data, size);
    engine::TextureCache::instance().addImage("res/Common/fuzz.png");
    engine::TextureCache::instance().removeAllTextures();
    fuzz::forgetLoaded();
    return 0;
}
