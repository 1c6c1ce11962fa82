#pragma once

#include "Common/VuqCreateInst.h"
#include "GUI/Controls/BaseControl.h"

namespace engine {
class Sprite;
class Text;
} // namespace engine

// The gesture a hint shows.
enum TouchTiShiType : int {
    TOUCH_TISHI_TAP = 1,
    TOUCH_TISHI_CIRCLE = 2,
    TOUCH_TISHI_SWIPE_UP_RIGHT = 3,
    TOUCH_TISHI_SWIPE_DOWN = 4,
    TOUCH_TISHI_V = 5,
};

// Where a tap hint's text box stands; any other value hides the box.
enum TouchTiShiPos : int {
    TOUCH_TISHI_POS_UP_LEFT = 0,
    TOUCH_TISHI_POS_BELOW = 1,
    TOUCH_TISHI_POS_LEFT = 2,
    TOUCH_TISHI_POS_UP_RIGHT = 3,
    TOUCH_TISHI_POS_NONE = 4,
};

// The tutorial hint: a hand that makes the gesture the player should make, over and over, beside a text box
// that explains it. Its creator puts it on the spot the gesture is meant for and removes it once done.
class TouchTiShiControl : public vuq::Creatable<TouchTiShiControl, BaseControl> {
public:
    // Where the hand rests between gestures.
    static constexpr engine::Vec2 kHandRest{28, -20};

    TouchTiShiControl(TouchTiShiType type, TouchTiShiPos pos);

    bool init() override;
    // While the hint's spot is on the screen, its shown text box is kept whole inside the screen, every step,
    // so that it follows a hint in the world as the camera moves; with the spot off the screen the box stands
    // at its place beside it.
    void onEnter() override;

    // Starts the loop of the kind; kinds outside the five only show the hand.
    void startTiShi();
    void touchTiShi();
    void circleTiShi();
    void leftUpTiShi();
    void downTiShi();
    void VTiShi();
    // Puts the text box at its place, then, while the spot is on the screen, moves it until it is read whole
    // inside the screen. Every step does it; a creator calls it at once to place the box before drawing.
    void keepTextBoxOnScreen();
    // Where the text box stands from the spot, in the hint's units, before it is kept on the screen.
    void setTextBoxPlace(engine::Vec2 place);

    TouchTiShiType getType() const { return type; }
    engine::Sprite* getHand() const { return hand; }
    engine::Sprite* getRing() const { return ring; }
    engine::Sprite* getArrow() const { return arrow; }
    engine::Node* getTextBox() const { return textBox; }
    engine::Text* getTextLabel() const { return textLabel; }

private:
    void placeTextBox();
    void setText(const char* textKey, engine::Vec2 boxPlace);

    TouchTiShiType type = TOUCH_TISHI_TAP;
    TouchTiShiPos pos = TOUCH_TISHI_POS_UP_LEFT;
    engine::Sprite* hand = nullptr;
    engine::Sprite* ring = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Node* textBox = nullptr;
    engine::Text* textLabel = nullptr;
    engine::Vec2 textBoxPlace;
};
