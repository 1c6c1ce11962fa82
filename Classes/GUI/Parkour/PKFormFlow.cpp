// The play-flow broadcasts of the runner stage: pause, resume, again, result, revive, lose and begin.
#include "GUI/Parkour/PKForm.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Menu/ReviveForm.h"
#include "GUI/Parkour/PKMap.h"
#include "GUI/Parkour/PKRole.h"
#include "GUI/Play/PauseForm.h"
#include "GUI/Play/ResultForm.h"
#include "GUI/UIFactory.h"
#include "GUI/UIManager.h"
#include "Map/TMXTiledMap.h"

void PKForm::pauseGame()
{
    if (!role)
        return;
    // A runner who is dying, reviving or at the goal cannot be paused, nor can a stage whose
    // result form is open: those sequences bring up forms or state changes of their own.
    const ERoleState state = role->getRoleState();
    if (state == ROLE_STATE_DIE || state == ROLE_STATE_REVIVE || state == ROLE_STATE_GOAL)
        return;
    if (UIManager::instance()->findForm(WINDOW_ID_RESULT))
        return;
    setStepping(false);
    addToScene(UIFactory::instance()->showPauseForm(), 1000);
}

void PKForm::resumeGame()
{
    setStepping(true);
}

void PKForm::againGame()
{
    // The runner, the map and the buttons go with the children: nothing may read them from here on, not even
    // a pause in the moment before the rebuild.
    removeAllChildrenWithCleanup(true);
    // With these pointers null, update, pauseGame and the button handlers return early until the
    // stage is built again.
    role = nullptr;
    map = nullptr;
    jumpBtn = nullptr;
    glideBtn = nullptr;
    rootNode = nullptr;
    setStepping(false);
    buildAgainLater();
}

void PKForm::resultGame()
{
    setStepping(false);
    float wait = 0;
    Player* player = EntityMgr::instance()->pPlayer();
    // Only a win saves the props and the gold, and it holds the result form back for 2 s;
    // otherwise the wait is 0.
    if (player && player->getbGameWin()) {
        SoundManage::instance()->playSound("pass");
        player->saveCurrLevelTypeProp();
        player->saveCurrLevelTypeGold();
        wait = kWinResultDelay;
    }
    delay(wait, [] { addToScene(UIFactory::instance()->showResultForm(), 100); });
}

void PKForm::reviveGame()
{
    if (!role || !map || !map->getTMXMap() || !role->getSkeleton())
        return;
    const engine::Vec2 at = role->getRolePosition();
    const engine::Vec2 point = map->getRevivePos(at);
    // Both moves last equally long, so the map slides left by exactly what she gains. From x 2400
    // to a point at 4000 the distance is 1600, which takes 2 s at speed 800. Stepping, stopped by
    // loseGame, must stay off meanwhile, or mapLogic would set the map's x against the slide.
    const float distance = point.x - at.x;
    const float seconds = distance / kReviveSpeed;
    map->getTMXMap()->runAction(engine::moveBy(seconds, {-distance, 0}));
    role->getSkeleton()->runAction(engine::sequence(engine::moveTo(seconds, point), engine::call([this] {
        if (role)
            role->setRoleState(ROLE_STATE_REVIVE);
    })));
}

void PKForm::loseGame()
{
    setStepping(false);
    addToScene(UIFactory::instance()->showReviveForm(), 100);
}

// Unlike resumeGame, which leaves her state as it was, this puts her back into the run before
// stepping starts.
void PKForm::beginGame()
{
    if (role)
        role->setRoleState(ROLE_STATE_RUN);
    setStepping(true);
}
