/*
 * Sets a shark on the heroine and lets a clam the player shuts kill it. The start node finds the
 * shark by name and starts the chase, which then runs in update; the clam looks the shark up only
 * when its shell has finished closing. Shark and clam both report their own place and box, so that
 * these follow a part of the picture. Dead is the shark's last state: neither a new start nor a
 * check point leads out of it.
 */
#include "GUI/Puzzle/PuzzleObses8/SharkAndClamInLevel8.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/DialMath.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/Hazards.h"
#include "GUI/Puzzle/Mechanisms/LayoutParts.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"

#include <algorithm>

namespace {

constexpr float kWholeTurn = 360;

// One axis of the chase: towards the target at its speed, never past it.
float chaseAxis(float from, float to, float step)
{
    // From 95 towards 100 with a step of 8 this gives 100, not 103, so the shark does not swing
    // back and forth about its target.
    if (to > from)
        return std::min(from + step, to);
    if (to < from)
        return std::max(from - step, to);
    return from;
}

} // namespace

float ShaRenYuInLevel8ObsControl::headingOf(const engine::Vec2& towards)
{
    // The sign turns the angle into the clockwise one that setRotation takes, and the loops bring
    // it into range: an angle of 90 becomes -90 and then 270.
    float heading = -dial::degreesOf(towards);
    while (heading < 0)
        heading += kWholeTurn;
    while (heading >= kWholeTurn)
        heading -= kWholeTurn;
    return heading;
}

void ShaRenYuInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    speedX = mapvalue::readFloat(values, "moveSpeedx");
    speedY = mapvalue::readFloat(values, "moveSpeedy");
    if (!(speedX > 0) || !(speedY > 0))
        logMapFault("has a chase speed that is not above 0; the shark does not follow on that axis");
    startPos = getPosition();
    fish = childByPath(getImageNode(), "yuNode");
    setCollisionCallListener([this](int kind) {
        if (kind != COLLISION_NONE)
            hazard::killHeroine(this);
    });
    setOnCheckCallListener([this](int tag) {
        if (tag == getEffectCheckTag())
            sharenyuToInitState();
    });
    playLook(this, "normalAnim", true);
    setCanCol(false);
}

void ShaRenYuInLevel8ObsControl::sharenyuStartMove()
{
    if (state == State::Dead)
        return;
    quarry = stage().heroine();
    setVisible(true);
    state = State::Chasing;
    setCanCol(true);
    scheduleUpdate();
}

void ShaRenYuInLevel8ObsControl::sharenyuToInitState()
{
    // Anything but a chase stays as it is: a dead shark does not return, and a waiting one is not
    // hidden.
    if (state != State::Chasing)
        return;
    state = State::Waiting;
    setPosition(startPos);
    setVisible(false);
    setCanCol(false);
    unscheduleUpdate();
}

void ShaRenYuInLevel8ObsControl::killedByBeiKe()
{
    setCanCol(false);
    setVisible(false);
    state = State::Dead;
    unscheduleUpdate();
}

void ShaRenYuInLevel8ObsControl::update(float dt)
{
    // The weak pointer gives null once the heroine is gone, and the shark then stays where it is.
    PuzzleRole* her = quarry.get();
    if (state != State::Chasing || !her)
        return;
    // Half her height above her position: at (300, 100) with a height of 80 the shark aims at
    // (300, 140).
    const engine::Vec2 target = her->getPosition() + engine::Vec2{0, her->getCollisionSize().height / 2};
    const engine::Vec2 from = getPosition();
    const engine::Vec2 towards = target - from;
    const float heading = headingOf(towards);
    if (fish) {
        fish->setRotation(heading);
        // Turned past a quarter the fish would swim belly up, so at a heading of 180, for example,
        // its height is mirrored.
        fish->setScaleY(mirroredAt(heading) ? -1 : 1);
    }
    setPosition({chaseAxis(from.x, target.x, speedX * dt), chaseAxis(from.y, target.y, speedY * dt)});
}

engine::Vec2 ShaRenYuInLevel8ObsControl::getNowPos()
{
    if (!getParent())
        return {0, 0};
    return fish ? positionIn(fish, getParent()) : getPosition();
}

