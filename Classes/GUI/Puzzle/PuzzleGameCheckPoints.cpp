// What mechanisms and the form ask of the runner: partners by name, check points, the heroine's death and
// her carry back to the last check point, the pass, and the buttons that move her.

#include "GUI/Puzzle/PuzzleGame.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Common/ES_PubFunc.h"
#include "Core/Notifications.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/Obstacles/BaseObsControl.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "GUI/Puzzle/PuzzleGameForm.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <algorithm>

namespace {

// Walks the list from its front and gives end() when no name matches; both helpers below test for
// that before they touch the iterator.
PuzzleBaseGame::ObstacleList::iterator findByName(PuzzleBaseGame::ObstacleList& list, const std::string& name)
{
    return std::find_if(list.begin(), list.end(), [&](const engine::RefPtr<BaseObsControl>& obstacle) {
        return ES_PubFunc::isSameStr(obstacle->getName(), name);
    });
}

BaseObsControl* firstByName(PuzzleBaseGame::ObstacleList& list, const std::string& name)
{
    auto found = findByName(list, name);
    return found == list.end() ? nullptr : found->get();
}

// Dropping the entry releases only the list's own hold on the obstacle, and an unknown name
// changes nothing. The erase invalidates iterators, so it must not run on a list that is being
// walked in place.
void eraseByName(PuzzleBaseGame::ObstacleList& list, const std::string& name)
{
    auto found = findByName(list, name);
    if (found != list.end())
        list.erase(found);
}

} // namespace

BaseObsControl* PuzzleBaseGame::getObsInColArr(const std::string& name)
{
    return firstByName(colArr, name);
}

BaseObsControl* PuzzleBaseGame::getObsInPickArr(const std::string& name)
{
    return firstByName(pickArr, name);
}

void PuzzleBaseGame::removeObsInColArr(const std::string& name)
{
    eraseByName(colArr, name);
}

void PuzzleBaseGame::removeObsInColArr(BaseObsControl* obstacle)
{
    if (obstacle)
        removeObsInColArr(obstacle->getName());
}

void PuzzleBaseGame::removeObsInPickArr(const std::string& name)
{
    eraseByName(pickArr, name);
}

void PuzzleBaseGame::removeObsInPickArr(BaseObsControl* obstacle)
{
    if (obstacle)
        removeObsInPickArr(obstacle->getName());
}

// The camera reads these too: position.x + range is the right end of what it may show. With a
// window 1136 wide, a position.x of 2000 and a range of 1500, the world holder's wanted x stops at
// 1136 - 3500 = -2364.
void PuzzleBaseGame::setSaveNode(int tag, const engine::Vec2& position, float range)
{
    checkPointTag = tag;
    savePosition = position;
    saveRange = range;
}

void PuzzleBaseGame::obsesInCheckPointReset()
{
    // A reset may change the lists; each obstacle of them at the start hears the tag once.
    ObstacleList solids = colArr;
    for (const auto& obstacle : solids)
        obstacle->onCheckPonit(checkPointTag);
    // This copy is taken only after the solids have had their turn, so a trigger that a solid's
    // reset adds or removes is already counted in or out. Holding references, both copies also
    // keep their obstacles alive until the loops end.
    ObstacleList triggers = pickArr;
    for (const auto& obstacle : triggers)
        obstacle->onCheckPonit(checkPointTag);
    if (form)
        form->roleFuHuo();
}

// The heroine, her skeleton and the form are each checked on their own, so a missing one skips
// just its own step and the event still goes out. The carry back is not started here; that is
// roleDiedColImmediatelyObs1.
void PuzzleBaseGame::roleDiedColImmediatelyObs(float delay)
{
    engine::Notifications::instance().post(BaseObsControl::kRoleDiedEvent);
    if (PuzzleRole* heroine = getRole(); heroine && heroine->getSkeleton())
        heroine->getSkeleton()->setTimeScale(PuzzleRole::kFastTimeScale);
    if (form)
        form->roleDiedCall(delay);
}

