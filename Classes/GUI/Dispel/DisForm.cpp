/*
 * Sets up the battle stage and drives its steps. init reads the rounds of the player's level,
 * builds the counters and labels, resets the battle state and then adds the map and the heroine,
 * in an order the later parts depend on. From then on update moves the heroine, the map and the
 * monsters and ends with the collisions. Pausing, results, revival and restarts arrive as
 * notifications bound in the constructor, so their senders need no pointer to the form.
 */
#include "GUI/Dispel/DisForm.h"

#include "Actions/Actions.h"
#include "AppDelegate/SceneManager.h"
#include "Common/VuqString.h"
#include "Common/VuqUtils.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "Data/SaveManager.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/GoldControl.h"
#include "GUI/Controls/ReviveControl.h"
#include "GUI/Dispel/DisMap.h"
#include "GUI/Dispel/DisMonster.h"
#include "GUI/Dispel/DisRole.h"
#include "Map/TMXTiledMap.h"
#include "Render/Label.h"
#include "Render/Sprite.h"
#include "Ui/LayoutLoader.h"

namespace {

constexpr const char* kRoundDigits = "res/Select/xuanguan_shuzi.png";
constexpr int kRoundDigitWidth = 16;
constexpr int kRoundDigitHeight = 28;
constexpr float kRoundLabelY = 595;
constexpr float kRoundIconY = 600;
constexpr float kRoundIconGap = 30;
constexpr uint8_t kRoundFlashOpacity = 155;
constexpr float kReviveCounterShift = 150;

} // namespace

DisForm::DisForm()
    : vuq::Creatable<DisForm, StageForm>()
{
    listenTo({{"Not_Pause_Game", [this] { pauseGame(); }}, {"Not_Resume_Game", [this] { resumeGame(); }},
        {"Not_again_Game", [this] { againGame(); }}, {"Not_Game_Result", [this] { resultGame(); }},
        {"Not_Game_Level_Pass", [this] { passGame(); }}, {"Not_Game_Revive", [this] { reviveGame(); }},
        {"Not_Game_Lose", [this] { loseGame(); }}, {"Not_Game_Begin", [this] { beginGame(); }},
        {"Not_AllMonster_did", [this] { didAllMonster(); }}});
}

bool DisForm::init()
{
    if (!Form::init())
        return false;
    // A form without its layout still counts as made, but it returns before setStepping, so no
    // battle is built or stepped.
    if (!rootNode)
        return true;
    Player* player = EntityMgr::instance()->pPlayer();
    // Without a player the rounds of level 0 are read.
    level = player ? static_cast<int>(player->getCurrLevel()) : 0;
    readRounds();
    initUI();
    // This clears map and role, so it must come before initMap and initRole fill them. It also
    // shows the round, which takes the label from initUI and the count from readRounds.
    initData();
    initMap();
    initRole();
    setStepping(true);
    return true;
}

void DisForm::readRounds()
{
    roundMonsters.clear();
    ConfigTable pass = ConfigDataCenter::instance()->pass();
    // Rounds are split by commas in "round" and "time", and by lines in "monster", with ids parted
    // by "|". For example, "3,5" with "1.5,2" and the lines "101|102" and "103" gives counts 3 and
    // 5, intervals 1.5 and 2, and the id lists {101, 102} and {103}.
    roundCounts = vuq::VuqUtils::SplitStringToInt(pass.text(level, "round"), ",");
    roundIntervals = vuq::VuqUtils::SplitStringToFloat(pass.text(level, "time"), ",");
    std::vector<std::string> lines;
    const std::string monsterLines = pass.text(level, "monster");
    vuq::VuqString::split(lines, monsterLines.c_str(), "\n", true);
    if (roundCounts.empty())
        engine::log("DisForm: level %d has no rounds", level);
    // A mismatch is logged and the level still loads. With 3 counts and 2 monster lines, round
    // index 2 gets no entry, and getRoundMonsters answers it with an empty list.
    if (roundIntervals.size() < roundCounts.size() || lines.size() < roundCounts.size())
        engine::log("DisForm: level %d gives %zu rounds but %zu intervals and %zu monster lines", level,
            roundCounts.size(), roundIntervals.size(), lines.size());
    for (size_t i = 0; i < roundCounts.size() && i < lines.size(); ++i) {
        std::vector<std::string> ids;
        vuq::VuqString::split(ids, lines[i].c_str(), "|", true);
        std::vector<int>& round = roundMonsters[static_cast<int>(i)];
        // Empty pieces are passed over, so "7||8" gives just 7 and 8.
        for (const std::string& id : ids)
            if (!id.empty())
                round.push_back(vuq::VuqString::string2Int(id));
    }
}

const std::vector<int>& DisForm::getRoundMonsters(int index) const
{
    // The result is a reference, so an unknown round needs a list that outlives the call. Looking
    // up with find also keeps the query from adding an entry to the map.
    static const std::vector<int> none;
    auto found = roundMonsters.find(index);
    return found == roundMonsters.end() ? none : found->second;
}

