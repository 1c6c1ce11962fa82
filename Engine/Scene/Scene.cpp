/*
 * Sizes scenes and layers to the director's window, makes a scene's physics world on first
 * request, and paints a colour layer's box.
 */
#include "Scene/Scene.h"

#include "Core/Director.h"
#include "Map/PhysicsWorld.h"
#include "Render/Renderer.h"

namespace engine {

Scene::Scene()
{
    setContentSize(Director::instance().getWinSize());
}

// Defined here because the header only forward-declares PhysicsWorld, and unique_ptr needs the
// complete type to delete it.
Scene::~Scene() = default;

PhysicsWorld* Scene::initPhysicsWorld()
{
    if (!physics)
        physics = std::make_unique<PhysicsWorld>();
    return physics.get();
}

Layer::Layer()
{
    setContentSize(Director::instance().getWinSize());
}

LayerColor::LayerColor(Color4B c)
{
    // Alpha becomes the node's opacity, so draw gets it back through getDisplayedOpacity.
    setColor({c.r, c.g, c.b});
    setOpacity(c.a);
}

LayerColor* LayerColor::create(Color4B c, float width, float height)
{
    auto* layer = create(c);
    layer->setContentSize({width, height});
    return layer;
}

void LayerColor::draw(Renderer& renderer, const Transform& toWorld)
{
    Color3B c = getDisplayedColor();
    renderer.drawSolidRect(toWorld, Rect{{0, 0}, getContentSize()}, {c.r, c.g, c.b, getDisplayedOpacity()});
}

} // namespace engine
