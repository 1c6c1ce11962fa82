/*
 * Runs the combination lock's panel from its slide-in to its answer. showGameCall starts the entry
 * animation, whose endShow event lets touches in; a tap on a wheel goes through onTouchEnded to
 * changeNumberImag, which turns the digit and compares all four with the code. Both a match and a
 * tap beside the lock lead to hideGameCall, and isSolved tells the two apart when endHide closes
 * the panel and reports to the box. The box is held weakly, so each use of it first checks that it
 * still exists.
 */
#include "GUI/Puzzle/PuzzleObses8/LockBoxGameLevel8.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/PuzzleObses8/LockBoxInLevel8.h"
#include "Input/Touch.h"
#include "Ui/ImageView.h"
#include "Ui/Text.h"
#include "Ui/Timeline.h"

#include <string>

LockBoxGameInLevel8Class::LockBoxGameInLevel8Class(ShowPaoTaiJiGuanInLevel8ObsControl* owner)
    : Creatable(kWindowId, kLayout, "gameBaseNode")
    , owner(owner)
{ }

bool LockBoxGameInLevel8Class::init()
{
    // The timeline is required as well as the base set-up: endShow and endHide come from it, and
    // without them the panel would neither start taking touches nor close.
    if (!MiniGamePanel::init() || !timeline)
        return false;
    auto* gameNode = findWidget<engine::Node>(layout, "gameNode");
    if (!gameNode)
        return false;
    lockImage = findWidget<engine::Node>(gameNode, "yuImag");
    touchArea = lockImage ? findWidget<engine::Node>(lockImage, "touchImag") : nullptr;
    for (int wheel = 1; wheel <= kWheelCount; ++wheel) {
        auto* picture = findWidget<engine::ImageView>(gameNode, "numImag" + std::to_string(wheel));
        if (!picture)
            return false;
        picture->setTag(wheel);
        wheels[wheel - 1] = picture;
        // The digit label may be absent: the wheel then still turns and counts, it just shows no
        // number.
        digitTexts[wheel - 1] = findWidget<engine::Text>(picture, "numText");
    }
    if (!lockImage || !touchArea)
        return false;
    initTheNumText();
    listenOn(gameNode);
    isSolved = false;
    touchedWheel = 0;
    return true;
}

// The lock's sounds are the stage's: they go through its owner, so they fall silent under the result form.
void LockBoxGameInLevel8Class::playSound(const char* name)
{
    if (ShowPaoTaiJiGuanInLevel8ObsControl* box = owner.get())
        box->playTheSound(name);
}

void LockBoxGameInLevel8Class::playUnlessPlaying(const char* name)
{
    if (ShowPaoTaiJiGuanInLevel8ObsControl* box = owner.get())
        box->playUnlessPlaying(SoundRoad::Stage, name);
}

void LockBoxGameInLevel8Class::stopSound(const char* name)
{
    if (ShowPaoTaiJiGuanInLevel8ObsControl* box = owner.get())
        box->stopTheSound(name);
}

void LockBoxGameInLevel8Class::showGameCall()
{
    playUnlessPlaying(kDownSound);
    playPanel("showAnim", "endShow");
}

void LockBoxGameInLevel8Class::hideGameCall()
{
    playUnlessPlaying(kUpSound);
    playPanel("hideAnim", "endHide");
}

void LockBoxGameInLevel8Class::initTheNumText()
{
    for (int wheel = 0; wheel < kWheelCount; ++wheel)
        if (digitTexts[wheel])
            digitTexts[wheel]->setString(std::to_string(wheelDigits[wheel]));
}

void LockBoxGameInLevel8Class::changeNumberImag(int tag)
{
    if (tag < 1 || tag > kWheelCount)
        return;
    int& digit = wheelDigits[tag - 1];
    // A wheel at 9 gives (9 + 1) % 10 = 0. From 2 5 9 3, a tap on wheel 4 makes its digit 4, which
    // completes the code.
    digit = (digit + 1) % kDigits;
    if (digitTexts[tag - 1])
        digitTexts[tag - 1]->setString(std::to_string(digit));
    playSound(kTurnSound);
    if (judgePassGame())
        passGameCall();
    else
        setTakingTouches(true);
}

bool LockBoxGameInLevel8Class::judgePassGame() const
{
    return wheelDigits == targetDigits;
}

void LockBoxGameInLevel8Class::passGameCall()
{
    // Set before the slide-out, because the endHide handler passes this flag to the box.
    isSolved = true;
    hideGameCall();
}

void LockBoxGameInLevel8Class::frameCall(engine::Frame* frame)
{
    const auto* event = dynamic_cast<engine::EventFrame*>(frame);
    if (!event)
        return;
    if (event->getEvent() == "endShow") {
        stopSound(kDownSound);
        setTakingTouches(true);
    } else if (event->getEvent() == "endHide") {
        stopSound(kUpSound);
        closeAndReport([this] {
            if (ShowPaoTaiJiGuanInLevel8ObsControl* box = owner.get())
                box->lockBoxGameResultCall(isSolved);
        });
    }
}

int LockBoxGameInLevel8Class::wheelUnder(const engine::Touch* touch) const
{
    for (int wheel = 1; wheel <= kWheelCount; ++wheel)
        if (drag::touchOnNode(wheels[wheel - 1], touch))
            return wheel;
    return 0;
}

bool LockBoxGameInLevel8Class::onTouchArea(const engine::Touch* touch) const
{
    return drag::touchOnNode(touchArea, touch);
}

// A press on a wheel is taken for that wheel; one beside the lock for closing it; one on the lock between
// the wheels is not taken at all.
bool LockBoxGameInLevel8Class::onTouchBegan(engine::Touch* touch)
{
    touchedWheel = wheelUnder(touch);
    return touchedWheel != 0 || !onTouchArea(touch);
}

void LockBoxGameInLevel8Class::onTouchEnded(engine::Touch* touch)
{
    const int wheel = touchedWheel;
    touchedWheel = 0;
    if (wheel != 0) {
        // The finger must lift on the wheel it pressed; sliding off leaves the digit alone.
        // Touches stop before the turn, and changeNumberImag allows them again only while the lock
        // is unsolved, so the digits cannot change during the slide-out.
        if (drag::touchOnNode(wheels[wheel - 1], touch)) {
            setTakingTouches(false);
            changeNumberImag(wheel);
        }
    } else if (!onTouchArea(touch)) {
        setTakingTouches(false);
        hideGameCall();
    }
}
