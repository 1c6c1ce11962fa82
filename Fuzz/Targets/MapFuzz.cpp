// Any bytes as an adventure or runner map, beside the shipped maps so that their tileset pictures resolve,
// then drawn once.
#include "FuzzSupport.h"

#include "Core/Director.h"
#include "Map/TMXTiledMap.h"
#include "Scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    fuzz::putResource("res/Map/fuzz.tmx", data, size);
    if (engine::TMXTiledMap* map = engine::TMXTiledMap::create("res/Map/fuzz.tmx")) {
        engine::Director::instance().getRunningScene()->addChild(map);
        engine::Director::instance().drawScene(false);
        map->removeFromParent();
    }
    fuzz::forgetLoaded();
    return 0;
}
