/*
 * Sets hanging blades swinging and runs the rune panel that starts them. A blade passes from
 * waiting to swinging by a delayed call, after which engine actions on its pivot repeat the motion
 * without further control from here. The panel is driven by touches and by the frame events of its
 * opening and closing animations, and its state decides which of them count. Once the last rune
 * has settled and the closing has ended, the panel looks up its blades by name and gives each one
 * found the start order.
 */
#include "GUI/Puzzle/PuzzleObses7/BladeRunInLevel7.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/GoHome.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Input/Touch.h"

#include <algorithm>

void YaoBaiDaoInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    startDelay = mapvalue::readFloat(values, "delayBeforeMoveTime");
    pivot = getImageNode() ? childByPath(getImageNode(), "dadaoNode") : nullptr;
    blade = pivot ? childByPath(pivot, "lineImag/dadaoImag") : nullptr;
    if (blade)
        bladeSize = blade->getContentSize();
    // The first stroke is timed from hanging straight down, so a tilt left in the layout is
    // cleared here.
    if (pivot)
        pivot->setRotation(0);
    hazard::makeDeadly(this);
    // Kept last because startRun() needs the pivot and the delay read above.
    if (mapvalue::readInt(values, "startRunBegin") == kStartsAtLoad)
        startRun();
}

void YaoBaiDaoInLevel7ObsControl::startRun()
{
    if (state != State::Still) {
        logMapFault("is started again while it already swings; it goes on as it was");
        return;
    }
    // Without a pivot the blade stays Still, as there is nothing to turn.
    if (!pivot)
        return;
    // Set before the delay begins, so a second start order during the wait is refused instead of
    // queuing another swing.
    state = State::Waiting;
    callAfter(this, startDelay, [this] { playDaDaoAnim(); });
}

void YaoBaiDaoInLevel7ObsControl::playDaDaoAnim()
{
    // A direct call during the delay starts the swing early; the delayed call then finds it
    // Swinging and does nothing, so two swings can't fight over the pivot.
    if (!pivot || state == State::Swinging)
        return;
    state = State::Swinging;
    // Turn and swish run side by side: the swish comes 1 second into a turn of 3, and the spawn
    // lasts as long as the turn, so the halves follow each other without a gap.
    auto halfSwing = [this](float to) {
        return engine::spawn(engine::easeInOut(engine::rotateTo(kHalfSwingSeconds, to), kSwingEase),
            engine::sequence(engine::delayTime(kSwishAfter), engine::call([this] { swish(); })));
    };
    // The first stroke goes from 0 to -60, silently. The endless swing is started from a call
    // because a repeatForever has no end and can't be a step of a sequence. Each round then goes
    // from -60 to 60 and back.
    pivot->runAction(engine::sequence(engine::rotateTo(kFirstStrokeSeconds, -kSwingTo), engine::call([this, halfSwing] {
        pivot->runAction(engine::repeatForever(engine::sequence(halfSwing(kSwingTo), halfSwing(-kSwingTo))));
    })));
}

void YaoBaiDaoInLevel7ObsControl::swish()
{
    // Asked at each swish, so a change of the flag in mid-swing counts from the next swish on.
    if (canPlaySound)
        playTheSound(kSwishSound);
}

engine::Vec2 YaoBaiDaoInLevel7ObsControl::getNowPos()
{
    if (!blade || !getParent())
        return {};
    return positionIn(blade, getParent());
}

engine::Rect YaoBaiDaoInLevel7ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    // The blade's tilt is left out: a picture of 40 by 100 at (200, 300) gives the box from (180,
    // 250) to (220, 350) at any angle of the swing.
    return {position.x - bladeSize.width / 2, position.y - bladeSize.height / 2, bladeSize.width, bladeSize.height};
}

void StartDaDaoRunGameInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    bladeNames = ES_PubFunc::split(mapvalue::readText(values, "DaDaoNames"), "|", "");
    setCanCol(false);
    panel = getImageNode() ? childByPath(getImageNode(), "bgImag") : nullptr;
    bool whole = panel != nullptr;
    for (int i = 0; i < kRuneCount && panel; ++i) {
        runes[i] = childByPath(panel, "fuwenImag" + std::to_string(i + 1));
        slots[i] = childByPath(panel, "correctFuWenImag" + std::to_string(i + 1));
        whole = whole && runes[i] && slots[i];
        if (runes[i]) {
            runes[i]->setTag(i + 1);
            // The layout's own place is where a wrong or cancelled drop returns the rune to.
            runeStarts[i] = runes[i]->getPosition();
        }
    }
    // Each event counts only in the state that waits for it, so one fired at another time can't
    // reopen the panel or start the blades twice.
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endShow",
            [this] {
                if (state != State::Opening)
                    return;
                state = State::Open;
                setTheTouchEnabled(true);
            }},
        {"endHide",
            [this] {
                if (state != State::Closing)
                    return;
                state = State::Finished;
                passGameCall();
            }},
    }));
    // A panel without all its runes and slots could never be finished; the lookups logged what it lacks.
    setTheTouchEnabled(whole);
}

bool StartDaDaoRunGameInLevel7ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == State::Closed)
        return drag::touchOnNode(panel, touch);
    if (state != State::Open)
        return false;
    for (int i = 0; i < kRuneCount; ++i) {
        // Placed runes are passed over and stay put. Where free runes overlap, the one with the
        // lowest number is taken.
        if (placed[i] || !drag::touchOnNode(runes[i], touch))
            continue;
        dragged = i + 1;
        playTheSound(kPickSound);
        return true;
    }
    return false;
}

void StartDaDaoRunGameInLevel7ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state == State::Open && dragged)
        runes[dragged - 1]->setPosition(runes[dragged - 1]->getPosition() + touch->getDelta());
}

void StartDaDaoRunGameInLevel7ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (state == State::Closed) {
        // Lifted anywhere, the tap that began on the panel opens it.
        setTheTouchEnabled(false);
        state = State::Opening;
        playTheSound(kOpenSound);
        // If the opening can't be played, no endShow will come, so the panel is opened at once.
        if (!playLookUntil(this, "showAnim", "endShow")) {
            state = State::Open;
            setTheTouchEnabled(true);
        }
        return;
    }
    if (state == State::Open && dragged)
        dropRune();
}

void StartDaDaoRunGameInLevel7ObsControl::onTouchCancelled(engine::Touch* /*touch*/)
{
    // The window took the finger: a rune in it goes home, unjudged.
    if (state != State::Open || !dragged)
        return;
    runes[dragged - 1]->setPosition(runeStarts[dragged - 1]);
    dragged = 0;
}

void StartDaDaoRunGameInLevel7ObsControl::dropRune()
{
    const int i = dragged - 1;
    dragged = 0;
    engine::Node* rune = runes[i];
    // Rune and slot are both children of the panel, so their positions compare directly. A slot at
    // (100, 50) takes a rune whose position lies from 90 to 110 across and 40 to 60 up.
    const engine::Vec2 slot = slots[i]->getPosition();
    const engine::Rect square{slot.x - kSlotReach, slot.y - kSlotReach, 2 * kSlotReach, 2 * kSlotReach};
    setTheTouchEnabled(false);
    if (!square.containsPoint(rune->getPosition())) {
        playTheSound(kWrongSound);
        goHome(this, rune, runeStarts[i], kRuneMoveSeconds);
        return;
    }
    playTheSound(kRightSound);
    // Marked before the rune has slid in, so that isPassGame() counts it when the move ends.
    placed[i] = true;
    rune->runAction(engine::sequence(engine::moveTo(kRuneMoveSeconds, slot), engine::call([this] {
        // Touch comes back only while runes are left; after the fourth it stays off for the
        // closing.
        if (!isPassGame()) {
            setTheTouchEnabled(true);
            return;
        }
        state = State::Closing;
        playTheSound(kCloseSound);
        if (!playLookUntil(this, "hideAnim", "endHide")) {
            state = State::Finished;
            passGameCall();
        }
    })));
}

bool StartDaDaoRunGameInLevel7ObsControl::isPassGame() const
{
    return std::all_of(placed.begin(), placed.end(), [](bool on) { return on; });
}

void StartDaDaoRunGameInLevel7ObsControl::passGameCall()
{
    // A name that finds no blade is passed over, and the others still start.
    for (const std::string& name : bladeNames)
        if (auto* blade = findTrigger<YaoBaiDaoInLevel7ObsControl>(name))
            blade->startRun();
}
