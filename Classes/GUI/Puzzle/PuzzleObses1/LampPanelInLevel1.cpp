/*
 * Toggles numbered lamps by tap and, when the lit ones equal the fixed pattern, locks the panel
 * and starts the rock and the fragment. A press remembers its lamp, and the release toggles it
 * only if it ends on that same lamp. The rock and fragment are looked up by name only when they
 * are needed.
 */
#include "GUI/Puzzle/PuzzleObses1/LampPanelInLevel1.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Ui/ImageView.h"

namespace {

constexpr const char* kTapSound = "lightTouchLevel1";

} // namespace

void ControlFallRockInLevel1ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    rockName = mapvalue::readText(values, "FallRockName");
    fragmentName = mapvalue::readText(values, "startMoveSuiPian");
    // Lamps count from 1, the arrays from 0: lamp 9 sits at index 8. A lamp without a picture
    // stays null and is skipped by the touch test.
    for (int i = 1; i <= kLampCount; ++i) {
        engine::ImageView* lamp = nullptr;
        if (getImageNode())
            lamp = childByPath<engine::ImageView>(getImageNode(), "BtnImag" + std::to_string(i));
        if (lamp)
            lamp->setTag(i);
        lamps[i - 1] = lamp;
    }
    tutorial::gateTouchBySavedFlag(this, kTutorialFlag);
}

engine::ImageView* ControlFallRockInLevel1ObsControl::getLamp(int lamp) const
{
    return lamp >= 1 && lamp <= kLampCount ? lamps[lamp - 1] : nullptr;
}

bool ControlFallRockInLevel1ObsControl::onTouchBegan(engine::Touch* touch)
{
    pressedLamp = kNoLamp;
    for (int i = 1; i <= kLampCount; ++i) {
        if (lamps[i - 1] && drag::touchOnNode(lamps[i - 1], touch)) {
            pressedLamp = i;
            return true;
        }
    }
    return false;
}

void ControlFallRockInLevel1ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (pressedLamp == kNoLamp)
        return;
    const int lamp = pressedLamp;
    pressedLamp = kNoLamp;
    if (drag::touchOnNode(lamps[lamp - 1], touch)) {
        playTheSound(kTapSound);
        // Touch goes off before the toggle, which turns it on again unless the panel is now
        // solved.
        setTheTouchEnabled(false);
        touchChangeBtnImag(lamp);
    }
    // Even a press that slid off its lamp answers the tutorial's hint.
    tutorial::endStep(this, kTutorialStep);
}

void ControlFallRockInLevel1ObsControl::touchChangeBtnImag(int lamp)
{
    if (lamp < 1 || lamp > kLampCount || state == State::Solved)
        return;
    bool& on = lit[lamp - 1];
    on = !on;
    if (lamps[lamp - 1])
        lamps[lamp - 1]->loadTexture(on ? kLitPicture : kDarkPicture);
    if (panDuanIsPass()) {
        state = State::Solved;
        setTheTouchEnabled(false);
        makeFallRockStartFallDown();
    } else {
        setTheTouchEnabled(true);
    }
}

// Every lamp must agree, dark ones too: 1, 3, 4, 6, 7, 8 and 9 lit is a match, but lighting 2 as
// well spoils it.
bool ControlFallRockInLevel1ObsControl::panDuanIsPass() const
{
    return lit == kPattern;
}

void ControlFallRockInLevel1ObsControl::makeFallRockStartFallDown()
{
    if (auto* rock = findSolid<FallRockObsInLevel1Control>(rockName))
        rock->startFallDown();
    // The delay counts from the solving, not from the rock's landing, and runs even if no rock was
    // found.
    callAfter(this, kFragmentDelay, [this] {
        if (auto* fragment = findTrigger<SuiPianObsControl>(fragmentName))
            fragment->startFallDown();
    });
}
