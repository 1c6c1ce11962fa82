#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

#include <string>

namespace engine {
class ImageView;
}

// The layers of a scrolling background, nearest first.
enum EMapType : int {
    MAP_TYPE_NEAR = 0,
    MAP_TYPE_MID = 1,
    MAP_TYPE_FAR = 2,
};

// One layer of an endless background: two copies of a wide picture side by side that slide left every frame
// and leap-frog each other. Layers of different speeds make the parallax. The layer stops while the game is
// paused.
class MapControl : public vuq::Creatable<MapControl, BaseControl> {
public:
    explicit MapControl(EMapType type);
    ~MapControl() override;

    bool init() override;
    // One scroll step; the step is per frame, so the frame time is not used.
    void update(float dt) override;
    void pauseGame();
    void resumeGame();

    EMapType getType() const { return type; }
    engine::ImageView* getFirstPicture() const { return first; }
    engine::ImageView* getSecondPicture() const { return second; }

private:
    engine::ImageView* makePicture(const std::string& name);

    EMapType type = MAP_TYPE_NEAR;
    engine::ImageView* first = nullptr;
    engine::ImageView* second = nullptr;
    engine::Vec2 anchor;
    std::string columnKey;
    float speedFactor = 0;
};