void PuzzleBaseGame::roleDiedColImmediatelyObs1(float delay)
{
    PuzzleRole* heroine = getRole();
    if (!heroine)
        return;
    // Measured here, before the delay has run, from where she is at the call. A check point 3000
    // away across and 600 down takes 3000 / 1500 = 2 seconds, since the longer axis decides.
    const float seconds = legSeconds(heroine->getPosition(), savePosition, kReviveCarrySpeed);
    // The order matters: she enters her reset state once the delay is over, travels, is set up at
    // the check point, and only then do the obstacles reset, so they find her already in place.
    // The sequence is her own action, which is why it can hold her as a plain pointer.
    heroine->runAction(
        engine::sequence(engine::delayTime(delay), engine::call([heroine] { heroine->roleStartReset(); }),
            engine::moveTo(seconds, savePosition), engine::call([this, heroine] {
                heroine->roleResetInSaveNode();
                obsesInCheckPointReset();
            })));
}

void PuzzleBaseGame::setTheWinTouchEnable(bool on)
{
    if (form)
        form->setWinTouchEnabel(on);
}

void PuzzleBaseGame::sucessSaveShiQuProp()
{
    if (Player* player = EntityMgr::instance()->pPlayer())
        player->saveCurrLevelTypeProp();
}

// Both lists are walked in place, unlike in obsesInCheckPointReset, so what is called on the
// obstacles here must not add or remove entries.
void PuzzleBaseGame::showTheResultFormCall()
{
    for (const auto& obstacle : colArr)
        obstacle->setHaveShowResultForm(true);
    for (const auto& obstacle : pickArr)
        obstacle->setHaveShowResultForm(true);
}

void PuzzleBaseGame::showTheRectImage(bool show)
{
    if (PuzzleRole* heroine = getRole())
        heroine->showTheRectImage(show);
    for (const auto& obstacle : colArr)
        obstacle->showTheRectImage(show);
    for (const auto& obstacle : pickArr)
        obstacle->showTheRectImage(show);
}

// Does nothing unless both the heroine and the dialogue player are still there. The player is
// given its heroine before the section starts.
void PuzzleBaseGame::startDialogue(const char* name, const engine::Vec2& position, bool showGirl)
{
    PuzzleRole* heroine = getRole();
    PuzzleDialogueManager* dialogue = getDialogueManager();
    if (!heroine || !dialogue)
        return;
    dialogue->setRole(heroine);
    heroine->SetDirection(DIRECTION_RIGHT);
    dialogue->startSection(name, position, showGirl);
}

void PuzzleBaseGame::roleAttack(std::function<void()>)
{ }

void PuzzleBaseGame::doGuide(int, GuideNodeObsControl*)
{ }

void PuzzleBaseGame::talk(int, const engine::Vec2&)
{ }

void PuzzleBaseGame::passGameCall()
{ }

// Can be called with no step in progress: the hint is held weakly and reads as null once it is
// gone, and the rest only clears values.
void PuzzleBaseGame::endGuideStep()
{
    if (TouchTiShiControl* hint = touchHint.get())
        hint->removeFromParentAndCleanup(true);
    touchHint = nullptr;
    guideStep = 0;
}

// The form's buttons and keys both end up in these four handlers. The heroine is held weakly, so
// input that arrives while there is none is dropped.
void PuzzleBaseGame::onTouchUp()
{
    if (PuzzleRole* heroine = getRole())
        heroine->onUpTouch();
}

void PuzzleBaseGame::onTouchLeft()
{
    if (PuzzleRole* heroine = getRole())
        heroine->onLeftTouch();
}

void PuzzleBaseGame::onTouchRight()
{
    if (PuzzleRole* heroine = getRole())
        heroine->onRightTouch();
}

void PuzzleBaseGame::onUnTouchLeftOrRight()
{
    if (PuzzleRole* heroine = getRole())
        heroine->onUntouchLeftOrRight();
}

// Only the player's input is cut off. The jump is called on the heroine directly and so does not
// pass through the form, which would now refuse it.
void PuzzleBaseGame::guideTiaoYue()
{
    setTheWinTouchEnable(false);
    if (PuzzleRole* heroine = getRole())
        heroine->roleErDuanTiao();
}
