// The battle's rounds as they come: the spawner, the monsters bosses summon, the first-play guide, and
// what the heroine runs into: monsters, the battle point and the talks on the way.
#include "GUI/Dispel/DisForm.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Core/Clock.h"
#include "Core/Log.h"
#include "Entity/EntityMgr.h"
#include "Entity/Player.h"
#include "GUI/Controls/TouchTiShiControl.h"
#include "GUI/Dispel/CTouchManager.h"
#include "GUI/Dispel/DisItem.h"
#include "GUI/Dispel/DisMap.h"
#include "GUI/Dispel/DisMonster.h"
#include "GUI/Dispel/DisRole.h"
#include "GUI/Puzzle/PuzzleDialogueManager.h"
#include "Map/TMXTiledMap.h"

#include <algorithm>

namespace {

constexpr const char* kGuideKeyName = "DisForm::newGuide";
// An interval the tables forgot, so that such a round still comes.
constexpr float kFallbackInterval = 1.5f;
const engine::Vec2 kTalkGirlOffset{300, 30};

} // namespace

// Schedules the monster ticks at the current round's interval. A round outside the table, or an
// interval of zero or less, gets the fallback of 1.5 s.
void DisForm::startSpawner()
{
    float interval = kFallbackInterval;
    if (round >= 0 && round < static_cast<int>(roundIntervals.size()) && roundIntervals[round] > 0)
        interval = roundIntervals[round];
    else
        engine::log("DisForm: round %d of level %d has no interval; it spawns every %.1f s", round, level, interval);
    schedule([this](float dt) { addMonster(dt); }, kSpawnerKey, interval);
}

void DisForm::stopSpawner()
{
    unschedule(kSpawnerKey);
}

// Creates a monster, hangs it on the tile map, sets it up and lists it, so that strokes and
// collisions can find it. Returns null, with nothing listed, when there is no tile map or the
// creation fails.
DisMonster* DisForm::placeMonster(int id, int z, DisMonster* parent)
{
    if (!map || !map->getTMXMap())
        return nullptr;
    DisMonster* monster = DisMonster::createInst(id);
    if (!monster)
        return nullptr;
    map->getTMXMap()->addChild(monster, z);
    // The parent goes in before extraInit, which may ask it for the start position.
    monster->setMParent(parent);
    monster->extraInit(map, role);
    // Set up first, then listed: a summoner's escorts and their held monsters come before it in the list.
    monsters.emplace_back(monster);
    return monster;
}

// The way in for summoned monsters: they are listed like the others but do not count towards
// roundSpawns.
DisMonster* DisForm::addMonster(DisMonster* parent, int id, int z)
{
    return placeMonster(id, z, parent);
}

// One tick of the spawner. A boss on the field suppresses it, the first-play guide takes it over,
// and otherwise it places one random monster of the round.
void DisForm::addMonster(float)
{
    if (bossFlag)
        return;
    if (guideState == GUIDE_NOT_SHOWN) {
        placeMonster(DisMonster::kGuideId, kMonsterZ, nullptr);
        // Stopped at once, since guideState changes only when newGuide runs after the delay;
        // another tick before that would place a second guide monster.
        stopSpawner();
        scheduleOnce([this](float dt) { newGuide(dt); }, kGuideDelay, kGuideKeyName);
        return;
    }
    // Created with the first ordinary tick; until a layer exists, gestureCallBack ignores strokes.
    if (!gestureLayer) {
        gestureLayer = CTouchManager::create([this](int kind) { gestureCallBack(kind); });
        addChild(gestureLayer, 0);
    }
    const std::vector<int>& ids = getRoundMonsters(round);
    if (ids.empty())
        return;
    const int count = static_cast<int>(ids.size());
    // Scales the draw to an index: with 4 ids, 0.6 gives 2. The min keeps a draw of exactly 1 from
    // pointing past the end.
    const int pick = std::min(static_cast<int>(engine::Random::instance().uniform() * count), count - 1);
    placeMonster(ids[pick], kMonsterZ, nullptr);
    ++roundSpawns;
    // With a quota of 5, the fifth monster stops the spawner. It rests until roundKilled counts
    // enough kills and starts it for the next round.
    if (round < getRoundCount() && roundSpawns >= roundCounts[round]) {
        stopSpawner();
        roundSpawns = 0;
    }
}

// Records the boss and, when one arrives, stops the spawner. Switching the flag off does not start
// it again; that is left to the caller.
void DisForm::setIsBoss(bool on, DisMonster* monster)
{
    if (on)
        stopSpawner();
    bossFlag = on;
    boss = monster;
}

