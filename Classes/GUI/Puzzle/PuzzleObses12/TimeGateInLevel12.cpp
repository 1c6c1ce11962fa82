#include "GUI/Puzzle/PuzzleObses12/TimeGateInLevel12.h"

#include "Actions/Actions.h"
#include "Animation/SkeletonAnimation.h"
#include "GUI/Puzzle/Mechanisms/DragMath.h"
#include "GUI/Puzzle/Mechanisms/FrameEvents.h"
#include "GUI/Puzzle/Mechanisms/MapValues.h"
#include "GUI/Puzzle/Mechanisms/StageAccess.h"
#include "GUI/Puzzle/Mechanisms/Timing.h"
#include "GUI/Puzzle/PuzzleRole.h"
#include "Input/Touch.h"
#include "Ui/TimelineAction.h"

#include <string>

ShiKongMenInLevel12ObsControl::ShiKongMenInLevel12ObsControl()
    : witchGroup(WitchGroup::GirlIn::Host)
{ }

void ShiKongMenInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    platformName = mapvalue::readText(values, "needFindName");
    engine::Node* base = childByPath(getImageNode(), "BaseNode");
    for (int i = 0; i < kPieces; ++i) {
        const std::string number = std::to_string(i + 2);
        pieces[i] = childByPath(base, "Img" + number);
        slots[i] = childByPath(base, "YCImg" + number);
        if (pieces[i]) {
            pieces[i]->setTag(i + 1);
            pieceStarts[i] = pieces[i]->getPosition();
        }
        if (slots[i])
            slots[i]->setVisible(false);
    }
    wholePiece = childByPath(base, "Img1");
    wholeSlot = childByPath(base, "YCImg1");
    completed = childByPath(base, "CompImg");
    if (completed)
        completed->setVisible(false);
    lock = childByPath(base, "ImgLock");
    if (lock)
        lockStart = lock->getPosition();
    lockSlot = childByPath(base, "YCImgLock");
    if (lockSlot)
        lockSlot->setVisible(false);
    openGate = childByPath(base, "KaiMenImg");
    if (openGate)
        openGate->setOpacity(0);

    snail = LayoutWithTimeline::load(kSnailLayout);
    if (engine::Node* holder = childByPath(base, "WoNiuNode"); holder && snail.root) {
        holder->addChild(snail.root);
        snail.play("putongAnim", true);
        snailEvents = byFrameEvent({{"endyizou", [this] { setTheTouchEnabled(true); }}});
        if (snail.timeline)
            snail.timeline->setFrameEventCallFunc([this](engine::Frame* frame) { woniuFrameCall(frame); });
    }
    clock = face.addSharedClock(childByPath(base, "ZhongBiaoNode"));
    face.hideAtBuild(ClockFace::MarkHiding::Invisible);

    witchGroup.setHost(childByPath(base, "NvWuNode1"));
    gemPlace = childByPath(base, "NvWuNode/MuDiDiImg");
    if (gemPlace)
        gemPlace->setVisible(false);
    if (engine::Node* drop = childByPath(base, "NvWuNode/DiaoXiaNode"))
        gemDrop = drop->getPosition();
    flash = childByPath(base, "GuangImage");
    if (flash)
        flash->setOpacity(0);

    setTheTouchEnabled(true);
    setCanCol(false);
    callAfter(this, kWitchAfter, [this] { ChuangJianNvWu(); });
}

void ShiKongMenInLevel12ObsControl::woniuFrameCall(engine::Frame* frame)
{
    snailEvents(frame);
}

void ShiKongMenInLevel12ObsControl::ChuangJianNvWu()
{
    witchGroup.build();
}

bool ShiKongMenInLevel12ObsControl::onTouchBegan(engine::Touch* touch)
{
    switch (step) {
    case STEP_PICTURE:
        beganPicture(touch);
        return dragging;
    case STEP_DIAL:
        return face.grabDial(this, touch);
    case STEP_MINUTE_HAND:
        return face.grabHand(face.minuteHand(), touch);
    case STEP_LOCK:
        dragging = lock && drag::touchOnNode(lock, touch);
        return dragging;
    case STEP_WITCH:
        if (engine::Node* gem = witchGroup.getGem(); gem && drag::touchOnNode(gem, touch))
            gemTapped();
        return false;
    case STEP_GEM:
        return witchGroup.grabGem(touch);
    default:
        return false;
    }
}

