// The runner's triggers and the guide of her first run: guide items stop her for a talk beside the guide girl
// and bring the two buttons in one at a time; the closing talk leads her into the altar.
#include "GUI/Parkour/PKForm.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/BlackEdgeControl.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Parkour/PKMap.h"
#include "GUI/Parkour/PKObjects.h"
#include "GUI/Parkour/PKRole.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "Ui/Button.h"

#include <vector>

// pickUps has already taken the item off the map's list, so each trigger fires once per built map.
void PKForm::collistionItme(PKItem* item)
{
    switch (item->getType()) {
    case PK_ITEM_GUIDE:
        newGuideInit();
        break;
    case PK_ITEM_TALK:
        talkItem(item);
        break;
    case PK_ITEM_TRAP:
        trapItem(item);
        break;
    default:
        break;
    }
}

// A trigger and its traps are paired by number: every trap whose NID equals the item's trap ID is
// roused, so one item can set off several. A negative ID rouses none.
void PKForm::trapItem(PKItem* item)
{
    if (item->getTrapID() < 0 || !map)
        return;
    // The loop walks a copy, so a change to the map's list while a trap is roused could not upset
    // it.
    const std::vector<PKTrap*> traps = map->getTrapList();
    for (PKTrap* trap : traps)
        if (trap->getNID() == item->getTrapID())
            trap->rouseTrap();
}

// The player is found again by its tag, so successive guide steps share one until it is removed;
// the next call then makes a new one. With no Player, level 0 and type 1 are used.
PuzzleDialogueManager* PKForm::dialoguePlayer()
{
    if (auto* existing = dynamic_cast<PuzzleDialogueManager*>(getChildByTag(kDialogueTag)))
        return existing;
    Player* player = EntityMgr::instance()->pPlayer();
    const int level = player ? static_cast<int>(player->getCurrLevel()) : 0;
    const int type = player ? static_cast<int>(player->getCurrLevelType()) : 1;
    PuzzleDialogueManager* dialogue = PuzzleDialogueManager::createInst(level, type);
    if (!dialogue)
        return nullptr;
    addChild(dialogue, kDialogueZ, kDialogueTag);
    if (role)
        dialogue->setRole(role->getSkeleton());
    return dialogue;
}

// onEnd carries the run onwards, so it is either called at once or handed to the dialogue, never
// dropped. The offset counts from the runner: at (2000, 200) an offset of {300, 30} puts the talk
// at (2300, 230).
void PKForm::playSection(const char* name, const engine::Vec2& offset, std::function<void()> onEnd)
{
    PuzzleDialogueManager* dialogue = dialoguePlayer();
    if (!dialogue || !role) {
        // Without a player the talk is skipped, so that the run still goes on.
        if (onEnd)
            onEnd();
        return;
    }
    // Calling an empty std::function is an error, so the wrapper tests it when the talk ends.
    dialogue->setEndDialogueCall([onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
    });
    dialogue->startSection(name, role->getRolePosition() + offset, true);
}

void PKForm::talkItem(PKItem* item)
{
    if (jumpBtn)
        jumpBtn->removeFromParent();
    if (glideBtn)
        glideBtn->removeFromParent();
    // The removed buttons must not be reached again; showHint and the guide steps test these
    // pointers for null.
    jumpBtn = nullptr;
    glideBtn = nullptr;
    if (!role)
        return;
    role->setXSpeed(0);
    role->setRoleState(ROLE_STATE_STAND);
    // Both ways out of the talk, with and without a text, end in this same step.
    auto intoAltar = [this] {
        if (role)
            role->setRoleState(ROLE_STATE_WALK_TO_GOAL);
        if (map)
            map->playJiTanAni();
    };
    if (item->getTalk().empty()) {
        intoAltar();
        return;
    }
    const std::string talk = item->getTalk();
    playSection(talk.c_str(), {300, 30}, [this, intoAltar] {
        // The player's end call is running: it goes once the call has returned.
        runAction(engine::call([this] { removeChildByTag(kDialogueTag); }));
        intoAltar();
    });
}

