/*
 * Takes the ice block from Closed through PanelOpen and Falling to Draggable, with the state
 * deciding what a touch means. A tap on the closed block opens the picture board, which reports
 * back through exitIceGameCall or passIceGameCall; the first returns the block to Closed, the
 * second starts the fall. The base class's drag handlers are reached only in Draggable, once the
 * fall has ended.
 */
#include "GUI/Puzzle/PuzzleObses6/IceBlockInLevel6.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/PanelHandshake.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleObses6/PictureGameLevel6.h"
#include "Input/Touch.h"

#include <cmath>

void DownTouchMoveIceInLevel6ObsControl::initWithValueArr(engine::ValueMap& values)
{
    TouchMoveObsControl::initWithValueArr(values);
    fallY = static_cast<float>(mapvalue::editorYToNodeY(
        mapvalue::readFloat(values, "fallDownPosy") + getCollisionSize().height, getTmxMapSize().height));
    fallSpeed = mapvalue::readFloat(values, "fallSpeed");
    // The negated test also catches a NaN, which a plain fallSpeed <= 0 would let through.
    if (!(fallSpeed > 0))
        logMapFault("has a fallSpeed that is not above 0; the block falls at once");
    setTheTouchEnabled(true);
}

bool DownTouchMoveIceInLevel6ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (state == State::Draggable)
        return TouchMoveObsControl::onTouchBegan(touch);
    return state == State::Closed && getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void DownTouchMoveIceInLevel6ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (state == State::Draggable)
        TouchMoveObsControl::onTouchMoved(touch);
}

void DownTouchMoveIceInLevel6ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state == State::Draggable) {
        TouchMoveObsControl::onTouchEnded(touch);
        return;
    }
    // The release has to land on the block too, so a finger that slides off before lifting opens
    // nothing.
    if (state != State::Closed || !getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation())))
        return;
    setTheTouchEnabled(false);
    callDownTouchMoveIceGame();
}

void DownTouchMoveIceInLevel6ObsControl::onTouchCancelled(engine::Touch* touch)
{
    if (state == State::Draggable)
        TouchMoveObsControl::onTouchCancelled(touch);
}

void DownTouchMoveIceInLevel6ObsControl::callDownTouchMoveIceGame()
{
    CorrectImagGameLevel6Class* board = CorrectImagGameLevel6Class::createInst(this);
    if (!board || !panel::open(stage(), board)) {
        // Without its board, or without a stage to show it on, the block stays as it was.
        setTheTouchEnabled(true);
        return;
    }
    // Set before the board starts to show, because both of its reports are ignored in any other
    // state.
    state = State::PanelOpen;
    board->showGameCall();
}

void DownTouchMoveIceInLevel6ObsControl::exitIceGameCall()
{
    if (state != State::PanelOpen)
        return;
    panel::closed(stage());
    state = State::Closed;
    setTheTouchEnabled(true);
}

void DownTouchMoveIceInLevel6ObsControl::passIceGameCall()
{
    if (state != State::PanelOpen)
        return;
    panel::closed(stage());
    downTouchMoveIceFallDownAct();
}

void DownTouchMoveIceInLevel6ObsControl::downTouchMoveIceFallDownAct()
{
    if (state == State::Falling || state == State::Draggable)
        return;
    state = State::Falling;
    const engine::Vec2 target{startPos.x, fallY};
    // The distance goes in without its sign: a start at 500 and a fallY of 200 give a leg of 300.
    runAction(engine::sequence(
        engine::moveTo(legSeconds(std::fabs(fallY - startPos.y), fallSpeed), target), engine::call([this, target] {
            playTheSound(kFallenSound);
            // The landing place becomes startPos before dragging is let in, so the height above is
            // no longer the block's start.
            startPos = target;
            setCanTouchMove();
            state = State::Draggable;
        })));
}
