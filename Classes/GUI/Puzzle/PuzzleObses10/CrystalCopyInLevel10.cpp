/*
 * Runs a puzzle in which a shadow copy of the heroine holds down a pedestal that moves a door. The
 * mechanism's state goes from Dropping through LightAndSlot, CopyLighting, CopyWaits and Copying
 * to ShadowStands, and the frame-event callbacks check it before acting. While the right pedestal
 * is free the door rises; at its top, with the light at its first target, the crystal drops. The
 * light's second target and the crystal in its slot then light the copier. A step near the left
 * pedestal starts the shadow, which presses the right one for good.
 */
#include "GUI/Puzzle/PuzzleObses10/CrystalCopyInLevel10.h"

#include "Actions/Actions.h"
#include "GUI/Puzzle/Mechanisms/ActionTags.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/DropOnTarget.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/LookTimeline.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The touch areas about a picture of content size w, h: the light's tap begins in the narrow one and counts
// when it ends in the wide one; the crystal is gripped in the wide one.
engine::Rect narrowArea(const engine::Node* picture)
{
    // For a picture of 100 by 50 this spans x from -100 to 200 and y from -10 to 60.
    const engine::Size s = picture->getContentSize();
    return {-s.width, -0.2f * s.height, 3 * s.width, 1.4f * s.height};
}
engine::Rect wideArea(const engine::Node* picture)
{
    // For a picture of 100 by 50 this spans x from -100 to 200 and y from -50 to 100.
    const engine::Size s = picture->getContentSize();
    return {-s.width, -s.height, 3 * s.width, 3 * s.height};
}

} // namespace

void FuZhiShuiJingJiGuanDoorInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    moveSpeed = mapvalue::readFloat(values, "moveSpeed");
    lowerLimit = static_cast<float>(mapvalue::editorYToNodeY(
        mapvalue::readFloat(values, "minPosy") + getCollisionSize().height, getTmxMapSize().height));
    // The door must be placed at its top in the map: where it starts is as high as it ever rises.
    upperLimit = getPositionY();
    velocity = 0;
    // Written as a negation so that NaN is reported too. The fault is only logged and the door
    // still runs.
    if (!(moveSpeed > 0))
        logMapFault("moves at a speed that is not above 0");
    scheduleUpdate();
}

// Sets a direction only; update() does the moving until a limit stops it. Each call with extend
// lowers the limit by another kExtraDrop, so it may come only once, which holds because the
// mechanism passes true only on entering ShadowStands.
void FuZhiShuiJingJiGuanDoorInLevel10ObsControl::setDoorStateMoveDown(bool extend)
{
    velocity = -moveSpeed;
    if (extend)
        lowerLimit -= kExtraDrop;
}

void FuZhiShuiJingJiGuanDoorInLevel10ObsControl::setDoorStateMoveUp()
{
    velocity = moveSpeed;
}

// The velocity is kept after a limit is reached, and the clamp holds the door there. With a top of
// 300 and a step of 2, a door at 299 goes to 300 with its sound on; the next frame moves it by 0
// and stops the sound. doorAtTop changes only at the two limits, so a door on its way down still
// counts as at the top until it reaches the bottom.
void FuZhiShuiJingJiGuanDoorInLevel10ObsControl::update(float dt)
{
    const float y = getPositionY();
    float next = y + velocity * dt;
    if (next >= upperLimit) {
        next = upperLimit;
        doorAtTop = true;
    }
    if (next <= lowerLimit) {
        next = lowerLimit;
        doorAtTop = false;
    }
    if (std::fabs(next - y) >= 0.01f)
        playUnlessPlaying(SoundRoad::Straight, kMoveSound);
    else
        stopTheSound(kMoveSound);
    setPositionY(next);
}