void ShiKongMenInLevel12ObsControl::onTouchMoved(engine::Touch* touch)
{
    switch (step) {
    case STEP_PICTURE:
        movedPicture(touch);
        break;
    case STEP_DIAL:
        if (face.turnDial(touch)) {
            step = STEP_MINUTE_HAND;
            biaoZhiZhenChuXian();
        }
        break;
    case STEP_MINUTE_HAND:
        if (const std::optional<float> turned
            = face.handTurnedBy(face.minuteHand(), touch, ClockFace::Direction::CounterClockwise))
            setTheFenZhenRotation(*turned);
        break;
    case STEP_LOCK:
        movedLock(touch);
        break;
    case STEP_GEM:
        movedGem(touch);
        break;
    default:
        break;
    }
}

void ShiKongMenInLevel12ObsControl::onTouchEnded(engine::Touch* touch)
{
    unscheduleUpdate();
    switch (step) {
    case STEP_PICTURE:
        endedPicture();
        break;
    case STEP_DIAL:
    case STEP_MINUTE_HAND:
        face.setTouching(false);
        break;
    case STEP_LOCK:
        endedLock(touch);
        break;
    case STEP_GEM:
        witchGroup.releaseGem(this, gemPlace, touch);
        break;
    default:
        break;
    }
}

void ShiKongMenInLevel12ObsControl::update(float /*dt*/)
{
    face.showDial();
}

void ShiKongMenInLevel12ObsControl::beganPicture(engine::Touch* touch)
{
    for (int i = 0; i < kPieces; ++i) {
        engine::Node* piece = pieces[i];
        if (!piece || piece->getTag() >= kPlacedTag || !piece->getParent())
            continue;
        const engine::Vec2 at = piece->getParent()->convertToNodeSpace(touch->getLocation());
        if (piece->getBoundingBox().containsPoint(at)) {
            selected = i;
            dragging = true;
            return;
        }
    }
}

// The finger, not the piece, must reach the piece's own slot.
void ShiKongMenInLevel12ObsControl::movedPicture(engine::Touch* touch)
{
    engine::Node* piece = pieces[selected];
    if (!dragging || !piece)
        return;
    piece->setPosition(piece->getPosition() + touch->getDelta());
    engine::Node* slot = slots[selected];
    if (!slot || !drag::touchOnNode(slot, touch))
        return;
    setTheTouchEnabled(false);
    piece->setTag(selected + kPlacedTag);
    piece->runAction(engine::sequence(engine::moveTo(kSnapSeconds, slot->getPosition()), engine::call([this] {
        ++placed;
        if (isPinHeWanChen()) {
            if (completed)
                completed->setVisible(true);
            step = STEP_DIAL;
        }
        setTheTouchEnabled(true);
        dragging = false;
    })));
}

void ShiKongMenInLevel12ObsControl::endedPicture()
{
    engine::Node* piece = pieces[selected];
    if (!dragging || !piece)
        return;
    setTheTouchEnabled(false);
    piece->runAction(engine::sequence(engine::moveTo(kBackSeconds, pieceStarts[selected]), engine::call([this] {
        setTheTouchEnabled(true);
        selected = 0;
        dragging = false;
    })));
}

bool ShiKongMenInLevel12ObsControl::isPinHeWanChen()
{
    if (placed < kPieces)
        return false;
    placed = 0;
    return true;
}

void ShiKongMenInLevel12ObsControl::biaoZhiZhenChuXian()
{
    face.reveal({face.hourHand(), face.minuteHand()});
}

void ShiKongMenInLevel12ObsControl::setTheFenZhenRotation(float rotation)
{
    float minute = rotation;
    if (step == STEP_MINUTE_HAND && rotation <= kFullCircleBack) {
        minute = kFullCircleBack;
        face.setTouching(false);
        step = STEP_LOCK;
        setTheTouchEnabled(false);
        snail.play("yizouAnim", false);
    }
    // The hour hand shows a twelfth of what the finger asked, not of where the minute hand stops.
    face.setHands(minute, rotation);
}

