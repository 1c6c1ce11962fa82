/*
 * Runs the heroine of a gesture battle as a state machine. setRoleState starts the animation of a
 * state, the skeleton's complete listener reports its end to onTrackComplete, and that either
 * enters the next state or posts a notification. The strike, battle, death and revival animations
 * play on the track numbered like their state, which is how the listener tells them apart.
 * roleLogic is the per-frame step and moves her only while she runs.
 */
#include "GUI/Dispel/DisRole.h"

#include "Animation/SkeletonAnimation.h"
#include "Common/SoundManage.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "GUI/Dispel/DisMap.h"
#include "Map/TMXObjectGroup.h"
#include "Map/TMXTiledMap.h"
#include "Spine/SpineCache.h"

namespace {

engine::Vec2 objectPlace(const engine::ValueMap& object)
{
    return {engine::valueAt(object, "x").asFloat(), engine::valueAt(object, "y").asFloat()};
}

} // namespace

DisRole* DisRole::createPlayerWithMap(DisMap* map)
{
    DisRole* role = createInst();
    if (!role)
        return nullptr;
    // The map must be set first, because extraInit returns early without it and would leave her
    // unplaced and in no state.
    role->setGameMap(map);
    role->extraInit();
    return role;
}

bool DisRole::init()
{
    if (!BaseControl::init() || !loadSkeleton("DisRole"))
        return false;
    elf = SpineCache::instance()->AddSpineAni(kElfJson, kElfAtlas);
    // The elf is optional: if it fails to load, she still comes into being, whereas a missing
    // skeleton fails init.
    if (elf) {
        addChild(elf);
        elf->setAnimation(0, "feixing", true);
        elf->setVisible(false);
    }
    skeleton->setCompleteListener([this](int track, int) { onTrackComplete(track); });
    // A row drawn facing left starts mirrored, so that she runs to the right whichever way she was drawn.
    setDirection(DIRECTION_RIGHT);
    return true;
}

void DisRole::extraInit()
{
    if (!gameMap || !gameMap->getTMXMap())
        return;
    engine::TMXObjectGroup* group = gameMap->getTMXMap()->getObjectGroup("Role");
    if (!group) {
        engine::log("DisRole: the battle map has no group Role");
        return;
    }
    setRolePosition(objectPlace(group->getObject("Player")));
    setRoleState(DIS_ROLE_RUN);
    if (elf)
        elf->setPosition(objectPlace(group->getObject("Elf")));
}

engine::Rect DisRole::getRoleBox() const
{
    return skeleton ? skeleton->getBoundingBox() : engine::Rect();
}

void DisRole::setDirection(int direction)
{
    if (!skeleton)
        return;
    float factor = facesRight ? 1.0f : -1.0f;
    if (direction == DIRECTION_LEFT)
        factor = -factor;
    // The factor multiplies the present scale, so calls add up. For a skeleton drawn facing left,
    // DIRECTION_RIGHT gives -1: a scale of 0.5 becomes -0.5, and the same call again brings back
    // 0.5.
    skeleton->setScaleX(skeleton->getScaleX() * factor);
}

void DisRole::clearTracks()
{
    if (skeleton)
        skeleton->clearTracks();
}

void DisRole::setRoleState(EDisRoleState state)
{
    // Entering the current state again does nothing, so a strike under way is not restarted by
    // another one.
    if (state == roleState)
        return;
    roleState = state;
    switch (state) {
    case DIS_ROLE_STAND:
        xSpeed = 0;
        play(0, "stand", true);
        break;
    case DIS_ROLE_RUN:
        xSpeed = xConstSpeed;
        play(0, "run", true);
        break;
    case DIS_ROLE_DIE:
        SoundManage::instance()->playSound("role_die");
        markRun(false);
        clearTracks();
        // Death doubles whatever speed is set, while revival sets a flat 2. From a normal 1 both
        // run at 2, and onTrackComplete puts 1 back after the revival.
        if (skeleton)
            skeleton->setTimeScale(skeleton->getTimeScale() * 2);
        play(DIS_ROLE_DIE, "die", false);
        xSpeed = 0;
        break;
    case DIS_ROLE_ATTACK:
        clearTracks();
        play(DIS_ROLE_ATTACK, "attack2", false);
        break;
    case DIS_ROLE_BATTLE:
        clearTracks();
        play(DIS_ROLE_BATTLE, "attack", true);
        break;
    case DIS_ROLE_WIN:
        markRun(true);
        engine::Notifications::instance().post("Not_Game_Result");
        break;
    case DIS_ROLE_REVIVE:
        clearTracks();
        if (skeleton)
            skeleton->setTimeScale(2);
        play(DIS_ROLE_REVIVE, "die_fuhuo", false);
        break;
    case DIS_ROLE_NONE:
        break;
    }
}

// The looping stand, run and battle tracks also complete, once per round, and fall through to the
// default.
void DisRole::onTrackComplete(int track)
{
    switch (track) {
    case DIS_ROLE_ATTACK:
        setRoleState(DIS_ROLE_BATTLE);
        break;
    case DIS_ROLE_DIE:
        markRun(false);
        engine::Notifications::instance().post("Not_Game_Lose");
        break;
    case DIS_ROLE_REVIVE:
        if (skeleton)
            skeleton->setTimeScale(1);
        engine::Notifications::instance().post("Not_Game_Begin");
        break;
    default:
        break;
    }
}

void DisRole::roleLogic(float dt)
{
    switch (roleState) {
    case DIS_ROLE_STAND:
        standLogic();
        break;
    case DIS_ROLE_RUN:
        runLogic(dt);
        break;
    case DIS_ROLE_DIE:
    case DIS_ROLE_WIN:
        dieLogic();
        break;
    default:
        break;
    }
}

// Called only in the run state, so a strike halts her although xSpeed keeps its value. At 200
// units a second, a frame of 0.02 seconds moves her 4 units.
void DisRole::runLogic(float dt)
{
    // The battle maps are level where she runs: the stage holds no terrain to follow.
    setRolePosition(getRolePosition() + engine::Vec2(xSpeed * dt, 0));
}
