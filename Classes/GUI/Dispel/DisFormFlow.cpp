// The play-flow broadcasts of the battle: winning, the result, death, revive, the new start after it, the
// boss's fall, playing again, pause and resume.
#include "GUI/Dispel/DisForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Core/Notifications.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Dispel/DisMonster.h"
#include "GUI/Dispel/DisRole.h"
#include "GUI/Menu/ReviveForm.h"
#include "GUI/Play/PauseForm.h"
#include "GUI/Play/ResultForm.h"
#include "GUI/UIFactory.h"
#include "GUI/UIManager.h"

namespace {

constexpr int kPauseZ = 1000;
constexpr int kReviveZ = 100;
constexpr int kResultZ = 1000;
constexpr int kPassZ = 1000;

} // namespace

void DisForm::passGame()
{
    SoundManage::instance()->playSound("pass");
    Player* player = EntityMgr::instance()->pPlayer();
    if (player)
        player->setbGameWin(true);
    if (player && player->getPropIsGainByIndex(0)) {
        engine::Notifications::instance().post("Not_Game_Result");
        return;
    }
    setStepping(false);
    stopSpawner();
    // A first win shows the level's closing picture, whose next button leads on to the result.
    delay(kPassDelay, [] { addToScene(UIFactory::instance()->showPassForm(), kPassZ); });
}

void DisForm::resultGame()
{
    setStepping(false);
    stopSpawner();
    float wait = kResultDelay;
    Player* player = EntityMgr::instance()->pPlayer();
    if (player && player->getbGameWin()) {
        if (!player->getPropIsGainByIndex(0))
            wait = 0;
        player->addCurrProp(0, 1);
        player->saveCurrLevelTypeProp();
        player->saveCurrLevelTypeGold();
    } else {
        wait = 0;
    }
    delay(wait, [] { addToScene(UIFactory::instance()->showResultForm(), kResultZ); });
}

void DisForm::loseGame()
{
    setStepping(false);
    if (bossFlag)
        if (DisMonster* present = boss.get())
            present->setBossSchedule(false);
    stopSpawner();
    addToScene(UIFactory::instance()->showReviveForm(), kReviveZ);
}

void DisForm::clearMonsters()
{
    for (auto& monster : monsters) {
        if (DisMonster* m = monster.get()) {
            m->stopAllActions();
            m->removeFromParentAndCleanup(true);
        }
    }
    monsters.clear();
}

void DisForm::reviveGame()
{
    if (role)
        role->setRoleState(DIS_ROLE_REVIVE);
    clearMonsters();
    roundSpawns = 0;
    roundKills = 0;
    bossFlag = false;
    boss = nullptr;
    // The round she fell in is skipped, unless it is the last.
    if (round < getRoundCount() - 1)
        ++round;
}

void DisForm::beginGame()
{
    if (role)
        role->setRoleState(DIS_ROLE_STAND);
    setStepping(true);
    showRound();
    startSpawner();
}

void DisForm::didAllMonster()
{
    for (DisMonster* monster : getMonsters())
        monster->setMonsterState(DIS_MONSTER_DIE);
    monsters.clear();
}

void DisForm::againGame()
{
    stopSpawner();
    setStepping(false);
    stopAllActions();
    unscheduleAllCallbacks();
    removeAllChildrenWithCleanup(true);
    // Everything those pointed at went with the children: a pause or a stroke before the rebuild finds nothing.
    role = nullptr;
    map = nullptr;
    gestureLayer = nullptr;
    roundLabel = nullptr;
    roundFlash = nullptr;
    rootNode = nullptr;
    monsters.clear();
    boss = nullptr;
    bossFlag = false;
    buildAgainLater();
}

void DisForm::pauseGame()
{
    if (!role)
        return;
    const EDisRoleState state = role->getRoleState();
    if (state == DIS_ROLE_DIE || state == DIS_ROLE_REVIVE || state == DIS_ROLE_WIN)
        return;
    if (guideState != GUIDE_DONE || lastRoundDone())
        return;
    UIManager* forms = UIManager::instance();
    if (forms->findForm(WINDOW_ID_PASS) || forms->findForm(WINDOW_ID_RESULT))
        return;
    // Already paused (the game went to the background under the pause form): what ran before the first
    // pause is what the resume must restart.
    if (forms->findForm(WINDOW_ID_PAUSE))
        return;
    spawnerWasRunning = isSpawning();
    setStepping(false);
    stopSpawner();
    if (bossFlag)
        if (DisMonster* present = boss.get())
            present->setBossSchedule(false);
    addToScene(UIFactory::instance()->showPauseForm(), kPauseZ);
}

void DisForm::resumeGame()
{
    setStepping(true);
    if (bossFlag) {
        if (DisMonster* present = boss.get())
            present->setBossSchedule(true);
    } else if (spawnerWasRunning) {
        startSpawner();
    }
    spawnerWasRunning = false;
}
