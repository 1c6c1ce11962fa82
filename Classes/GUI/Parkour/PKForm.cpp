/*
 * Builds and runs a runner stage. init lays out the controls, reads the guide step, loads the map
 * and schedules the runner, in that order because later steps read what earlier ones stored.
 * Stepping starts after 0.1 s; each update then runs the runner's logic, lets the map follow her
 * and makes the collision pass. The touch handlers steer her only through her state. role and map
 * can be null at any time in between, so the per-frame code and the handlers check them first.
 */
#include "GUI/Parkour/PKForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/SoundManage.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/GoldControl.h"
#include "GUI/Controls/PropControl.h"
#include "GUI/Controls/ReviveControl.h"
#include "GUI/Controls/TipControl.h"
#include "GUI/Parkour/PKMap.h"
#include "GUI/Parkour/PKRole.h"
#include "Map/TMXTiledMap.h"
#include "Spine/SpineCache.h"
#include "Ui/Button.h"
#include "Ui/LayoutLoader.h"

#include <cmath>

namespace {

constexpr const char* kRoleJson = "SpineAni/zhujue_nv.json";
constexpr const char* kRoleAtlas = "SpineAni/zhujue_nv.atlas";
constexpr const char* kGirlJson = "SpineAni/xiaonvhai_bai.json";
constexpr const char* kGirlAtlas = "SpineAni/xiaonvhai_bai.atlas";

} // namespace

PKForm::PKForm()
    : vuq::Creatable<PKForm, StageForm>()
{
    // The broadcasts are wired up before init has made anything, so the handlers that need the
    // runner or the map return, or skip that part, while there is none.
    listenTo({{"Not_Pause_Game", [this] { pauseGame(); }}, {"Not_Resume_Game", [this] { resumeGame(); }},
        {"Not_again_Game", [this] { againGame(); }}, {"Not_Game_Result", [this] { resultGame(); }},
        {"Not_Game_Revive", [this] { reviveGame(); }}, {"Not_Game_Lose", [this] { loseGame(); }},
        {"Not_Game_Begin", [this] { beginGame(); }}});
}

bool PKForm::init()
{
    if (!Form::init())
        return false;
    if (!rootNode)
        return true;
    initUI();
    initData();
    initMap();
    initRole();
    delay(kUpdateDelay, [this] { setStepping(true); });
    return true;
}

void PKForm::initUI()
{
    wirePauseButton();
    if (GoldControl* gold = GoldControl::createInst(GOLD_CTR_RUN)) {
        rootNode->addChild(gold, 1);
        // The other counters are placed from the gold counter, 150 apart to its left, and are made
        // only if it is. With gold at x 900 they stand at 750, 600 and 450.
        const engine::Vec2 at = gold->getPosition();
        if (PropControl* props = PropControl::createInst(PROP_CTR_LEVEL)) {
            rootNode->addChild(props, 1);
            props->setPosition(at - engine::Vec2(150, 0));
        }
        if (TipControl* tips = TipControl::createInst()) {
            rootNode->addChild(tips, 1);
            tips->setPosition(at - engine::Vec2(300, 0));
        }
        if (ReviveControl* revives = ReviveControl::createInst()) {
            rootNode->addChild(revives, 1);
            revives->setPosition(at - engine::Vec2(450, 0));
        }
    }
    jumpBtn = engine::Button::create("Puzzle/tiao_1.png", "Puzzle/tiao_2.png");
    jumpBtn->setName("jumpButton");
    jumpBtn->setPosition({1036, 150});
    rootNode->addChild(jumpBtn);
    jumpBtn->setTouchEnabled(true);
    jumpBtn->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onJumpBtnClicked(sender, event); });
    glideBtn = engine::Button::create("Puzzle/hua_1.png", "Puzzle/hua_2.png");
    glideBtn->setName("glideButton");
    glideBtn->setPosition({100, 150});
    rootNode->addChild(glideBtn);
    glideBtn->setTouchEnabled(true);
    glideBtn->addTouchEventListener(
        [this](engine::Widget* sender, engine::Widget::TouchEventType event) { onGlideBtnClicked(sender, event); });
    rootNode->setPosition({0, tallMargin()});
    addBlackEdges();
}

