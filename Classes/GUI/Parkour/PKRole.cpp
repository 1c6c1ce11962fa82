/*
 * Drives the runner as a state machine. setRoleState starts a state's animation and speeds, and
 * roleLogic then moves her by those speeds once per call. Animations play on numbered tracks, and
 * onTrackComplete uses the track number to tell which one ended and which state follows. Dying,
 * reviving and reaching the goal are announced by notifications. The map must be set before
 * extraInit, which reads the starting point from it.
 */
#include "GUI/Parkour/PKRole.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "Common/SoundManage.h"
#include "Core/Log.h"
#include "Core/Notifications.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Parkour/PKMap.h"
#include "Map/TMXTiledMap.h"
#include "Spine/SpineCache.h"

namespace {

constexpr const char* kEffectJson = "SpineAni/erduantiao_effect.json";
constexpr const char* kEffectAtlas = "SpineAni/erduantiao_effect.atlas";
constexpr float kEffectRemoveDelay = 0.02f;

} // namespace

PKRole* PKRole::createPlayerWithMap(PKMap* map)
{
    // createInst runs init, so a runner whose skeleton failed to load comes back as null here. The
    // map is handed over before extraInit because that method returns at once without one.
    PKRole* role = createInst();
    if (!role)
        return nullptr;
    role->setGameMap(map);
    role->extraInit();
    return role;
}

bool PKRole::init()
{
    // A runner without her skeleton would have no box to test: she is not made at all.
    if (!BaseControl::init() || !loadSkeleton("PKRole"))
        return false;
    skeleton->setScale(ConfigDataCenter::instance()->role().number(roleRowKey(), "scale"));
    skeleton->setCompleteListener([this](int track, int) { onTrackComplete(track); });
    skeleton->setEventListener([this](int, const engine::SkeletonEventData& event) {
        if (event.name == "effect2")
            addEffect2();
    });
    // The state is still ROLE_STATE_NONE at this point, so the change to running is not dropped as
    // a repeat.
    setRoleState(ROLE_STATE_RUN);
    setDirection(DIRECTION_RIGHT);
    return true;
}

void PKRole::extraInit()
{
    if (!gameMap || !gameMap->getTMXMap())
        return;
    engine::TMXObjectGroup* group = gameMap->getTMXMap()->getObjectGroup("Role");
    if (!group) {
        engine::log("PKRole: the map has no group Role");
        return;
    }
    engine::ValueMap start = group->getObject("Player");
    setRolePosition({engine::valueAt(start, "x").asFloat(), engine::valueAt(start, "y").asFloat()});
}

// The box depends on the state alone. At (100, 200) a glide covers 100 to 132 across and 200 to
// 232 up, while a run reaches 196 and 296. The end of a glide and the looping fall use the full 96
// by 96, so the box grows as soon as the glide ends.
engine::Rect PKRole::getRoleBox() const
{
    if (!skeleton)
        return {};
    const engine::Vec2 p = skeleton->getPosition();
    switch (roleState) {
    case ROLE_STATE_GLIDE:
        return {p.x, p.y, 32, 32};
    case ROLE_STATE_JUMP:
    case ROLE_STATE_DOUBLE_JUMP:
    case ROLE_STATE_JUMP_FALL:
    case ROLE_STATE_DOUBLE_FALL:
        return {p.x, p.y, 32, 96};
    default:
        return {p.x, p.y, 96, 96};
    }
}

void PKRole::setDirection(int direction)
{
    if (!skeleton)
        return;
    // The sign mirrors the skeleton: with facesRight false, going right gives -1 and going left
    // gives 1.
    const float right = facesRight ? 1.0f : -1.0f;
    skeleton->setScaleX(direction == DIRECTION_RIGHT ? right : -right);
}

