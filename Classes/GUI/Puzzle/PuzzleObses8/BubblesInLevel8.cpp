/*
 * Runs a repeating cycle of timers and look events that sends copies of a hidden bubble template
 * up from a base. startTuPaoPao sets the length of a burst and swells the spout; the look's
 * "endTuAnim" event then leads to tuPaoPaoCall, which emits a bubble and either swells again or
 * sets the timer for the next burst. The two classes meet in emit, which finds the template by its
 * map name, changes a copy of its path and hands a clone to the launcher.
 */
#include "GUI/Puzzle/PuzzleObses8/BubblesInLevel8.h"

#include "Core/Clock.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/Launcher.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "Ui/TimelineAction.h"

bool PaoPaoInLevel8ObsControl::init()
{
    if (!MoveObsControl::init())
        return false;
    launcher::makeDeadly(*this);
    return true;
}

void PaoPaoInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    picture = childByPath(getImageNode(), "paopaoImag");
    setVisible(false);
    setCanCol(false);
}

void PaoPaoInLevel8ObsControl::cloneWithObs(PaoPaoInLevel8ObsControl* source)
{
    MoveObsControl::cloneWithObs(source);
    // The copy needs the picture node of its own look; with the template's node it would report
    // the template's place.
    picture = childByPath(getImageNode(), "paopaoImag");
}

PaoPaoInLevel8ObsControl* PaoPaoInLevel8ObsControl::clonePaoPao()
{
    PaoPaoInLevel8ObsControl* bubble = createInst();
    if (bubble)
        bubble->cloneWithObs(this);
    return bubble;
}

void PaoPaoInLevel8ObsControl::paopaoStartMove()
{
    playLook(this, "normalAnim", true);
    startMove();
}

engine::Vec2 PaoPaoInLevel8ObsControl::getNowPos()
{
    if (!picture)
        return MoveObsControl::getNowPos();
    // Without a parent there is no space to measure in, so the answer is the origin.
    if (!getParent())
        return {};
    return positionIn(picture, getParent());
}

engine::Rect PaoPaoInLevel8ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    if (!picture)
        return MoveObsControl::getCollisionRectByPosition(position);
    // The picture's own size centred on its place, whatever scale its look gives it.
    const engine::Size size = picture->getContentSize();
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

void TuPaoPaoJiZuoInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    paopaoName = mapvalue::readText(values, "paopaoName");
    beforeStartDelayTime = mapvalue::readFloat(values, "beforeStartDelayTime");
    paopaodelayTime = mapvalue::readFloat(values, "paopaodelayTime");
    jizuoType = mapvalue::readInt(values, "jizuoType");
    soundName = "paopaoLevel8_" + std::to_string(jizuoType);
    spout = childByPath(getImageNode(), "paopaoImag1");
    if (engine::TimelineAction* timeline = getActionTimeLine())
        timeline->setTimeSpeed(kLookSpeed);
    callAfter(this, beforeStartDelayTime, [this] { tuPaoPaoCall(); });
    setActionTimeLineCallLinstener(byFrameEvent({{"endTuAnim", [this] { tuPaoPaoCall(); }}}));
    if (jizuoType == kHanging)
        setScaleY(-1);
}

void TuPaoPaoJiZuoInLevel8ObsControl::startTuPaoPao()
{
    // The burst gives one bubble more than this number, because tuPaoPaoCall emits before it
    // counts down: a draw of 7 gives 7 % 3 + 11 - 1 = 11, and so 12 bubbles.
    leftPaoPaoNum = engine::Random::instance().rand() % kBurstSpread + kFewestInBurst - 1;
    if (canPlaySound)
        playUnlessPlaying(SoundRoad::Stage, soundName);
    // A look that cannot swell still gives one bubble a cycle: the call emits it, fails to swell
    // again and goes on to the rest.
    if (!swell())
        tuPaoPaoCall();
}

bool TuPaoPaoJiZuoInLevel8ObsControl::swell()
{
    if (!spout || !playLookUntil(this, "tuAnim", "endTuAnim"))
        return false;
    spout->setVisible(true);
    return true;
}

// The first timer calls this directly while leftPaoPaoNum is still 0, so it emits a single bubble
// and goes straight to the rest.
void TuPaoPaoJiZuoInLevel8ObsControl::tuPaoPaoCall()
{
    ++paopaoCount;
    if (spout)
        spout->setVisible(false);
    emit();
    if (leftPaoPaoNum > 0 && swell()) {
        --leftPaoPaoNum;
        return;
    }
    leftPaoPaoNum = 0;
    stopTheSound(soundName);
    // The cycle lives on this timer: each call must end either in a new swell or here, or the base
    // falls silent for good.
    callAfter(this, paopaodelayTime, [this] { startTuPaoPao(); });
}

void TuPaoPaoJiZuoInLevel8ObsControl::emit()
{
    auto* bubbleTemplate = findTrigger<PaoPaoInLevel8ObsControl>(paopaoName);
    if (!bubbleTemplate || !bubbleTemplate->getParent())
        return;
    // A copy, since the first two points change for each bubble while the template's path must
    // stay as it is.
    std::vector<engine::Vec2> points = bubbleTemplate->getPoints();
    if (points.size() < 2) {
        logMapFault("emits nothing: its bubble \"" + paopaoName + "\" has a path of fewer than two points");
        return;
    }
    engine::Random& random = engine::Random::instance();
    const engine::Vec2 spoutAt = spout ? positionIn(spout, bubbleTemplate->getParent()) : getPosition();
    int drift = random.rand() % kDrift;
    if (random.rand() % 2 == 0)
        drift = -drift;
    const float speed = bubbleTemplate->getSpeed() + static_cast<float>(random.rand() % kExtraSpeed);
    points[0] = spoutAt;
    // Only x changes; the height stays the template's. With the spout at x 300 and a drift of -50,
    // the second point lies at x 250.
    points[1].x = spoutAt.x + static_cast<float>(drift);
    PaoPaoInLevel8ObsControl* bubble = bubbleTemplate->clonePaoPao();
    launcher::Shot shot;
    shot.at = spoutAt;
    shot.points = std::move(points);
    shot.speed = speed;
    shot.start = [bubble](MoveObsControl&) { bubble->paopaoStartMove(); };
    launcher::launch(*this, "bubble", *bubbleTemplate, bubble, paopaoCount, shot);
}
