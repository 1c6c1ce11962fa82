/*
 * Loads a particle file and hangs the rain on a cloud; with belowHeight 0.1, a cloud 200 high gets
 * its rain at y -20.
 */
#include "GUI/Puzzle/PuzzleObses11/CloudRainInLevel11.h"

#include "Render/ParticleSystem.h"

engine::ParticleSystem* rainFrom(engine::Node* cloud, const char* file, float belowHeight)
{
    engine::ParticleSystem* rain = engine::ParticleSystem::create(file);
    if (!rain)
        return nullptr;
    rain->setPositionType(engine::PositionType::Grouped);
    const engine::Size size = cloud->getContentSize();
    rain->setPosition({size.width / 2, -belowHeight * size.height});
    cloud->addChild(rain);
    return rain;
}
