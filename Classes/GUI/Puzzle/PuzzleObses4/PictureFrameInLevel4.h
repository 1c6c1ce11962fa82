#pragma once

#include "GUI/Puzzle/Mechanisms/DialTurn.h"
#include "GUI/Puzzle/Mechanisms/PathDoor.h"

#include <string>

// The door that the picture frame's slider opens: a solid path door that stands still until started,
// sounding while it slides.
class HuaKuangDoorInLevel4ObsControl : public vuq::Creatable<HuaKuangDoorInLevel4ObsControl, PathDoorObsControl> {
public:
    static constexpr const char* kSlideSound = "youyongquanLevel4";

    HuaKuangDoorInLevel4ObsControl()
        : Creatable(kSlideSound)
    { }

    void startHuaKuangJiGuanDoorEffect();
    bool hasStarted() const { return started; }

private:
    bool started = false;
};

// A tilted picture frame the player turns upright with a finger. Let go within 5 degrees of upright it
// snaps straight and uncovers a slider; anywhere else it springs back to its resting 45 degrees. Pushing
// the slider 40 up opens the door. It never collides, and nothing of it goes back at a revive.
class HuaKuangInLevel4ObsControl : public vuq::Creatable<HuaKuangInLevel4ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Solid<"huaKuangJiGuanDoorName", HuaKuangDoorInLevel4ObsControl>;
    static constexpr const char* kTurnSound = "huaKuangRotaLevel4";
    static constexpr const char* kRevealAnimation = "showJiGuanAnim";
    static constexpr const char* kRevealedEvent = "endShowJiGuan";
    static constexpr float kRestingAngle = 45;
    // Let go strictly within this of upright, the frame counts as straight.
    static constexpr float kUprightWindow = 5;
    static constexpr float kSliderTravel = 40;

    enum Stage : int { STAGE_FRAME = 1, STAGE_SLIDER = 2 };

    void initWithValueArr(engine::ValueMap& values) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void startJiGuan();

    int getStage() const { return stage; }
    bool isDragging() const { return dragging; }
    bool isOpened() const { return opened; }
    bool isTurningSoundOn() const { return turn.isCreaking(); }
    engine::Node* getFramePicture() const { return frameImag; }
    engine::Node* getSlider() const { return slider; }
    float getSliderLowestY() const { return sliderLowestY; }

private:
    void releaseFrame();
    void revealed();
    void springBack(float rotation);

    int stage = STAGE_FRAME;
    bool dragging = false;
    bool opened = false;
    std::string doorName;
    // Children of the frame's own layout.
    engine::Node* frameNode = nullptr;
    engine::Node* frameImag = nullptr;
    engine::Node* slider = nullptr;
    float sliderLowestY = 0;
    float sliderHighestY = 0;
    DialTurn turn{this, SoundRoad::Stage, kTurnSound};
};