void PKRole::setRoleState(int state)
{
    // Repeating the current state changes nothing, so a caller may set it on every frame without
    // restarting the animation or resetting the speeds.
    if (state == roleState)
        return;
    // The goal is final: a won run can neither be lost nor won again.
    if (roleState == ROLE_STATE_GOAL)
        return;
    if (roleState == ROLE_STATE_WALK_TO_GOAL && state != ROLE_STATE_GOAL)
        return;
    roleState = static_cast<ERoleState>(state);
    switch (roleState) {
    case ROLE_STATE_STAND:
        xSpeed = 0;
        play(0, "stand", true);
        break;
    case ROLE_STATE_RUN:
        xSpeed = kRunSpeed;
        ySpeed = 0;
        // Clearing drops a jump or glide still playing on a higher track, which would otherwise
        // cover the run on track 0 and later report its end.
        if (skeleton)
            skeleton->clearTracks();
        play(0, "kuaisuyidong", true);
        break;
    case ROLE_STATE_JUMP:
        xSpeed = kRunSpeed;
        if (skeleton)
            skeleton->clearTracks();
        play(2, "tiao", false);
        ySpeed = kJumpSpeed;
        break;
    case ROLE_STATE_DOUBLE_JUMP:
        xSpeed = kRunSpeed;
        if (skeleton)
            skeleton->clearTracks();
        play(3, "erduantiao", false);
        addEffect1();
        // A second jump while rising adds to the speed, so 4 becomes 16. While falling the old
        // speed is dropped, so -6 becomes 12 and she gets a full jump.
        ySpeed = ySpeed >= 0 ? ySpeed + kJumpSpeed : kJumpSpeed;
        break;
    case ROLE_STATE_JUMP_FALL:
        // Only the animation and forward speed are set; the vertical speed carries on from the
        // jump. The end of this animation on track 0 triggers nothing, and roleLogic ends the
        // state instead.
        play(0, "tiao_luodi_kuaisuyidong", false);
        xSpeed = kRunSpeed;
        break;
    case ROLE_STATE_DOUBLE_FALL:
        play(0, "tiao_luodi_kuaisuyidong2", false);
        xSpeed = kRunSpeed;
        break;
    case ROLE_STATE_FALL_LOOP:
        if (skeleton)
            skeleton->clearTracks();
        play(6, "tiao_xialuoxunhuan", false);
        break;
    case ROLE_STATE_GLIDE:
        xSpeed = kRunSpeed;
        if (skeleton)
            skeleton->clearTracks();
        play(7, "xiahua1", false);
        break;
    case ROLE_STATE_GLIDE_END:
        xSpeed = kRunSpeed;
        if (skeleton) {
            skeleton->clearTracks();
            // The ending plays at double speed until the end of track 8 sets the scale back to 1.
            skeleton->setTimeScale(skeleton->getTimeScale() * 2);
        }
        play(8, "xiahua3", false);
        break;
    case ROLE_STATE_DIE:
        SoundManage::instance()->playSound("role_die");
        markRun(false);
        if (skeleton) {
            skeleton->clearTracks();
            skeleton->setTimeScale(skeleton->getTimeScale() * 2);
        }
        play(9, "die", false);
        xSpeed = 0;
        break;
    case ROLE_STATE_GOAL:
        play(0, "stand", true);
        xSpeed = 0;
        // The run is marked before the notification goes out, so a listener finds the result
        // already in place.
        markRun(true);
        engine::Notifications::instance().post("Not_Game_Result");
        break;
    case ROLE_STATE_WALK_TO_GOAL:
        walkedDistance = 0;
        play(0, "run", true);
        xSpeed = kRunSpeed;
        ySpeed = 0;
        break;
    case ROLE_STATE_REVIVE:
        if (skeleton) {
            skeleton->clearTracks();
            // The scale is set outright, not doubled: dying has already taken it from 1 to 2, and
            // doubling again would give 4.
            skeleton->setTimeScale(2.0f);
        }
        play(12, "die_fuhuo", false);
        break;
    default:
        break;
    }
}

