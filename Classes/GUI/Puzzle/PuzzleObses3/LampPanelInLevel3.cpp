/*
 * Turns a tap on a button into a slide, then a change of lamps, then a check for the solution.
 * Touch is switched off when the slide starts and comes back only after the lamps have settled
 * unsolved, so one press is finished before the next begins. A solved panel leaves touch off and
 * calls the trigger.
 */
#include "GUI/Puzzle/PuzzleObses3/LampPanelInLevel3.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleObses3/StoneLiftTriggerInLevel3.h"
#include "Ui/ImageView.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The lamps each button flips.
const std::initializer_list<int> kFlips[ControlStoneUpDownInLevel3ObsControl::kButtonCount] = {
    {1, 2},
    {2, 3, 4},
    {3, 4},
    {2, 4},
    {3, 4, 5},
};

} // namespace

void ControlStoneUpDownInLevel3ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    stoneTriggerName = mapvalue::readText(values, "startMoveUpNodeName");
    engine::Node* root = getImageNode();
    for (int i = 1; i <= kButtonCount; ++i) {
        const std::string number = std::to_string(i);
        engine::ImageView* lamp = root ? childByPath<engine::ImageView>(root, "dengImag" + number) : nullptr;
        engine::Node* button = root ? childByPath(root, "anniuImag" + number) : nullptr;
        lampImages[i - 1] = lamp;
        buttonPushedPos[i - 1] = (lamp ? lamp->getPosition() : engine::Vec2{}) + engine::Vec2{0, kPushedBelowLamp};
        buttonNodes[i - 1] = button;
        if (button) {
            // The tag carries the button's number, counted from 1, to onTouchEnded(); the arrays
            // count from 0.
            button->setTag(i);
            buttonRestPos[i - 1] = button->getPosition();
        }
    }
    setTheTouchEnabled(true);
}

bool ControlStoneUpDownInLevel3ObsControl::isSolved() const
{
    return std::all_of(lampLit.begin(), lampLit.end(), [](bool lit) { return lit; });
}

bool ControlStoneUpDownInLevel3ObsControl::onTouchBegan(engine::Touch* touch)
{
    touchedButton = nullptr;
    for (engine::Node* button : buttonNodes) {
        if (!button)
            continue;
        const engine::Size size = button->getContentSize();
        // A button 100 wide is taken from -70 to 170, a span of 240. Where such widened areas
        // overlap, the lower-numbered button wins.
        const engine::Rect grab(-kGrabMargin * size.width, -kGrabMargin * size.height,
            (1 + 2 * kGrabMargin) * size.width, (1 + 2 * kGrabMargin) * size.height);
        if (drag::touchInRect(button, grab, touch)) {
            touchedButton = button;
            return true;
        }
    }
    return false;
}

void ControlStoneUpDownInLevel3ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    // The choice is made when the touch begins and acted on when it ends, wherever the finger is
    // by then.
    engine::Node* button = touchedButton;
    touchedButton = nullptr;
    if (!button)
        return;
    const int i = button->getTag();
    if (!inRange(i))
        return;
    setTheTouchEnabled(false);
    playTheSound(kButtonSound);
    // A button that is in goes back to its rest place, and one that is out goes to its place by
    // the lamp. The state changes only when the slide is over.
    const bool pushIn = !buttonPushed[i - 1];
    const engine::Vec2 target = pushIn ? buttonPushedPos[i - 1] : buttonRestPos[i - 1];
    button->runAction(engine::sequence(
        engine::moveTo(kSlideSeconds, target), engine::call([this, i, pushIn] { setTheAnNiuState(i, pushIn); })));
}

void ControlStoneUpDownInLevel3ObsControl::setTheAnNiuState(int button, bool pushed)
{
    if (!inRange(button))
        return;
    buttonPushed[button - 1] = pushed;
    // Each listed lamp is toggled, so pushing a button in and pulling it out again cancel out.
    // From all dark, button 1 lights lamps 1 and 2, and button 5 then lights 3, 4 and 5.
    for (int lamp : kFlips[button - 1])
        changTheDengState(lamp);
    resetTheDengImag();
}

void ControlStoneUpDownInLevel3ObsControl::changTheDengState(int lamp)
{
    if (inRange(lamp))
        lampLit[lamp - 1] = !lampLit[lamp - 1];
}

// Redraws the lamps from lampLit and, after a short wait, decides whether the panel is finished.
// This is also what gives touch back after a press, so a press that did not end here would leave
// the panel locked.
void ControlStoneUpDownInLevel3ObsControl::resetTheDengImag()
{
    for (int i = 1; i <= kButtonCount; ++i) {
        engine::ImageView* lamp = lampImages[i - 1];
        if (!lamp)
            continue;
        const bool round = i % 2 == 1;
        const bool lit = lampLit[i - 1];
        lamp->loadTexture(round ? (lit ? kRoundLit : kRoundDark) : (lit ? kSquareLit : kSquareDark));
    }
    callAfter(this, kSettleSeconds, [this] {
        if (isSolved())
            passControlCall();
        else
            setTheTouchEnabled(true);
    });
}

void ControlStoneUpDownInLevel3ObsControl::passControlCall()
{
    // Nothing happens if the map has no trigger of that name.
    if (auto* trigger = findTrigger<UpDownStoneStartMoveInLevel3ObsControl>(stoneTriggerName))
        trigger->passControlJiQiCall();
}
