/*
 * Leads the octopus scene from the first tap to the opened door. The tap starts a talk, the end of
 * the talk opens the nine-grid board after a delay, and the solved board makes the gem come up,
 * which the player then drags onto its mark to open the mechanism named in the map. state decides
 * which touches count and which callbacks are still heeded. The hold on the stage's controls is
 * taken with the tap and kept in controls until the gem is free, or until the octopus goes back to
 * waiting.
 */
#include "GUI/Puzzle/PuzzleObses8/OctopusCageInLevel8.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/PanelHandshake.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleObses8/NineGridGameLevel8.h"
#include "Input/Touch.h"

void ZhangYuJiGuanInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    jiguanName = mapvalue::readText(values, "jiguanName");
    engine::Node* look = getImageNode();
    octopus = childByPath(look, "zhangyuNode/zhangyuImag");
    talk = childByPath(look, "zhangyuNode/zhangyuDuiHuaImag");
    gem = childByPath(look, "zhangyuNode/zhangyuBaoZhuImag");
    mark = childByPath(look, "corectBaoZhu");
    // The event endEndDuiHua needs no action: openPanel starts the closing animation and opens the
    // board without waiting for its end.
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endStartDuiHua", [this] { talked(); }},
        {"endLiuBaoZhu", [this] { gemDropped(); }},
        {"endEndDuiHua", [] {}},
    }));
    playLook(this, "normalAnim");
    // The runner never tests it: the cage is only touched.
    setCanCol(false);
    setTheTouchEnabled(true);
}

bool ZhangYuJiGuanInLevel8ObsControl::inGemReach(engine::Touch* touch) const
{
    if (!gem)
        return false;
    const engine::Size size = gem->getContentSize();
    // The gem can be gripped from up to one gem size away on every side: for a gem of 40 by 30 the
    // area starts at (-40, -30) and measures 120 by 90.
    return drag::touchInRect(gem, {-size.width, -size.height, 3 * size.width, 3 * size.height}, touch);
}

bool ZhangYuJiGuanInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (state) {
    case State::Waiting:
        return drag::touchOnNode(octopus, touch);
    case State::Talking:
        // Held and let go unheard while the octopus talks.
        return drag::touchOnNode(talk, touch);
    case State::GemFree:
        return inGemReach(touch);
    default:
        return false;
    }
}

void ZhangYuJiGuanInLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state == State::GemFree && gem)
        gem->setPosition(gem->getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

void ZhangYuJiGuanInLevel8ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state == State::Waiting) {
        // A touch that slid off the octopus starts nothing; without its talk the cage stays as it is.
        if (!drag::touchOnNode(octopus, touch) || !playLookUntil(this, "startDuiHuaAnim", "endStartDuiHua"))
            return;
        // The controls are held only once the talk has really started, so a failed start leaves
        // nothing to release.
        controls = stage().holdControls(Stage::Held::ControlsAndUpButton);
        stage().setTouchBlockerShown(false);
        setTheTouchEnabled(false);
        playTheSound(kTapSound);
        state = State::Talking;
        return;
    }
    if (state != State::GemFree)
        return;
    setTheTouchEnabled(false);
    state = State::GemSnapping;
    // settle is given both endings: near the mark the gem counts as placed and the door is opened,
    // elsewhere it goes home and can be dragged again. Until one of them runs, GemSnapping refuses
    // new touches.
    const bool placed = drop::settle(
        gem, gemTarget, gemHome, kMarkReach, kSnapSeconds,
        [this] {
            state = State::Done;
            passTheAllJiGuanCall();
        },
        [this] {
            state = State::GemFree;
            setTheTouchEnabled(true);
        });
    if (placed)
        playTheSound(kPlacedSound);
}

// A drag the window took away drops the gem where it is, as a lifted finger would.
void ZhangYuJiGuanInLevel8ObsControl::onTouchCancelled(engine::Touch* touch)
{
    if (state == State::GemFree)
        onTouchEnded(touch);
}

void ZhangYuJiGuanInLevel8ObsControl::talked()
{
    if (state != State::Talking)
        return;
    setTheTouchEnabled(false);
    playTheSound(kTalkSound);
    callAfter(this, kPanelDelay, [this] { openPanel(); });
}

void ZhangYuJiGuanInLevel8ObsControl::openPanel()
{
    playLook(this, "endDuiHuaAnim");
    JiuGongGameInLevel8Class* board = JiuGongGameInLevel8Class::createInst(this);
    if (!board || !panel::open(stage(), board)) {
        logMapFault("cannot open its nine-grid board; the octopus waits for another tap");
        waitForTapAgain();
        return;
    }
    state = State::Playing;
    callAfter(board, kPanelShowDelay, [board] { board->showGameCall(); });
}

// Shared by a board that could not open and one that reports unsolved; both still hold the
// controls, so they are released here.
void ZhangYuJiGuanInLevel8ObsControl::waitForTapAgain()
{
    state = State::Waiting;
    setTheTouchEnabled(true);
    controls.release();
}

// The board closes only when solved; an unsolved report hands the octopus back to a tap.
void ZhangYuJiGuanInLevel8ObsControl::jiuGongGameResultCall(bool solved)
{
    if (state != State::Playing)
        return;
    panel::closed(stage());
    if (!solved) {
        waitForTapAgain();
        return;
    }
    state = State::Rising;
    playUnlessPlaying(SoundRoad::Stage, kRiseSound);
    // Without its rising the gem is free at once, so the controls never stay off.
    if (!playLookUntil(this, "liuBaoZhuAnim", "endLiuBaoZhu"))
        gemDropped();
}

void ZhangYuJiGuanInLevel8ObsControl::gemDropped()
{
    if (state != State::Rising)
        return;
    stopTheSound(kRiseSound);
    state = State::GemFree;
    if (gem && mark && gem->getParent()) {
        // Both points are read when the gem is freed, not at set-up, and the mark is converted to
        // the space of the gem's parent, so that settle compares and moves the gem in one set of
        // coordinates.
        gemHome = gem->getPosition();
        gemTarget = positionIn(mark, gem->getParent());
    }
    controls.release();
    // Without a gem there is nothing to drag, but the controls have still been given back.
    setTheTouchEnabled(gem != nullptr);
}

void ZhangYuJiGuanInLevel8ObsControl::passTheAllJiGuanCall()
{
    if (auto* door = findSolid<FuWenJiGuanInLevel8ObsControl>(jiguanName))
        door->openTheJiGuan();
}