void ShiKongMenInLevel12ObsControl::movedLock(engine::Touch* touch)
{
    if (!dragging || !lock)
        return;
    lock->setPosition(lock->getPosition() + touch->getDelta());
    if (!lockSlot || !drag::touchOnNode(lockSlot, touch))
        return;
    step = STEP_WITCH;
    dragging = false;
    setTheTouchEnabled(false);
    lock->runAction(engine::sequence(
        engine::moveTo(kBackSeconds, lockSlot->getPosition()), engine::delayTime(kLockOpensAfter), engine::call([this] {
            for (engine::Node* node : pieces)
                if (node)
                    node->setVisible(false);
            for (engine::Node* node : {wholePiece, wholeSlot, completed, lock})
                if (node)
                    node->setVisible(false);
            if (openGate) {
                openGate->setOpacity(0);
                openGate->runAction(engine::fadeTo(kGateFadeSeconds, 255));
            }
        })));
}

void ShiKongMenInLevel12ObsControl::endedLock(engine::Touch* touch)
{
    if (!dragging || !lock)
        return;
    lock->setPosition(lock->getPosition() + touch->getDelta());
    if (lockSlot && drag::touchOnNode(lockSlot, touch))
        return;
    setTheTouchEnabled(false);
    lock->runAction(
        engine::sequence(engine::moveTo(kBackSeconds, lockStart), engine::call([this] { setTheTouchEnabled(true); })));
}

void ShiKongMenInLevel12ObsControl::NvWuChuXian()
{
    if (flash)
        flash->runAction(engine::sequence(engine::fadeTo(kFlashSeconds, 255), engine::fadeTo(kFlashSeconds, 0)));
    if (PuzzleRole* heroine = puzzleRole())
        heroine->stopWalkAndBeControled();
    setTheTouchEnabled(false);
    witchGroup.appear(this, kWitchFadeSeconds, 255, kWitchDim);
    if (engine::Node* host = witchGroup.getHost())
        host->runAction(
            engine::sequence(engine::delayTime(kWitchStepsInAfter), engine::moveBy(kWitchStepsInAfter, kWitchStepsIn),
                engine::call([this] { witchGroup.talk(this, 1, kFirstTalkAt); })));
}

void ShiKongMenInLevel12ObsControl::gemTapped()
{
    setTheTouchEnabled(false);
    witchGroup.dropGem(gemDrop, kGemDropSeconds, [this] {
        witchGroup.fadeFigures(kFullFadeSeconds, 255);
        witchGroup.talk(this, 2, kSecondTalkAt);
        step = STEP_GEM;
    });
}

void ShiKongMenInLevel12ObsControl::movedGem(engine::Touch* touch)
{
    if (!witchGroup.dragGem(this, gemPlace, touch))
        return;
    step = STEP_DONE;
    if (engine::Node* host = witchGroup.getHost())
        host->runAction(engine::sequence(engine::moveBy(kFlightSeconds, kWitchFliesOff), engine::call([this] {
            witchGroup.getHost()->setVisible(false);
            witchGroup.stopFollow(this);
        })));
    if (auto* platform = findSolid<ZhongBiaoLuDiInLevel12ObsControl>(platformName))
        platform->MyStartMove();
}

void ShiKongMenStartNodeInLevel12ObsControl::initWithValueArr(engine::ValueMap& values)
{
    BaseObsControl::initWithValueArr(values);
    gateName = mapvalue::readText(values, "needFindName");
    setCollisionCallListener([this](int kind) {
        if (kind == COLLISION_NONE || !getCanCol())
            return;
        auto* gate = findTrigger<ShiKongMenInLevel12ObsControl>(gateName);
        if (gate && gate->getStepNum() == ShiKongMenInLevel12ObsControl::STEP_WITCH)
            colRoleCall();
    });
    setCanCol(true);
}

void ShiKongMenStartNodeInLevel12ObsControl::colRoleCall()
{
    setCanCol(false);
    if (auto* gate = findTrigger<ShiKongMenInLevel12ObsControl>(gateName))
        gate->NvWuChuXian();
}
