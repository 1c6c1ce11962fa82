#include "GUI/Puzzle/PuzzleObses4/TurntableIslandInLevel4.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"

void ZhanPanIslandInLevel4ObsControl::initWithValueArr(engine::ValueMap& values)
{
    MoveObsControl::initWithValueArr(values);
    puzzleName = mapvalue::readText(values, "zhuanPanPinTuName");
    setSignalMoveEndCall([this] { arrived(); });
    setCanCol(false);
}

void ZhanPanIslandInLevel4ObsControl::startZhuanPanIslandEffect()
{
    if (raised)
        return;
    raised = true;
    setCanCol(true);
    // Only a single pass ends and reports; any other would leave the world shaking for ever.
    if (getMoveType() != MOVE_TYPE_ONCE || !canMove()) {
        logMapFault("cannot rise: it needs a single pass (move type 4) with a path and a speed");
        arrived();
        return;
    }
    startMove();
    stage().startShaking(false);
}

void ZhanPanIslandInLevel4ObsControl::arrived()
{
    if (auto* puzzle = findTrigger<ZhuanPanPinTuGameInLevel4ObsControl>(puzzleName)) {
        puzzle->zhanPanIslandHadEffected(this);
        return;
    }
    // Without its picture nothing would end the shake.
    stage().stopShaking();
}
