/*
 * Drives the heroine's velocity, animation and walk sound, and predicts her next position without
 * moving her there. Button handlers and mechanisms change baseSpeed, onUpdate adds gravity to it,
 * and getWillPos turns it into a wanted position for the caller to test. roleAnimUpdate then picks
 * the animation from isOnRoad, the horizontal speed and the name now playing on track 0, so
 * isOnRoad has to be up to date before it runs. Death, carrying back and revival set their
 * animations directly.
 */
#include "GUI/Puzzle/PuzzleRole.h"

#include "Animation/SkeletonAnimation.h"
#include "Common/SoundManage.h"
#include "Data/ConfigDataCenter.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "Spine/SpineCache.h"
#include "Ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace {

// The skeleton's animation names; roleAnimUpdate compares them with the name now playing to tell
// which stage she is in.
constexpr const char* kStand = "stand";
constexpr const char* kRun = "run";
constexpr const char* kJump = "tiao";
constexpr const char* kAirLoop = "tiao_xialuoxunhuan";
constexpr const char* kLanding = "tiao_luodi";
constexpr const char* kSecondJump = "erduantiao";
constexpr const char* kDie = "die";
constexpr const char* kCurled = "die_qiu";
constexpr const char* kRevive = "die_fuhuo";
constexpr const char* kRectPicture = "Puzzle/Home_bg.png";

bool inAir(const std::string& animation)
{
    return animation == kJump || animation == kAirLoop;
}

} // namespace

PuzzleRole::PuzzleRole(bool appearOnStart)
    : appearOnStart(appearOnStart)
{ }

// The exists() test covers a shutdown in which the sound manager goes before she does.
PuzzleRole::~PuzzleRole()
{
    // Her walk is a loop remembered by name; it must not outlive her.
    if (SoundManage::exists())
        stopWalkSound();
}

bool PuzzleRole::init()
{
    if (!BaseControl::init())
        return false;
    ConfigTable roles = ConfigDataCenter::instance()->role();
    ConfigTable animations = ConfigDataCenter::instance()->animation();
    int animationId = roles.integer(kRoleRow, "aniId");
    skeleton = SpineCache::instance()->AddSpineAni(
        animations.text(animationId, "json"), animations.text(animationId, "atlas"));
    if (skeleton) {
        addChild(skeleton, kSkeletonZ);
        skeleton->setScale(roles.number(kRoleRow, "scale"));
        if (appearOnStart) {
            skeleton->setTimeScale(kFastTimeScale);
            play(kRevive, false);
            queue(kStand, true);
        } else {
            play(kStand, true);
        }
    }
    // Must be known before SetDirection, which mirrors the skeleton by comparing the wanted facing
    // with the art's own.
    artFacesRight = roles.text(kRoleRow, "direction") == "right";
    SetDirection(DIRECTION_RIGHT);
    return true;
}

void PuzzleRole::initWithValueArr(engine::ValueMap& values)
{
    // Only x is kept from going below 0; y is taken as the map gives it.
    setPosition(std::max(0.f, mapvalue::readFloat(values, "x")), mapvalue::readFloat(values, "y"));
    collisionSize = mapvalue::readSize(values, "width", "height");
    initBaseSpeed = mapvalue::readPoint(values, "speedx", "speedy");
    zouSpeedx = mapvalue::readFloat(values, "zouSpeedx");
    upSpeedy = mapvalue::readFloat(values, "upSpeedy");
    downSpeedy = mapvalue::readFloat(values, "downSpeedy");
    baseSpeed = initBaseSpeed;

    rectImage = engine::ImageView::create(kRectPicture);
    // Anchored at the bottom centre to cover the same area as getCollisionRectByPos.
    rectImage->setAnchorPoint({0.5f, 0});
    rectImage->setScale9Enabled(true);
    rectImage->setContentSize(collisionSize);
    rectImage->setVisible(false);
    addChild(rectImage, kRectImageZ);
}

void PuzzleRole::SetDirection(EDirection direction)
{
    if (facing == direction)
        return;
    // Art drawn facing left gets -1 when she faces right and 1 when she faces left.
    if (skeleton)
        skeleton->setScaleX((direction == DIRECTION_RIGHT) == artFacesRight ? 1 : -1);
    facing = direction;
}

EDirection PuzzleRole::getDirection() const
{
    return facing.value_or(DIRECTION_RIGHT);
}

void PuzzleRole::onUpdate(float dt)
{
    // The value is added as it stands, so downSpeedy must be negative to pull her down.
    baseSpeed.y += downSpeedy * dt;
}

engine::Vec2 PuzzleRole::getWillPos(float dt) const
{
    engine::Vec2 position = getPosition();
    // Slowing halves only the horizontal step; the vertical one stays whole and skips the limit
    // below.
    if (isBeSlowed)
        return {position.x + baseSpeed.x * dt / 2, position.y + baseSpeed.y * dt};
    float rise = baseSpeed.y * dt;
    // The limit shortens the step, not the velocity: at -2400 and a dt of 1/60 the rise of -40
    // becomes -30, while baseSpeed.y stays -2400.
    if (std::abs(rise) >= kMaxFallStep)
        rise = std::copysign(kMaxFallStep, rise);
    return {position.x + baseSpeed.x * dt, position.y + rise};
}

