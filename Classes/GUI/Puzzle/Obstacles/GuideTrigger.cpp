/*
 * Turns the heroine's first contact into one guide step for the stage. The stage receives the
 * trigger along with the tag, so it can read the two points from it and light the altar through
 * it.
 */
#include "GUI/Puzzle/Obstacles/GuideTrigger.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Data/SaveManager.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Obstacles/Altar.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzlePublic.h"

void GuideNodeObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    guideTag = mapvalue::readInt(values, "guideTag");
    // `tmxMapSize` and `gameLevel` have to be set before this call: the height flips both points,
    // and the level picks the saved key of the first-play test.
    const double mapHeight = tmxMapSize.height;
    dreamPos = {mapvalue::readFloat(values, "dreamPosx"),
        static_cast<float>(mapvalue::editorYToNodeY(mapvalue::readFloat(values, "dreamPosy"), mapHeight))};
    // The level node the camera moves holds the map shifted as the runner shifts it for this window.
    const float shift = PuzzleBaseGame::worldShift(engine::Director::instance().getWinSize().height);
    handPos = {mapvalue::readFloat(values, "handPosx"),
        static_cast<float>(mapvalue::editorYToNodeY(mapvalue::readFloat(values, "handPosy"), mapHeight) + shift)};
    guideType = mapvalue::readInt(values, "guideType");
    jitanName = mapvalue::readText(values, "jitanName");

    if (guideType == GUIDE_FIRST_PLAY
        && SaveManager::instance()->GetDataBoolForKey(PuzzlePublic::passedGuideKey(gameLevel), false))
        setCanCol(false);

    // `fireOnce` claims the collision slot, so installing another collision callback afterwards is
    // reported as a failed assertion.
    fireOnce(this, [this] { stage().reachGuide(guideTag, this); });
}

void GuideNodeObsControl::makeJiTanEffected()
{
    // The map may leave the altar's name out; only a trigger asked to light one needs it.
    if (!engine::logAssert(!jitanName.empty(), "GuideNodeObsControl::makeJiTanEffected: the jitanname is kong"))
        return;
    if (auto* altar = findTrigger<PassLevelJiTanObsControl>(jitanName))
        altar->jiTanJiHuo();
}
