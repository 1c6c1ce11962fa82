/*
 * Opens the bead board on a tap and waits for its report. While the board is up the state is
 * PanelOpen, and just in that state do the two reports count: a solved board ends the abacus for
 * good and opens the door, while a closed one brings it back to Idle and tappable.
 */
#include "GUI/Puzzle/PuzzleObses7/AbacusInLevel7.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/PanelHandshake.h"
#include "GUI/Puzzle/PuzzleObses7/AbacusPanelLevel7.h"
#include "Input/Touch.h"

void SuanZhuGameInLevel7ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    doorName = mapvalue::readText(values, "doorName");
    setTouchSize(getCollisionSize());
    setCanCol(false);
    setTheTouchEnabled(true);
}

bool SuanZhuGameInLevel7ObsControl::onTouchBegan(engine::Touch* touch)
{
    return state == State::Idle && getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void SuanZhuGameInLevel7ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (state != State::Idle || !getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation())))
        return;
    setTheTouchEnabled(false);
    playTheSound(kTapSound);
    startSuanPanGame();
}

void SuanZhuGameInLevel7ObsControl::startSuanPanGame()
{
    SuanPanGameLevel7* board = SuanPanGameLevel7::createInst(this);
    // onTouchEnded() has already turned touches off, so a failed opening must turn them on again;
    // the state is still Idle here.
    if (!board || !panel::open(stage(), board)) {
        // Without its board, or without a stage to show it on, the abacus stays as it was.
        setTheTouchEnabled(true);
        return;
    }
    state = State::PanelOpen;
}

void SuanZhuGameInLevel7ObsControl::passGameCall()
{
    // Drops a report that comes twice or without an open board, so the panel is not closed a
    // second time.
    if (state != State::PanelOpen)
        return;
    state = State::Solved;
    setTheTouchEnabled(false);
    panel::closed(stage());
    if (auto* door = findSolid<SuanZhuDoorInLevel7ObsControl>(doorName))
        door->openTheDoor();
}

void SuanZhuGameInLevel7ObsControl::exitSuanPanGameCall()
{
    if (state != State::PanelOpen)
        return;
    state = State::Idle;
    panel::closed(stage());
    setTheTouchEnabled(true);
}