// The boss's attack point, or (0, 0) when no boss is present.
engine::Vec2 DisForm::getBossPos() const
{
    DisMonster* present = boss.get();
    return present ? present->getBossAttackPos() : engine::Vec2();
}

// Freezes the battle and shows the drawing hint. The first stroke that hits a monster ends this
// state through endGuide, which starts the stepping and the spawner again.
void DisForm::newGuide(float)
{
    // The guide's tick returns before addMonster creates the layer, so it is made here; without it
    // the stroke the hint asks for would go unheard.
    if (!gestureLayer) {
        gestureLayer = CTouchManager::create([this](int kind) { gestureCallBack(kind); });
        addChild(gestureLayer, 0);
    }
    setStepping(false);
    if (TouchTiShiControl* hint = TouchTiShiControl::createInst(TOUCH_TISHI_V, TOUCH_TISHI_POS_UP_LEFT)) {
        addChild(hint, kHintZ, kHintTag);
        hint->setPosition({windowSize.width / 2, windowSize.height / 2});
    }
    guideState = GUIDE_SHOWING;
}

// Runs the collisions with monsters first, then uses up the items whose box holds her position.
void DisForm::collLogic()
{
    collistionV();
    collistionH();
    if (!map || !role)
        return;
    std::vector<DisItem*>& items = map->getItemList();
    for (auto it = items.begin(); it != items.end();) {
        DisItem* item = *it;
        if (item->getBoundingBox().containsPoint(role->getRolePosition())) {
            // Taken off the list before its effect, so that it works once. The node itself stays a
            // child of the tile map, which keeps the pointer good for disItemLogic.
            it = items.erase(it);
            disItemLogic(item);
        } else {
            ++it;
        }
    }
}

// Tests her position, a single point, against the boxes of the attacking monsters. The first match
// kills her and ends the search.
void DisForm::collistionH()
{
    if (!role || role->getRoleState() == DIS_ROLE_DIE)
        return;
    const engine::Vec2 at = role->getRolePosition();
    for (DisMonster* monster : getMonsters()) {
        if (!monster->getAttack() || !monster->getMonsterBox().containsPoint(at))
            continue;
        role->setRoleState(DIS_ROLE_DIE);
        setStepping(false);
        stopSpawner();
        if (bossFlag) {
            if (DisMonster* present = boss.get())
                present->setBossSchedule(false);
            // In a boss fight the types up to DIS_TYPE_ONE_AT_A_TIME are cleared away together
            // with empty entries; higher types stay on the field.
            for (auto it = monsters.begin(); it != monsters.end();) {
                DisMonster* m = it->get();
                if (m && m->getNType() > DIS_TYPE_ONE_AT_A_TIME) {
                    ++it;
                    continue;
                }
                if (m) {
                    m->stopAllActions();
                    m->removeFromParentAndCleanup(true);
                }
                it = monsters.erase(it);
            }
        }
        return;
    }
}

// Carries out a used-up item: a battle item turns her left and starts the spawner, a talk item
// halts her until its dialogue ends.
void DisForm::disItemLogic(DisItem* item)
{
    switch (item->getType()) {
    case DIS_ITEM_BATTLE:
        role->setRoleState(DIS_ROLE_BATTLE);
        role->setDirection(DIRECTION_LEFT);
        if (role->getElfSkeleton())
            role->getElfSkeleton()->setVisible(true);
        startSpawner();
        break;
    case DIS_ITEM_TALK: {
        role->setRoleState(DIS_ROLE_STAND);
        Player* player = EntityMgr::instance()->pPlayer();
        const int type = player ? static_cast<int>(player->getCurrLevelType()) : LEVEL_TYPE_DISPEL;
        PuzzleDialogueManager* dialogue = PuzzleDialogueManager::createInst(level, type);
        if (!dialogue) {
            // With no dialogue there will be no end call to set her going, so she runs on at once.
            role->setRoleState(DIS_ROLE_RUN);
            break;
        }
        addChild(dialogue, kDialogueZ, kDialogueTag);
        dialogue->setRole(role->getSkeleton());
        dialogue->setEndDialogueCall([this] {
            // The player's end call is running: it goes once the call has returned.
            runAction(engine::call([this] { removeChildByTag(kDialogueTag); }));
            // againGame sets role to null, so it is checked when the call comes, not when it is
            // set.
            if (!role)
                return;
            role->setXSpeed(role->getXConstSpeed());
            role->setRoleState(DIS_ROLE_RUN);
        });
        dialogue->startSection(item->getTalk().c_str(), role->getRolePosition() + kTalkGirlOffset, true);
        break;
    }
    default:
        break;
    }
}