void PKRole::onTrackComplete(int track)
{
    switch (track) {
    case 2:
        // Standing does not clear the tracks, so a jump begun earlier can still finish here and
        // must not pull her out of standing.
        if (roleState != ROLE_STATE_STAND)
            setRoleState(ROLE_STATE_JUMP_FALL);
        break;
    case 3:
        if (roleState != ROLE_STATE_STAND)
            setRoleState(ROLE_STATE_DOUBLE_FALL);
        break;
    case 6:
        setRoleState(ROLE_STATE_RUN);
        break;
    case 7:
        // The opening of the glide is over and its loop follows on track 0. The state stays
        // ROLE_STATE_GLIDE, and so does the small box, until a caller changes it.
        play(0, "xiahua2", true);
        break;
    case 8:
        if (skeleton)
            skeleton->setTimeScale(1.0f);
        setRoleState(ROLE_STATE_RUN);
        break;
    case 9:
        // Only a runner still dead asks for the revive form; the goal reached meanwhile stands.
        if (roleState != ROLE_STATE_DIE)
            return;
        markRun(false);
        engine::Notifications::instance().post("Not_Game_Lose");
        break;
    case 12:
        if (skeleton)
            skeleton->setTimeScale(1.0f);
        engine::Notifications::instance().post("Not_Game_Begin");
        break;
    default:
        break;
    }
}

// Speeds are distances per call and the time step is ignored: 5 points a call make 300 a second at
// 60 calls.
void PKRole::roleLogic(float)
{
    switch (roleState) {
    case ROLE_STATE_JUMP_FALL:
    case ROLE_STATE_DOUBLE_FALL:
        if (ySpeed >= -0.01f && ySpeed <= 0.01f)
            setRoleState(ROLE_STATE_RUN);
        break;
    case ROLE_STATE_DIE:
        // Returning before the move below keeps a dead runner where she fell, whatever vertical
        // speed she had left.
        return;
    case ROLE_STATE_WALK_TO_GOAL:
        walkedDistance = static_cast<int>(walkedDistance + xSpeed);
        if (skeleton) {
            // Opacity drops by 4 a step, and adding 256 keeps the sum positive before the
            // remainder. At run speed the limit of 280 is passed on step 57 with 285, so a start
            // at 255 is down to 27 by then and has not wrapped round.
            skeleton->setOpacity(static_cast<uint8_t>((skeleton->getOpacity() + 256 - 4) % 256));
            if (walkedDistance > kWalkToGoalDistance) {
                skeleton->setOpacity(0);
                skeleton->setPosition(skeleton->getPosition() + engine::Vec2(0, 20));
                // Reaching the goal sets the forward speed to 0, so the move at the end of this
                // call no longer carries her on.
                setRoleState(ROLE_STATE_GOAL);
            }
        }
        break;
    default:
        break;
    }
    setRolePosition(getRolePosition() + engine::Vec2(xSpeed, ySpeed));
}

void PKRole::addEffect(const char* animation, int tag, const engine::Vec2& position)
{
    engine::SkeletonAnimation* effect = SpineCache::instance()->AddSpineAni(kEffectJson, kEffectAtlas);
    if (!effect)
        return;
    // One effect per tag: a new one replaces an effect of the same tag that is still playing.
    removeChildByTag(tag);
    addChild(effect, tag, tag);
    effect->setPosition(position);
    effect->setAnimation(0, animation, false);
    effect->setCompleteListener([this, tag](int, int) {
        // Removal waits a moment because the listener is called by the effect itself, which should
        // not be destroyed during its own callback. The action runs on the runner, so it does not
        // depend on the effect.
        runAction(engine::sequence(
            engine::delayTime(kEffectRemoveDelay), engine::call([this, tag] { removeChildByTag(tag); })));
    });
}

void PKRole::addEffect1()
{
    if (skeleton)
        addEffect("erduantiao_effect", kEffectTag1, skeleton->getPosition());
}

void PKRole::addEffect2()
{
    if (!skeleton)
        return;
    engine::Vec2 offset;
    if (engine::Bone* bone = skeleton->findBone("effect2"))
        offset = bone->getWorldPosition();
    // The bone's position is relative to the skeleton, so the skeleton's own position is added to
    // place the effect beside her.
    addEffect("erduantiao_effect2", kEffectTag2, skeleton->getPosition() + offset);
}
