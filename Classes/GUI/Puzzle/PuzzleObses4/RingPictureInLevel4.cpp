/*
 * Runs the finish of a solved ring picture: it starts the sound, sets the named islands off and
 * keeps one arrival flag per name. Islands report back one by one, and the report that completes
 * the flags stops sound and shake.
 */
#include "GUI/Puzzle/PuzzleObses4/RingPictureInLevel4.h"

#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"

#include <algorithm>

void ZhuanPanPinTuGameInLevel4ObsControl::readPartners(engine::ValueMap& values)
{
    islandNames = ES_PubFunc::split(mapvalue::readText(values, "ZhuanPanIslandNames"), "|", "");
    islandArrived.assign(islandNames.size(), false);
}

bool ZhuanPanPinTuGameInLevel4ObsControl::allIslandsArrived() const
{
    return std::all_of(islandArrived.begin(), islandArrived.end(), [](bool arrived) { return arrived; });
}

void ZhuanPanPinTuGameInLevel4ObsControl::havePassTheZhuanPanPinTuGame()
{
    playTheSound(kRiseSound);
    for (size_t i = 0; i < islandNames.size(); ++i) {
        if (auto* island = findSolid<ZhuanPanRisingIsland>(islandNames[i]))
            island->startZhuanPanIslandEffect();
        else
            // A missing island never reports, and must not keep the grinding and the shake going.
            islandArrived[i] = true;
    }
    // With an empty list, or no island found, no report will follow, so the end is checked here
    // too.
    endWhenAllArrived();
}

void ZhuanPanPinTuGameInLevel4ObsControl::zhanPanIslandHadEffected(const BaseObsControl* island)
{
    if (!island)
        return;
    // The loop runs on after a match, so a name listed twice gets both flags set.
    for (size_t i = 0; i < islandNames.size(); ++i)
        if (ES_PubFunc::isSameStr(islandNames[i], island->getName()))
            islandArrived[i] = true;
    endWhenAllArrived();
}

void ZhuanPanPinTuGameInLevel4ObsControl::endWhenAllArrived()
{
    if (ended || !isSolved() || !allIslandsArrived())
        return;
    ended = true;
    stopTheSound(kRiseSound);
    stage().stopShaking();
}
