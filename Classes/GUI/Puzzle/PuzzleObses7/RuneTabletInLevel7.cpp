#include "GUI/Puzzle/PuzzleObses7/RuneTabletInLevel7.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

#include <algorithm>

void FuWenShiBeiInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    bool whole = getImageNode() != nullptr;
    for (int i = 0; i < kRuneCount && getImageNode(); ++i) {
        runes[i] = childByPath(getImageNode(), "fuwenImag" + std::to_string(i + 1));
        whole = whole && runes[i];
        if (!runes[i])
            continue;
        runes[i]->setVisible(false);
        runes[i]->setOpacity(0);
        runes[i]->setTag(i + 1);
    }
    // A tablet without all four runes could never be moved; the lookups logged what it lacks.
    setTheTouchEnabled(whole);
}

// A rune's box reaches 0.4 of its width beyond each side and 0.7 of its height above and below; one tap may
// hit two runes whose boxes overlap, and toggles both.
bool FuWenShiBeiInLevel7ObsControl::onTouchBegan(engine::Touch* touch)
{
    for (int i = 0; i < kRuneCount; ++i) {
        const engine::Size size = runes[i]->getContentSize();
        if (!drag::touchInRect(
                runes[i], {-0.4f * size.width, -0.7f * size.height, 1.8f * size.width, 2.4f * size.height}, touch))
            continue;
        playTheSound(kTapSound);
        if (lit[i])
            noEffectOneFuWen(i);
        else
            effectOneFuWen(i);
    }
    return false;
}

void FuWenShiBeiInLevel7ObsControl::effectOneFuWen(int index)
{
    setTheTouchEnabled(false);
    lit[index] = true;
    if (auto* lighting = std::get_if<Lighting>(&state))
        ++lighting->progress;
    engine::Node* rune = runes[index];
    rune->setVisible(true);
    const int tag = rune->getTag();
    rune->runAction(engine::sequence(engine::fadeIn(kFadeSeconds), engine::call([this, tag] { judge(tag); })));
}

int FuWenShiBeiInLevel7ObsControl::getProgress() const
{
    const auto* lighting = std::get_if<Lighting>(&state);
    return lighting ? lighting->progress : kRuneCount;
}

void FuWenShiBeiInLevel7ObsControl::judge(int tag)
{
    // The progress is read as it stands when the fade ends: a wrong rune lit by the same tap may have put it
    // back to 0 meanwhile, which counts as out of order too.
    const auto* lighting = std::get_if<Lighting>(&state);
    if (!lighting)
        return;
    const int progress = lighting->progress;
    if (progress >= 1 && progress <= kRuneCount && kOrder[progress - 1] == tag)
        rightTouchCall();
    else
        wrongTouchCall();
}

void FuWenShiBeiInLevel7ObsControl::rightTouchCall()
{
    if (std::get<Lighting>(state).progress < kRuneCount) {
        setTheTouchEnabled(true);
        return;
    }
    passFuwenGuiZeCall();
}

void FuWenShiBeiInLevel7ObsControl::wrongTouchCall()
{
    state = Lighting{};
    for (int i = 0; i < kRuneCount; ++i) {
        lit[i] = false;
        engine::Node* rune = runes[i];
        rune->runAction(engine::sequence(engine::fadeOut(kFadeSeconds), engine::hide()));
    }
    callAfter(this, kWrongPauseSeconds, [this] { setTheTouchEnabled(true); });
}

void FuWenShiBeiInLevel7ObsControl::noEffectOneFuWen(int index)
{
    setTheTouchEnabled(false);
    lit[index] = false;
    if (auto* lighting = std::get_if<Lighting>(&state))
        lighting->progress = std::max(0, lighting->progress - 1);
    engine::Node* rune = runes[index];
    rune->runAction(engine::sequence(
        engine::fadeOut(kFadeSeconds), engine::hide(), engine::call([this] { setTheTouchEnabled(true); })));
}

void FuWenShiBeiInLevel7ObsControl::passFuwenGuiZeCall()
{
    state = Moving{};
    setTheTouchEnabled(false);
    startMove();
}
