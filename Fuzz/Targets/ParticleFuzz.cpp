// Any bytes as a particle file, beside the shipped ones so that a named picture resolves; whatever loads
// emits and is drawn for a few steps.
#include "FuzzSupport.h"

#include "Core/Director.h"
#include "Render/ParticleSystem.h"
#include "Scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::start();
    fuzz::putResource("res/Particle/fuzz.plist", data, size);
    engine::ParticleSystem* system = engine::ParticleSystem::create("res/Particle/fuzz.plist");
    engine::Director::instance().getRunningScene()->addChild(system);
    for (int step = 0; step < 4; ++step)
        engine::Director::instance().step();
    engine::Director::instance().drawScene(false);
    system->removeFromParent();
    fuzz::forgetLoaded();
    return 0;
}
