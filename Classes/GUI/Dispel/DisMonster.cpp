// A monster's row of the table, its skeleton, its states with their animations, its flight and its box.
#include "GUI/Dispel/DisMonster.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Common/SoundManage.h"
#include "Common/VuqString.h"
#include "Common/VuqUtils.h"
#include "Core/Clock.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Controls/BalloonControl.h"
#include "GUI/Dispel/DisMap.h"
#include "GUI/Dispel/DisRole.h"
#include "Spine/SpineCache.h"

#include <algorithm>

namespace {

constexpr int kColourParts = 3;

// Builds a colour from the first three values, each clamped to a byte, so 300 becomes 255 and -5
// becomes 0. With fewer than three it logs and returns white.
engine::Color3B colourOf(const std::vector<int>& parts, int id)
{
    if (static_cast<int>(parts.size()) < kColourParts) {
        engine::log("DisMonster: the RGB of monster %d holds %zu values, not three", id, parts.size());
        return {255, 255, 255};
    }
    auto byte = [](int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
    return {byte(parts[0]), byte(parts[1]), byte(parts[2])};
}

} // namespace

// A monster with the held id does not fly: monsterLogic keeps it at its summoner's attack point.
DisMonster::DisMonster(int id)
    : id(id)
    , moving(id != kHeldId)
{ }

DisMonster::~DisMonster() = default;

// Fails only if the base does or the table has no row for the id. A missing skeleton is accepted,
// which is why the methods below check for it.
bool DisMonster::init()
{
    if (!BaseControl::init())
        return false;
    ConfigTable monsters = ConfigDataCenter::instance()->disMonster();
    if (!monsters.hasRow(id)) {
        engine::log("DisMonster: the monster table has no row %d", id);
        return false;
    }
    // Comes before the skeleton is set up, because scale and the facing are taken from the row.
    readRow();
    ConfigTable animations = ConfigDataCenter::instance()->animation();
    const std::string animationRow = vuq::VuqString::float2String(monsters.number(id, "aniId"));
    skeleton = SpineCache::instance()->AddSpineAni(
        animations.text(animationRow, "json"), animations.text(animationRow, "atlas"));
    if (skeleton) {
        addChild(skeleton, kSkeletonZ);
        skeleton->setScale(scale);
        skeleton->setEventListener([this](int, const engine::SkeletonEventData& event) { onSkeletonEvent(event); });
        skeleton->setEndListener([this](int track) { onTrackEnd(track); });
        balloonBone = skeleton->findBone(kBalloonBone);
    }
    setDirection(DIRECTION_RIGHT);
    return true;
}

void DisMonster::readRow()
{
    ConfigTable monsters = ConfigDataCenter::instance()->disMonster();
    // play indexes these by state number, so their order in the table must follow
    // EDisMonsterState.
    names = vuq::VuqUtils::SplitString(monsters.text(id, "names"), ",");
    signIds = vuq::VuqUtils::SplitStringToInt(monsters.text(id, "signId"), ",");
    signCount = monsters.integer(id, "signNum");
    speed = monsters.number(id, "speed");
    sound = monsters.text(id, "sound");
    type = monsters.integer(id, "type");
    popKind = monsters.integer(id, "BAni");
    startKind = monsters.integer(id, "initPos");
    picture = monsters.text(id, "bImage");
    lineColour = colourOf(vuq::VuqUtils::SplitStringToInt(monsters.text(id, "RGB"), ","), id);
    facesRight = monsters.text(id, "direction") == "right";
    scale = monsters.number(id, "scale");
}

// Finishes the monster once it is on the map: signs or boss set-up by type, then the start
// position, then the flight. The parent must already be set, as the start may depend on it.
void DisMonster::extraInit(DisMap* map, DisRole* role)
{
    gameMap = map;
    switch (type) {
    case DIS_TYPE_ONE_BALLOON:
        initSignByType1();
        break;
    case DIS_TYPE_ON_STRING:
        initSignByType2();
        break;
    case DIS_TYPE_GROUP:
        initSignByType3();
        break;
    case DIS_TYPE_ONE_AT_A_TIME:
        initSignByType4();
        startWalking();
        break;
    case DIS_TYPE_BOSS_SLIDING:
    case DIS_TYPE_BOSS_HIGH:
    case DIS_TYPE_BOSS_LOW:
    case DIS_TYPE_BOSS_LOW2:
    case DIS_TYPE_BOSS_ESCORTED:
        bossSetUp();
        break;
    case DIS_TYPE_LAUNCHER:
        initSignByType10();
        break;
    default:
        engine::log("DisMonster: monster %d has the unknown type %d", id, type);
        break;
    }
    engine::Vec2 start;
    // A start kind above the last map point means the summoner's attack point, 0 and up a start
    // point of the map, and a negative one leaves the position alone.
    if (startKind > kLastStartPoint) {
        start = parentAttackPos();
        setPosition(start);
    } else if (startKind >= 0) {
        start = map ? map->getInitPosByType(startKind) : engine::Vec2();
        setPosition(start);
    }
    // Taken once: the flight aims at where she is now and does not follow her later.
    target = role ? role->getRolePosition() : engine::Vec2();
    ySpeed = flightYSpeed(start);
    SoundManage::instance()->playSound(sound);
}

void DisMonster::startWalking()
{
    setMonsterState(DIS_MONSTER_WALK);
    scheduleUpdate();
}

// Finds the rise per step that brings the monster to her height just as it reaches her x. From
// (800, 400) to (400, 100) at speed -4 there are -400 / -4 = 100 steps, so the result is -300 /
// 100 = -3. The sign of speed must point towards her, or the steps come out negative and the
// flight leads away.
float DisMonster::flightYSpeed(const engine::Vec2& from) const
{
    if (speed == 0)
        return 0;
    const float across = target.x - from.x;
    if (across == 0) {
        // A start straight above or below her has no flight to pace; it keeps its height.
        engine::log("DisMonster: monster %d starts at the heroine's x and cannot fly at her", id);
        return 0;
    }
    return (target.y - from.y) / (across / speed);
}

// Where the summoner holds or releases its monsters; (0, 0) once there is no summoner.
engine::Vec2 DisMonster::parentAttackPos() const
{
    DisMonster* summoner = parent.get();
    return summoner ? summoner->getBossAttackPos() : engine::Vec2();
}

void DisMonster::monsterLogic(float)
{
    // The speeds are distances per call, not per second, and the elapsed time is not used. A held
    // monster is placed afresh on each call and so follows its summoner's bone.
    if (moving)
        setPosition(getPosition() + engine::Vec2(speed, ySpeed));
    else
        setPosition(parentAttackPos());
}

engine::Vec2 DisMonster::getBossAttackPos() const
{
    if (!skeleton)
        return {};
    // The bone's place in the skeleton is the map place it stands for: the monster's own place, scale and
    // facing are not applied.
    engine::Bone* bone = skeleton->findBone(picture);
    // The row's picture name doubles as the bone's name; a skeleton without such a bone yields (0,
    // 0).
    return bone ? bone->getWorldPosition() : engine::Vec2();
}

// Takes just the size from the skeleton's bounds and stands the box on the monster's position,
// centred across. At (200, 50) with a size of 80 by 100 it spans 160 to 240 and 50 to 150.
engine::Rect DisMonster::getMonsterBox() const
{
    if (!skeleton)
        return {};
    const engine::Size size = skeleton->getBoundingBox().size;
    const engine::Vec2 at = getPosition();
    return {at.x - size.width / 2, at.y, size.width, size.height};
}

engine::Size DisMonster::getMonsterSize() const
{
    if (!skeleton || !skeleton->getData())
        return {};
    return skeleton->getData()->getSize();
}

void DisMonster::setDirection(int direction)
{
    if (!skeleton)
        return;
    // Art that faces the wanted way keeps its sign, other art is mirrored: a picture drawn facing
    // left and sent right gets a negative x scale.
    const bool asDrawn = (direction == DIRECTION_RIGHT) == facesRight;
    skeleton->setScaleX(scale * (asDrawn ? 1.0f : -1.0f));
    skeleton->setScaleY(scale);
}

void DisMonster::play(int track, int nameIndex, bool loop)
{
    if (!skeleton)
        return;
    // With no name for the state nothing is played, so no track end follows either; a death
    // animation, for one, is what leads to the removal in onTrackEnd.
    if (nameIndex >= static_cast<int>(names.size())) {
        engine::log("DisMonster: monster %d names no animation for state %d", id, nameIndex);
        return;
    }
    skeleton->setAnimation(track, names[nameIndex], loop);
}

void DisMonster::clearTracks()
{
    if (skeleton)
        skeleton->clearTracks();
}

// Switches the state and starts its animation. The loops run on track 0, while the one-shot
// animations run on the track numbered like their state, which is how onTrackEnd knows what has
// finished.
void DisMonster::setMonsterState(EDisMonsterState next)
{
    if (next == state)
        return;
    // Set before the work below, so an order to die that comes back through the notification finds
    // the state unchanged and returns.
    state = next;
    switch (next) {
    case DIS_MONSTER_WALK:
        play(0, DIS_MONSTER_WALK, true);
        break;
    case DIS_MONSTER_DIE:
        // Attacks are unscheduled first; a later one would otherwise pull the dying monster into
        // another state.
        unschedule("DisMonster::updateAttack");
        // The escorts die with their summoner.
        if (type == DIS_TYPE_BOSS_ESCORTED) {
            for (auto& escort : children)
                if (DisMonster* child = escort.get())
                    child->setMonsterState(DIS_MONSTER_DIE);
        }
        if (boss)
            engine::Notifications::instance().post("Not_AllMonster_did");
        attack = false;
        clearTracks();
        play(DIS_MONSTER_DIE, DIS_MONSTER_DIE, false);
        break;
    case DIS_MONSTER_STAND:
        clearTracks();
        play(0, DIS_MONSTER_STAND, true);
        break;
    case DIS_MONSTER_ATTACK:
        clearTracks();
        if (type == DIS_TYPE_BOSS_ESCORTED) {
            // Picks one escort to join the attack. If that one is dead or gone no other is chosen,
            // and the summoner's own animation plays regardless.
            const int pick
                = std::min(static_cast<int>(engine::Random::instance().uniform() * kEscortCount), kEscortCount - 1);
            if (DisMonster* child = children[pick].get(); child && child->getMonsterState() != DIS_MONSTER_DIE)
                child->setMonsterState(DIS_MONSTER_ATTACK);
        }
        play(DIS_MONSTER_ATTACK, DIS_MONSTER_ATTACK, false);
        break;
    case DIS_MONSTER_HURT:
        // Just this range of ids has a hurt reaction: it lets go of its first child and plays the
        // animation.
        if (id >= kFirstHurtId && id <= kLastHurtId) {
            children[0] = nullptr;
            clearTracks();
            play(DIS_MONSTER_HURT, DIS_MONSTER_HURT, false);
        }
        break;
    case DIS_MONSTER_ENTER:
        // It cannot harm her while it enters; collistionH skips monsters whose attack is off.
        attack = false;
        clearTracks();
        play(DIS_MONSTER_ENTER, DIS_MONSTER_ENTER, false);
        break;
    case DIS_MONSTER_NONE:
    case DIS_MONSTER_IDLE:
        break;
    }
}

void DisMonster::onTrackEnd(int track)
{
    switch (track) {
    case DIS_MONSTER_DIE:
        // Removal is left to an action, so the node is not destroyed inside its own skeleton's
        // callback.
        runAction(engine::sequence(engine::delayTime(kRemoveDelay), engine::removeSelf()));
        // The level counts as passed when the boss's death animation has ended, not when its death
        // begins.
        if (boss)
            engine::Notifications::instance().post("Not_Game_Level_Pass");
        break;
    case DIS_MONSTER_ENTER:
        setMonsterState(DIS_MONSTER_STAND);
        // Attacks begin only after the entrance; an interval of 0 means it has none, and a paused
        // boss does not start them here.
        if (attackInterval != 0 && !attackPaused)
            scheduleAttacks();
        break;
    case DIS_MONSTER_ATTACK:
        // Back to standing, or the next attack order would be dropped as a repeat of the current
        // state.
        setMonsterState(DIS_MONSTER_STAND);
        break;
    default:
        break;
    }
}