engine::Rect ShaRenYuInLevel8ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size& size = getCollisionSize();
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

void ShaRenYuStartNodeInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    sharenyuName = mapvalue::readText(values, "sharenyuName");
    fireOnce(this, [this] {
        if (auto* shark = findTrigger<ShaRenYuInLevel8ObsControl>(sharenyuName))
            shark->sharenyuStartMove();
    });
    setOnCheckCallListener([this](int tag) {
        if (tag == getEffectCheckTag())
            setCanCol(true);
    });
}

void StopYuBeiKeInLevel8ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    sharenyuname = mapvalue::readText(values, "sharenyuname");
    engine::Node* look = getImageNode();
    upperShell = childByPath(look, "beikeNode/upImag");
    openBox = childByPath(look, "openImag");
    closedBox = childByPath(look, "colseImag");
    killArea = childByPath(look, "killYuImag");
    // These pictures are hidden, but the open and shut ones still give the clam its place and
    // size.
    for (engine::Node* hidden : {openBox, closedBox, childByPath(look, "baseImag")})
        if (hidden)
            hidden->setVisible(false);
    if (upperShell)
        upperShell->setRotation(kOpenAngle);
    setCollisionCallListener([this](int kind) { heroineOnTop = isShut() && kind == COLLISION_TOP; });
    setTheTouchEnabled(true);
}

engine::Node* StopYuBeiKeInLevel8ObsControl::box() const
{
    // While the shell is closing this is still the open box, and while it is opening still the
    // shut one.
    return isShut() ? closedBox : openBox;
}

engine::Vec2 StopYuBeiKeInLevel8ObsControl::getNowPos()
{
    if (!getParent())
        return {0, 0};
    return box() ? positionIn(box(), getParent()) : getPosition();
}

engine::Rect StopYuBeiKeInLevel8ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = box() ? box()->getContentSize() : getCollisionSize();
    return {position.x - size.width / 2, position.y, size.width, size.height};
}

void StopYuBeiKeInLevel8ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    heroineOnTop = false;
}

// The touch is never held: a tap acts at once, and no move or end follows.
bool StopYuBeiKeInLevel8ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (!drag::touchOnNode(upperShell, touch))
        return false;
    if (state == State::Open) {
        playTheSound(kSound);
        turnShell(kClosedAngle, State::Closing, State::Closed);
    } else if (state == State::Closed && !heroineOnTop) {
        playTheSound(kSound);
        turnShell(kOpenAngle, State::Opening, State::Open);
    }
    return false;
}

void StopYuBeiKeInLevel8ObsControl::turnShell(float angle, State turning, State then)
{
    setTheTouchEnabled(false);
    state = turning;
    upperShell->runAction(engine::sequence(engine::rotateTo(kTurnSeconds, angle), engine::call([this, then] {
        // The kill is judged at the end of the turn, so a shark that swims clear during
        // kTurnSeconds lives. On opening, the flag is cleared because it speaks of standing on the
        // shut clam.
        if (then == State::Closed)
            judgeKillTheShaRenYu();
        else
            heroineOnTop = false;
        state = then;
        setTheTouchEnabled(true);
    })));
}

void StopYuBeiKeInLevel8ObsControl::judgeKillTheShaRenYu()
{
    auto* shark = findTrigger<ShaRenYuInLevel8ObsControl>(sharenyuname);
    if (!shark || !killArea || shark->getState() == ShaRenYuInLevel8ObsControl::State::Dead)
        return;
    engine::Node* sharkSpace = shark->getParent();
    if (!sharkSpace)
        return;
    // In the kill area's own space its corner is (0, 0). With an area 200 by 100 and a shark 80 by
    // 40, a point at (-30, 50) gives a box from -70 to 10 across, which overlaps, while one at
    // (-50, 50) ends at -10 and misses.
    const engine::Vec2 p = pointIn(sharkSpace, shark->getNowPos(), killArea);
    const engine::Rect area{{0, 0}, killArea->getContentSize()};
    if (shark->getCollisionRectByPosition(p).intersectsRect(area))
        shark->killedByBeiKe();
}