void FuZhiShuiJingJiGuanDoorInLevel10ObsControl::roleDiedCall()
{
    stopTheSound(kMoveSound);
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    doorName = mapvalue::readText(values, "doorName");
    engine::Node* look = getImageNode();
    lightPicture = childByPath(look, "shuiJingNode/lightImag");
    // The cover stays hidden; only its rectangle is used, as the touch area of the light.
    cover = childByPath(look, "shuiJingNode/shuiJingCoverTouchImag");
    if (cover)
        cover->setVisible(false);
    // No callback is given here, so setting the first state does not judge the light.
    light.setState(kLight.start, lightPicture, nullptr);

    crystalNode = childByPath(look, "fuZhiShuiJingNode");
    darkCrystal = childByPath(look, "fuZhiShuiJingNode/initFuZhiShuiJingImag_An");
    brightCrystal = childByPath(look, "fuZhiShuiJingNode/initFuZhiShuiJingImag_Liang");
    if (darkCrystal)
        darkCrystal->setVisible(true);
    if (brightCrystal)
        brightCrystal->setVisible(false);

    leftPedestal = childByPath(look, "fuZhiShuiJingTaiNode/taiZiImag_L");
    rightPedestal = childByPath(look, "fuZhiShuiJingTaiNode/taiZiImag_R");
    if (rightPedestal)
        rightPedestalHome = rightPedestal->getPosition();
    copyLight = LayoutWithTimeline::load(kCopyLightLayout);
    shadow = LayoutWithTimeline::load(kShadowLayout);
    if (engine::Node* holder = childByPath(look, "fuZhiShuiJingTaiNode/fuzhiLightNode"); holder && copyLight.root) {
        holder->addChild(copyLight.root);
        copyLight.root->setVisible(false);
        if (copyLight.timeline)
            copyLight.timeline->setFrameEventCallFunc(byFrameEvent({{"endLightAnim", [this] { lightLit(); }}}));
        copyLight.play("normalAnim", false);
    }
    if (engine::Node* holder = childByPath(look, "fuZhiShuiJingTaiNode/yingziNode"); holder && shadow.root) {
        holder->addChild(shadow.root);
        shadow.root->setVisible(false);
        if (shadow.timeline)
            shadow.timeline->setFrameEventCallFunc(byFrameEvent({{"endShow", [this] { shadowStood(); }}}));
        shadow.play("normalAnim", false);
    }
    slot = childByPath(look, "fuZhiShuiJingTaiNode/correctFuZhiShuiJingImag");
    if (slot) {
        slot->setOpacity(kSlotShadowOpacity);
        slot->setVisible(false);
    }

    crystalSpeed = mapvalue::readFloat(values, "moveSpeed");
    // Compared directly with the crystal node's position in its parent, so it is not converted
    // from map coordinates as the door's limit is.
    crystalFloor = mapvalue::readFloat(values, "minPosy");
    crystalTop = crystalNode ? crystalNode->getPositionY() : 0;
    crystalVelocity = 0;

    setActionTimeLineCallLinstener(byFrameEvent({{"endFuZhiShuiJingDownAnim", [this] { crystalDown(); }}}));
    setCollisionCallListener([this](int kind) { pressRightPedestal(kind); });
    // Touch starts only when all the needed nodes were found, which is why the touch handlers use
    // them without null checks.
    setTheTouchEnabled(complete());
}

bool FuZhiShuiJingJiGuanInLevel10ObsControl::complete() const
{
    return lightPicture && cover && darkCrystal && brightCrystal && leftPedestal && rightPedestal && slot
        && crystalNode;
}

FuZhiShuiJingJiGuanDoorInLevel10ObsControl* FuZhiShuiJingJiGuanInLevel10ObsControl::theDoor()
{
    return findSolid<FuZhiShuiJingJiGuanDoorInLevel10ObsControl>(doorName);
}

// The solid part is the right pedestal alone, so its box sinks and rises with the picture.
engine::Vec2 FuZhiShuiJingJiGuanInLevel10ObsControl::getNowPos()
{
    if (!getParent() || !rightPedestal)
        return {};
    return positionIn(rightPedestal, getParent());
}

