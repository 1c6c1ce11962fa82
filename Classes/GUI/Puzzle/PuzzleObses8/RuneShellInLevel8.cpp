/*
 * Runs a shell puzzle from the tap that opens it to the door it unlocks. The state decides what a
 * touch may do: a tap starts the opening, the animation's end event frees the pearl, and a drag
 * ends in a judgement that either opens the door named in the map or gives the pearl back. Touch
 * is off while the shell opens or the pearl snaps, and the end of that step turns it on again
 * unless the pearl was placed.
 */
#include "GUI/Puzzle/PuzzleObses8/RuneShellInLevel8.h"

#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Input/Touch.h"

void FuWenJiGuanInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    SlidingGateObsControl::initWithValueArr(values);
    if (engine::Node* box = childByPath(getImageNode(), "bgImag"))
        box->setVisible(false);
}

void FuWenBeiKeInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    jiguanName = mapvalue::readText(values, "jiguanName");
    shell = childByPath(getImageNode(), "beikeNode/beikeImag3");
    pearl = childByPath(getImageNode(), "beikeNode/zhenzhuImag");
    if (pearl)
        pearlHome = pearl->getPosition();
    playLook(this, "normalAnim");
    setActionTimeLineCallLinstener(byFrameEvent({{"endOpenAnim", [this] {
                                                      if (state != State::Opening || !pearl)
                                                          return;
                                                      // The pearl's place once the shell is open becomes
                                                      // the one a failed drop returns to, instead of the
                                                      // one read at the start.
                                                      pearlHome = pearl->getPosition();
                                                      pearl->setLocalZOrder(kPearlZ);
                                                      state = State::PearlFree;
                                                      setTheTouchEnabled(true);
                                                  }}}));
    // The runner never tests it: the shell is only touched.
    setCanCol(false);
    setTheTouchEnabled(true);
}

bool FuWenBeiKeInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == State::Shut) {
        // A tap opens it; the touch is not held.
        if (drag::touchOnNode(shell, touch) && playLook(this, "openAnim")) {
            setTheTouchEnabled(false);
            playTheSound(kOpenSound);
            state = State::Opening;
        }
        return false;
    }
    if (state != State::PearlFree || !drag::touchOnNode(pearl, touch))
        return false;
    state = State::Dragged;
    lastTouch = pearl->getParent()->convertToNodeSpace(touch->getLocation());
    return true;
}

void FuWenBeiKeInLevel8ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state != State::Dragged)
        return;
    // A pearl that loses the finger is judged at once. The state is then no longer Dragged, so the
    // later end of the touch does not judge it twice.
    if (!drag::touchOnNode(pearl, touch)) {
        judgeTheZhenZhupos();
        return;
    }
    const engine::Vec2 now = pearl->getParent()->convertToNodeSpace(touch->getLocation());
    // Moving by the finger's step keeps the grip: a finger going from (100, 50) to (104, 47)
    // shifts the pearl by (4, -3), wherever it was seized.
    pearl->setPosition(pearl->getPosition() + (now - lastTouch));
    lastTouch = now;
}

void FuWenBeiKeInLevel8ObsControl::onTouchEnded(engine::Touch* /*touch*/)
{
    if (state == State::Dragged)
        judgeTheZhenZhupos();
}

void FuWenBeiKeInLevel8ObsControl::judgeTheZhenZhupos()
{
    setTheTouchEnabled(false);
    // Set before the settling starts, since its callbacks write the state that follows.
    state = State::Snapping;
    const bool placed = drop::settle(
        pearl, kSlot, pearlHome, kSlotReach, kSnapSeconds,
        [this] {
            state = State::Placed;
            passCall();
        },
        [this] {
            state = State::PearlFree;
            setTheTouchEnabled(true);
        });
    if (placed)
        playTheSound(kPlacedSound);
}

void FuWenBeiKeInLevel8ObsControl::passCall()
{
    if (auto* door = findSolid<FuWenJiGuanInLevel8ObsControl>(jiguanName))
        door->openTheJiGuan();
}
