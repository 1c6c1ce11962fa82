#pragma once

#include "Scene/Scene.h"

#include <string>

namespace engine {
class DrawNode;
class Label;
class SkeletonAnimation;
class Text;
} // namespace engine

namespace showcase {

// The left of the showcase: a paper village at dusk. Hills and bunting drawn by code, a meadow map,
// birds and garden cut-outs on actions, petals, a postcard drawn into a render texture, a little
// theatre loaded from a layout with its timeline, and a fox skeleton that answers a tap.
class Village : public engine::Layer {
public:
    static Village* create();
    bool build();

    // Where a finger would touch the fox, in world space.
    engine::Vec2 foxCentre() const;

private:
    // Village.cpp
    void addSky();
    void addMeadow();
    void addGarden();
    void addBirds();
    void addPetals();
    void addTitle();
    // VillageStage.cpp
    void addTheatre();
    void addPostcard();
    void addFox();
    void ringBell(const std::string& event);
    void foxSpeaks();

    engine::SkeletonAnimation* fox = nullptr;
    engine::DrawNode* bubble = nullptr;
    engine::Label* bubbleText = nullptr;
    engine::Label* bells = nullptr;
    engine::Text* caption = nullptr;
    int bellsRung = 0;
    int greetings = 0;
};

} // namespace showcase