engine::Rect PuzzleRole::getCollisionRectByPos(const engine::Vec2& position) const
{
    return {position.x - collisionSize.width / 2, position.y, collisionSize.width, collisionSize.height};
}

void PuzzleRole::roleAnimUpdate()
{
    // While she is dead nothing here may replace the death, curled or revive animation.
    if (roleState != PUZZLE_ROLE_PLAYING)
        return;
    std::string current = currentAnimation();
    bool walking = baseSpeed.x != 0;
    if (!isOnRoad) {
        if (!inAir(current)) {
            stopWalkSound();
            play(kAirLoop, true);
        }
        return;
    }
    // The revive plays out undisturbed and leads into the stand queued behind it.
    if (current == kRevive)
        return;
    if (inAir(current)) {
        // A landing plays to its end before the loop it leads into.
        play(kLanding, false);
        // What follows the landing is chosen at touchdown. If she starts or stops walking
        // meanwhile, the checks at the end correct it once the landing is over.
        if (walking) {
            startWalkSound();
            queue(kRun, true);
        } else {
            stopWalkSound();
            queue(kStand, true);
        }
        return;
    }
    if (current == kLanding)
        return;
    // Acts only on a change, since play would restart the loop from its first frame on every call.
    if (walking && current != kRun) {
        startWalkSound();
        play(kRun, true);
    } else if (!walking && current != kStand) {
        stopWalkSound();
        play(kStand, true);
    }
}

void PuzzleRole::onLeftTouch()
{
    baseSpeed.x = -zouSpeedx;
    SetDirection(DIRECTION_LEFT);
}

void PuzzleRole::onRightTouch()
{
    baseSpeed.x = zouSpeedx;
    SetDirection(DIRECTION_RIGHT);
}

void PuzzleRole::onUntouchLeftOrRight()
{
    stopWalkSound();
    // Falls back to the map's own horizontal speed, which need not be 0, and leaves the vertical
    // speed alone so a jump goes on.
    baseSpeed.x = initBaseSpeed.x;
}

void PuzzleRole::onUpTouch()
{
    if (!isOnRoad)
        return;
    stopWalkSound();
    SoundManage::instance()->playSound("jump");
    play(kJump, false);
    queue(kAirLoop, true);
    // Set rather than added, so the gravity gathered while standing does not weaken the jump.
    baseSpeed.y = upSpeedy;
}

void PuzzleRole::roleErDuanTiao()
{
    SoundManage::instance()->playSound("jump2");
    play(kJump, false);
    queue(kSecondJump, false);
    queue(kAirLoop, true);
    // Both parts are replaced, so the jump rises equally from a fall or from the ground.
    baseSpeed = {zouSpeedx, upSpeedy};
    SetDirection(DIRECTION_RIGHT);
}

void PuzzleRole::stopWalkAndBeControled()
{
    stopWalkSound();
    baseSpeed = initBaseSpeed;
    // In the air she keeps her current animation.
    if (isOnRoad)
        play(kStand, true);
}

void PuzzleRole::roleDied()
{
    // Set first so that roleAnimUpdate leaves the death animation alone from here on.
    roleState = PUZZLE_ROLE_DEAD;
    stopWalkSound();
    SoundManage::instance()->playSound("role_die");
    play(kDie, false);
    baseSpeed = {0, 0};
}

void PuzzleRole::roleStartReset()
{
    play(kCurled, true);
}

void PuzzleRole::roleResetInSaveNode()
{
    // roleState is not touched here; she counts as dead until setRoleState says otherwise.
    baseSpeed = initBaseSpeed;
    if (skeleton)
        skeleton->setTimeScale(kFastTimeScale);
    play(kRevive, false);
    queue(kStand, true);
    SetDirection(DIRECTION_RIGHT);
}

void PuzzleRole::showTheRectImage(bool show)
{
    if (rectImage)
        rectImage->setVisible(show);
}

std::string PuzzleRole::currentAnimation() const
{
    return skeleton ? skeleton->getCurrentAnimationName(0) : std::string();
}

void PuzzleRole::play(const char* animation, bool loop)
{
    if (!skeleton)
        return;
    // Clearing also drops whatever was queued, so play has to come before the queue calls that
    // follow it.
    skeleton->clearTrack(0);
    skeleton->setAnimation(0, animation, loop);
}

void PuzzleRole::queue(const char* animation, bool loop)
{
    if (skeleton)
        skeleton->addAnimation(0, animation, loop);
}

void PuzzleRole::startWalkSound()
{
    // The check keeps a second copy of the loop from starting over the first.
    if (!SoundManage::instance()->findPlaySound(kWalkSound))
        SoundManage::instance()->playSound(kWalkSound);
}

void PuzzleRole::stopWalkSound()
{
    SoundManage::instance()->stopSound(kWalkSound);
}