void DisForm::initUI()
{
    const engine::Size& w = windowSize;
    if (GoldControl* gold = GoldControl::createInst(GOLD_CTR_RUN)) {
        rootNode->addChild(gold);
        // The revive counter is placed from the gold counter, 150 to its left, so it is made only
        // when the gold counter exists.
        if (ReviveControl* revives = ReviveControl::createInst()) {
            rootNode->addChild(revives, 1);
            revives->setPosition(gold->getPosition() - engine::Vec2(kReviveCounterShift, 0));
        }
    }
    wirePauseButton();
    // The digit picture starts at '.', which '/' and then 0 to 9 follow in character order; these
    // are the characters showRound writes.
    roundLabel = engine::Label::createWithCharMap(kRoundDigits, kRoundDigitWidth, kRoundDigitHeight, '.');
    if (roundLabel) {
        roundLabel->setString("0");
        rootNode->addChild(roundLabel);
        roundLabel->setPosition({w.width / 2, kRoundLabelY});
    }
    // The map is a child of the form and not of rootNode, so initMap has to give it the same
    // margin for the two to line up.
    rootNode->setPosition({0, tallMargin()});
    roundFlash = engine::Sprite::create("Play/guai2_icon.png");
    if (roundFlash) {
        roundFlash->setOpacity(kRoundFlashOpacity);
        rootNode->addChild(roundFlash);
        roundFlash->setVisible(false);
        // The width is read while the label still says "0"; the longer text set later does not
        // move the icon. With a window 960 wide, a label of 16 and an icon of 40, x is (960 - 16 -
        // 40 - 30) / 2 = 437.
        const float labelWidth = roundLabel ? roundLabel->getContentSize().width : 0;
        const engine::Vec2 at{
            (w.width - labelWidth - roundFlash->getContentSize().width - kRoundIconGap) / 2, kRoundIconY};
        roundFlash->setPosition(at);
        if (engine::Sprite* icon = engine::Sprite::create("Play/guai1_icon.png")) {
            rootNode->addChild(icon);
            icon->setPosition(at);
        }
    }
    addBlackEdges();
}

void DisForm::initData()
{
    // The list and the pointers are only forgotten here, which removes no node from the stage.
    // Whoever resets a running battle must take the old children away as well.
    monsters.clear();
    role = nullptr;
    map = nullptr;
    gestureLayer = nullptr;
    bossFlag = false;
    boss = nullptr;
    // Unlike the values around it, the guide state comes from the save, so a guide stored as done
    // stays done in later battles.
    guideState = SaveManager::instance()->GetDataIntegerForKey(kGuideKey, GUIDE_NOT_SHOWN);
    round = 0;
    roundKills = 0;
    roundSpawns = 0;
    showRound();
    startMusic();
}

void DisForm::showRound()
{
    // round counts from 0 and the player sees it from 1: the first of three rounds reads "1/3".
    if (roundLabel)
        roundLabel->setString(
            vuq::VuqString::int2String(round + 1) + "/" + vuq::VuqString::int2String(getRoundCount()));
}

void DisForm::initMap()
{
    map = DisMap::createInst();
    if (!map) {
        engine::log("DisForm: the battle map cannot be loaded");
        return;
    }
    // The negative z draws the map behind children of the form that have z 0 or more.
    addChild(map, -1);
    map->setPositionY(tallMargin());
}

void DisForm::initRole()
{
    // The heroine lives inside the tile map, so without one she is not made, and update then does
    // nothing.
    if (!map || !map->getTMXMap())
        return;
    role = DisRole::createPlayerWithMap(map);
    if (!role) {
        engine::log("DisForm: the heroine cannot be made");
        return;
    }
    map->getTMXMap()->addChild(role, kRoleZ);
}

void DisForm::update(float dt)
{
    if (!role)
        return;
    // The heroine steps first so that the map follows her position of this step and not the last
    // one; collisions come last, once everything has moved.
    role->roleLogic(dt);
    mapLogic(dt);
    monsterLogic(dt);
    collLogic();
}

void DisForm::mapLogic(float)
{
    if (map && role)
        map->setMapPointByRole(role->getRolePosition());
}

void DisForm::monsterLogic(float dt)
{
    // A monster's step may summon or remove others: the step walks a copy of the list.
    for (DisMonster* monster : getMonsters())
        monster->monsterLogic(dt);
}

std::vector<DisMonster*> DisForm::getMonsters() const
{
    // Entries whose monster is gone are skipped but stay in the member list. The pointers returned
    // hold no reference, so use them at once and do not store them.
    std::vector<DisMonster*> alive;
    for (const auto& monster : monsters)
        if (DisMonster* m = monster.get())
            alive.push_back(m);
    return alive;
}

void DisForm::onResumeBtnClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    // The press posts the notification that the constructor ties to resumeGame, so the button and
    // other senders resume the stage by the same path.
    onButtonTouch(event, [] { engine::Notifications::instance().post("Not_Resume_Game"); });
}

void DisForm::onReturnBtnClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    // Leaving asks the scene manager for the home scene directly, with no notification to the
    // stage.
    onButtonTouch(event, [] { SceneManager::instance()->onStatusChanged(SCENE_HOME); });
}

void DisForm::onResetBtnClicked(engine::Widget*, engine::Widget::TouchEventType event)
{
    onButtonTouch(event, nullptr);
}
