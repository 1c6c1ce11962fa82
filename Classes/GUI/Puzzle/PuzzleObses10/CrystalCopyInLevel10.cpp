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

namespace {

// The touch areas about a picture of content size w, h: the light's tap begins in the narrow one and counts
// when it ends in the wide one; the crystal is gripped in the wide one.
engine::Rect narrowArea(const engine::Node* picture)
{
    const engine::Size s = picture->getContentSize();
    return {-s.width, -0.2f * s.height, 3 * s.width, 1.4f * s.height};
}
engine::Rect wideArea(const engine::Node* picture)
{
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
    upperLimit = getPositionY();
    velocity = 0;
    if (!(moveSpeed > 0))
        logMapFault("moves at a speed that is not above 0");
    scheduleUpdate();
}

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
    cover = childByPath(look, "shuiJingNode/shuiJingCoverTouchImag");
    if (cover)
        cover->setVisible(false);
    light.setState(kLight.start, lightPicture, nullptr);

    crystalNode = childByPath(look, "fuZhiShuiJingNode");
    darkCrystal = childByPath(look, "fuZhiShuiJingNode/initFuZhiShuiJingImag_An");
    brightCrystal = childByPath(look, "fuZhiShuiJingNode/initFuZhiShuiJingImag_Liang");
    if (darkCrystal)
        darkCrystal->setVisible(true);
    if (brightCrystal) {
        brightCrystal->setVisible(false);
        crystalHome = brightCrystal->getPosition();
    }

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
            copyLight.timeline->setFrameEventCallFunc(byFrameEvent({{"endLightAnim", [this] { lightReady = true; }}}));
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
    crystalFloor = mapvalue::readFloat(values, "minPosy");
    crystalTop = crystalNode ? crystalNode->getPositionY() : 0;
    crystalVelocity = 0;

