#pragma once

#include "Scene/Node.h"

#include <memory>

namespace engine {

class PhysicsWorld;

// The root of what is on screen. Its size is the window size.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;
    static Scene* create() { return make<Scene>(); }
    // Gives the scene a physics world when it has none yet; returns the world.
    PhysicsWorld* initPhysicsWorld();

    PhysicsWorld* getPhysicsWorld() const { return physics.get(); }

private:
    std::unique_ptr<PhysicsWorld> physics;
};

// A full-window node that game screens derive from.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color4B c = {0, 0, 0, 0});
    static LayerColor* create(Color4B c) { return make<LayerColor>(c); }
    static LayerColor* create(Color4B c, float width, float height);
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace engine