void PKForm::showHint(engine::Button* button)
{
    if (!button)
        return;
    button->setVisible(true);
    if (TouchTiShiControl* hint = TouchTiShiControl::createInst(TOUCH_TISHI_TAP, TOUCH_TISHI_POS_UP_LEFT)) {
        // An older hint goes first, so a button carries one at most. The touch handlers remove it
        // by the same tag on the next press.
        button->removeChildByTag(kHintTag);
        button->addChild(hint, 1, kHintTag);
        hint->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
        // The glide button stands by the screen's left edge, where the box would be cut off.
        hint->keepTextBoxOnScreen();
    }
}

// Stops her, hides both buttons and plays the section for the current step. The step moves on only
// when a talk ends, through newGuideEnd, so the order of the sections follows the count of
// finished talks and not the item that was touched.
void PKForm::newGuideInit()
{
    if (guideStep < 0 || !role)
        return;
    role->setXSpeed(0);
    if (glideBtn)
        glideBtn->setVisible(false);
    if (jumpBtn)
        jumpBtn->setVisible(false);
    role->setRoleState(ROLE_STATE_STAND);
    switch (guideStep) {
    case 0:
        newGuide01();
        break;
    case 1:
        newGuide02();
        break;
    case 2:
        newGuide03();
        break;
    case 3:
        newGuide04();
        break;
    case 4:
        newGuide05();
        break;
    default:
        break;
    }
}

void PKForm::newGuide01()
{
    if (BlackEdgeControl* edges = BlackEdgeControl::createInst()) {
        addChild(edges, kBlackEdgeZ, kBlackEdgeTag);
        // The edges are removed 0.1 s after their end call and not from inside it, where the
        // control would still be running.
        edges->setEndCallLinstener([this] { delay(0.1f, [this] { removeChildByTag(kBlackEdgeTag); }); });
        edges->showBlackEdge();
    }
    playSection("parkour_01", {300, 30}, [this] {
        newGuideEnd();
        if (role)
            role->setRoleState(ROLE_STATE_RUN);
        // The edges are looked up by tag when the talk ends, because they may not have been made
        // or may be gone by then.
        if (auto* edges = dynamic_cast<BlackEdgeControl*>(getChildByTag(kBlackEdgeTag)))
            edges->hideBlackEdge();
    });
}

// After this talk she is left standing: the next move is the player's press on the jump button,
// which a standing runner accepts. The glide button stays hidden until the fourth step.
void PKForm::newGuide02()
{
    playSection("parkour_02", {300, 30}, [this] {
        newGuideEnd();
        showHint(jumpBtn);
    });
}

void PKForm::newGuide03()
{
    playSection("parkour_03", {400, 30}, [this] {
        newGuideEnd();
        showHint(jumpBtn);
    });
}

void PKForm::newGuide04()
{
    playSection("parkour_04", {400, 30}, [this] {
        if (jumpBtn)
            jumpBtn->setVisible(true);
        showHint(glideBtn);
        newGuideEnd();
        runAction(engine::call([this] { removeChildByTag(kDialogueTag); }));
        // The -1 is only saved; guideStep itself goes on to 4, so the fifth step still plays in
        // this run. A form that reads the key later skips the guide and shows both buttons from
        // the start.
        SaveManager::instance()->SaveDataIntegerForKey(kGuideKey, -1);
    });
}

void PKForm::newGuide05()
{
    // The player of the fourth step is gone by now: the fifth makes its own.
    playSection("parkour_05", {400, 30}, [this] {
        if (glideBtn)
            glideBtn->setVisible(true);
        runAction(engine::call([this] { removeChildByTag(kDialogueTag); }));
        // The last step ends in the goal state instead of giving her back to the player, and
        // pauseGame refuses from then on.
        if (role)
            role->setRoleState(ROLE_STATE_GOAL);
    });
}
