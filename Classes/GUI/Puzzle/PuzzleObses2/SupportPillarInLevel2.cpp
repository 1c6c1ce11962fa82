/*
 * Sets up a leaning pillar that waits for one tap, then breaks it and sets its slabs moving. The
 * tap starts the crumbling look, whose frame events in turn start the fade and the falling sound,
 * while the slabs run on a delay of their own.
 */
#include "GUI/Puzzle/PuzzleObses2/SupportPillarInLevel2.h"

#include "Actions/Actions.h"
#include "Common/ES_PubFunc.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleObses2/CrushingStoneInLevel2.h"
#include "GUI/Puzzle/PuzzlePublic.h"

void ZhiChengShiZhuInLevel2ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    initRata = mapvalue::readFloat(values, "initRata");
    // The node leans by its angle while its art is turned back upright.
    if (engine::Node* look = getImageNode()) {
        look->setRotation(-initRata);
        look->setScale(kLookScale);
    }
    setRotation(initRata);
    relationObses = ES_PubFunc::split(mapvalue::readText(values, "relationObses"), "|", "");
    touchSize = mapvalue::readSize(values, "touchWidth", "touchHeight");
    setTheTouchEnabled(true);
    PuzzlePublic::openChildrenOpacitySet(this);
    setOpacity(255);
    playLook(this, "InitAnim");
    setActionTimeLineCallLinstener(byFrameEvent({
        {"endPoSuiAnim", [this] { runAction(engine::fadeOut(kFadeSeconds)); }},
        {"endFallDown", [this] { playTheSound("stone_down"); }},
    }));
    setTouchCallListener([this] { breakUp(); });
}

void ZhiChengShiZhuInLevel2ObsControl::breakUp()
{
    // A second call would replay the crumbling and schedule every slab again.
    if (broken)
        return;
    broken = true;
    playLook(this, "PoSuiAnim");
    setCanCol(false);
    setTheTouchEnabled(false);
    // The names were split at "|" during setup, and one that finds no slab is skipped. The delayed
    // call is given the slab, not the fading pillar, as its node.
    for (const std::string& name : relationObses)
        if (auto* slab = findSolid<UpDownMoveShiTaiInLevel2ObsControl>(name))
            callAfter(slab, kSlabDelay, [slab] { slab->startUpDownMove(); });
}