engine::Rect FuZhiShuiJingJiGuanInLevel10ObsControl::getCollisionRectByPosition(const engine::Vec2& position)
{
    const engine::Size size = rightPedestal ? rightPedestal->getContentSize() : engine::Size{};
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

// The four states after LightAndSlot all count as the Copy step.
FuZhiShuiJingJiGuanInLevel10ObsControl::Step FuZhiShuiJingJiGuanInLevel10ObsControl::getStep() const
{
    if (std::holds_alternative<Dropping>(state))
        return Step::DropTheCrystal;
    if (std::holds_alternative<LightAndSlot>(state))
        return Step::LightAndSlot;
    return Step::Copy;
}

bool FuZhiShuiJingJiGuanInLevel10ObsControl::isLightReady() const
{
    return std::holds_alternative<CopyWaits>(state) || std::holds_alternative<Copying>(state)
        || std::holds_alternative<ShadowStands>(state);
}

bool FuZhiShuiJingJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    if (std::holds_alternative<Dropping>(state))
        return drag::touchInRect(cover, narrowArea(cover), touch);
    auto* slotting = std::get_if<LightAndSlot>(&state);
    if (!slotting)
        return false;
    // The light is tested first, so where the two areas overlap the touch goes to the light and
    // not to the crystal.
    if (drag::touchInRect(cover, narrowArea(cover), touch)) {
        slotting->grip = LightAndSlot::Grip::Cover;
        return true;
    }
    if (!slotting->crystalInset && drag::touchInRect(brightCrystal, wideArea(brightCrystal), touch)) {
        slotting->grip = LightAndSlot::Grip::Crystal;
        return true;
    }
    return false;
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::onTouchMoved(engine::Touch* touch)
{
    auto* slotting = std::get_if<LightAndSlot>(&state);
    if (!slotting || slotting->grip != LightAndSlot::Grip::Crystal)
        return;
    // Adding the finger's movement, rather than jumping to its position, keeps the crystal at the
    // same offset from the finger.
    brightCrystal->setPosition(brightCrystal->getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (std::holds_alternative<Dropping>(state)) {
        // In this step the release is measured with the narrow area as well; only the next step
        // accepts the wide one.
        if (!drag::touchInRect(cover, narrowArea(cover), touch))
            return;
        playSound(SoundRoad::Straight, kTapSound);
        light.tap(*this, lightPicture, [this] { judgeTheShuiJingLightIsCorrect(); });
        return;
    }
    auto* slotting = std::get_if<LightAndSlot>(&state);
    if (!slotting)
        return;
    if (slotting->grip == LightAndSlot::Grip::Cover) {
        if (!drag::touchInRect(cover, wideArea(cover), touch))
            return;
        playSound(SoundRoad::Straight, kTapSound);
        // The light turns on under a finger that stays: touch is not taken away in this step.
        light.setState(light.nextState(light.state()), lightPicture, [this] { judgeTheShuiJingLightIsCorrect(); });
        return;
    }
    // Touch stays off while the crystal slides, so it can't be gripped again before
    // crystalSettled() has decided the outcome.
    setTheTouchEnabled(false);
    // The slot is found where it stands now, in the crystal's own parent, which rides with the holder.
    const engine::Vec2 slotPoint = positionIn(slot, brightCrystal->getParent());
    drop::settle(
        brightCrystal, slotPoint, slotting->crystalHome, kSlotSide / 2, kSettleSeconds,
        [this] { crystalSettled(true); }, [this] { crystalSettled(false); });
}

// Ends both outcomes of a drag, with the same sound. In the slot, the dragged crystal is hidden
// and the slot's own picture, until now a faint shadow, becomes fully opaque in its place.
void FuZhiShuiJingJiGuanInLevel10ObsControl::crystalSettled(bool inSlot)
{
    playSound(SoundRoad::Straight, kInsetSound);
    auto* slotting = std::get_if<LightAndSlot>(&state);
    if (!inSlot || !slotting) {
        setTheTouchEnabled(true);
        return;
    }
    slotting->crystalInset = true;
    brightCrystal->setVisible(false);
    slot->setOpacity(255);
    judgeIsPassStep2();
}

// Runs after a tap has changed the light. In LightAndSlot the result is stored afresh each time,
// so turning the light past its second target before the crystal is inset undoes that half.
void FuZhiShuiJingJiGuanInLevel10ObsControl::judgeTheShuiJingLightIsCorrect()
{
    if (std::holds_alternative<Dropping>(state)) {
        // At the first state with nobody on the right pedestal, touch waits for the crystal to drop.
        if (!(light.state() == kLight.target && rightPedestalUp))
            setTheTouchEnabled(true);
        return;
    }
    if (auto* slotting = std::get_if<LightAndSlot>(&state)) {
        slotting->lightCorrect = light.state() == kSecondTarget;
        if (slotting->lightCorrect)
            judgeIsPassStep2();
        else
            setTheTouchEnabled(true);
    }
}

// Called when either half is done, so the light and the crystal may be finished in any order. If
// one is still open, touch comes back for it.
void FuZhiShuiJingJiGuanInLevel10ObsControl::judgeIsPassStep2()
{
    const auto* slotting = std::get_if<LightAndSlot>(&state);
    if (!slotting || !(slotting->lightCorrect && slotting->crystalInset)) {
        setTheTouchEnabled(true);
        return;
    }
    // This assignment destroys the LightAndSlot value, so slotting must not be used below it.
    state = CopyLighting{};
    setTheTouchEnabled(false);
    // Without the end event CopyWaits would never be reached, so lightLit() is called directly.
    if (!copyLight.root || !carriesEvent(copyLight.timeline.get(), "lightAnim", "endLightAnim")) {
        logMapFault(std::string("has no copy light that ends \"lightAnim\" in \"endLightAnim\""));
        lightLit();
        return;
    }
    copyLight.root->setVisible(true);
    copyLight.play("lightAnim", false);
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::lightLit()
{
    if (std::holds_alternative<CopyLighting>(state))
        state = CopyWaits{};
}

// Acts once per step onto the pedestal: rightPedestalUp is cleared here and set again only when
// she leaves. Once the shadow stands, her own steps change nothing.
void FuZhiShuiJingJiGuanInLevel10ObsControl::pressRightPedestal(int kind)
{
    if (std::holds_alternative<ShadowStands>(state) || !rightPedestalUp || kind != COLLISION_TOP || !complete())
        return;
    rightPedestalUp = false;
    scheduleUpdate();
    movePedestal(rightPedestalHome - engine::Vec2{0, kPedestalSink});
    setTheRightShiTaiDown();
}

// The pedestal is sent home only by the first call after a press, but the door is checked again on
// each one. The drop relies on this, since the door reaches its top in its own update() some time
// after she has left.
void FuZhiShuiJingJiGuanInLevel10ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    if (std::holds_alternative<ShadowStands>(state) || !complete())
        return;
    if (!rightPedestalUp) {
        rightPedestalUp = true;
        movePedestal(rightPedestalHome);
    }
    setTheRightShiTaiUp();
    if (std::holds_alternative<Dropping>(state))
        setShuijingMoveUp();
}

// Stops the move still under way so that two never compete. Targets are worked out from the fixed
// home position, so a press broken off halfway leaves no offset behind.
void FuZhiShuiJingJiGuanInLevel10ObsControl::movePedestal(const engine::Vec2& to)
{
    rightPedestal->stopAllActionsByTag(ACTION_TAG_PEDESTAL_PRESS);
    rightPedestal->runAction(engine::moveTo(kSettleSeconds, to))->setTag(ACTION_TAG_PEDESTAL_PRESS);
}

// Reads the state to tell her press from the shadow's. Only the shadow's press moves the pedestal
// here, takes the shadow down with it and lets the door go further by its extra drop.
void FuZhiShuiJingJiGuanInLevel10ObsControl::setTheRightShiTaiDown()
{
    const bool shadowStands = std::holds_alternative<ShadowStands>(state);
    if (shadowStands) {
        movePedestal(rightPedestalHome - engine::Vec2{0, kPedestalSink});
        if (shadow.root)
            shadow.root->runAction(engine::moveBy(kSettleSeconds, {0, -kPedestalSink}));
    }
    if (auto* found = theDoor())
        found->setDoorStateMoveDown(shadowStands);
    if (std::holds_alternative<Dropping>(state))
        setShuijingMoveDown(shadowStands);
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::setTheRightShiTaiUp()
{
    if (auto* found = theDoor())
        found->setDoorStateMoveUp();
    if (std::holds_alternative<Dropping>(state)) {
        setShuijingMoveUp();
        renovateshuijingDown();
    }
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::setShuijingMoveDown(bool extend)
{
    crystalVelocity = -crystalSpeed;
    if (extend)
        crystalFloor -= kExtraDrop;
}

// Runs only from the first press on, which schedules it. With a top of 100, a crystal at 98 moving
// up by 5 stops at 100.
void FuZhiShuiJingJiGuanInLevel10ObsControl::update(float dt)
{
    if (!crystalNode)
        return;
    const float y = crystalNode->getPositionY() + crystalVelocity * dt;
    crystalNode->setPositionY(std::max(std::min(y, crystalTop), crystalFloor));
}

// Starts the drop when the door is at its top and the light at its first target. dropStarted keeps
// repeated calls from restarting the animation; finding the door away from the top clears it, so
// the drop can start anew. With no door found, the crystal never drops.
void FuZhiShuiJingJiGuanInLevel10ObsControl::renovateshuijingDown()
{
    auto* found = theDoor();
    auto* dropping = std::get_if<Dropping>(&state);
    if (!found || !dropping)
        return;
    if (!found->isDoorAtTop()) {
        dropping->dropStarted = false;
        return;
    }
    if (dropping->dropStarted || light.state() != kLight.target)
        return;
    dropping->dropStarted = true;
    darkCrystal->setVisible(false);
    brightCrystal->setVisible(true);
    // If the animation can't be played to its event, the step is ended by hand. crystalDown()
    // replaces the state, so dropping is not valid after it.
    if (!playLookUntil(this, "fuZhiShuiJingDownAnim", "endFuZhiShuiJingDownAnim"))
        crystalDown();
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::crystalDown()
{
    if (!std::holds_alternative<Dropping>(state))
        return;
    playSound(SoundRoad::Straight, kDropSound);
    LightAndSlot slotting;
    // Read after the animation has moved the crystal, so a drag that misses the slot returns it to
    // where it landed.
    slotting.crystalHome = brightCrystal->getPosition();
    state = slotting;
    slot->setVisible(true);
    setTheTouchEnabled(true);
}

// Only CopyWaits lets this through, so further calls while she stands there don't start a second
// copy. The distance is measured along x alone, and one of exactly kCopyDistance still counts.
void FuZhiShuiJingJiGuanInLevel10ObsControl::roleOnLeftTaiZiCall()
{
    if (!std::holds_alternative<CopyWaits>(state))
        return;
    PuzzleRole* role = stage().heroine();
    if (!role || !getParent())
        return;
    const engine::Vec2 pedestal = positionIn(leftPedestal, getParent());
    if (std::fabs(pedestal.x - role->getNowPos().x) > kCopyDistance)
        return;
    // The hold on her controls is kept inside the state and is taken out again by shadowStood().
    state = Copying{stage().holdControls(Stage::Held::Controls)};
    role->stopWalkAndBeControled();
    role->SetDirection(DIRECTION_RIGHT);
    startFuZhiRole();
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::startFuZhiRole()
{
    playSound(SoundRoad::Straight, kCopySound);
    // Without a shadow that ends its show, the copy stands at once, so her controls never stay off.
    if (!shadow.root || !carriesEvent(shadow.timeline.get(), "showAnim", "endShow")) {
        logMapFault("has no shadow that ends \"showAnim\" in \"endShow\"");
        shadowStood();
        return;
    }
    shadow.root->setVisible(true);
    shadow.play("showAnim", false);
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::shadowStood()
{
    auto* copying = std::get_if<Copying>(&state);
    if (!copying)
        return;
    // Her controls come back once the shadow has pressed the pedestal down.
    ControlsHold controls = std::move(copying->controls);
    // Replacing the state destroys the Copying value, which is why the hold was moved out first.
    // It must also come before the press, since setTheRightShiTaiDown() reads ShadowStands to
    // choose the shadow's deeper drop.
    state = ShadowStands{};
    setTheRightShiTaiDown();
    controls.release();
}

// Passes her contact with this solid on to the mechanism. Despite the class name, it is the left
// pedestal's step that it reports; a contact of any kind other than the top counts as not standing
// on it.
void FuZhiShuiJingRightTaiZiColInLevel10ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    mechanismName = mapvalue::readText(values, "fuzhishuijingjiguanName");
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_TOP)
            roleOnTaiZiCall();
        else
            roleOntOnTaiZiCall();
    });
}

// Looked up by name at each call, so no pointer is kept and the two may be created in either
// order.
FuZhiShuiJingJiGuanInLevel10ObsControl* FuZhiShuiJingRightTaiZiColInLevel10ObsControl::copier()
{
    return findSolid<FuZhiShuiJingJiGuanInLevel10ObsControl>(mechanismName);
}

void FuZhiShuiJingRightTaiZiColInLevel10ObsControl::roleOnTaiZiCall()
{
    if (auto* found = copier())
        found->roleOnLeftTaiZiCall();
}

void FuZhiShuiJingRightTaiZiColInLevel10ObsControl::roleOntOnTaiZiCall()
{
    if (auto* found = copier())
        found->roleNotLeftOnTaiZiCall();
}
