/*
 * Ties the ring picture to its drawbridge by name; the bridge is looked up at the solving, and a
 * missing one is skipped.
 */
#include "GUI/Puzzle/PuzzleObses5/TurntableInLevel5.h"

#include "GUI/Puzzle/Mechanisms/MapValues.h"

void ZhuanPanGameInLevel5ObsControl::readPartners(engine::ValueMap& values)
{
    bridgeName = mapvalue::readText(values, "diaoQiaoName");
}

void ZhuanPanGameInLevel5ObsControl::havePassTheZhuanPanPinTuGame()
{
    if (auto* bridge = findSolid<DiaoQiaoInLevel5ObsControl>(bridgeName))
        bridge->DiaoQiaoFallDownAnim();
}
