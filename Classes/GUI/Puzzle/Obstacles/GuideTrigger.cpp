#include "GUI/Puzzle/Obstacles/GuideTrigger.h"

#include "Core/Director.h"
#include "Core/Log.h"
#include "Data/SaveManager.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Obstacles/Altar.h"
#include "GUI/Puzzle/PuzzleGame.h"
#include "GUI/Puzzle/PuzzlePublic.h"

#include <cstdio>

namespace {
constexpr const char* kPassedGuideKey = "PuzzleHavePassGuideLevel_%d";
} // namespace

void GuideNodeObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    guideTag = mapvalue::readInt(values, "guideTag");
    const double mapHeight = tmxMapSize.height;
    dreamPos = {mapvalue::readFloat(values, "dreamPosx"),
        static_cast<float>(mapvalue::editorYToNodeY(mapvalue::readFloat(values, "dreamPosy"), mapHeight))};
    // A window taller than the design height shows more below the map's bottom.
    const float windowHeight = engine::Director::instance().getWinSize().height;
    const float extra = windowHeight > kDesignHeight ? (windowHeight - kDesignHeight) / 2 : 0;
    handPos = {mapvalue::readFloat(values, "handPosx"),
        static_cast<float>(
            mapvalue::editorYToNodeY(mapvalue::readFloat(values, "handPosy"), mapHeight) - kWorldBottom + extra)};
    guideType = mapvalue::readInt(values, "guideType");
    jitanName.clear();
    if (const engine::Value& name = engine::valueAt(values, "jitanName"); !name.isNull())
        jitanName = name.asString();

    // Stages are named by the number the player sees, which differs from the game level for 5 and 6.
    const int stage = PuzzlePublic::getGuanQiaLevelByGameLevel(gameLevel);
    char key[64];
    std::snprintf(key, sizeof key, kPassedGuideKey, stage);
    if (guideType == GUIDE_FIRST_PLAY && SaveManager::instance()->GetDataBoolForKey(key, false))
        setCanCol(false);

    fireOnce(this, [this] {
        if (PuzzleBaseGame* runner = puzzleRunner())
            runner->doGuide(guideTag, this);
    });
}

void GuideNodeObsControl::makeJiTanEffected()
{
    if (!engine::logAssert(!jitanName.empty(), "GuideNodeObsControl::makeJiTanEffected: the jitanname is kong"))
        return;
    if (auto* altar = findTrigger<PassLevelJiTanObsControl>(jitanName))
        altar->jiTanJiHuo();
}