    setActionTimeLineCallLinstener(byFrameEvent({{"endFuZhiShuiJingDownAnim", [this] { crystalDown(); }}}));
    setCollisionCallListener([this](int kind) { pressRightPedestal(kind); });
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

bool FuZhiShuiJingJiGuanInLevel10ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (step) {
    case Step::DropTheCrystal:
        return drag::touchInRect(cover, narrowArea(cover), touch);
    case Step::LightAndSlot:
        if (drag::touchInRect(cover, narrowArea(cover), touch)) {
            touchOnCover = true;
            return true;
        }
        if (!crystalInset && drag::touchInRect(brightCrystal, wideArea(brightCrystal), touch)) {
            touchOnCover = false;
            return true;
        }
        return false;
    case Step::Copy:
        return false;
    }
    return false;
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::onTouchMoved(engine::Touch* touch)
{
    if (step != Step::LightAndSlot || touchOnCover)
        return;
    brightCrystal->setPosition(brightCrystal->getPosition() + (touch->getLocation() - touch->getPreviousLocation()));
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::onTouchEnded(engine::Touch* touch)
{
    if (step == Step::DropTheCrystal) {
        if (!drag::touchInRect(cover, narrowArea(cover), touch))
            return;
        playSound(SoundRoad::Straight, kTapSound);
        light.tap(*this, lightPicture, [this] { judgeTheShuiJingLightIsCorrect(); });
        return;
    }
    if (step != Step::LightAndSlot)
        return;
    if (touchOnCover) {
        if (!drag::touchInRect(cover, wideArea(cover), touch))
            return;
        playSound(SoundRoad::Straight, kTapSound);
        // The light turns on under a finger that stays: touch is not taken away in this step.
        light.setState(light.nextState(light.state()), lightPicture, [this] { judgeTheShuiJingLightIsCorrect(); });
        return;
    }
    setTheTouchEnabled(false);
    // The slot is found where it stands now, in the crystal's own parent, which rides with the holder.
    const engine::Vec2 slotPoint = positionIn(slot, brightCrystal->getParent());
    drop::settle(
        brightCrystal, slotPoint, crystalHome, kSlotSide / 2, kSettleSeconds, [this] { crystalSettled(true); },
        [this] { crystalSettled(false); });
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::crystalSettled(bool inSlot)
{
    playSound(SoundRoad::Straight, kInsetSound);
    if (!inSlot) {
        setTheTouchEnabled(true);
        return;
    }
    crystalInset = true;
    brightCrystal->setVisible(false);
    slot->setOpacity(255);
    judgeIsPassStep2();
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::judgeTheShuiJingLightIsCorrect()
{
    switch (step) {
    case Step::DropTheCrystal:
        // At the first state with nobody on the right pedestal, touch waits for the crystal to drop.
        if (!(light.state() == kLight.target && rightPedestalUp))
            setTheTouchEnabled(true);
        return;
    case Step::LightAndSlot:
        lightCorrect = light.state() == kSecondTarget;
        if (lightCorrect)
            judgeIsPassStep2();
        else
            setTheTouchEnabled(true);
        return;
    case Step::Copy:
        return;
    }
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::judgeIsPassStep2()
{
    if (!(lightCorrect && crystalInset)) {
        setTheTouchEnabled(true);
        return;
    }
    step = Step::Copy;
    setTheTouchEnabled(false);
    if (!copyLight.root || !carriesEvent(copyLight.timeline.get(), "lightAnim", "endLightAnim")) {
        logMapFault(std::string("has no copy light that ends \"lightAnim\" in \"endLightAnim\""));
        lightReady = true;
        return;
    }
    copyLight.root->setVisible(true);
    copyLight.play("lightAnim", false);
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::pressRightPedestal(int kind)
{
    if (shadowStands || !rightPedestalUp || kind != COLLISION_TOP || !complete())
        return;
    rightPedestalUp = false;
    scheduleUpdate();
    movePedestal(rightPedestalHome - engine::Vec2{0, kPedestalSink});
    setTheRightShiTaiDown();
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::notCollisionWithRoleCall(float /*dt*/)
{
    if (shadowStands || !complete())
        return;
    if (!rightPedestalUp) {
        rightPedestalUp = true;
        movePedestal(rightPedestalHome);
    }
    setTheRightShiTaiUp();
    if (!crystalDropped)
        setShuijingMoveUp();
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::movePedestal(const engine::Vec2& to)
{
    rightPedestal->stopAllActionsByTag(ACTION_TAG_PEDESTAL_PRESS);
    rightPedestal->runAction(engine::moveTo(kSettleSeconds, to))->setTag(ACTION_TAG_PEDESTAL_PRESS);
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::setTheRightShiTaiDown()
{
    if (shadowStands) {
        movePedestal(rightPedestalHome - engine::Vec2{0, kPedestalSink});
        if (shadow.root)
            shadow.root->runAction(engine::moveBy(kSettleSeconds, {0, -kPedestalSink}));
    }
    if (auto* found = theDoor())
        found->setDoorStateMoveDown(shadowStands);
    if (!crystalDropped)
        setShuijingMoveDown(shadowStands);
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::setTheRightShiTaiUp()
{
    if (auto* found = theDoor())
        found->setDoorStateMoveUp();
    if (!crystalDropped) {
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

void FuZhiShuiJingJiGuanInLevel10ObsControl::update(float dt)
{
    if (!crystalNode)
        return;
    const float y = crystalNode->getPositionY() + crystalVelocity * dt;
    crystalNode->setPositionY(std::max(std::min(y, crystalTop), crystalFloor));
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::renovateshuijingDown()
{
    auto* found = theDoor();
    if (!found)
        return;
    if (!found->isDoorAtTop()) {
        dropStarted = false;
        return;
    }
    if (dropStarted || light.state() != kLight.target)
        return;
    dropStarted = true;
    darkCrystal->setVisible(false);
    brightCrystal->setVisible(true);
    if (!playLookUntil(this, "fuZhiShuiJingDownAnim", "endFuZhiShuiJingDownAnim"))
        crystalDown();
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::crystalDown()
{
    if (crystalDropped)
        return;
    crystalDropped = true;
    playSound(SoundRoad::Straight, kDropSound);
    crystalHome = brightCrystal->getPosition();
    step = Step::LightAndSlot;
    slot->setVisible(true);
    setTheTouchEnabled(true);
}

void FuZhiShuiJingJiGuanInLevel10ObsControl::roleOnLeftTaiZiCall()
{
    if (!lightReady || shadowStands || copyStarted)
        return;
    PuzzleRole* role = stage().heroine();
    if (!role || !getParent())
        return;
    const engine::Vec2 pedestal = positionIn(leftPedestal, getParent());
    if (std::fabs(pedestal.x - role->getNowPos().x) > kCopyDistance)
        return;
    copyStarted = true;
    copying = stage().holdControls(Stage::Held::Controls);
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
    if (shadowStands)
        return;
    shadowStands = true;
    setTheRightShiTaiDown();
    copying.release();
}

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
