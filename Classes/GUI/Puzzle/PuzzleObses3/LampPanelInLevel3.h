#pragma once

#include "GUI/Puzzle/Obstacles/BaseObsControl.h"

#include <array>
#include <string>

class UpDownStoneStartMoveInLevel3ObsControl;

namespace engine {
class ImageView;
}

// A panel of five lamps over five sliding buttons. Each button, pushed in or pulled out, flips a fixed set of
// lamps; when all five are lit the panel locks for good and arms the stone-lift trigger. The lamps depend only
// on which buttons are in: all five light with buttons 1 and 5 in and the others out.
class ControlStoneUpDownInLevel3ObsControl
    : public vuq::Creatable<ControlStoneUpDownInLevel3ObsControl, BaseObsControl> {
public:
    using MapNeeds = mapneeds::Trigger<"startMoveUpNodeName", UpDownStoneStartMoveInLevel3ObsControl>;
    static constexpr int kButtonCount = 5;
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kSettleSeconds = 0.1f;
    // A pushed button sits this far below its lamp.
    static constexpr float kPushedBelowLamp = -39;
    // A press this share of a button's size beyond its edges still takes it.
    static constexpr float kGrabMargin = 0.7f;
    static constexpr const char* kButtonSound = "cotrolUpStoneBtnTouchLevel3";
    // Lamps 1, 3 and 5 are round, 2 and 4 square.
    static constexpr const char* kRoundLit = "Map/map3/dj_6_3_2.png";
    static constexpr const char* kRoundDark = "Map/map3/dj_6_3_1.png";
    static constexpr const char* kSquareLit = "Map/map3/dj_6_2_1.png";
    static constexpr const char* kSquareDark = "Map/map3/dj_6_2.png";

    void initWithValueArr(engine::ValueMap& values) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void passControlCall();
    void setTheAnNiuState(int button, bool pushed);
    void changTheDengState(int lamp);
    void resetTheDengImag();

    bool isLit(int lamp) const { return inRange(lamp) && lampLit[lamp - 1]; }
    bool isPushed(int button) const { return inRange(button) && buttonPushed[button - 1]; }
    bool isSolved() const;
    engine::ImageView* getLamp(int lamp) const { return inRange(lamp) ? lampImages[lamp - 1] : nullptr; }
    engine::Node* getButton(int button) const { return inRange(button) ? buttonNodes[button - 1] : nullptr; }

private:
    static bool inRange(int n) { return n >= 1 && n <= kButtonCount; }

    std::string stoneTriggerName;
    // Children of the panel's own layout; a missing one is logged and its button does nothing.
    std::array<engine::ImageView*, kButtonCount> lampImages{};
    std::array<engine::Node*, kButtonCount> buttonNodes{};
    std::array<engine::Vec2, kButtonCount> buttonRestPos{};
    std::array<engine::Vec2, kButtonCount> buttonPushedPos{};
    std::array<bool, kButtonCount> buttonPushed{};
    std::array<bool, kButtonCount> lampLit{};
    engine::Node* touchedButton = nullptr;
};