void PKForm::initData()
{
    guideStep = SaveManager::instance()->GetDataIntegerForKey(kGuideKey, 0);
    // The step is 0 before the guide has been played and -1 once its fourth step has been saved.
    // While it runs, the buttons stay hidden until a step brings them in. They must exist by now,
    // so initUI has to come first.
    if (guideStep >= 0) {
        jumpBtn->setVisible(false);
        glideBtn->setVisible(false);
    }
    startMusic();
}

void PKForm::initMap()
{
    map = PKMap::createInst();
    if (!map) {
        engine::log("PKForm: the runner's map cannot be loaded");
        return;
    }
    addChild(map, -1);
    map->setPositionY(tallMargin());
}

void PKForm::initRole()
{
    // The wait depends on what has to be loaded: nothing when her data is cached, 0.8 s when it is
    // not, and 0.2 s more with the guide, so 1.0 s at most.
    float wait = 0;
    if (!SpineCache::instance()->GetData(kRoleJson)) {
        SpineCache::instance()->AddData(kRoleJson, kRoleAtlas);
        wait = 0.8f;
    }
    if (guideStep >= 0) {
        SpineCache::instance()->AddData(kGirlJson, kGirlAtlas);
        wait += 0.2f;
    }
    // Stepping may begin during this wait; update idles until role is set. The map is checked
    // again because againGame may have dropped it meanwhile.
    delay(wait, [this] {
        if (!map || !map->getTMXMap())
            return;
        role = PKRole::createPlayerWithMap(map);
        if (!role) {
            engine::log("PKForm: the runner cannot be made");
            return;
        }
        map->getTMXMap()->addChild(role, 20);
        roleSize = role->getRoleSize();
    });
}

void PKForm::update(float)
{
    if (!role)
        return;
    // Her logic runs first, so that the camera and the collision pass see this frame's position.
    // Landing corrections keep her x, so the camera stays right after them.
    role->roleLogic(0);
    mapLogic();
    collLogic();
}

void PKForm::mapLogic()
{
    if (map && role)
        map->setMapPointByRole(role->getRolePosition());
}

void PKForm::onJumpBtnClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    if (event != engine::Widget::TouchEventType::Began || !role)
        return;
    if (jumpBtn)
        jumpBtn->removeChildByTag(kHintTag);
    // From the ground a press starts a jump, and during a jump or its fall a double jump.
    // ROLE_STATE_DOUBLE_JUMP matches neither branch, so a further press in it does nothing.
    const ERoleState state = role->getRoleState();
    if (state == ROLE_STATE_RUN || state == ROLE_STATE_STAND) {
        SoundManage::instance()->playSound("jump");
        role->setRoleState(ROLE_STATE_JUMP);
    } else if (state == ROLE_STATE_JUMP || state == ROLE_STATE_JUMP_FALL) {
        SoundManage::instance()->playSound("jump2");
        role->setRoleState(ROLE_STATE_DOUBLE_JUMP);
    }
}

void PKForm::onGlideBtnClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    if (!role)
        return;
    if (event == engine::Widget::TouchEventType::Began) {
        if (glideBtn)
            glideBtn->removeChildByTag(kHintTag);
        SoundManage::instance()->playSound("role_glide");
        // This is a range test on the enum's values: the order of ERoleState decides which states
        // can turn into a glide.
        if (role->getRoleState() >= ROLE_STATE_STAND && role->getRoleState() <= ROLE_STATE_FALL_LOOP)
            role->setRoleState(ROLE_STATE_GLIDE);
    } else if (event == engine::Widget::TouchEventType::Ended || event == engine::Widget::TouchEventType::Canceled) {
        if (role->getRoleState() == ROLE_STATE_GLIDE)
            role->setRoleState(ROLE_STATE_GLIDE_END);
    }
}
